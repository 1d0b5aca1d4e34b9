#pragma once

// A temporary working folder for a benchmark: files of a folder copied into
// it and made current, the Danish texts, every message answered with OK.

#include "faelles/besked.h"
#include "faelles/tekster.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

namespace korvadis::bench {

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
