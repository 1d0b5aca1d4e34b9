#pragma once

// The folder the program works in. Run from its build tree the program works in
// the folder it is started in, as the start script sets it (build/work). An
// installed copy works in the user's data folder (QStandardPaths::
// AppDataLocation), made on the first start from the installed data and brought
// up to date on later starts: a shipped file the user has not changed is
// replaced by a newer shipped version, one the user changed is kept, and files
// the program never shipped (cases, settings, result.dat) are left alone. The
// installed files are never written.

#include <QString>
#include <QStringList>

#include <optional>

namespace korvadis {

// The record of what was taken from the installed data, in the working folder:
// one line a file, its name, a TAB and the SHA-1 of the shipped version taken
// (forty zeros: none, the file under that name is the user's own), then
// (TAB-separated, "SIZE:NANOSECONDS:SHA1", the time being the status change
// time) the installed file and the user's copy as they were when last hashed, so
// that a start hashes only what changed since. Lines of two fields, as earlier
// versions wrote, are read.
inline const QString datamanifest = QStringLiteral("korvadis-data.txt");

// Beside the installed data: the checksums of earlier shipped versions of its
// files (a name, a TAB and the SHA-1 a line; "#" begins a comment). When the
// list above no longer says what was taken, a copy equal to one of them is
// the program's, not the user's, and a start replaces it. Not copied.
inline const QString tidligere_udgaver = QStringLiteral("korvadis-tidligere.txt");

// The installed data (share/korvadis beside bin/ and libexec/) when the
// program runs from an installed copy; nullopt in its build tree.
std::optional<QString> installeret_datamappe();

// Makes or updates the working folder `mappe` from the shipped data `data` by
// the rules above. Returns the names of the files copied. A list that was
// lost or damaged (in a folder that has copies) is made again from what can
// be known: a copy equal to the shipped file or to an earlier shipped
// version of it is unchanged, any other is the user's; `genopbygget` then says so. A copy that is
// no plain file within the size limit (a link, also to a file of his own, a FIFO) is the user's
// too: kept, never read, never replaced. Throws IoFejl.
QStringList opdater_arbejdsmappe(const QString& data, const QString& mappe,
                                 bool* genopbygget = nullptr);

// The working folder of this run, made current: the user's data folder, made
// up to date, for an installed copy; the current folder otherwise.
QString vaelg_arbejdsmappe();
// What the choice of the working folder has to tell the user (that its list
// was made again), once the language is chosen, so it is said in his; then
// nothing until another start finds something.
void meld_om_arbejdsmappen();

} // namespace korvadis
