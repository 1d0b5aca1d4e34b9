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
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvadis {

namespace {

QByteArray kontrolsum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

bool er_kontrolsum(const QByteArray& t) {
    return t.size() == 40 &&
           std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(uchar(c)) != 0; });
}

// What a file was when its checksum was last taken: size and time stamp.
struct Aftryk {
    qint64 stoerrelse = -1;
    qint64 tid_ns = 0;
    QByteArray sum;
    bool gyldig() const { return stoerrelse >= 0 && !sum.isEmpty(); }
};

struct Post {
    QByteArray taget; // the shipped version taken
    Aftryk leveret;   // the installed file, as last seen
    Aftryk kopi;      // the user's copy, as last seen
};

// "SIZE:NANOSECONDS:SHA1"
Aftryk laes_aftryk(const QByteArray& felt) {
    const QList<QByteArray> d = felt.split(':');
    Aftryk a;
    bool ok1 = false;
    bool ok2 = false;
    if (d.size() == 3 && er_kontrolsum(d[2].toLower())) {
        a.stoerrelse = d[0].toLongLong(&ok1);
        a.tid_ns = d[1].toLongLong(&ok2);
        a.sum = d[2].toLower();
    }
    return ok1 && ok2 ? a : Aftryk{};
}

QByteArray skriv_aftryk(const Aftryk& a) {
    return QByteArray::number(a.stoerrelse) + ':' + QByteArray::number(a.tid_ns) + ':' + a.sum;
}

// The list of what was taken. A line is a name and a checksum (blanks or
// tabs between, any letter case) and, since the list keeps them, the size and
// time stamp the two files had when they were last hashed. `skadet` tells a
// list that was lost or held lines no start could have written.
QMap<QString, Post> laes_manifest(const QString& filnavn, bool& skadet) {
    QMap<QString, Post> m;
    skadet = false;
    if (!QFileInfo::exists(filnavn) && !QFileInfo(filnavn).isSymLink()) {
        skadet = true; // lost: unless the folder is new (the caller knows)
        return m;
    }
    const std::optional<QByteArray> indhold = laes_almindelig_fil(filnavn);
    if (!indhold) {
        skadet = true; // a link, a device, too large
        return m;
    }
    for (const QByteArray& linje : indhold->split('\n')) {
        const QByteArray t = linje.trimmed();
        if (t.isEmpty()) {
            continue;
        }
        const QList<QByteArray> felter = t.simplified().split(' ');
        const QByteArray sum = felter.value(1).toLower();
        if (felter.size() < 2 || !er_kontrolsum(sum)) {
            skadet = true;
            continue;
        }
        Post p;
        p.taget = sum;
        p.leveret = laes_aftryk(felter.value(2));
        p.kopi = laes_aftryk(felter.value(3));
        m.insert(QString::fromUtf8(felter[0]), p);
    }
    if (m.isEmpty()) {
        skadet = true;
    }
    return m;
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

// The names of the regular files of the shipped data (links to such files
// too), sorted.
QStringList leverede_filer(const QString& data, const Mappefd& mappe) {
    DIR* d = mappe.fd >= 0 ? ::fdopendir(::fcntl(mappe.fd, F_DUPFD_CLOEXEC, 0)) : nullptr;
    if (d == nullptr) {
        throw IoFejl(data, filfejltekst("kan ikke læses", systemets_grund()));
    }
    QStringList navne;
    while (const dirent* e = ::readdir(d)) {
        struct stat st {};
        if (e->d_type == DT_REG ||
            ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) &&
             ::fstatat(mappe.fd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))) {
            navne << QFile::decodeName(e->d_name);
        }
    }
    ::closedir(d);
    navne.sort();
    return navne;
}

// The bytes of a regular file within the size limit (in the shipped data
// through a link too); nullopt for anything else.
std::optional<QByteArray> laes_fil(const Mappefd& mappe, const QByteArray& navn) {
    return laes_aaben_fil(
        ::openat(mappe.fd, navn.constData(),
                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | (mappe.foelg_link ? 0 : O_NOFOLLOW)));
}

// The status change time: every write, rename or replacement of the file
// moves it, and unlike the modification time no tool sets it back.
qint64 tid_ns(const struct stat& st) {
    return qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

// The checksum of a regular file, taken again only when its size or time stamp
// differs from what was recorded; empty when it is no regular file within the
// size limit. A time stamp within two seconds of now is not kept: a change in
// that same moment might not move it.
QByteArray sum_af(const Mappefd& mappe, const QByteArray& navn, const struct stat& st,
                  Aftryk& aftryk, QByteArray* indhold = nullptr) {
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
    const bool roligt = ::time(nullptr) - st.st_ctim.tv_sec > 2;
    aftryk.stoerrelse = roligt ? qint64(st.st_size) : -1;
    aftryk.tid_ns = tid_ns(st);
    return aftryk.sum;
}

} // namespace

std::optional<QString> installeret_datamappe() {
#ifdef KORVADIS_BYGGEMAPPE
    // The build tree's programs keep the build tree's working folder.
    const QString bin = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString bygget = QDir(QStringLiteral(KORVADIS_BYGGEMAPPE)).canonicalPath();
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
    const QString manifestfil = ud.filePath(datamanifest);
    bool skadet = false;
    QMap<QString, Post> manifest = laes_manifest(manifestfil, skadet);
    const Mappefd kilde(data, true);
    const Mappefd maal(mappe, false);
    if (maal.fd < 0) {
        throw IoFejl(mappe, filfejltekst("kan ikke læses", systemets_grund()));
    }
    QStringList kopieret;
    bool aendret = skadet;
    bool nogen_kopi = false;
    for (const QString& navn : leverede_filer(data, kilde)) {
        const QByteArray n = QFile::encodeName(navn);
        struct stat leveret {};
        if (::fstatat(kilde.fd, n.constData(), &leveret, 0) != 0) {
            continue; // gone since the folder was listed
        }
        Post& post = manifest[navn];
        const Post foer = post;
        // What the user holds under the name as anything but a plain file (a
        // link, to a file of his own or into nothing, a pipe, a folder) is his:
        // kept, never read, never replaced.
        struct stat kopi {};
        const bool findes = ::fstatat(maal.fd, n.constData(), &kopi, AT_SYMLINK_NOFOLLOW) == 0;
        bool kopier = !findes;
        nogen_kopi = nogen_kopi || findes;
        const QByteArray ny_sum = sum_af(kilde, n, leveret, post.leveret);
        if (ny_sum.isEmpty()) {
            throw IoFejl(QDir(data).filePath(navn),
                         filfejltekst("kan ikke læses", systemets_grund()));
        }
        if (findes) {
            // Empty for what is no plain file within the limit: the user's, kept.
            QByteArray nu_sum;
            if (S_ISREG(kopi.st_mode)) {
                nu_sum = sum_af(maal, n, kopi, post.kopi);
            } else {
                post.kopi = Aftryk{};
            }
            if (nu_sum == ny_sum) {
                // Equal to the shipped version: unchanged, whatever the list said.
                post.taget = ny_sum;
            } else {
                // Replaced only when it is still the shipped version taken last.
                kopier = !nu_sum.isEmpty() && foer.taget == nu_sum;
            }
        }
        if (kopier) {
            QByteArray ny;
            sum_af(kilde, n, leveret, post.leveret, &ny);
            skriv_bytes(ud.filePath(navn), ny);
            post.taget = post.leveret.sum;
            post.kopi = Aftryk{};
            if (::fstatat(maal.fd, n.constData(), &kopi, 0) == 0) {
                sum_af(maal, n, kopi, post.kopi);
            }
            kopieret << navn;
        }
        if (post.taget.isEmpty()) {
            manifest.remove(navn); // the user's own file of that name
            aendret = aendret || foer.taget.size() > 0;
            continue;
        }
        aendret = aendret || foer.taget != post.taget || foer.leveret.sum != post.leveret.sum ||
                  foer.leveret.stoerrelse != post.leveret.stoerrelse ||
                  foer.leveret.tid_ns != post.leveret.tid_ns || foer.kopi.sum != post.kopi.sum ||
                  foer.kopi.stoerrelse != post.kopi.stoerrelse ||
                  foer.kopi.tid_ns != post.kopi.tid_ns;
    }
    if (aendret) {
        QByteArray tekst;
        for (auto i = manifest.cbegin(); i != manifest.cend(); ++i) {
            tekst += i.key().toUtf8() + '\t' + i.value().taget + '\t' +
                     skriv_aftryk(i.value().leveret) + '\t' + skriv_aftryk(i.value().kopi) + '\n';
        }
        skriv_bytes(manifestfil, tekst);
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
