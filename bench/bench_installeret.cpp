// Whole-process cost of an installed copy. An installed korvadis-cli first
// brings the user's working folder up to date from the shipped data; with
// --workdir it skips that. Both are run here from one copy of the program laid
// out as installed (bin/, share/korvadis/, the user's folder under
// XDG_DATA_HOME), alternately, so that both see the same machine; the pair's
// counters give the ratio (goal: installed at most 1.2 times --workdir).
//
// Beside it: `report` in a working folder of 100 000 other files against the
// same in the plain folder.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

void kopier_mappe(const QString& fra, const QString& til) {
    QDir().mkpath(til);
    QDirIterator i(fra, QDir::Files);
    while (i.hasNext()) {
        const QString f = i.next();
        if (!QFile::copy(f, QDir(til).filePath(QFileInfo(f).fileName()))) {
            throw std::runtime_error("cannot copy " + f.toStdString());
        }
    }
}

double koer(const QString& program, const QStringList& argumenter,
            const QProcessEnvironment& miljoe) {
    QElapsedTimer ur;
    ur.start();
    QProcess p;
    p.setProcessEnvironment(miljoe);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, argumenter);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        throw std::runtime_error("korvadis-cli failed: " + p.readAllStandardError().toStdString());
    }
    return double(ur.nsecsElapsed()) * 1e-9;
}

// The program as installed: its own copy in bin/, the shipped data in
// share/korvadis/, and a user whose working folder was made by a first start.
struct Installation {
    QTemporaryDir rod;
    QString cli;
    QString sag;
    QString brugermappe;
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();

    Installation() {
        const QString bin = rod.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        cli = QDir(bin).filePath(QStringLiteral("korvadis-cli"));
        if (!QFile::copy(QStringLiteral(KORVADIS_CLI), cli)) {
            throw std::runtime_error("cannot copy korvadis-cli");
        }
        kopier_mappe(QStringLiteral(KORVADIS_INSTALLATIONSDATA),
                     QDir::cleanPath(bin + u'/' + QStringLiteral(KORVADIS_DATA_FRA_BIN)));
        sag = rod.filePath(QStringLiteral("fire.sag"));
        QFile::copy(QStringLiteral(KORVADIS_FIRE_SEKTIONER), sag);
        miljoe.insert(QStringLiteral("HOME"), rod.filePath(QStringLiteral("hjem")));
        miljoe.insert(QStringLiteral("XDG_DATA_HOME"), rod.filePath(QStringLiteral("xdg")));
        brugermappe = rod.filePath(QStringLiteral("xdg/korvadis"));
        installeret(); // the first start makes the working folder
        if (!QFileInfo::exists(QDir(brugermappe).filePath(QStringLiteral("rogtxt.DK")))) {
            throw std::runtime_error("the first start made no working folder");
        }
    }
    double installeret() const { return koer(cli, {QStringLiteral("calc"), sag}, miljoe); }
    double med_workdir() const {
        return koer(cli, {QStringLiteral("calc"), sag, QStringLiteral("--workdir"), brugermappe},
                    miljoe);
    }
};

Installation& installation() {
    static Installation i;
    return i;
}

void BM_calc_installeret(benchmark::State& state) {
    const Installation& i = installation();
    for (auto _ : state) {
        state.SetIterationTime(i.installeret());
    }
}
BENCHMARK(BM_calc_installeret)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_calc_med_workdir(benchmark::State& state) {
    const Installation& i = installation();
    for (auto _ : state) {
        state.SetIterationTime(i.med_workdir());
    }
}
BENCHMARK(BM_calc_med_workdir)->UseManualTime()->Unit(benchmark::kMillisecond);

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both in pairs, one after the other: the medians and their ratio as counters.
void BM_calc_installeret_mod_workdir(benchmark::State& state) {
    const Installation& i = installation();
    std::vector<double> a;
    std::vector<double> b;
    for (auto _ : state) {
        const double ta = i.installeret();
        const double tb = i.med_workdir();
        a.push_back(ta);
        b.push_back(tb);
        state.SetIterationTime(ta + tb);
    }
    const double ma = median(a);
    const double mb = median(b);
    state.counters["installeret_ms"] = ma * 1e3;
    state.counters["workdir_ms"] = mb * 1e3;
    state.counters["forhold"] = ma / mb;
}
BENCHMARK(BM_calc_installeret_mod_workdir)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// A working folder of the build's files, optionally with many files of the
// user's beside them, and the report of the four-section case in it.
struct Rapportmappe {
    QTemporaryDir mappe;
    QString sag;
    explicit Rapportmappe(int andre_filer) {
        kopier_mappe(QStringLiteral(KORVADIS_WORKDIR), mappe.path());
        sag = mappe.filePath(QStringLiteral("fire.sag"));
        QFile::copy(QStringLiteral(KORVADIS_FIRE_SEKTIONER), sag);
        for (int n = 0; n < andre_filer; ++n) {
            QFile f(mappe.filePath(QStringLiteral("bilag%1.txt").arg(n)));
            if (!f.open(QIODevice::WriteOnly)) {
                throw std::runtime_error("cannot make the folder's files");
            }
        }
    }
    // With a fan, its accessories and a control chosen, printed: every
    // product drawing is looked up in the folder.
    double rapport() const {
        return koer(QStringLiteral(KORVADIS_CLI),
                    {QStringLiteral("report"), sag, QStringLiteral("--choose"),
                     QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                                    "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 "
                                    "automatiktype=0"),
                     QStringLiteral("--out"), mappe.filePath(QStringLiteral("rapport")),
                     QStringLiteral("--pdf"), mappe.filePath(QStringLiteral("rapport.pdf")),
                     QStringLiteral("--workdir"), mappe.path()},
                    QProcessEnvironment::systemEnvironment());
    }
};

void BM_report(benchmark::State& state) {
    const Rapportmappe m(int(state.range(0)));
    for (auto _ : state) {
        state.SetIterationTime(m.rapport());
    }
}
BENCHMARK(BM_report)->Arg(0)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
