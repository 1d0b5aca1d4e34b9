#pragma once

// Text files of the program: Windows-1252, lines ended by CR LF (LF read too).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace korvadis {

constexpr int max_linjelaengde = 1000;
// The largest file read: far above any table or list we ship, and a bound on
// what a wrong file (a device, a disk image) can make the program hold.
constexpr qint64 max_filstoerrelse = 16 * 1024 * 1024;

QString fra_1252(const QByteArray& bytes);
QByteArray til_1252(const QString& tekst);

// Reads a file line by line. A line longer than max_linjelaengde characters is
// cut there and the rest of it skipped.
class TekstLaeser {
public:
    // Throws IoFejl when the file cannot be opened or read, or holds more than
    // maks bytes (checked before it is read whole).
    explicit TekstLaeser(const QString& filnavn, qint64 maks = max_filstoerrelse);
    // Returns nullptr (and does not throw) when the file cannot be opened; a
    // file that opens but cannot be read, or is too large, throws IoFejl.
    static std::unique_ptr<TekstLaeser> proev(const QString& filnavn,
                                              qint64 maks = max_filstoerrelse);
    ~TekstLaeser();
    TekstLaeser(const TekstLaeser&) = delete;
    TekstLaeser& operator=(const TekstLaeser&) = delete;

    // Next line without its line end; nullopt at the end of the file.
    std::optional<QString> naeste();
    // The same as the file's bytes, valid while the reader lives: for a reader
    // that looks at a few characters of every line and converts only one.
    std::optional<QByteArrayView> naeste_bytes();
    const QString& filnavn() const { return filnavn_; }

private:
    struct Ingen {};
    TekstLaeser(const QString& filnavn, qint64 maks, Ingen);
    struct Data;
    std::unique_ptr<Data> d_;
    QString filnavn_;
};

// A text from a file as a message may show it: control characters (and so
// the bytes of a binary file) as "?", at most maks characters, then "...".
QString synlig_tekst(const QString& tekst, int maks);

// All lines of a file (each cut at max_linjelaengde). Throws IoFejl.
QStringList laes_alle_linjer(const QString& filnavn, qint64 maks = max_filstoerrelse);

// Every save of the program ends here: the bytes go to a new file beside the
// target, which takes its place only when every byte reached the disk; on any
// failure (a full disk included) the old file stays as it was and IoFejl
// carries the system's reason. A link under the target's name is replaced,
// never followed, and a reader that has the old file open keeps reading it.
void skriv_bytes(const QString& filnavn, const QByteArray& indhold);

// The same without waiting for the disk: for output the program makes again at
// will (result.dat after every calculation). A write or rename that fails
// still keeps the old file and throws IoFejl; what only the disk's sync would
// report (a full disk on some file systems) is not waited for. Each save is a
// new file, so the file a reader has open is never written again.
void skriv_bytes_uden_synk(const QString& filnavn, const QByteArray& indhold);

// A save in two halves, so that a thread of its own can do the file's work
// while the program goes on: gem_filen() makes only system calls on the file
// and its folder (no file status, text or message of the program's is
// touched) and tells how it went; efter_gemning(), on the program's thread,
// forgets what the save changed and throws the IoFejl of a failure.
// skriv_bytes_uden_synk(f, b) is efter_gemning(gem_filen(f, b, false)).
class Gemmeudfald {
public:
    Gemmeudfald();
    Gemmeudfald(Gemmeudfald&&) noexcept;
    Gemmeudfald& operator=(Gemmeudfald&&) noexcept;
    ~Gemmeudfald();

private:
    friend Gemmeudfald gem_filen(const QString&, const QByteArray&, bool);
    friend void efter_gemning(const Gemmeudfald&);
    struct Fejl;
    QString filnavn_;
    std::optional<struct stat> gammel_; // the plain file it replaced
    bool gemt_ = false;
    std::unique_ptr<Fejl> fejl_;
    std::exception_ptr andet_;
};
Gemmeudfald gem_filen(const QString& filnavn, const QByteArray& indhold, bool synk);
void efter_gemning(const Gemmeudfald& udfald);

// An export for other programs (a picture of the print, a product picture)
// saved as skriv_bytes saves it (another program may take it at once), unless the file under the
// name is already a plain file of exactly these bytes: then it is left as it is, the same file
// (false). A link under the name is replaced, never followed.
bool skriv_eksport(const QString& filnavn, const QByteArray& indhold);

// A set of files saved together (the pages of a report): every new file is
// written whole and synced beside its target first, then all take their
// places, and a file without content goes; when any of it fails, every file
// of the set stays as it was. All files lie in one folder. Throws IoFejl.
struct Nyfil {
    QString navn;
    std::optional<QByteArray> indhold; // nullopt: the file is removed
};
// Without synk the new files are not waited for on the disk (pages made
// again at will); the set still changes whole or not at all.
void skriv_filsaet(const std::vector<Nyfil>& filer, bool synk = true);

// Removes what saves of this file by QSaveFile (earlier versions) left behind
// when they were killed: "NAME.XXXXXX" beside it, at least a minute old.
// The program's own saves clean up after themselves at the next save.
void ryd_efterladte_gemninger(const QString& filnavn);

// Lines in Windows-1252, each ended by CR LF, as the program writes them.
QByteArray linjer_som_bytes(const QStringList& linjer);

// Lines, each ended by CR LF, through skriv_bytes (or skriv_bytes_uden_synk).
// Throws IoFejl.
void skriv_alle_linjer(const QString& filnavn, const QStringList& linjer);
void skriv_alle_linjer_uden_synk(const QString& filnavn, const QStringList& linjer);

// Appends lines (CR LF) to a file, creating it (a link in its place is not
// followed). When not all of it can be written the file is cut back to its
// old length, so no half line stays.
// Throws IoFejl.
void tilfoej_linjer(const QString& filnavn, const QStringList& linjer);

} // namespace korvadis
