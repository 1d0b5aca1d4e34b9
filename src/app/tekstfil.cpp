/*
 * Reads and writes text files as lines, converting between Windows-1252 bytes and QString. A
 * reader holds one open file and moves forward with each call of naeste until that returns
 * nullopt. Lines are cut to length as bytes, before decoding, which equals characters because the
 * code page has one byte for each. Both writers join their lines in the same helper; one replaces
 * the whole file, the other appends to it.
 */
#include "app/tekstfil.h"

#include "app/fejl.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace korvadis {

QString fra_1252(const QByteArray& bytes) {
    QStringDecoder dekoder("windows-1252");
    // Without a converter for this name Latin-1 stands in; it differs from Windows-1252 only in
    // the bytes 0x80 to 0x9F, such as the euro sign.
    if (!dekoder.isValid()) {
        return QString::fromLatin1(bytes);
    }
    return dekoder.decode(bytes);
}

QByteArray til_1252(const QString& tekst) {
    QStringEncoder koder("windows-1252", QStringConverter::Flag::ConvertInvalidToNull);
    if (!koder.isValid()) {
        return tekst.toLatin1();
    }
    QByteArray ud = koder.encode(tekst);
    // A character the code page lacks becomes "?" rather than a NUL byte.
    ud.replace('\0', '?');
    return ud;
}

// Defined here so that the header needs no QFile; for the same reason the destructor is defaulted
// in this file, where the type is complete.
struct TekstLaeser::Data {
    QFile fil;
};

// Sets the name without opening, so that each of the two public ways in can report a failed open
// its own way: an exception or a null pointer.
TekstLaeser::TekstLaeser(const QString& filnavn, Ingen)
    : d_(std::make_unique<Data>()), filnavn_(filnavn) {
    d_->fil.setFileName(filnavn);
}

TekstLaeser::TekstLaeser(const QString& filnavn) : TekstLaeser(filnavn, Ingen{}) {
    if (!d_->fil.open(QIODevice::ReadOnly)) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke åbnes (%1)").arg(d_->fil.errorString()));
    }
}

std::unique_ptr<TekstLaeser> TekstLaeser::proev(const QString& filnavn) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<TekstLaeser> l(new TekstLaeser(filnavn, Ingen{}));
    if (!l->d_->fil.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    return l;
}

TekstLaeser::~TekstLaeser() = default;

std::optional<QString> TekstLaeser::naeste() {
    QFile& f = d_->fil;
    if (f.atEnd()) {
        return std::nullopt;
    }
    // Room for the longest line plus CR LF. A line of 1001 characters and CR LF comes back as 1002
    // bytes without its LF; the rest is skipped, the CR removed and the text cut to 1000.
    QByteArray linje = f.readLine(max_linjelaengde + 2);
    // A blank line still has its line end at this point, so an empty result with an error set
    // means a failed read.
    if (linje.isEmpty() && f.error() != QFileDevice::NoError) {
        throw IoFejl(filnavn_, QStringLiteral("kan ikke læses (%1)").arg(f.errorString()));
    }
    bool hel = linje.endsWith('\n');
    if (!hel && !f.atEnd()) {
        // Longer than a data line may be: skip the rest of it.
        char c = 0;
        // The LF is consumed too, so the next call starts on the following line.
        while (f.getChar(&c) && c != '\n') {
        }
    }
    while (!linje.isEmpty() && (linje.endsWith('\n') || linje.endsWith('\r'))) {
        linje.chop(1);
    }
    if (linje.size() > max_linjelaengde) {
        linje.truncate(max_linjelaengde);
    }
    return fra_1252(linje);
}

QStringList laes_alle_linjer(const QString& filnavn) {
    TekstLaeser l(filnavn);
    QStringList linjer;
    while (auto linje = l.naeste()) {
        linjer << *linje;
    }
    return linjer;
}

// The last line gets its CR LF as well, so lines appended later start on a line of their own.
static QByteArray saml(const QStringList& linjer) {
    QByteArray ud;
    for (const QString& l : linjer) {
        ud += til_1252(l);
        ud += "\r\n";
    }
    return ud;
}

void skriv_alle_linjer(const QString& filnavn, const QStringList& linjer) {
    QSaveFile f(filnavn);
    if (!f.open(QIODevice::WriteOnly)) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke oprettes (%1)").arg(f.errorString()));
    }
    const QByteArray data = saml(linjer);
    // commit runs only after a complete write; without it QSaveFile discards the temporary file
    // and leaves the target as it was.
    if (f.write(data) != data.size() || !f.commit()) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke skrives (%1)").arg(f.errorString()));
    }
}

void tilfoej_linjer(const QString& filnavn, const QStringList& linjer) {
    QFile f(filnavn);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke åbnes til skrivning (%1)").arg(f.errorString()));
    }
    const QByteArray data = saml(linjer);
    if (f.write(data) != data.size()) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke skrives (%1)").arg(f.errorString()));
    }
}

} // namespace korvadis
