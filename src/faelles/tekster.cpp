#include "faelles/tekster.h"

#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/tekstfil.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <vector>

namespace korvadis {

namespace {

QString g_sprog;
QStringList g_argumenter;

const QString logfil = QStringLiteral("rogtxt.mgl");

struct Post {
    bool tom = true;
    qint64 nummer = 0;
    // Where the text begins in the line; beyond its end for a number alone.
    qsizetype tekst_fra = 0;
};

// One table line: blanks, a decimal number, one separator (blank or tab), text.
// Read on the bytes: a lookup passes every line before its number, and only
// the line found is converted.
Post laes_post(QByteArrayView linje, const QString& filnavn) {
    Post p;
    qsizetype i = 0;
    const qsizetype n = linje.size();
    while (i < n && linje[i] == ' ') {
        ++i;
    }
    if (i == n) {
        return p; // blank line
    }
    const qsizetype start = i;
    if (linje[i] == '-' || linje[i] == '+') {
        ++i;
    }
    const qsizetype cifre = i;
    while (i < n && linje[i] >= '0' && linje[i] <= '9') {
        ++i;
    }
    bool ok = i > cifre;
    const qint64 nummer = ok ? linje.sliced(start, i - start).toLongLong(&ok) : 0;
    if (!ok || (i < n && linje[i] != ' ' && linje[i] != '\t')) {
        const QString tekst = fra_1252(linje.toByteArray());
        throw IoFejl(
            filnavn,
            QStringLiteral("ugyldig linje i teksttabellen: \"%1\"").arg(synlig_tekst(tekst, 60)));
    }
    p.tom = false;
    p.nummer = nummer;
    p.tekst_fra = i + 1;
    return p;
}

// The numbers the log holds, read when the log is not as this process last
// left it: every missing text looks here, and reading the whole log for each
// made a table full of missing names cost the square of its length.
struct Logindhold {
    QString sti;
    qint64 stoerrelse = -1;
    QDateTime aendret;
    std::unordered_set<qint64> numre;
};
Logindhold g_log;

void opdater_logindhold() {
    const QFileInfo fi(logfil);
    const QString sti = fi.absoluteFilePath();
    const qint64 stoerrelse = fi.exists() ? fi.size() : -1;
    const QDateTime aendret = fi.exists() ? fi.lastModified() : QDateTime();
    if (sti == g_log.sti && stoerrelse == g_log.stoerrelse && aendret == g_log.aendret) {
        return;
    }
    g_log = {sti, stoerrelse, aendret, {}};
    try {
        if (auto l = TekstLaeser::proev(logfil)) {
            while (auto linje = l->naeste()) {
                bool ok = false;
                const qint64 fundet =
                    linje->section(u' ', 0, 0, QString::SectionSkipEmpty).toLongLong(&ok);
                if (ok) {
                    g_log.numre.insert(fundet);
                }
            }
        }
    } catch (const IoFejl&) {
    }
}

void log_mangel(int nummer, const QString& standard) {
    opdater_logindhold();
    if (g_log.numre.count(nummer) != 0) {
        return;
    }
    // The log is a note for the translators and nothing more: a folder that
    // cannot take it (read-only, full) must not stop what asked for the text.
    try {
        tilfoej_linjer(logfil, {QStringLiteral("%1 %2").arg(nummer, 5).arg(standard)});
        // The log is now as this process left it, with one number more.
        const QFileInfo fi(logfil);
        g_log.stoerrelse = fi.size();
        g_log.aendret = fi.lastModified();
        g_log.numre.insert(nummer);
    } catch (const IoFejl&) {
    }
}

} // namespace

bool teksttabel_findes(const QString& kode) {
    return QFileInfo(QStringLiteral("rogtxt.") + kode.left(3)).isFile();
}

QString sprog_med_tabel(const QString& kode) {
    if (kode == QStringLiteral("DK") || teksttabel_findes(kode)) {
        return kode;
    }
    const QString gammelt = g_sprog;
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
    for (int i = 0; i < 2 && i < g_argumenter.size(); ++i) {
        if (g_argumenter[i].contains(QStringLiteral("NR"))) {
            return true;
        }
    }
    return false;
}

namespace {

// The language table parsed once into an index, read again when the file
// under its name is another or has changed (device, inode, size, time stamp):
// a table edited while the program runs still takes effect at the next lookup.
struct Teksttabel {
    QString filnavn;
    bool findes = false;
    struct stat status {};

    struct Indgang {
        qint64 nummer;
        QByteArray tekst; // at most 255 bytes, Windows-1252
    };
    std::vector<Indgang> indgange;    // in the file's order
    std::vector<qint64> stoerste_fra; // greatest number of indgange[0..i]
    // A malformed line ends the index: a lookup that would read that far
    // throws its error, as reading the file line by line did.
    std::exception_ptr fejl;
};
Teksttabel g_tabel;

bool samme_fil(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The current language's table name, also in the system's encoding, made
// again only when the language changes: every lookup looks at the file.
struct Tabelnavn {
    bool sat = false;
    QString sprog;
    QString navn;
    QByteArray kodet;
};
const Tabelnavn& tabelnavn() {
    static Tabelnavn t;
    if (!t.sat || t.sprog != g_sprog) {
        t = {true, g_sprog, QStringLiteral("rogtxt.") + g_sprog, {}};
        t.kodet = QFile::encodeName(t.navn);
    }
    return t;
}

const Teksttabel& teksttabel(const Tabelnavn& tabel) {
    const QString& filnavn = tabel.navn;
    struct stat status {};
    const bool findes = filstatus(tabel.kodet, status);
    if (filnavn == g_tabel.filnavn && findes == g_tabel.findes &&
        (!findes || samme_fil(status, g_tabel.status))) {
        return g_tabel;
    }
    Teksttabel t;
    t.filnavn = filnavn;
    t.status = status;
    if (auto tabel = TekstLaeser::proev(filnavn)) {
        t.findes = true;
        try {
            while (auto linje = tabel->naeste_bytes()) {
                const Post p = laes_post(*linje, filnavn);
                if (p.tom) {
                    continue;
                }
                QByteArray tekst;
                if (p.tekst_fra < linje->size()) {
                    tekst = linje->sliced(p.tekst_fra)
                                .first(std::min<qsizetype>(linje->size() - p.tekst_fra, 255))
                                .toByteArray();
                }
                t.stoerste_fra.push_back(
                    t.indgange.empty() ? p.nummer : std::max(t.stoerste_fra.back(), p.nummer));
                t.indgange.push_back({p.nummer, std::move(tekst)});
            }
        } catch (const IoFejl&) {
            t.fejl = std::current_exception();
        }
    }
    g_tabel = std::move(t);
    return g_tabel;
}

} // namespace

QString hent_tekst(const QString& standard, int nummer) {
    QString resultat = standard;
    bool mangler = false;
    const Teksttabel& t = teksttabel(tabelnavn());
    if (t.findes) {
        // The line a reading from the top stops at: the first whose number is
        // the one sought or greater (numbers need not be in order).
        const auto i =
            std::lower_bound(t.stoerste_fra.begin(), t.stoerste_fra.end(), qint64(nummer));
        if (i == t.stoerste_fra.end()) {
            if (t.fejl) {
                std::rethrow_exception(t.fejl);
            }
        } else {
            const Teksttabel::Indgang& post = t.indgange[std::size_t(i - t.stoerste_fra.begin())];
            if (post.nummer == nummer) {
                resultat = fra_1252(post.tekst);
            } else if (!standard.isEmpty()) {
                mangler = true;
                log_mangel(nummer, standard);
            }
        }
    }
    if (vis_numre()) {
        return QString::number(nummer) + (mangler ? u'-' : u'+') + resultat;
    }
    return resultat;
}

} // namespace korvadis
