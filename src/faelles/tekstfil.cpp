#include "faelles/tekstfil.h"

#include "faelles/fejl.h"
#include "faelles/filstatus.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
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
        throw IoFejl(fil.fileName(), filfejltekst("er større end %1 byte og læses ikke").arg(maks));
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
            throw IoFejl(fil.fileName(), filfejltekst("kan ikke læses", fil.errorString()));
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
        throw IoFejl(filnavn, filfejltekst("kan ikke åbnes", d_->fil.errorString()));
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

namespace {

QString systemets_grund() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

[[noreturn]] void kan_ikke(const QString& filnavn, const char* hvad, const QString& grund) {
    throw IoFejl(filnavn, filfejltekst(hvad, grund));
}

// A file descriptor closed with its owner.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

bool skriv_alt(int fd, const QByteArray& indhold) {
    const char* data = indhold.constData();
    qsizetype skrevet = 0;
    while (skrevet < indhold.size()) {
        const ssize_t n = ::write(fd, data + skrevet, std::size_t(indhold.size() - skrevet));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        skrevet += n;
    }
    return true;
}

// One save of a file: the new content goes into a file of its own beside the
// target (".NAME.gemmes", always made new, never an existing file or a link
// someone put there), which then takes the target's name in one step. So a
// reader that has the old file open goes on reading the old content whole,
// a link planted under the target's name is replaced, not followed, and on
// any failure the old file stays as it was. Saves into one folder take turns
// (a lock on the folder), so a ".NAME.gemmes" found at the start of a save
// was left by a save that never ended (a kill, a power cut) and is removed.
class Gemning {
public:
    Gemning(const QString& filnavn, bool synk) : filnavn_(filnavn), synk_(synk) {
        glem_filstatus(); // what this writes is seen at once, written or not
        const QFileInfo maal(filnavn);
        const QString mappe = maal.absolutePath();
        maal_ = QFile::encodeName(maal.absoluteFilePath());
        ny_ = QFile::encodeName(mappe + QStringLiteral("/.") + maal.fileName() +
                                QStringLiteral(".gemmes"));
        mappe_.fd =
            ::open(QFile::encodeName(mappe).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (mappe_.fd < 0) {
            kan_ikke(filnavn, "kan ikke oprettes", systemets_grund());
        }
        while (::flock(mappe_.fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // The permissions of the file it replaces, or those of any new file.
        struct stat gammel {};
        const bool har_gammel = ::lstat(maal_.constData(), &gammel) == 0 && S_ISREG(gammel.st_mode);
        const mode_t rettigheder = har_gammel ? (gammel.st_mode & 07777) : 0666;
        ::unlink(ny_.constData()); // left by a save that never ended
        fil_.fd = ::open(ny_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         rettigheder);
        if (fil_.fd < 0) {
            kan_ikke(filnavn, "kan ikke oprettes", systemets_grund());
        }
        if (har_gammel && ::fchmod(fil_.fd, rettigheder) != 0) {
            fejl("kan ikke oprettes");
        }
    }
    Gemning(const Gemning&) = delete;
    Gemning& operator=(const Gemning&) = delete;
    ~Gemning() {
        if (!faerdig_) {
            ::unlink(ny_.constData());
        }
    }

    int fd() const { return fil_.fd; }

    [[noreturn]] void fejl(const char* hvad) {
        const QString grund = systemets_grund();
        ::unlink(ny_.constData());
        faerdig_ = true;
        kan_ikke(filnavn_, hvad, grund);
    }

    void skriv(const QByteArray& indhold) {
        if (!skriv_alt(fil_.fd, indhold)) {
            fejl("kan ikke skrives");
        }
    }

    // The new file takes the target's place. With synk every byte has reached
    // the disk first (a file system may report a full disk only then) and
    // the folder's new entry after.
    void skift_ind() {
        if (synk_ && ::fsync(fil_.fd) != 0) {
            fejl("kan ikke skrives");
        }
        if (::close(fil_.fd) != 0) {
            fil_.fd = -1;
            fejl("kan ikke skrives");
        }
        fil_.fd = -1;
        // Over an existing file the two swap names and the old one is removed
        // after: a rename over an existing file makes ext4 write the new data
        // out there and then (its guard for files replaced without a sync),
        // the very wait a save without a sync does without. No target yet, or
        // a file system that cannot swap: a rename.
        if (::renameat2(AT_FDCWD, ny_.constData(), AT_FDCWD, maal_.constData(), RENAME_EXCHANGE) ==
            0) {
            struct stat byttet {};
            // Only a plain file is removed: a folder the swap moved is put back.
            if (::lstat(ny_.constData(), &byttet) == 0 && S_ISDIR(byttet.st_mode)) {
                ::renameat2(AT_FDCWD, ny_.constData(), AT_FDCWD, maal_.constData(),
                            RENAME_EXCHANGE);
                errno = EISDIR;
                fejl("kan ikke skrives");
            }
            ::unlink(ny_.constData());
        } else if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            fejl("kan ikke skrives");
        } else if (::rename(ny_.constData(), maal_.constData()) != 0) {
            fejl("kan ikke skrives");
        }
        faerdig_ = true;
        if (synk_) {
            ::fsync(mappe_.fd);
        }
    }

private:
    QString filnavn_;
    bool synk_;
    QByteArray maal_;
    QByteArray ny_;
    Fd mappe_;
    Fd fil_;
    bool faerdig_ = false;
};

void gem(const QString& filnavn, const QByteArray& indhold, bool synk) {
    Gemning g(filnavn, synk);
    g.skriv(indhold);
    g.skift_ind();
}

} // namespace

void skriv_bytes(const QString& filnavn, const QByteArray& indhold) {
    gem(filnavn, indhold, true);
}

void skriv_bytes_uden_synk(const QString& filnavn, const QByteArray& indhold) {
    gem(filnavn, indhold, false);
}

void skriv_alle_linjer(const QString& filnavn, const QStringList& linjer) {
    skriv_bytes(filnavn, saml(linjer));
}

void skriv_alle_linjer_uden_synk(const QString& filnavn, const QStringList& linjer) {
    skriv_bytes_uden_synk(filnavn, saml(linjer));
}

void tilfoej_linjer(const QString& filnavn, const QStringList& linjer) {
    glem_filstatus(); // what this writes is seen at once, written or not
    // A link planted under the log's name is not followed into another file.
    const Fd f(::open(QFile::encodeName(filnavn).constData(),
                      O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (f.fd < 0) {
        kan_ikke(filnavn, "kan ikke åbnes til skrivning", systemets_grund());
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        kan_ikke(filnavn, "kan ikke åbnes til skrivning", systemets_grund());
    }
    const QByteArray data = saml(linjer);
    if (!skriv_alt(f.fd, data)) {
        const QString grund = systemets_grund();
        if (::ftruncate(f.fd, st.st_size) != 0) { // a half line would spoil the next entry too
        }
        kan_ikke(filnavn, "kan ikke skrives", grund);
    }
}

void ryd_efterladte_gemninger(const QString& filnavn) {
    const QFileInfo maal(filnavn);
    const QByteArray navn = QFile::encodeName(maal.fileName()) + '.';
    DIR* mappe = ::opendir(QFile::encodeName(maal.absolutePath()).constData());
    if (mappe == nullptr) {
        return;
    }
    const int mappe_fd = ::dirfd(mappe);
    const time_t nu = ::time(nullptr);
    while (const dirent* e = ::readdir(mappe)) {
        const QByteArrayView n(e->d_name);
        if (n.size() != navn.size() + 6 || !n.startsWith(navn)) {
            continue;
        }
        // Six random letters and digits; six small letters may be a word a
        // user chose ("ny.sag.backup") and are left alone.
        const QByteArrayView hale = n.sliced(navn.size());
        bool tilfaeldig = true;
        bool kun_smaa = true;
        for (const char c : hale) {
            const bool smaa = c >= 'a' && c <= 'z';
            tilfaeldig = tilfaeldig && (smaa || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
            kun_smaa = kun_smaa && smaa;
        }
        struct stat st {};
        // A minute old at least: an earlier version of the program may be
        // saving that file this moment.
        if (tilfaeldig && !kun_smaa &&
            ::fstatat(mappe_fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && nu - st.st_mtime > 60) {
            ::unlinkat(mappe_fd, e->d_name, 0);
        }
    }
    ::closedir(mappe);
}

} // namespace korvadis
