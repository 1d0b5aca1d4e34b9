#pragma once

// A temporary working folder for a benchmark: files of a folder copied into
// it and made current, the Danish texts, every message answered with OK.

#include "faelles/besked.h"
#include "faelles/tekster.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

namespace korvadis::bench {

// What draws text (the plant picture, PDF pages) needs an application; the
// benchmarks run without a screen.
inline void skaermloes_app() {
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char navn[] = "korvadis_bench";
        static char* argv[] = {navn, nullptr};
        new QGuiApplication(argc, argv);
    }
}

struct Benchmappe {
    QTemporaryDir dir;
    QString gammel = QDir::currentPath();
    // The files of `fra` that match one of the name patterns.
    Benchmappe(const QString& fra, const QStringList& navne) {
        const QDir data(fra);
        for (const QString& f : data.entryList(navne, QDir::Files)) {
            if (!QFile::copy(data.filePath(f), QDir(dir.path()).filePath(f))) {
                throw std::runtime_error("cannot copy " + f.toStdString());
            }
        }
        QDir::setCurrent(dir.path());
        saet_sprog(QStringLiteral("DK"));
        saet_beskedtjeneste([](const QString&, const QString&, BeskedStil) { return Knap::Ok; });
    }
    ~Benchmappe() {
        saet_beskedtjeneste({});
        QDir::setCurrent(gammel);
    }
    Benchmappe(const Benchmappe&) = delete;
    Benchmappe& operator=(const Benchmappe&) = delete;
};

} // namespace korvadis::bench
