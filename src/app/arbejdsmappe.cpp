#include "app/arbejdsmappe.h"

#include "app/fejlhaandtering.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvadis {

namespace {

// The hex form holds no tab or newline, so it can stand as a field in the manifest.
QByteArray kontrolsum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// A SHA-1 in hex, in small letters as the program writes it; empty when the
// text is none. Without a copy when it is written so: then valid only while
// the bytes it was read from are.
QByteArray som_kontrolsum(QByteArrayView t) {
    if (t.size() != 40) {
        return {};
    }
    bool store = false;
    for (const char c : t) {
        const bool lille = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        const bool stort = c >= 'A' && c <= 'F';
        if (!lille && !stort) {
            return {};
        }
        store = store || stort;
    }
    return store ? t.toByteArray().toLower() : QByteArray::fromRawData(t.data(), t.size());
}

// A whole number of decimal digits, a minus before them allowed; nullopt
// for anything else.
std::optional<qint64> som_tal(QByteArrayView t) {
    const bool minus = t.startsWith('-');
    if (minus) {
        t = t.sliced(1);
    }
    if (t.isEmpty() || t.size() > 19) {
        return std::nullopt;
    }
    quint64 v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + quint64(c - '0');
    }
    if (v > quint64(std::numeric_limits<qint64>::max())) {
        return std::nullopt;
    }
    return minus ? -qint64(v) : qint64(v);
}

// A name or checksum taken from a list's text without a copy; valid while it is.
QByteArray uden_kopi(QByteArrayView t) {
    return QByteArray::fromRawData(t.data(), t.size());
}

// Calls f with each line of a text, without its line end.
template <typename F> void for_hver_linje(QByteArrayView tekst, F f) {
    qsizetype start = 0;
    while (start < tekst.size()) {
        qsizetype slut = tekst.indexOf('\n', start);
        if (slut < 0) {
            slut = tekst.size();
        }
        f(tekst.sliced(start, slut - start));
        start = slut + 1;
    }
}

// The first four fields of a line of a list: runs of anything but blanks and
// tabs; a CR of a CR LF line end is a blank.
struct Felter {
    std::array<QByteArrayView, 4> f;
    int antal = 0;
    explicit Felter(QByteArrayView linje) {
        const auto blank = [](char c) { return c == '\t' || c == ' ' || c == '\r'; };
        qsizetype i = 0;
        while (i < linje.size() && antal < int(f.size())) {
            while (i < linje.size() && blank(linje[i])) {
                ++i;
            }
            const qsizetype start = i;
            while (i < linje.size() && !blank(linje[i])) {
                ++i;
            }
            if (i > start) {
                f[std::size_t(antal++)] = linje.sliced(start, i - start);
            }
        }
    }
    QByteArrayView operator[](int i) const {
        return i < antal ? f[std::size_t(i)] : QByteArrayView();
    }
};

// What a file was when its checksum was last taken: size and time stamp.
struct Aftryk {
    qint64 stoerrelse = -1;
    qint64 tid_ns = 0;
    QByteArray sum;
    bool gyldig() const { return stoerrelse >= 0 && !sum.isEmpty(); }
    bool operator==(const Aftryk&) const = default;
};

struct Post {
    QByteArray navn;  // as the file system has it
    QByteArray taget; // the shipped version taken
    Aftryk leveret;   // the installed file, as last seen
    Aftryk kopi;      // the user's copy, as last seen
    bool operator==(const Post&) const = default;
};

// "SIZE:NANOSECONDS:SHA1"
Aftryk laes_aftryk(QByteArrayView felt) {
    const qsizetype k1 = felt.indexOf(':');
    const qsizetype k2 = k1 < 0 ? -1 : felt.indexOf(':', k1 + 1);
    if (k2 < 0) {
        return {};
    }
    const std::optional<qint64> stoerrelse = som_tal(felt.first(k1));
    const std::optional<qint64> tid = som_tal(felt.sliced(k1 + 1, k2 - k1 - 1));
    Aftryk a;
    a.sum = som_kontrolsum(felt.sliced(k2 + 1));
    if (!stoerrelse || !tid || a.sum.isEmpty()) {
        return {};
    }
    a.stoerrelse = *stoerrelse;
    a.tid_ns = *tid;
    return a;
}

QByteArray skriv_aftryk(const Aftryk& a) {
    return QByteArray::number(a.stoerrelse) + ':' + QByteArray::number(a.tid_ns) + ':' + a.sum;
}

// Taken as the shipped version of a file that was the user's own: no
// checksum of a file, so an earlier program that reads it keeps the file too.
const QByteArray ingen_udgave(40, '0');

bool foer_navn(const Post& p, const QByteArray& navn) {
    return p.navn < navn;
}

// A folder opened once, its files looked at by name relative to it: a start
// looks at every shipped file and at its copy, and walking the whole path for
// each of them was most of what a start cost.
struct Mappefd {
    int fd;
    bool foelg_link; // the shipped data may be linked in; the user's copies are read as they are
    Mappefd(const QString& sti, bool foelg)
        : fd(::open(QFile::encodeName(sti).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          foelg_link(foelg) {}
    ~Mappefd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Mappefd(const Mappefd&) = delete;
    Mappefd& operator=(const Mappefd&) = delete;
};

QString systemets_grund() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The bytes of a regular file within the size limit (in the shipped data
// through a link too); nullopt for anything else.
std::optional<QByteArray> laes_fil(const Mappefd& mappe, const char* navn) {
    return laes_aaben_fil(::openat(
        mappe.fd, navn, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (mappe.foelg_link ? 0 : O_NOFOLLOW)));
}

// The list of what was taken, sorted by name. A line is a name and a checksum
// (blanks or tabs between, any letter case) and, since the list keeps them,
// the size and time stamp the two files had when they were last hashed.
// `skadet` tells a list that was lost or held lines no start could have
// written; a link, a device or a list beyond the size limit is not read.
// The line of the list that records the state of the shipped folder: a name
// no file has, no version taken, the folder's stamp.
const QByteArray mappelinje = ".";

struct Manifest {
    QByteArray tekst; // what the posts' names and checksums point into
    std::vector<Post> poster;
    QByteArray mappestempel; // the shipped folder when last listed
};
Manifest laes_manifest(const Mappefd& mappe, bool& skadet) {
    Manifest ud;
    std::vector<Post>& m = ud.poster;
    std::optional<QByteArray> indhold = laes_fil(mappe, datamanifest.toLatin1().constData());
    skadet = !indhold; // lost (unless the folder is new: the caller knows) or no plain file
    if (!indhold) {
        return ud;
    }
    ud.tekst = std::move(*indhold);
    m.reserve(std::size_t(ud.tekst.count('\n')) + 1);
    for_hver_linje(ud.tekst, [&](QByteArrayView linje) {
        const Felter f(linje);
        if (f.antal == 0) {
            return;
        }
        Post p;
        p.taget = som_kontrolsum(f[1]);
        if (p.taget.isEmpty()) {
            skadet = true;
            return;
        }
        if (f[0] == mappelinje) {
            ud.mappestempel = som_kontrolsum(f[2]);
            return;
        }
        p.navn = uden_kopi(f[0]);
        p.leveret = laes_aftryk(f[2]);
        p.kopi = laes_aftryk(f[3]);
        m.push_back(std::move(p));
    });
    // As the program writes it, already in order; a name twice counts once.
    const auto efter_navn = [](const Post& a, const Post& b) { return a.navn < b.navn; };
    if (!std::is_sorted(m.begin(), m.end(), efter_navn)) {
        std::stable_sort(m.begin(), m.end(), efter_navn);
    }
    m.erase(std::unique(m.begin(), m.end(),
                        [](const Post& a, const Post& b) { return a.navn == b.navn; }),
            m.end());
    skadet = skadet || m.empty();
    return ud;
}

// The earlier shipped versions the installation lists (name and checksum a
// line), sorted: what a copy may hold and still be the program's, when the
// list of what was taken no longer says.
std::vector<std::pair<QByteArray, QByteArray>> laes_tidligere(const Mappefd& kilde) {
    std::vector<std::pair<QByteArray, QByteArray>> ud;
    const std::optional<QByteArray> indhold =
        laes_fil(kilde, tidligere_udgaver.toLatin1().constData());
    if (!indhold) {
        return ud; // an installation without it: no earlier version is known
    }
    for_hver_linje(*indhold, [&](QByteArrayView linje) {
        const Felter f(linje);
        if (f.antal >= 2 && !f[0].startsWith('#')) {
            const QByteArray sum = som_kontrolsum(f[1]);
            if (!sum.isEmpty()) {
                ud.emplace_back(f[0].toByteArray(), QByteArray(sum.constData(), sum.size()));
            }
        }
    });
    std::sort(ud.begin(), ud.end());
    return ud;
}

// The names in a folder read as they come, "." and ".." left out; d_type
// tells a regular file (or DT_UNKNOWN) where the file system knows it. At most
// `hoejst`; nullopt beyond that, where looking each name up costs less.
struct Indgang {
    QByteArray navn;
    unsigned char type;
};
std::optional<std::vector<Indgang>> indgange(const Mappefd& mappe, std::size_t hoejst) {
    DIR* d = mappe.fd >= 0 ? ::fdopendir(::fcntl(mappe.fd, F_DUPFD_CLOEXEC, 0)) : nullptr;
    if (d == nullptr) {
        return std::nullopt;
    }
    std::vector<Indgang> ud;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) {
            continue;
        }
        if (ud.size() == hoejst) {
            ::closedir(d);
            return std::nullopt;
        }
        ud.push_back({QByteArray(e->d_name), e->d_type});
    }
    ::closedir(d);
    return ud;
}

// The names of the regular files of the shipped data (links to such files
// too), sorted; the list of earlier versions is the installation's own, not
// a file to copy.
std::vector<QByteArray> leverede_filer(const QString& data, const Mappefd& mappe) {
    std::optional<std::vector<Indgang>> alle = indgange(mappe, SIZE_MAX);
    if (!alle) {
        throw IoFejl(data, filfejltekst("kan ikke læses", systemets_grund()));
    }
    const QByteArray egen = tidligere_udgaver.toLatin1();
    std::vector<QByteArray> navne;
    for (Indgang& e : *alle) {
        struct stat st {};
        if (e.navn != egen &&
            (e.type == DT_REG ||
             ((e.type == DT_LNK || e.type == DT_UNKNOWN) &&
              ::fstatat(mappe.fd, e.navn.constData(), &st, 0) == 0 && S_ISREG(st.st_mode)))) {
            navne.push_back(std::move(e.navn));
        }
    }
    std::sort(navne.begin(), navne.end());
    return navne;
}

// What the user's folder holds under a name, as anything. One listing
// answers for every shipped name in a folder of the usual size (the result,
// the cases, the settings beside the copies); a folder of many thousand files
// is asked name by name instead.
class Tilstede {
public:
    explicit Tilstede(const Mappefd& mappe) : mappe_(mappe) {
        // The folder's size grows with its entries on the usual file systems:
        // a large one is not even begun.
        struct stat st {};
        if (::fstat(mappe.fd, &st) != 0 || st.st_size > 64 * 1024) {
            return;
        }
        if (std::optional<std::vector<Indgang>> alle = indgange(mappe, 4096)) {
            navne_.emplace();
            navne_->reserve(alle->size());
            for (Indgang& e : *alle) {
                navne_->push_back(std::move(e.navn));
            }
            std::sort(navne_->begin(), navne_->end());
        }
    }
    bool findes(const QByteArray& navn) const {
        if (navne_) {
            return std::binary_search(navne_->begin(), navne_->end(), navn);
        }
        struct stat st {};
        return ::fstatat(mappe_.fd, navn.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

private:
    const Mappefd& mappe_;
    std::optional<std::vector<QByteArray>> navne_;
};

// The status change time: every write, rename or replacement of the file
// moves it, and unlike the modification time no tool sets it back.
qint64 tid_ns(const struct stat& st) {
    return qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

// A time stamp more than two seconds old: a change in the same moment as the
// one it records might not have moved it, a later change will.
bool roligt(const struct stat& st) {
    return ::time(nullptr) - st.st_ctim.tv_sec > 2;
}

// The shipped folder as it is: where, which folder, and its time stamps,
// which a file added to it, removed from it or renamed in it moves (a file
// written in place does not: each file is still looked at). Empty when it is
// too recent to be trusted.
QByteArray mappens_stempel(const QString& data, const Mappefd& kilde) {
    struct stat st {};
    if (::fstat(kilde.fd, &st) != 0 || !roligt(st)) {
        return {};
    }
    const auto ns = [](const timespec& t) {
        return QByteArray::number(qint64(t.tv_sec) * 1000000000 + t.tv_nsec);
    };
    return kontrolsum(QFile::encodeName(data) + ':' + QByteArray::number(quint64(st.st_dev)) + ':' +
                      QByteArray::number(quint64(st.st_ino)) + ':' + ns(st.st_mtim) + ':' +
                      ns(st.st_ctim));
}

// The checksum of a regular file, taken again only when its size or time stamp
// differs from what was recorded; empty when it is no regular file within the
// size limit. A time stamp within two seconds of now is not kept: a change in
// that same moment might not move it.
QByteArray sum_af(const Mappefd& mappe, const char* navn, const struct stat& st, Aftryk& aftryk,
                  QByteArray* indhold = nullptr) {
    if (indhold == nullptr && aftryk.gyldig() && aftryk.stoerrelse == st.st_size &&
        aftryk.tid_ns == tid_ns(st)) {
        return aftryk.sum;
    }
    const std::optional<QByteArray> b = laes_fil(mappe, navn);
    if (!b) {
        aftryk = Aftryk{};
        return {};
    }
    if (indhold != nullptr) {
        *indhold = *b;
    }
    aftryk.sum = kontrolsum(*b);
    aftryk.stoerrelse = roligt(st) ? qint64(st.st_size) : -1;
    aftryk.tid_ns = tid_ns(st);
    return aftryk.sum;
}

} // namespace

std::optional<QString> installeret_datamappe() {
#ifdef KORVADIS_BYGGEMAPPE
    // The build tree's programs keep the build tree's working folder.
    const QString bin = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString bygget = QDir(QStringLiteral(KORVADIS_BYGGEMAPPE)).canonicalPath();
    // canonicalPath is empty for a folder that does not exist, so a program whose build folder is
    // gone goes on to the search below.
    if (!bygget.isEmpty() && bin == bygget) {
        return std::nullopt;
    }
#endif
    // korvadis and korvadis-cli lie in bin/, korvadis-tegning in libexec/korvadis/.
    for (const char* sti : {KORVADIS_DATA_FRA_BIN, KORVADIS_DATA_FRA_LIBEXEC}) {
        const QDir data(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(sti));
        if (data.exists(QStringLiteral("rogtxt.DK"))) {
            return data.canonicalPath();
        }
    }
    return std::nullopt;
}

QStringList opdater_arbejdsmappe(const QString& data, const QString& mappe, bool* genopbygget) {
    if (!QDir().mkpath(mappe)) {
        throw IoFejl(mappe, filfejltekst("mappen kan ikke oprettes"));
    }
    const QDir ud(mappe);
    const Mappefd kilde(data, true);
    const Mappefd maal(mappe, false);
    if (maal.fd < 0) {
        throw IoFejl(mappe, filfejltekst("kan ikke læses", systemets_grund()));
    }
    bool skadet = false;
    Manifest laest = laes_manifest(maal, skadet);
    std::vector<Post>& manifest = laest.poster;
    // The shipped folder as it was when last listed: its files are those the
    // list names.
    const QByteArray mappestempel = mappens_stempel(data, kilde);
    std::vector<QByteArray> leverede;
    if (!skadet && !mappestempel.isEmpty() && mappestempel == laest.mappestempel) {
        leverede.reserve(manifest.size());
        for (const Post& p : manifest) {
            leverede.emplace_back(p.navn.constData(), p.navn.size()); // ended by a NUL
        }
    } else {
        leverede = leverede_filer(data, kilde);
    }
    const Tilstede tilstede(maal);
    bool aendret = skadet || mappestempel != laest.mappestempel;
    std::optional<std::vector<std::pair<QByteArray, QByteArray>>> tidligere;
    QStringList kopieret;
    bool nogen_kopi = false;
    for (const QByteArray& n : leverede) {
        struct stat leveret {};
        if (::fstatat(kilde.fd, n.constData(), &leveret, 0) != 0 || !S_ISREG(leveret.st_mode)) {
            continue; // gone since the folder was listed (or a link that now leads elsewhere)
        }
        auto i = std::lower_bound(manifest.begin(), manifest.end(), n, foer_navn);
        if (i == manifest.end() || i->navn != n) {
            Post ny;
            ny.navn = n;
            i = manifest.insert(i, std::move(ny));
        }
        Post& post = *i;
        const Post foer = post;
        const bool findes = tilstede.findes(n);
        bool kopier = !findes;
        nogen_kopi = nogen_kopi || findes;
        const QByteArray ny_sum = sum_af(kilde, n.constData(), leveret, post.leveret);
        if (ny_sum.isEmpty()) {
            throw IoFejl(QDir(data).filePath(QFile::decodeName(n)),
                         filfejltekst("kan ikke læses", systemets_grund()));
        }
        // A copy of the shipped version taken is kept, changed or not, until
        // another version is shipped: only then (or when the list no longer
        // says what was taken) is it looked at.
        if (findes && post.taget != ny_sum) {
            // What the user holds under the name as anything but a plain file
            // (a link, to a file of his own or into nothing, a pipe, a folder)
            // is his: kept, never read, never replaced. Empty for that.
            QByteArray nu_sum;
            struct stat kopi {};
            if (::fstatat(maal.fd, n.constData(), &kopi, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(kopi.st_mode)) {
                nu_sum = sum_af(maal, n.constData(), kopi, post.kopi);
            } else {
                post.kopi = Aftryk{};
            }
            if (nu_sum == ny_sum) {
                // Equal to the shipped version: unchanged, whatever the list said.
                post.taget = ny_sum;
            } else if (!nu_sum.isEmpty()) {
                if (post.taget.isEmpty()) {
                    // Nothing recorded: an earlier shipped version is the
                    // program's too.
                    if (!tidligere) {
                        tidligere = laes_tidligere(kilde);
                    }
                    if (std::binary_search(tidligere->begin(), tidligere->end(),
                                           std::pair(n, nu_sum))) {
                        post.taget = nu_sum;
                    }
                }
                // Replaced only when it is still the shipped version taken last.
                kopier = post.taget == nu_sum;
            }
        }
        if (kopier) {
            QByteArray ny;
            sum_af(kilde, n.constData(), leveret, post.leveret, &ny);
            const QString navn = QFile::decodeName(n);
            skriv_bytes(ud.filePath(navn), ny);
            post.taget = post.leveret.sum;
            // Just written, so its time stamp is not to be trusted yet: hashed
            // when it is next needed.
            post.kopi = Aftryk{};
            kopieret << navn;
        }
        if (post.taget.isEmpty()) {
            post.taget = ingen_udgave; // the user's own file of that name
        }
        aendret = aendret || !(foer == post);
    }
    if (aendret) {
        QByteArray tekst;
        if (!mappestempel.isEmpty()) {
            tekst += mappelinje + '\t' + ingen_udgave + '\t' + mappestempel + '\n';
        }
        for (const Post& p : manifest) {
            tekst += p.navn + '\t' + p.taget + '\t' + skriv_aftryk(p.leveret) + '\t' +
                     skriv_aftryk(p.kopi) + '\n';
        }
        skriv_bytes(ud.filePath(datamanifest), tekst);
    }
    // A new folder has no list yet; one with copies in it lost or spoilt it.
    if (genopbygget != nullptr) {
        *genopbygget = skadet && nogen_kopi;
    }
    return kopieret;
}

namespace {
// The folder whose list was made again by this start, until it is said.
QString g_genopbygget_i;
} // namespace

QString vaelg_arbejdsmappe() {
    if (const std::optional<QString> data = installeret_datamappe()) {
        const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        bool genopbygget = false;
        opdater_arbejdsmappe(*data, mappe, &genopbygget);
        if (genopbygget) {
            g_genopbygget_i = mappe;
        }
        QDir::setCurrent(mappe);
    }
    return QDir::currentPath();
}

void meld_om_arbejdsmappen() {
    if (g_genopbygget_i.isEmpty()) {
        return;
    }
    const QString mappe = std::exchange(g_genopbygget_i, QString());
    // Once: the list is whole again from here on.
    vis_besked(sikker_tekst(QStringLiteral("Listen %1 over de leverede filer manglede eller "
                                           "var beskadiget og er lavet igen. Filer, der "
                                           "afviger fra de leverede, er beholdt som dine "
                                           "egne; slet en fil for at få den leverede "
                                           "udgave ved næste start."),
                            48245)
                   .arg(mappe + u'/' + datamanifest),
               sikker_tekst(QStringLiteral("Advarsel"), 99120), BeskedStil::OkInfo);
}

} // namespace korvadis
