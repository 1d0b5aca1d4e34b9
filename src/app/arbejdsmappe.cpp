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
#include <ctime>

#include <sys/stat.h>

namespace korvadis {

namespace {

QByteArray laes(const QString& filnavn) {
    const std::optional<QByteArray> b = laes_almindelig_fil(filnavn);
    if (!b) {
        throw IoFejl(filnavn, filfejltekst("kan ikke åbnes", QString()));
    }
    return *b;
}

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

// The checksum of a file, taken again only when its size or time stamp
// differs from what was recorded. A time stamp within two seconds of now is
// not kept: a change in that same moment might not move it.
QByteArray sum_af(const QString& sti, Aftryk& aftryk, QByteArray* indhold = nullptr) {
    struct stat st {};
    if (::stat(QFile::encodeName(sti).constData(), &st) != 0) {
        st = {};
    }
    const qint64 stoerrelse = st.st_size;
    const qint64 tid_ns = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (indhold == nullptr && aftryk.gyldig() && aftryk.stoerrelse == stoerrelse &&
        aftryk.tid_ns == tid_ns) {
        return aftryk.sum;
    }
    const QByteArray b = laes(sti);
    if (indhold != nullptr) {
        *indhold = b;
    }
    aftryk.sum = kontrolsum(b);
    const bool roligt = ::time(nullptr) - st.st_mtim.tv_sec > 2;
    aftryk.stoerrelse = roligt ? stoerrelse : -1;
    aftryk.tid_ns = tid_ns;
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
    QStringList kopieret;
    bool aendret = skadet;
    bool nogen_kopi = false;
    const QStringList filer = QDir(data).entryList(QDir::Files, QDir::Name);
    for (const QString& navn : filer) {
        Post& post = manifest[navn];
        const Post foer = post;
        const QString kilde = QDir(data).filePath(navn);
        const QString maal = ud.filePath(navn);
        const QFileInfo maalinfo(maal);
        bool kopier = !maalinfo.exists() && !maalinfo.isSymLink();
        nogen_kopi = nogen_kopi || !kopier;
        const QByteArray ny_sum = sum_af(kilde, post.leveret);
        if (!kopier) {
            const QByteArray nu_sum = sum_af(maal, post.kopi);
            if (nu_sum == ny_sum) {
                // Equal to the shipped version: unchanged, whatever the list said.
                post.taget = ny_sum;
            } else {
                // Replaced only when it is still the shipped version taken last.
                kopier = !foer.taget.isEmpty() && foer.taget == nu_sum;
            }
        }
        if (kopier) {
            QByteArray ny;
            sum_af(kilde, post.leveret, &ny);
            skriv_bytes(maal, ny);
            post.taget = post.leveret.sum;
            post.kopi = Aftryk{};
            sum_af(maal, post.kopi);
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

QString vaelg_arbejdsmappe() {
    if (const std::optional<QString> data = installeret_datamappe()) {
        const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        bool genopbygget = false;
        opdater_arbejdsmappe(*data, mappe, &genopbygget);
        if (genopbygget) {
            // Once: the list is whole again from here on.
            vis_besked(
                sikker_tekst(QStringLiteral("Listen %1 over de leverede filer manglede eller "
                                            "var beskadiget og er lavet igen. Filer, der "
                                            "afviger fra de leverede, er beholdt som dine "
                                            "egne; slet en fil for at få den leverede "
                                            "udgave ved næste start."),
                             48245)
                    .arg(mappe + u'/' + datamanifest),
                sikker_tekst(QStringLiteral("Advarsel"), 99120), BeskedStil::OkInfo);
        }
        QDir::setCurrent(mappe);
    }
    return QDir::currentPath();
}

} // namespace korvadis
