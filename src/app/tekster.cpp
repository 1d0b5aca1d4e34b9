/*
 * Looks up the program's texts by number in a language table, with the wording given at the call
 * as the fallback. Each lookup opens the table named after the current language code, parses it
 * line by line and stops at the first number equal to or above the one sought, so the table must
 * be in ascending order. A number found missing that way is noted in a log. File names are
 * relative, so the tables are sought in the current folder.
 */
#include "app/tekster.h"

#include "app/besked.h"
#include "app/fejl.h"
#include "app/tekstfil.h"

#include <QFileInfo>

namespace korvadis {

namespace {

QString g_sprog;
QStringList g_argumenter;

const QString logfil = QStringLiteral("rogtxt.mgl");

// While tom is true the line was blank, and the number and text mean nothing.
struct Post {
    bool tom = true;
    qint64 nummer = 0;
    QString tekst;
};

// One table line: blanks, a decimal number, one separator (blank or tab), text.
Post laes_post(const QString& linje, const QString& filnavn) {
    Post p;
    int i = 0;
    const int n = int(linje.size());
    while (i < n && linje[i] == u' ') {
        ++i;
    }
    if (i == n) {
        return p; // blank line
    }
    const int start = i;
    if (linje[i] == u'-' || linje[i] == u'+') {
        ++i;
    }
    const int cifre = i;
    // isDigit also accepts the digits of other scripts; the bound of 128 keeps to ASCII.
    while (i < n && linje[i].isDigit() && linje[i].unicode() < 128) {
        ++i;
    }
    // A lone sign, or a number too large for 64 bits, leaves ok false and makes the line an error.
    bool ok = i > cifre;
    const qint64 nummer = ok ? linje.mid(start, i - start).toLongLong(&ok) : 0;
    if (!ok || (i < n && linje[i] != u' ' && linje[i] != u'\t')) {
        throw IoFejl(filnavn, QStringLiteral("ugyldig linje i teksttabellen: \"%1\"").arg(linje));
    }
    p.tom = false;
    p.nummer = nummer;
    // Just one separator is dropped: "120  Fejl" gives 120 and " Fejl". The text is cut at 255
    // characters.
    p.tekst = i < n ? linje.mid(i + 1, 255) : QString();
    return p;
}

void log_mangel(int nummer, const QString& standard) {
    if (auto l = TekstLaeser::proev(logfil)) {
        while (auto linje = l->naeste()) {
            bool ok = false;
            // Skipping empty parts gets past the padding of a short number: "  120 Fejl" yields
            // 120. A number already in the log is not added again.
            const int fundet = linje->section(u' ', 0, 0, QString::SectionSkipEmpty).toInt(&ok);
            if (ok && fundet == nummer) {
                return;
            }
        }
    }
    // The log is a note for the translators and nothing more: a folder that
    // cannot take it (read-only, full) must not stop what asked for the text.
    try {
        tilfoej_linjer(logfil, {QStringLiteral("%1 %2").arg(nummer, 5).arg(standard)});
    } catch (const IoFejl&) {
    }
}

} // namespace

bool teksttabel_findes(const QString& kode) {
    // Three characters are kept here and in saet_sprog, so the check and the lookup name the same
    // file.
    return QFileInfo(QStringLiteral("rogtxt.") + kode.left(3)).isFile();
}

QString sprog_med_tabel(const QString& kode) {
    if (kode == QStringLiteral("DK") || teksttabel_findes(kode)) {
        return kode;
    }
    const QString gammelt = g_sprog;
    // Danish is in force only while the message is fetched; the old code is back before the box is
    // shown.
    g_sprog = QStringLiteral("DK");
    QString tekst;
    QString titel;
    try {
        tekst =
            hent_tekst(QStringLiteral("Sprogtabellen %1 findes ikke; teksterne vises på dansk."),
                       48001)
                .arg(QStringLiteral("rogtxt.") + kode.left(3));
        titel = hent_tekst(QStringLiteral("Fejl"), 99130);
    } catch (const IoFejl&) {
        // A malformed line in the Danish table makes the lookup throw; the same wording is then
        // built without a table.
        tekst = QStringLiteral("Sprogtabellen rogtxt.%1 findes ikke; teksterne vises på dansk.")
                    .arg(kode.left(3));
        titel = QStringLiteral("Fejl");
    }
    g_sprog = gammelt;
    vis_besked(tekst, titel, BeskedStil::OkStop);
    return QStringLiteral("DK");
}

void saet_sprog(const QString& kode) {
    g_sprog = kode.left(3);
}
QString sprog() {
    return g_sprog;
}
void saet_argumenter(const QStringList& argumenter) {
    g_argumenter = argumenter;
}

bool vis_numre() {
    // Only the first two arguments count, and "NR" may stand anywhere in them.
    for (int i = 0; i < 2 && i < g_argumenter.size(); ++i) {
        if (g_argumenter[i].contains(QStringLiteral("NR"))) {
            return true;
        }
    }
    return false;
}

QString hent_tekst(const QString& standard, int nummer) {
    QString resultat = standard;
    bool mangler = false;
    const QString filnavn = QStringLiteral("rogtxt.") + g_sprog;
    if (auto tabel = TekstLaeser::proev(filnavn)) {
        while (auto linje = tabel->naeste()) {
            const Post p = laes_post(*linje, filnavn);
            if (p.tom) {
                continue;
            }
            if (p.nummer == nummer) {
                resultat = p.tekst;
                break;
            }
            // With entries 10, 20 and 40, a search for 30 stops at 40: the default stays, and the
            // gap goes to the log unless the default is empty.
            if (p.nummer > nummer) {
                if (!standard.isEmpty()) {
                    mangler = true;
                    log_mangel(nummer, standard);
                }
                break;
            }
        }
    }
    // A minus marks a gap passed to the log in this call, as in "120-Fejl"; otherwise the sign is
    // a plus.
    if (vis_numre()) {
        return QString::number(nummer) + (mangler ? u'-' : u'+') + resultat;
    }
    return resultat;
}

} // namespace korvadis
