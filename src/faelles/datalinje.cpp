/*
 * Reads tab-separated tables by line and field, finds files in the current folder whatever their
 * letter case, and reads and rewrites INI settings. Both table searches put each line through one
 * shared test, which turns the first field into a text number and that into a text. A data file
 * passes a chain of checks: its name, the folder lookup, the open, then the opened descriptor.
 * Settings files go through the same folder lookup, and a write loads the whole file, sets one key
 * and saves it all again.
 */
#include "faelles/datalinje.h"

#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace korvadis {

// Each round moves start past one more tab: for n = 2 in "12<tab>abc<tab>x" start is 3 and slut 6,
// which gives "abc".
QString hent_felt(const QString& linje, int n, int maks) {
    if (n < 1) {
        return {};
    }
    int start = 0;
    for (int k = 1; k < n; ++k) {
        const int tab = int(linje.indexOf(u'\t', start));
        if (tab < 0) {
            return {};
        }
        start = tab + 1;
    }
    int slut = int(linje.indexOf(u'\t', start));
    if (slut < 0) {
        slut = int(linje.size());
    }
    // A negative maks counts as 0, since mid takes a length of -1 as the whole rest of the line.
    return linje.mid(start, std::min(slut - start, std::max(maks, 0)));
}

QString hent_felt_i_fil(const QString& filnavn, int m, int n, int maks) {
    TekstLaeser l(filnavn);
    QString sidste;
    int taelt = 0;
    while (auto linje = l.naeste()) {
        sidste = *linje;
        // taelt is 1 at the first line, so an m of 0 or less never matches and sidste ends as the
        // last line; an empty file leaves it empty.
        if (++taelt == m) {
            break;
        }
    }
    return hent_felt(sidste, n, maks);
}

int antal_linjer(const QString& filnavn) {
    TekstLaeser l(filnavn);
    int n = 0;
    while (l.naeste()) {
        ++n;
    }
    return n;
}

namespace {

// find_linje's test of one line: 1 it carries the name, 0 it does not, -1 the
// search ends without a line (a text number without text).
int baerer_navn(const QString& linje, const QString& navn) {
    // The line holds only a number; the name is sought in the text that number stands for, as a
    // case-sensitive part of it.
    const int tekstnr = tekst_til_heltal(hent_felt(linje, 1));
    const QString tekst = hent_tekst(QString(), tekstnr);
    if (tekst.isEmpty()) {
        // The program goes on, so this is no fatal error; and a search
        // that runs for every list entry says it once per number.
        static std::set<int> vist;
        // insert reports true only for a number not seen before, so the message comes once however
        // many searches meet it.
        if (vist.insert(tekstnr).second) {
            vis_besked(hent_tekst(QStringLiteral("Tekst %1 mangler"), 48000).arg(tekstnr),
                       hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        }
        return -1;
    }
    return tekst.contains(navn) ? 1 : 0;
}

} // namespace

int find_linje(const QString& filnavn, const QString& navn) {
    // Every text contains the empty string, so without this test an empty name would match the
    // first line that has a text.
    if (navn.isEmpty()) {
        return 0;
    }
    TekstLaeser l(filnavn);
    int nr = 0;
    while (auto linje = l.naeste()) {
        ++nr;
        const int svar = baerer_navn(*linje, navn);
        // Both answers other than 0 end the search: a hit gives the line number, a missing text
        // gives 0 even if a later line carries the name.
        if (svar != 0) {
            return svar > 0 ? nr : 0;
        }
    }
    return 0;
}

int find_linje_i(const QStringList& linjer, const QString& navn) {
    if (navn.isEmpty()) {
        return 0;
    }
    for (int nr = 1; nr <= linjer.size(); ++nr) {
        const int svar = baerer_navn(linjer[nr - 1], navn);
        if (svar != 0) {
            return svar > 0 ? nr : 0;
        }
    }
    return 0;
}

// --- settings file -----------------------------------------------------------

std::optional<QString> fil_i_mappen(const QString& filnavn) {
    if (QFileInfo(filnavn).isFile()) {
        return filnavn;
    }
    // The listing is keyed by lower-case names, so the lookup must be in lower case too.
    const QStringList* fundne = navne_i_mappen(filnavn.toLower());
    if (fundne == nullptr) {
        return std::nullopt;
    }
    QStringList kandidater;
    for (const QString& navn : *fundne) {
        // The listing also holds subfolders, which are left out here.
        if (QFileInfo(navn).isFile()) {
            kandidater << navn;
        }
    }
    if (kandidater.size() <= 1) {
        return kandidater.isEmpty() ? std::nullopt : std::optional<QString>(kandidater.front());
    }
    // Several spellings: the one a sorted listing gives first.
    kandidater.sort();
    // Sorting goes by character code, capitals first: of "a.sag" and "A.SAG" the latter is taken.
    return kandidater.front();
}

// ".." is refused anywhere in the name, so "a..b" fails too.
bool er_filnavn(const QString& navn) {
    return !navn.isEmpty() && !navn.contains(u'/') && !navn.contains(u'\\') &&
           !navn.contains(QStringLiteral(".."));
}

std::optional<QByteArray> laes_datafil(const QString& navn, qint64 maks) {
    if (!er_filnavn(navn)) {
        return std::nullopt;
    }
    // The lookup follows links when it tests for a file, so it may return a link's name; the open
    // in laes_almindelig_fil then refuses it.
    const std::optional<QString> fundet = fil_i_mappen(navn);
    return fundet ? laes_almindelig_fil(*fundet, maks) : std::nullopt;
}

std::optional<QByteArray> laes_almindelig_fil(const QString& sti, qint64 maks) {
    // Not through a link, and without waiting for a writer when it is a pipe.
    const int fd =
        ::open(QFile::encodeName(sti).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A failed open gives -1, which laes_aaben_fil turns into nullopt.
    return laes_aaben_fil(fd, maks);
}

std::optional<QByteArray> laes_aaben_fil(int fd, qint64 maks) {
    if (fd < 0) {
        return std::nullopt;
    }
    // Owns the descriptor from here on, so every return below closes it.
    struct Lukker {
        int fd;
        ~Lukker() { ::close(fd); }
    } lukker{fd};
    struct stat st {};
    // fstat asks about the opened file itself, not its path, so the answer holds for what is read
    // below. The size is checked before the buffer is allocated.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maks) {
        return std::nullopt;
    }
    QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype laest = 0;
    while (laest < data.size()) {
        const ssize_t n = ::read(fd, data.data() + laest, std::size_t(data.size() - laest));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        laest += n;
    }
    // The buffer starts uninitialized; if the file has shrunk since fstat, the part never filled
    // must be cut off.
    data.truncate(laest);
    return data;
}

namespace {

// The settings file's real name in the current folder, matched without regard to case.
QString find_indstillingsfil(const QString& filnavn) {
    if (QFile::exists(filnavn)) {
        return filnavn;
    }
    // With no match the name comes back as given, and a write then creates the file under that
    // spelling.
    return fil_i_mappen(filnavn).value_or(filnavn);
}

bool er_sektion(const QString& linje, QString* navn) {
    const QString t = linje.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']')) {
        *navn = t.mid(1, t.size() - 2).trimmed();
        return true;
    }
    return false;
}

} // namespace

QString laes_indstilling(const QString& filnavn, const QString& sektion, const QString& noegle) {
    auto l = TekstLaeser::proev(find_indstillingsfil(filnavn));
    if (!l) {
        return {};
    }
    bool i_sektion = false;
    while (auto linje = l->naeste()) {
        QString navn;
        if (er_sektion(*linje, &navn)) {
            i_sektion = navn.compare(sektion, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!i_sektion) {
            continue;
        }
        const int lig = int(linje->indexOf(u'='));
        // The key is compared trimmed and in any letter case, but the value is returned as it
        // stands after "=": "a = 5" gives " 5". The first match wins.
        if (lig > 0 && linje->left(lig).trimmed().compare(noegle, Qt::CaseInsensitive) == 0) {
            return linje->mid(lig + 1);
        }
    }
    return {};
}

void skriv_indstilling(const QString& filnavn, const QString& sektion, const QString& noegle,
                       const QString& vaerdi) {
    const QString fil = find_indstillingsfil(filnavn);
    QStringList linjer;
    if (QFile::exists(fil)) {
        linjer = laes_alle_linjer(fil);
    }
    const QString ny = noegle + u'=' + vaerdi;
    int sektion_start = -1;
    // Where a new key goes: after the section's last line that is not blank. With "[A]", "x=1",
    // "", "[B]" it ends at 2, so the key lands before the blank line that parts the sections.
    int indsaet = -1;
    for (int i = 0; i < linjer.size(); ++i) {
        QString navn;
        if (er_sektion(linjer[i], &navn)) {
            if (sektion_start >= 0) {
                break; // end of our section
            }
            if (navn.compare(sektion, Qt::CaseInsensitive) == 0) {
                sektion_start = i;
                indsaet = i + 1;
            }
            continue;
        }
        if (sektion_start < 0) {
            continue;
        }
        if (!linjer[i].trimmed().isEmpty()) {
            indsaet = i + 1;
        }
        const int lig = int(linjer[i].indexOf(u'='));
        if (lig > 0 && linjer[i].left(lig).trimmed().compare(noegle, Qt::CaseInsensitive) == 0) {
            // The whole line is replaced, so the key takes the spelling passed in.
            linjer[i] = ny;
            skriv_alle_linjer(fil, linjer);
            return;
        }
    }
    if (sektion_start < 0) {
        // Parts the new section from the text before it by one blank line, unless the file already
        // ends in one.
        if (!linjer.isEmpty() && !linjer.last().trimmed().isEmpty()) {
            linjer << QString();
        }
        linjer << u'[' + sektion + u']' << ny;
    } else {
        linjer.insert(indsaet, ny);
    }
    skriv_alle_linjer(fil, linjer);
}

// --- small helpers -------------------------------------------------------------

QString store_bogstaver(const QString& tekst) {
    QString ud = tekst;
    for (QChar& c : ud) {
        // Only a to z change, by 32 (a, 97, becomes A, 65); æ, ø and å stay, unlike with toUpper.
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - 32);
        }
    }
    return ud;
}

void slet_fil(const QString& filnavn) {
    // Must come before the removal: kept answers are also matched by device and inode, which can
    // be asked for only while the file exists.
    glem_filstatus(filnavn);
    QFile f(filnavn);
    if (!f.exists()) {
        return;
    }
    if (!f.remove()) {
        throw IoFejl(filnavn, filfejltekst("kan ikke slettes", f.errorString()));
    }
}

double log10_(double vaerdi) {
    // Written as a negation so that NaN is refused too; infinity passes and is caught by endelig.
    if (!(vaerdi > 0)) {
        throw RegneFejl(fejltekst(QStringLiteral("%1: logaritmen af %2 findes ikke"), 46063)
                            .arg(QStringLiteral("log10"))
                            .arg(vaerdi));
    }
    return endelig(std::log(vaerdi) / std::log(10.0), "log10");
}

QString fjern_foranstillede_blanke(const QString& tekst) {
    int i = 0;
    // Stopping before the last character keeps one blank of an all-blank text; for an empty text
    // the bound is -1 and the loop never runs.
    while (i < tekst.size() - 1 && tekst[i] == u' ') {
        ++i;
    }
    return tekst.mid(i);
}

QString udfyld(const QString& tekst, int pos, int bredde) {
    QString ud = tekst;
    const int p = std::clamp(pos, 0, int(ud.size()));
    // "ab" with pos 1 and bredde 5 becomes "a   b"; a text already wide enough is returned uncut.
    if (ud.size() < bredde) {
        ud.insert(p, QString(bredde - ud.size(), u' '));
    }
    return ud;
}

QString fjern_tegn(const QString& tekst, QChar tegn) {
    QString ud = tekst;
    ud.remove(tegn);
    return ud;
}

QString del_tekst(const QString& tekst, QChar tegn, int k, int side) {
    int pos = -1;
    for (int i = 0; i < k; ++i) {
        pos = int(tekst.indexOf(tegn, pos + 1));
        if (pos < 0) {
            return {};
        }
    }
    // With k below 1 the loop never runs and pos is still -1, which would make side 0 return the
    // whole text.
    if (k < 1) {
        return {};
    }
    // For "a;b;c" with k = 2, pos is 3: side 0 gives "c", any other side "a;b".
    return side == 0 ? tekst.mid(pos + 1) : tekst.left(pos);
}

} // namespace korvadis
