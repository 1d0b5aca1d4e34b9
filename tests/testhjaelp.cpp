#include "testhjaelp.h"

#include "faelles/tekstfil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

namespace korvadis::test {

MidlertidigMappe::MidlertidigMappe() : gammel_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        throw std::runtime_error("no temporary folder");
    }
}

MidlertidigMappe::~MidlertidigMappe() {
    QDir::setCurrent(gammel_);
}

QString MidlertidigMappe::sti(const QString& navn) const {
    return dir_.filePath(navn);
}

void MidlertidigMappe::skriv(const QString& navn, const QByteArray& bytes) const {
    QFile f(sti(navn));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file");
    }
}

void MidlertidigMappe::skriv_linjer(const QString& navn, const QStringList& linjer) const {
    QByteArray b;
    for (const QString& l : linjer) {
        b += til_1252(l) + "\r\n";
    }
    skriv(navn, b);
}

QByteArray MidlertidigMappe::laes(const QString& navn) const {
    QFile f(sti(navn));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

void MidlertidigMappe::kopier_data() const {
    const QString arbejde = QStringLiteral(KORVADIS_WORKDIR);
    const QString kilde = QDir(arbejde).exists() ? arbejde : QStringLiteral(KORVADIS_DATA_DIR);
    // Only shipped files: a working folder the program ran in also holds cases,
    // settings and logs that must not leak into a test.
    const QDir data(QStringLiteral(KORVADIS_DATA_DIR));
    QDirIterator it(kilde, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString navn = it.fileName();
        // Pictures are generated into the working folder: the program's own in
        // lower case, the product pictures and wiring metafiles in capitals.
        const bool billede = navn.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ||
                             navn.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive);
        if (navn == QStringLiteral("README.md") || (!data.exists(navn) && !billede)) {
            continue;
        }
        QFile::copy(it.filePath(), sti(navn));
    }
}

BeskedOptager::BeskedOptager() {
    saet_beskedtjeneste([this](const QString& tekst, const QString& titel, BeskedStil stil) {
        beskeder.push_back({tekst, titel, stil});
        return svar;
    });
}

BeskedOptager::~BeskedOptager() {
    saet_beskedtjeneste({});
}

} // namespace korvadis::test
