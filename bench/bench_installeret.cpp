// Whole-process cost of an installed copy. An installed korvadis-cli first
// brings the user's working folder up to date from the shipped data; with
// --workdir it skips that. Both are run here from one copy of the program laid
// out as installed (bin/, share/korvadis/, the user's folder under
// XDG_DATA_HOME), alternately, so that both see the same machine; the pair's
// counters give the ratio (goal: installed at most 1.2 times --workdir).
//
// Beside it: `report` in a working folder of 100 000 other files against the
// same in the plain folder.

#include "../tests/app/installation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/resource.h>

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

// The time of a run that must succeed.
double sekunder(const korvadis::test::Programkoersel& k) {
    if (k.status != 0) {
        throw std::runtime_error("korvadis-cli failed: " + k.fejl.toStdString());
    }
    return k.sekunder;
}

// The program as installed, the user's working folder made by a first start.
struct Installation : korvadis::test::Installation {
    Installation()
        : korvadis::test::Installation(
              QStringLiteral(KORVADIS_CLI), QStringLiteral(KORVADIS_INSTALLATIONSDATA),
              QStringLiteral(KORVADIS_DATA_FRA_BIN), QStringLiteral(KORVADIS_FIRE_SEKTIONER)) {
        installeret(); // the first start makes the working folder
        // A time stamp is trusted once it is a few seconds old: the start
        // after that records them, as every later start finds them.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        installeret();
    }
    double installeret() const { return sekunder(calc()); }
    double med_workdir() const { return sekunder(calc_med_workdir()); }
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

// The processor time (user and system) of the children waited for so far: on
// a crowded machine it varies far less than the time on the clock.
double boernenes_tid() {
    rusage r{};
    ::getrusage(RUSAGE_CHILDREN, &r);
    const auto sek = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return sek(r.ru_utime) + sek(r.ru_stime);
}

// Both in pairs, one after the other: the medians of clock time and of
// processor time, and their ratios, as counters.
void BM_calc_installeret_mod_workdir(benchmark::State& state) {
    const Installation& i = installation();
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> ca;
    std::vector<double> cb;
    for (auto _ : state) {
        const double c0 = boernenes_tid();
        const double ta = i.installeret();
        const double c1 = boernenes_tid();
        const double tb = i.med_workdir();
        const double c2 = boernenes_tid();
        a.push_back(ta);
        b.push_back(tb);
        ca.push_back(c1 - c0);
        cb.push_back(c2 - c1);
        state.SetIterationTime(ta + tb);
    }
    state.counters["installeret_ms"] = median(a) * 1e3;
    state.counters["workdir_ms"] = median(b) * 1e3;
    state.counters["forhold"] = median(a) / median(b);
    state.counters["installeret_cpu_ms"] = median(ca) * 1e3;
    state.counters["workdir_cpu_ms"] = median(cb) * 1e3;
    state.counters["forhold_cpu"] = median(ca) / median(cb);
}
BENCHMARK(BM_calc_installeret_mod_workdir)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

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
        return sekunder(korvadis::test::koer_program(
            QStringLiteral(KORVADIS_CLI),
            {QStringLiteral("report"), sag, QStringLiteral("--choose"),
             QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                            "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 "
                            "automatiktype=0"),
             QStringLiteral("--out"), mappe.filePath(QStringLiteral("rapport")),
             QStringLiteral("--pdf"), mappe.filePath(QStringLiteral("rapport.pdf")),
             QStringLiteral("--workdir"), mappe.path()},
            QProcessEnvironment::systemEnvironment()));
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
