#pragma once

// The case file: one value a line, Windows-1252, CR LF, no header. Lines 1 to
// 182 are the layout every version of the program reads; lines 183 (chimney
// placement) and 184 (fireplace CO2 content) were added because a loaded case
// otherwise calculated differently from the saved one. Older readers stop at
// line 182. The 55-line layout of the first version (one section per pipe) is
// still read.
//
// The commands of the case menu ("Ny sag", "Hent sag", "Gem sag") and the
// emergency copy of the error handler are here too, as logic on the program.

#include "case/sag.h"

#include <QString>

#include <QStringList>
#include <functional>

namespace korvadis {

class Program;

// Lines of a file written by this program.
constexpr int sagsfil_antal_linjer = 184;
// The layout of the first version.
constexpr int gammel_sagsfil_antal_linjer = 55;

// The case file's lines for the record, without line ends.
QStringList sagsfil_linjer(const Sag& sag);

// Writes the case file through a temporary file beside it, so that a failed
// save leaves an earlier file as it was. Throws IoFejl.
void skriv_sagsfil(const QString& filnavn, const Sag& sag);

// What the dialogs do when loading changes a tick or the picture selector,
// as after a click by the user. The record member already has its new state.
class Sagsreaktioner {
public:
    virtual ~Sagsreaktioner() = default;
    // nr as in the member's name: 1, 2, 3, 4, 6.
    virtual void rogvarmegiver_din_klik(int /*nr*/) {}
    virtual void forudsat_din_klik(int /*nr*/) {} // 1 to 7
    virtual void pejsen_din_klik(int /*nr*/) {}   // 1 to 5
    virtual void billedvaelger_aendret() {}
    // A dimension of the fireplace opening (h_maal, a_maal, b_maal, c_maal)
    // got another text.
    virtual void pejsen_maal_aendret(QString Pejsen::* /*felt*/) {}
};

// Reads a case file into the record. Number texts pass the field's character
// filter; an index selects within its list as it is filled now; a tick takes
// only "TRUE" or "FALSE"; the ticks of one dialog take their states first and
// then the boxes that changed react, in order. The product block (lines 165 to
// 182, only for files of more than 156 lines) goes into the remembered product
// selection and ends quietly at a line that does not read as a number. Members
// beyond the end of a short file keep their values. Throws IoFejl when the file
// cannot be read or a line outside the product block does not read as what it
// holds; what was read before stays.
void laes_sagsfil(const QString& filnavn, Sag& sag, Sagsreaktioner& reaktioner);
// The same with the reactions of the program's dialogs.
void laes_sagsfil(const QString& filnavn, Program& program);

// "Ny sag": every dialog back to its defaults, the reference tables and the
// calculation tables afresh; also the section records, the fuel group, the
// remembered product selection and the project data, so that a new case starts
// clean. The window unticks and enables its heat-producer entries and shows the
// busy cursor meanwhile.
// efter_opret runs once the dialogs' logic is new and before the tables load
// (the windows rebuild themselves over the new logic there).
void ny_sag(Program& program, const std::function<void()>& efter_opret = {});

// Loading an already chosen file as "Hent sag" does after its dialog: the fuel
// list refilled, the file read, the dialogs refreshed from it and the case
// calculated (as after loading, so ny_beregning is cleared). Returns whether the
// calculation succeeded. The save dialog proposes the file afterwards.
// marker_varmegiver runs once the file is read, before the dialogs are
// refreshed: there the window ticks the loaded heat producer's menu entry.
bool indlaes_sag(Program& program, const QString& filnavn,
                 const std::function<void()>& marker_varmegiver = {});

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
