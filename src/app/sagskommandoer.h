#pragma once

// The commands of the case menu ("Ny sag", "Hent sag", "Gem sag") and the
// emergency copy of the error handler, as logic on the program: the case file
// read and written with the reactions of the program's dialogs, the
// calculation run after loading.

#include "case/sagsfil.h"

#include <QString>

#include <functional>
#include <vector>

namespace korvadis {

class Program;

// Reads a case file (as the case-file reader does) into the program's record,
// which is to be a new case, with the reactions of the program's dialogs.
// Returns the load's messages.
std::vector<Sagsbesked> laes_sagsfil(const QString& filnavn, Program& program);

// "Ny sag": every dialog back to its defaults, the reference tables and the
// calculation tables afresh; also the section records, the fuel group, the
// remembered product selection and the project data, so that a new case starts
// clean. The window unticks and enables its heat-producer entries and shows the
// busy cursor meanwhile. The program's windows go before the dialogs' logic is
// made anew and are made again over it before the tables load.
void ny_sag(Program& program);

// Loading an already chosen file as "Hent sag" does after its dialog: the file
// is first read on trial (a file that cannot be read leaves the case as it
// was); then the program starts a new case as "Ny sag" does, reads the file
// into it with the reactions of the dialogs, shows the load's messages,
// refreshes the dialogs from it and calculates the case (as after loading, so
// ny_beregning is cleared). Nothing of the case before comes back. Returns
// whether the calculation succeeded. The save dialog proposes the file
// afterwards. A file that holds no case throws UgyldigSagsfil with the case
// as it was.
// marker_varmegiver runs once the file is read, before the dialogs are
// refreshed: there the window ticks the loaded heat producer's menu entry.
// With Proeve::ingen the file is read once, into the new case: for a batch,
// where a file that fails has no case before it to keep (the next case
// starts anew in any case).
enum class Proeve { foerst, ingen };
bool indlaes_sag(Program& program, const QString& filnavn,
                 const std::function<void()>& marker_varmegiver = {},
                 Proeve proeve = Proeve::foerst);
// The same without the calculation at its end: for a command that calculates
// the case its own way and writes no results file.
void indlaes_sagsfil(Program& program, const QString& filnavn,
                     const std::function<void()>& marker_varmegiver = {},
                     Proeve proeve = Proeve::foerst);

// "Hent sag" with its open dialog. False when the user cancelled.
// marker_varmegiver as for indlaes_sag.
bool hent_sag(Program& program, const std::function<void()>& marker_varmegiver = {});

// "Gem sag" with its save dialog and the question before an existing file is
// replaced. False when nothing was saved.
bool gem_sag(Program& program);

// The error handler's emergency copy: "error001.sag", "error002.sag", ... (the
// first number whose file does not exist in the current folder, at least three
// digits). Returns the name written. Throws IoFejl.
QString gem_noedkopi(const Program& program);

// Connects "Hent sag", "Gem sag" and the case writer to the main window and the
// error handler.
void tilslut_sagskommandoer();

} // namespace korvadis
