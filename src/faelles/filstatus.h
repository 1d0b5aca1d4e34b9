#pragma once

// A file's status (stat), as the text table and the reference tables look at
// it before each use so that a file changed while the program runs takes
// effect. Within one operation (while an Operationsramme lives: a calculation,
// loading a case, a command of the command line) each file is asked once, not
// once per text or field; a save through faelles/tekstfil.h forgets what was
// asked, so what the operation writes itself is seen at once. An operation
// does not change the current folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvadis {

// False when there is no such file (or it cannot be looked at).
bool filstatus(const QByteArray& sti, struct stat& status);
void glem_filstatus();
// Forgets only what a save, removal or append of this file can have changed:
// what was asked of the same file (a link or another path to it), of a file
// of the same name, of a file that was missing, or of a folder. What an
// operation asked of its tables stays known when it writes another file.
void glem_filstatus(const QString& filnavn);
// The same where the caller has just looked at the file itself: `nu` is its
// status now (links followed), nullptr when there is no such file.
void glem_filstatus(const QString& filnavn, const struct stat* nu);

// The names in the current folder spelt `lille` in lower case (its listing
// is kept while the folder is unchanged); nullptr when there is none.
const QStringList* navne_i_mappen(const QString& lille);
// A save of the program's own into `mappe` made the files `nye` and removed
// `fjernede`: the kept listing follows instead of being taken again.
void mappen_aendret_af_os(const QString& mappe, const QStringList& nye,
                          const QStringList& fjernede = {});

// The files whose status was asked while a Filsporing recorded into it, as
// they were then, and the current folder they were asked in: what a piece of
// work read, so that it can tell later whether it would read the same again.
struct Filspor {
    QByteArray mappe;
    std::vector<std::pair<QByteArray, std::optional<struct stat>>> filer;

    // Every file is the same file as then, of the same size and time stamp
    // (or still missing), asked in the same folder.
    bool uaendret() const;
};

// Records every status asked while it lives (nested ones record too).
class Filsporing {
public:
    explicit Filsporing(Filspor& spor);
    ~Filsporing();
    Filsporing(const Filsporing&) = delete;
    Filsporing& operator=(const Filsporing&) = delete;

    // For filstatus: one answer given while this records.
    void noter(const QByteArray& sti, const std::optional<struct stat>& svar);
    Filsporing* ydre() const { return ydre_; }

private:
    Filspor& spor_;
    Filsporing* ydre_;
};

// What the statuses answered holds while this number stays the same: a new
// number at the start of every outermost operation and whenever a save
// forgets any of the answers; 0 outside an operation, where nothing holds, and
// while a Filsporing records (what it records must be asked for again).
// Whatever is derived only from the tables' contents (and the language) may
// be kept for as long.
std::uint64_t filstatus_operation();

class Operationsramme {
public:
    Operationsramme();
    ~Operationsramme();
    Operationsramme(const Operationsramme&) = delete;
    Operationsramme& operator=(const Operationsramme&) = delete;
};

} // namespace korvadis
