#pragma once

// Running the built korvadis-cli from a test: its exit status (-1 when it did
// not end normally), standard output and standard error.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace korvadis::test {

struct Koersel {
    int status = -1;
    QString ud;
    QString fejl;
};

inline Koersel koer_cli(const QString& mappe, const QStringList& argumenter) {
    QProcess p;
    p.setWorkingDirectory(mappe);
    p.start(QStringLiteral(KORVADIS_CLI), argumenter);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace korvadis::test
