/*
 * Gives the harnesses one temporary working folder per process, where each input becomes a file
 * that readers open by relative name. forbered comes first: it makes that folder current, and
 * skriv_input, gendan and program work in whatever folder is current. A failed write or a
 * non-finite value aborts the process.
 */
#include "fuzzhjaelp.h"

#include "app/program.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korvadis::fuzz {

namespace {

QTemporaryDir* g_mappe = nullptr;

// The shipped tables; the readers need no pictures.
QString datakilde() {
    return QStringLiteral(KORVADIS_DATA_DIR);
}

} // namespace

void forbered() {
    if (g_mappe != nullptr) {
        return;
    }
    g_mappe = new QTemporaryDir; // lives as long as the process
    const QDir kilde(datakilde());
    for (const QString& f : kilde.entryList(QDir::Files)) {
        QFile::copy(kilde.filePath(f), g_mappe->filePath(f));
    }
    QDir::setCurrent(g_mappe->path());
    saet_beskedtjeneste([](const QString&, const QString&, BeskedStil) { return Knap::Ok; });
    saet_filtjeneste([](const FilDialog&) { return std::optional<QString>(); });
    saet_sprog(QStringLiteral("DK"));
}

Program& program() {
    // Built on the first call, so startmappe is the temporary folder only when forbered ran before
    // it.
    static Program* p = [] {
        auto* ny = new Program;
        ny->startmappe = QDir::currentPath();
        return ny;
    }();
    return *p;
}

void skriv_input(const QString& navn, const std::uint8_t* data, std::size_t n) {
    QFile f(navn);
    // A short write fails too, or the harness would run on a cut input.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(data), qint64(n)) != qint64(n)) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(navn));
        std::abort();
    }
}

void gendan(const QString& navn) {
    // QFile::copy does not overwrite, so the replaced file must go first.
    QFile::remove(navn);
    QFile::copy(QDir(datakilde()).filePath(navn), navn);
}

void kraev_endelig(double v, const char* hvad) {
    if (!std::isfinite(v)) {
        std::fprintf(stderr, "fuzz: %s is not finite\n", hvad);
        std::abort();
    }
}

} // namespace korvadis::fuzz
