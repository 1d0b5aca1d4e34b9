// Cost of the start of an installed copy bringing the user's working folder
// up to date when nothing changed (every start), beside the same with a list
// that records no sizes and time stamps (as earlier versions wrote it), which
// reads and hashes every shipped file and every copy.

#include "app/arbejdsmappe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

const QString data = QStringLiteral(KORVADIS_WORKDIR);

// The list as an earlier version wrote it: name and checksum only.
void kun_kontrolsummer(const QString& liste) {
    QFile f(liste);
    if (!f.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("no list");
    }
    QByteArray ud;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QList<QByteArray> felter = l.split('\t');
        if (felter.size() >= 2) {
            ud += felter[0] + '\t' + felter[1] + '\n';
        }
    }
    f.close();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ud) != ud.size()) {
        throw std::runtime_error("cannot write the list");
    }
}

void BM_arbejdsmappe_uaendret(benchmark::State& state) {
    QTemporaryDir dir;
    const QString mappe = dir.filePath(QStringLiteral("korvadis"));
    korvadis::opdater_arbejdsmappe(data, mappe);
    // The time stamps of the fresh copies are recorded once they are older
    // than two seconds: a start made then.
    QThread::sleep(3);
    korvadis::opdater_arbejdsmappe(data, mappe);
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvadis::opdater_arbejdsmappe(data, mappe));
    }
}
BENCHMARK(BM_arbejdsmappe_uaendret)->Unit(benchmark::kMillisecond);

void BM_arbejdsmappe_alt_hashet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString mappe = dir.filePath(QStringLiteral("korvadis"));
    korvadis::opdater_arbejdsmappe(data, mappe);
    const QString liste = QDir(mappe).filePath(korvadis::datamanifest);
    for (auto _ : state) {
        state.PauseTiming();
        kun_kontrolsummer(liste);
        state.ResumeTiming();
        benchmark::DoNotOptimize(korvadis::opdater_arbejdsmappe(data, mappe));
    }
}
BENCHMARK(BM_arbejdsmappe_alt_hashet)->Unit(benchmark::kMillisecond);

} // namespace
