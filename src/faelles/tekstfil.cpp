#include "faelles/tekstfil.h"

#include "faelles/fejl.h"
#include "faelles/filstatus.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <unistd.h>

namespace korvadis {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unused
// codes, which are kept as the C1 control of the same value.
constexpr char16_t c1_tegn[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

// By hand rather than through a codec: every table line passes here, and the
// lookup of one text reads a table up to its number.
QString fra_1252(const QByteArray& bytes) {
    QString ud(bytes.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(ud.data());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *p++ = (b >= 0x80 && b < 0xA0 && c1_tegn[b - 0x80] != 0) ? c1_tegn[b - 0x80] : char16_t(b);
    }
    return ud;
}

QByteArray til_1252(const QString& tekst) {
    QByteArray ud;
    ud.reserve(tekst.size());
    for (const QChar qc : tekst) {
        const char16_t c = qc.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            ud += char(c);
            continue;
        }
        char fundet = '?'; // a character the code page lacks
        for (int i = 0; i < 32; ++i) {
            if (c1_tegn[i] == c || (c1_tegn[i] == 0 && c == char16_t(0x80 + i))) {
                fundet = char(0x80 + i);
                break;
            }
        }
        ud += fundet;
    }
    return ud;
}

struct TekstLaeser::Data {
    QFile fil;
    qint64 maks = max_filstoerrelse;
    QByteArray indhold;
    qsizetype pos = 0;

    [[noreturn]] void for_stor() const {
        throw IoFejl(fil.fileName(),
                     QStringLiteral("er større end %1 byte og læses ikke").arg(maks));
    }

    // The tables are small: one read, then lines are cut out of memory. The
    // size is checked first, and a device without a size (a pipe, /dev/zero)
    // is read only one byte beyond the limit.
    bool aabn() {
        if (!fil.open(QIODevice::ReadOnly)) {
            return false;
        }
        if (!fil.isSequential() && fil.size() > maks) {
            for_stor();
        }
        if (!fil.isSequential()) {
            indhold = fil.readAll();
        } else {
            // In pieces: a buffer of the whole limit for every small table
            // would cost more than reading it.
            char stykke[65536];
            qint64 n = 0;
            while (indhold.size() <= maks && (n = fil.read(stykke, sizeof stykke)) > 0) {
                indhold.append(stykke, n);
            }
        }
        if (fil.error() != QFileDevice::NoError) {
            throw IoFejl(fil.fileName(),
                         QStringLiteral("kan ikke læses (%1)").arg(fil.errorString()));
        }
        if (indhold.size() > maks) {
            indhold.clear();
            for_stor();
        }
        fil.close();
        return true;
    }
};

TekstLaeser::TekstLaeser(const QString& filnavn, qint64 maks, Ingen)
    : d_(std::make_unique<Data>()), filnavn_(filnavn) {
    d_->fil.setFileName(filnavn);
    d_->maks = maks;
}

TekstLaeser::TekstLaeser(const QString& filnavn, qint64 maks)
    : TekstLaeser(filnavn, maks, Ingen{}) {
    if (!d_->aabn()) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke åbnes (%1)").arg(d_->fil.errorString()));
    }
}

std::unique_ptr<TekstLaeser> TekstLaeser::proev(const QString& filnavn, qint64 maks) {
    std::unique_ptr<TekstLaeser> l(new TekstLaeser(filnavn, maks, Ingen{}));
    if (!l->d_->aabn()) {
        return nullptr;
    }
    return l;
}

TekstLaeser::~TekstLaeser() = default;

std::optional<QByteArrayView> TekstLaeser::naeste_bytes() {
    const QByteArray& b = d_->indhold;
    qsizetype& pos = d_->pos;
    if (pos >= b.size()) {
        return std::nullopt;
    }
    qsizetype slut = b.indexOf('\n', pos);
    const qsizetype naeste_pos = slut < 0 ? b.size() : slut + 1;
    if (slut < 0) {
        slut = b.size();
    }
    if (slut > pos && b[slut - 1] == '\r') {
        --slut;
    }
    // A line longer than a data line may be is cut; the rest of it is skipped.
    const qsizetype laengde = std::min<qsizetype>(slut - pos, max_linjelaengde);
    const QByteArrayView linje(b.constData() + pos, laengde);
    pos = naeste_pos;
    return linje;
}

std::optional<QString> TekstLaeser::naeste() {
    const auto linje = naeste_bytes();
    if (!linje) {
        return std::nullopt;
    }
    return fra_1252(QByteArray::fromRawData(linje->data(), linje->size()));
}

QString synlig_tekst(const QString& tekst, int maks) {
    QString ud = tekst.left(maks);
    for (QChar& c : ud) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) {
            c = u'?';
        }
    }
    if (tekst.size() > maks) {
        ud += QStringLiteral("...");
    }
    return ud;
}

QStringList laes_alle_linjer(const QString& filnavn, qint64 maks) {
    TekstLaeser l(filnavn, maks);
    QStringList linjer;
    while (auto linje = l.naeste()) {
        linjer << *linje;
    }
    return linjer;
}

static QByteArray saml(const QStringList& linjer) {
    QByteArray ud;
    for (const QString& l : linjer) {
        ud += til_1252(l);
        ud += "\r\n";
    }
    return ud;
}

void skriv_bytes(const QString& filnavn, const QByteArray& indhold) {
    glem_filstatus(); // what this writes is seen at once, written or not
    QSaveFile f(filnavn);
    if (!f.open(QIODevice::WriteOnly)) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke oprettes (%1)").arg(f.errorString()));
    }
    // commit() ignores a failure of its sync to disk and renames the temporary
    // file over the target all the same; where the file system reports a full
    // disk only then, the old file would give way to a short one. So the write,
    // the flush and the sync are checked here, before the commit.
    bool skrevet =
        f.write(indhold) == indhold.size() && f.flush() && f.error() == QFileDevice::NoError;
    QString grund = f.errorString();
    if (skrevet && ::fsync(f.handle()) != 0) {
        skrevet = false;
        grund = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!skrevet) {
        f.cancelWriting();
        throw IoFejl(filnavn, QStringLiteral("kan ikke skrives (%1)").arg(grund));
    }
    if (!f.commit()) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke skrives (%1)").arg(f.errorString()));
    }
}

namespace {

enum class Skift { byttet, omdoebt, fejl };

// `ny` takes the name `maal` in one step. Over an existing file the two swap
// names, so the old content is left under `ny`: a rename over an existing
// file makes ext4 write the new data out there and then (its guard for files
// replaced without a sync), the very wait a save without a sync does without.
// No target yet, or a file system that cannot swap: a rename. On fejl errno
// holds the reason.
Skift skift_ind(const QByteArray& ny, const QByteArray& maal) {
    if (::renameat2(AT_FDCWD, ny.constData(), AT_FDCWD, maal.constData(), RENAME_EXCHANGE) == 0) {
        return Skift::byttet;
    }
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        return Skift::fejl;
    }
    return std::rename(ny.constData(), maal.constData()) == 0 ? Skift::omdoebt : Skift::fejl;
}

// The spare beside a file saved without a sync (".result.dat.reserve"): it
// holds the content before the last save, and the next save writes into it
// and swaps the two names. Creating and removing a file costs a file system
// far more than overwriting one (on ext4 each waits for the journal), and a
// calculation saves result.dat every time. False when the spare cannot be
// used (another process has it, a file system that cannot swap, a failed
// write): the caller then saves through a temporary file of its own.
bool skriv_via_reserve(const QString& maalnavn, const QByteArray& indhold) {
    const QFileInfo maal(maalnavn);
    const QByteArray reserve = QFile::encodeName(maal.absolutePath() + QStringLiteral("/.") +
                                                 maal.fileName() + QStringLiteral(".reserve"));
    const QByteArray maalsti = QFile::encodeName(maal.absoluteFilePath());
    const int fd = ::open(reserve.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    struct Lukker {
        int fd;
        ~Lukker() { ::close(fd); }
    } lukker{fd};
    // One save at a time, and only into the file that is the spare now (not
    // one another process has just swapped in as the target).
    struct stat aaben {};
    struct stat navngivet {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &aaben) != 0 ||
        ::lstat(reserve.constData(), &navngivet) != 0 || aaben.st_dev != navngivet.st_dev ||
        aaben.st_ino != navngivet.st_ino || !S_ISREG(aaben.st_mode) || aaben.st_nlink != 1) {
        return false;
    }
    const char* data = indhold.constData();
    qsizetype skrevet = 0;
    while (skrevet < indhold.size()) {
        const ssize_t n =
            ::pwrite(fd, data + skrevet, std::size_t(indhold.size() - skrevet), off_t(skrevet));
        if (n <= 0) {
            return false;
        }
        skrevet += n;
    }
    if ((aaben.st_size != indhold.size() && ::ftruncate(fd, off_t(indhold.size())) != 0) ||
        ((aaben.st_mode & 07777) != 0644 && ::fchmod(fd, 0644) != 0)) {
        return false;
    }
    // Renamed (no target yet): the spare became it, the next save makes a new one.
    return skift_ind(reserve, maalsti) != Skift::fejl;
}

} // namespace

void skriv_bytes_uden_synk(const QString& filnavn, const QByteArray& indhold) {
    glem_filstatus(); // what this writes is seen at once, written or not
    if (skriv_via_reserve(filnavn, indhold)) {
        return;
    }
    const QFileInfo maal(filnavn);
    QTemporaryFile f(maal.absolutePath() + QStringLiteral("/.") + maal.fileName() +
                     QStringLiteral(".XXXXXX"));
    if (!f.open()) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke oprettes (%1)").arg(f.errorString()));
    }
    const bool skrevet =
        f.write(indhold) == indhold.size() && f.flush() && f.error() == QFileDevice::NoError;
    if (!skrevet) {
        throw IoFejl(filnavn, QStringLiteral("kan ikke skrives (%1)").arg(f.errorString()));
    }
    // QTemporaryFile makes its file readable by its owner only; a saved file
    // has the permissions of any new file.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
    // The temporary file takes the target's place in one step, or goes.
    const QByteArray midlertidig = QFile::encodeName(f.fileName());
    const QByteArray maalnavn = QFile::encodeName(maal.absoluteFilePath());
    switch (skift_ind(midlertidig, maalnavn)) {
    case Skift::byttet:
        return; // f removes the old content
    case Skift::omdoebt:
        f.setAutoRemove(false);
        return;
    case Skift::fejl:
        break;
    }
    throw IoFejl(
        filnavn,
        QStringLiteral("kan ikke skrives (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
}

void skriv_alle_linjer(const QString& filnavn, const QStringList& linjer) {
    skriv_bytes(filnavn, saml(linjer));
}

void skriv_alle_linjer_uden_synk(const QString& filnavn, const QStringList& linjer) {
    skriv_bytes_uden_synk(filnavn, saml(linjer));
}

void tilfoej_linjer(const QString& filnavn, const QStringList& linjer) {
    glem_filstatus(); // what this writes is seen at once, written or not
    QFile f(filnavn);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        throw IoFejl(filnavn,
                     QStringLiteral("kan ikke åbnes til skrivning (%1)").arg(f.errorString()));
    }
    const qint64 foer = f.size();
    const QByteArray data = saml(linjer);
    if (f.write(data) != data.size() || !f.flush()) {
        const QString grund = f.errorString();
        f.resize(foer); // a half line would spoil the next entry too
        throw IoFejl(filnavn, QStringLiteral("kan ikke skrives (%1)").arg(grund));
    }
}

} // namespace korvadis
