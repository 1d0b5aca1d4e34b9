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

namespace {

// A table saved as UTF-16 (with its byte order mark, or without one and so
// with every other byte 0) or as UTF-8 with a mark is read as the same text
// in Windows-1252, so that its lines and numbers are found.
void til_1252_bytes(QByteArray& b) {
    const auto u = [&b](qsizetype i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() >= 3 && u(0) == 0xEF && u(1) == 0xBB && u(2) == 0xBF) {
        b = til_1252(QString::fromUtf8(b.constData() + 3, b.size() - 3));
        return;
    }
    bool lille = false;
    qsizetype fra = 0;
    if (b.size() >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF))) {
        lille = u(0) == 0xFF;
        fra = 2;
    } else {
        // Without a mark: a text of Latin letters has its zero bytes all on
        // one side of each pair.
        const qsizetype n = std::min<qsizetype>(b.size() & ~qsizetype(1), 1000);
        int lige = 0;
        int ulige = 0;
        for (qsizetype i = 0; i < n; i += 2) {
            lige += u(i) == 0;
            ulige += u(i + 1) == 0;
        }
        const bool le = ulige * 4 >= n && lige == 0;
        const bool be = lige * 4 >= n && ulige == 0;
        if (n < 4 || !(le || be)) {
            return;
        }
        lille = le;
    }
    QString tekst((b.size() - fra) / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t a = u(fra + 2 * i);
        const char16_t c = u(fra + 2 * i + 1);
        tekst[i] = QChar(lille ? char16_t(a | (c << 8)) : char16_t(c | (a << 8)));
    }
    b = til_1252(tekst);
}

QString systemets_grund() {
    return QString::fromLocal8Bit(std::strerror(errno));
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

} // namespace

struct TekstLaeser::Data {
    QString filnavn;
    qint64 maks = max_filstoerrelse;
    QByteArray indhold;
    qsizetype pos = 0;
    QString aabningsfejl; // the system's reason when the file did not open

    [[noreturn]] void for_stor() const {
        throw IoFejl(filnavn, filfejltekst("er større end %1 byte og læses ikke").arg(maks));
    }
    // The whole file in one read where its size is known, one byte more to
    // see its end (or that it grew past the limit); a device without a size
    // in pieces, so that a small one needs no buffer of the whole limit.
    void laes(int fd, qint64 stoerrelse) {
        qint64 plads = std::min<qint64>(maks + 1, stoerrelse + 1);
        while (true) {
            const qsizetype laest = indhold.size();
            if (laest >= plads) {
                if (plads > maks) {
                    return; // over the limit: the caller says so
                }
                plads = std::min<qint64>(maks + 1, laest + 65536);
            }
            indhold.resize(plads);
            const ssize_t n = ::read(fd, indhold.data() + laest, std::size_t(plads - laest));
            if (n < 0) {
                const int fejl = errno;
                indhold.resize(laest);
                if (fejl == EINTR) {
                    continue;
                }
                errno = fejl;
                throw IoFejl(filnavn, filfejltekst("kan ikke læses", systemets_grund()));
            }
            indhold.resize(laest + n);
            if (n == 0) {
                return;
            }
        }
    }

    // The tables are small: one read, then lines are cut out of memory. The
    // size is checked first, and a device without a size (a pipe, /dev/zero)
    // is read only one byte beyond the limit. Opened by the system directly:
    // a file opened through QFile asks its status four times, and a batch of
    // cases opens thousands.
    bool aabn() {
        const QByteArray navn = QFile::encodeName(filnavn);
        Fd fil(::open(navn.constData(), O_RDONLY | O_CLOEXEC));
        while (fil.fd < 0 && errno == EINTR) {
            fil.fd = ::open(navn.constData(), O_RDONLY | O_CLOEXEC);
        }
        if (fil.fd < 0) {
            aabningsfejl = systemets_grund();
            return false;
        }
        struct stat st {};
        if (::fstat(fil.fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            errno = EISDIR; // a folder opens, but is no file to read
            aabningsfejl = systemets_grund();
            return false;
        }
        const bool fast = S_ISREG(st.st_mode);
        if (fast && st.st_size > maks) {
            for_stor();
        }
        laes(fil.fd, fast ? qint64(st.st_size) : 0);
        if (indhold.size() > maks) {
            indhold.clear();
            for_stor();
        }
        til_1252_bytes(indhold);
        return true;
    }
};

TekstLaeser::TekstLaeser(const QString& filnavn, qint64 maks, Ingen)
    : d_(std::make_unique<Data>()), filnavn_(filnavn) {
    d_->filnavn = filnavn;
    d_->maks = maks;
}

TekstLaeser::TekstLaeser(const QString& filnavn, qint64 maks)
    : TekstLaeser(filnavn, maks, Ingen{}) {
    if (!d_->aabn()) {
        throw IoFejl(filnavn, filfejltekst("kan ikke åbnes", d_->aabningsfejl));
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
    // A line ends at LF, CR LF or a CR alone (a file from an old Mac).
    const qsizetype lf = b.indexOf('\n', pos);
    const qsizetype ende = lf < 0 ? b.size() : lf;
    const void* cr = std::memchr(b.constData() + pos, '\r', std::size_t(ende - pos));
    qsizetype slut = ende;
    qsizetype naeste_pos = lf < 0 ? b.size() : lf + 1;
    if (cr != nullptr) {
        slut = static_cast<const char*>(cr) - b.constData();
        if (slut + 1 != lf) {
            naeste_pos = slut + 1; // CR alone
        }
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

QByteArray linjer_som_bytes(const QStringList& linjer) {
    QByteArray ud;
    for (const QString& l : linjer) {
        ud += til_1252(l);
        ud += "\r\n";
    }
    return ud;
}

namespace {

[[noreturn]] void kan_ikke(const QString& filnavn, const char* hvad, const QString& grund) {
    throw IoFejl(filnavn, filfejltekst(hvad, grund));
}

// A save's failure as the system gave it: worded (texts, the system's reason)
// only by the thread that keeps the program, a save may run on another.
struct Systemfejl {
    QString filnavn;
    const char* hvad;
    int fejlnr;
};

[[noreturn]] void systemfejl(const QString& filnavn, const char* hvad) {
    throw Systemfejl{filnavn, hvad, errno};
}

IoFejl som_iofejl(const Systemfejl& f) {
    return IoFejl(f.filnavn, filfejltekst(f.hvad, QString::fromLocal8Bit(std::strerror(f.fejlnr))));
}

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

// Saves into one folder take turns (a lock on the folder held for the whole
// save), so a ".NAME.gemmes" found at the start of a save was left by a save
// that never ended (a kill, a power cut) and is removed.
class Mappelaas {
public:
    Mappelaas(const QString& mappe, const QString& filnavn)
        : fd_(::open(QFile::encodeName(mappe).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_.fd < 0) {
            systemfejl(filnavn, "kan ikke oprettes");
        }
        while (::flock(fd_.fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    void synk() const { ::fsync(fd_.fd); }

private:
    Fd fd_;
};

QString mappe_af(const QString& filnavn) {
    return QFileInfo(filnavn).absolutePath();
}

// One save of a file: the new content goes into a file of its own beside the
// target (".NAME.gemmes", always made new, never an existing file or a link
// someone put there), which then takes the target's name in one step. So a
// reader that has the old file open goes on reading the old content whole,
// a link planted under the target's name is replaced, not followed, and on
// any failure the old file stays as it was. The caller holds the folder's lock.
class Gemning {
public:
    explicit Gemning(const QString& filnavn) : filnavn_(filnavn) {
        const QFileInfo maal(filnavn);
        maal_ = QFile::encodeName(maal.absoluteFilePath());
        ny_ = QFile::encodeName(maal.absolutePath() + QStringLiteral("/.") + maal.fileName() +
                                QStringLiteral(".gemmes"));
        har_gammel_ = ::lstat(maal_.constData(), &gammel_) == 0 && S_ISREG(gammel_.st_mode);
    }
    // What this writes is seen at once, written or not. A plain file's
    // own status is what a look through links would give.
    void glem() const {
        if (har_gammel_) {
            glem_filstatus(filnavn_, &gammel_);
        } else {
            glem_filstatus(filnavn_);
        }
    }
    const struct stat* gammel() const { return har_gammel_ ? &gammel_ : nullptr; }
    Gemning(const Gemning&) = delete;
    Gemning& operator=(const Gemning&) = delete;
    ~Gemning() {
        if (tilstand_ != Tilstand::skiftet_ind) {
            ::unlink(ny_.constData());
        }
    }

    // Writes the new file whole; afslut() ends it.
    void skriv(const QByteArray& indhold, bool synk) {
        // The permissions of the file it replaces, or those of any new file.
        const mode_t rettigheder = har_gammel_ ? (gammel_.st_mode & 07777) : 0666;
        const auto ny_fil = [&] {
            return ::open(ny_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          rettigheder);
        };
        Fd fil(ny_fil());
        if (fil.fd < 0 && errno == EEXIST) {
            ::unlink(ny_.constData()); // left by a save that never ended
            fil.fd = ny_fil();
        }
        if (fil.fd < 0) {
            systemfejl(filnavn_, "kan ikke oprettes");
        }
        tilstand_ = Tilstand::skrevet;
        if (har_gammel_ && ::fchmod(fil.fd, rettigheder) != 0) {
            fejl("kan ikke oprettes");
        }
        if (!skriv_alt(fil.fd, indhold)) {
            fejl("kan ikke skrives");
        }
        if (synk) {
            // The disk starts on it now, so the files of a set are written
            // out together while afslut() waits for each in turn.
            ::sync_file_range(fil.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        }
        synk_ = synk;
        std::swap(fil_.fd, fil.fd);
    }

    // Ends the writing of the new file: with synk every byte of it is on the
    // disk (a file system may report a full disk only then).
    void afslut() {
        const int fd = fil_.fd;
        fil_.fd = -1;
        if (fd < 0) {
            return;
        }
        int fejlnr = 0;
        if (synk_ && ::fsync(fd) != 0) {
            fejlnr = errno;
        }
        if (::close(fd) != 0 && fejlnr == 0) {
            fejlnr = errno;
        }
        if (fejlnr != 0) {
            errno = fejlnr;
            fejl("kan ikke skrives");
        }
    }

    // The new file takes the target's place. Over an existing file the two
    // swap names and the old one is left under the temporary name (removed
    // by ryd(), put back by fortryd()): a rename over an existing file makes
    // ext4 write the new data out there and then (its guard for files
    // replaced without a sync), the very wait a save without a sync does
    // without. No target yet, or a file system that cannot swap: a rename.
    void skift_ind() {
        if (::renameat2(AT_FDCWD, ny_.constData(), AT_FDCWD, maal_.constData(), RENAME_EXCHANGE) ==
            0) {
            tilstand_ = Tilstand::byttet;
            struct stat byttet {};
            // A folder in the target's place is put back, not replaced.
            if (::lstat(ny_.constData(), &byttet) == 0 && S_ISDIR(byttet.st_mode)) {
                fortryd();
                errno = EISDIR;
                fejl("kan ikke skrives");
            }
            return;
        }
        if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            fejl("kan ikke skrives");
        }
        if (::rename(ny_.constData(), maal_.constData()) != 0) {
            fejl("kan ikke skrives");
        }
        tilstand_ = Tilstand::omdoebt;
    }

    // Puts the old file back after skift_ind (another file of a set failed).
    void fortryd() {
        if (tilstand_ == Tilstand::byttet) {
            ::renameat2(AT_FDCWD, ny_.constData(), AT_FDCWD, maal_.constData(), RENAME_EXCHANGE);
        } else if (tilstand_ == Tilstand::omdoebt) {
            ::unlink(maal_.constData());
        }
        tilstand_ = Tilstand::skrevet;
    }

    // The old content goes; the save is done.
    void ryd() {
        if (tilstand_ == Tilstand::byttet || tilstand_ == Tilstand::fjernet) {
            ::unlink(ny_.constData());
        }
        tilstand_ = Tilstand::skiftet_ind;
    }

    // A file of a set that is not part of it any more: it goes with the
    // others, or stays with them. No file, nothing to do.
    void fjern() {
        struct stat st {};
        if (::lstat(maal_.constData(), &st) != 0 || S_ISDIR(st.st_mode)) {
            return; // no file (a folder of that name is not the program's)
        }
        if (::rename(maal_.constData(), ny_.constData()) == 0) {
            tilstand_ = Tilstand::fjernet;
        } else {
            fejl("kan ikke slettes");
        }
    }
    void fortryd_fjernelse() {
        if (tilstand_ == Tilstand::fjernet) {
            ::rename(ny_.constData(), maal_.constData());
            tilstand_ = Tilstand::skiftet_ind;
        }
    }

private:
    [[noreturn]] void fejl(const char* hvad) {
        const int fejlnr = errno;
        if (tilstand_ == Tilstand::skrevet) {
            ::unlink(ny_.constData());
        }
        tilstand_ = Tilstand::skiftet_ind;
        throw Systemfejl{filnavn_, hvad, fejlnr};
    }

    enum class Tilstand { ny, skrevet, byttet, omdoebt, fjernet, skiftet_ind };
    QString filnavn_;
    QByteArray maal_;
    QByteArray ny_;
    struct stat gammel_ {};
    bool har_gammel_ = false; // a plain file under the target's name
    Fd fil_;                  // the new file while it is written
    bool synk_ = false;
    Tilstand tilstand_ = Tilstand::ny;
};

} // namespace

struct Gemmeudfald::Fejl : Systemfejl {};

Gemmeudfald::Gemmeudfald() = default;
Gemmeudfald::Gemmeudfald(Gemmeudfald&&) noexcept = default;
Gemmeudfald& Gemmeudfald::operator=(Gemmeudfald&&) noexcept = default;
Gemmeudfald::~Gemmeudfald() = default;

Gemmeudfald gem_filen(const QString& filnavn, const QByteArray& indhold, bool synk) {
    Gemmeudfald u;
    try {
        u.filnavn_ = filnavn;
        const Mappelaas laas(mappe_af(filnavn), filnavn);
        Gemning g(filnavn);
        if (const struct stat* st = g.gammel()) {
            u.gammel_ = *st;
        }
        g.skriv(indhold, synk);
        g.afslut();
        g.skift_ind();
        g.ryd();
        u.gemt_ = true;
        if (synk) {
            laas.synk(); // the folder's new entry on the disk too
        }
    } catch (const Systemfejl& f) {
        u.fejl_ = std::make_unique<Gemmeudfald::Fejl>(Gemmeudfald::Fejl{f});
    } catch (...) {
        u.andet_ = std::current_exception();
    }
    return u;
}

void efter_gemning(const Gemmeudfald& u) {
    if (u.gammel_) {
        glem_filstatus(u.filnavn_, &*u.gammel_);
    } else {
        glem_filstatus(u.filnavn_);
    }
    if (u.gemt_) {
        mappen_aendret_af_os(mappe_af(u.filnavn_), {QFileInfo(u.filnavn_).fileName()});
    }
    if (u.fejl_) {
        throw som_iofejl(*u.fejl_);
    }
    if (u.andet_) {
        std::rethrow_exception(u.andet_);
    }
}

namespace {
void gem(const QString& filnavn, const QByteArray& indhold, bool synk) {
    efter_gemning(gem_filen(filnavn, indhold, synk));
}
void skriv_saettet(const std::vector<Nyfil>& filer, bool synk);
} // namespace

void skriv_filsaet(const std::vector<Nyfil>& filer, bool synk) {
    if (filer.empty()) {
        return;
    }
    try {
        skriv_saettet(filer, synk);
    } catch (const Systemfejl& f) {
        throw som_iofejl(f);
    }
}

namespace {
void skriv_saettet(const std::vector<Nyfil>& filer, bool synk) {
    const Mappelaas laas(mappe_af(filer.front().navn), filer.front().navn);
    std::vector<std::unique_ptr<Gemning>> g;
    for (const Nyfil& f : filer) {
        g.push_back(std::make_unique<Gemning>(f.navn));
        g.back()->glem();
    }
    // First every new file whole on the disk: a full disk stops here, and
    // nothing of the old set has changed.
    for (std::size_t i = 0; i < filer.size(); ++i) {
        if (filer[i].indhold) {
            g[i]->skriv(*filer[i].indhold, synk);
        }
    }
    for (auto& gemning : g) {
        gemning->afslut();
    }
    // Then all in, or, when one cannot, the ones before put back.
    std::size_t i = 0;
    try {
        for (; i < filer.size(); ++i) {
            if (filer[i].indhold) {
                g[i]->skift_ind();
            } else {
                g[i]->fjern();
            }
        }
    } catch (...) {
        while (i-- > 0) {
            if (filer[i].indhold) {
                g[i]->fortryd();
            } else {
                g[i]->fortryd_fjernelse();
            }
        }
        throw;
    }
    QStringList nye;
    QStringList fjernede;
    for (std::size_t k = 0; k < filer.size(); ++k) {
        g[k]->ryd();
        (filer[k].indhold ? nye : fjernede) << QFileInfo(filer[k].navn).fileName();
    }
    mappen_aendret_af_os(mappe_af(filer.front().navn), nye, fjernede);
    if (synk) {
        laas.synk();
    }
}
} // namespace

void skriv_bytes(const QString& filnavn, const QByteArray& indhold) {
    gem(filnavn, indhold, true);
}

void skriv_bytes_uden_synk(const QString& filnavn, const QByteArray& indhold) {
    gem(filnavn, indhold, false);
}

bool skriv_eksport(const QString& filnavn, const QByteArray& indhold) {
    // Looked at directly, not through the operation's file statuses: another
    // program may have changed it a moment ago.
    const Fd f(::open(QFile::encodeName(filnavn).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (f.fd >= 0 && ::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size == indhold.size()) {
        QByteArray der(indhold.size(), Qt::Uninitialized);
        qsizetype laest = 0;
        while (laest < der.size()) {
            const ssize_t n = ::read(f.fd, der.data() + laest, std::size_t(der.size() - laest));
            if (n <= 0) {
                break;
            }
            laest += n;
        }
        if (laest == der.size() && der == indhold) {
            return false;
        }
    }
    skriv_bytes(filnavn, indhold);
    return true;
}

void skriv_alle_linjer(const QString& filnavn, const QStringList& linjer) {
    skriv_bytes(filnavn, linjer_som_bytes(linjer));
}

void skriv_alle_linjer_uden_synk(const QString& filnavn, const QStringList& linjer) {
    skriv_bytes_uden_synk(filnavn, linjer_som_bytes(linjer));
}

void tilfoej_linjer(const QString& filnavn, const QStringList& linjer) {
    glem_filstatus(filnavn); // what this writes is seen at once, written or not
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
    const QByteArray data = linjer_som_bytes(linjer);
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
