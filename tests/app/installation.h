#pragma once

// korvadis-cli laid out as an installed copy: its own copy in bin/, the shipped
// data in share/korvadis/ beside it, and a user whose working folder the first
// start makes under XDG_DATA_HOME. Header only: the tests and the benchmarks
// both run it.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace korvadis::test {

// Not "Koersel": cli_hjaelp.h has a struct of that name with other members in
// the same test program, and two definitions of one name break its destructor.
struct Programkoersel {
    int status = -1; // -1: killed by a signal, or hung
    QString fejl;    // standard error
    double sekunder = 0;
};

// A run of a program, its standard output thrown away.
inline Programkoersel koer_program(const QString& program, const QStringList& argumenter,
                                   const QProcessEnvironment& miljoe) {
    QElapsedTimer ur;
    ur.start();
    QProcess p;
    p.setProcessEnvironment(miljoe);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, argumenter);
    Programkoersel k;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        k.fejl = QStringLiteral("hung");
        return k;
    }
    k.sekunder = double(ur.nsecsElapsed()) * 1e-9;
    k.fejl = QString::fromUtf8(p.readAllStandardError());
    k.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return k;
}

struct Installation {
    using Koersel = test::Programkoersel;

    QTemporaryDir rod;
    QString cli;
    QString sag;
    QString leveret; // the shipped data
    QString bruger;
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();

    // program: the built korvadis-cli; data: the installation's data folder;
    // data_fra_bin: where an installation puts it, seen from bin/; sagsfil:
    // copied beside bin/ as fire.sag.
    Installation(const QString& program, const QString& data, const QString& data_fra_bin,
                 const QString& sagsfil) {
        const QString bin = rod.filePath(QStringLiteral("bin"));
        leveret = QDir::cleanPath(bin + u'/' + data_fra_bin);
        const QString& delt = leveret;
        QDir().mkpath(bin);
        QDir().mkpath(delt);
        cli = QDir(bin).filePath(QStringLiteral("korvadis-cli"));
        sag = rod.filePath(QStringLiteral("fire.sag"));
        bool ok = QFile::copy(program, cli) && QFile::copy(sagsfil, sag);
        QDirIterator i(data, QDir::Files);
        while (i.hasNext()) {
            const QString f = i.next();
            ok = ok && QFile::copy(f, QDir(delt).filePath(QFileInfo(f).fileName()));
        }
        if (!ok) {
            throw std::runtime_error("cannot lay out the installation");
        }
        miljoe.insert(QStringLiteral("HOME"), rod.filePath(QStringLiteral("hjem")));
        miljoe.insert(QStringLiteral("XDG_DATA_HOME"), rod.filePath(QStringLiteral("xdg")));
        bruger = rod.filePath(QStringLiteral("xdg/korvadis"));
    }

    QString sti(const QString& navn) const { return QDir(bruger).filePath(navn); }

    Koersel koer(const QStringList& argumenter) const {
        return koer_program(cli, argumenter, miljoe);
    }
    // calc of the case as installed, or in the user's folder given by --workdir.
    Koersel calc(const QStringList& ekstra = {}) const {
        return koer(QStringList{QStringLiteral("calc"), sag} + ekstra);
    }
    Koersel calc_med_workdir() const { return calc({QStringLiteral("--workdir"), bruger}); }
};

} // namespace korvadis::test
