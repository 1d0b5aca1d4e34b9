#pragma once

// The case file: one value a line, Windows-1252, CR LF, no header. Lines 1 to
// 182 are the layout every version of the program reads; lines 183 (chimney
// placement) and 184 (fireplace CO2 content) were added because a loaded case
// otherwise calculated differently from the saved one. Older readers stop at
// line 182. Lines 185 to 201 hold what the EN 13384-1 check needs beyond
// DIN 4705 (operation, wind situation, lowest load, PWmax, the sections'
// zones); a file without them loads with their defaults, and the DIN 4705
// calculation never reads them. Lines 202 to 233 hold where the outlet ends
// (the outlet position check's rule set, roof, dates and eight openings); a
// file without them loads with the rule set "none". The 55-line layout of the first version (one
// section per pipe) is still read.

#include "case/sag.h"
#include "faelles/fejl.h"

#include <QString>

#include <QStringList>

#include <vector>

namespace korvadis {

// Lines of a file written by this program.
constexpr int sagsfil_antal_linjer = 249;
// The layout every version reads.
constexpr int sagsfil_layout_linjer = 182;
// The layout of the first version.
constexpr int gammel_sagsfil_antal_linjer = 55;
// The fan selection's fields, the remembered product selection and the project
// data: lines no calculation reads.
// The line of the fan's basis (DIN 4705 or EN 13384-1): like the product
// lines, no input of the calculation.
constexpr int sagsfil_grundlagslinje = 249;
constexpr int sagsfil_produktlinjer_fra = 165;
constexpr int sagsfil_produktlinjer_til = 182;
// A case file is a few kilobytes; anything beyond this is refused unread.
constexpr qint64 max_sagsfil_stoerrelse = 1024 * 1024;
// A file that holds no case of any layout (empty, binary, or shorter than the
// first version's 55 lines). Thrown before anything of the file is taken.
class UgyldigSagsfil : public IoFejl {
public:
    using IoFejl::IoFejl;
};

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

// A message of loading for the user; the caller shows it.
struct Sagsbesked {
    QString tekst;
    QString titel;
};

// Reads a case file into the record, which is a new case (as "Ny sag" makes
// it, with its lists filled): every member the file does not hold keeps the new
// case's value, never one of a case loaded before. A decimal comma in a number is taken as
// the point; number texts pass the field's character filter; an index selects
// within its list as it is filled now (-1: nothing); a tick takes only "TRUE"
// or "FALSE"; the ticks of one dialog take their states first and then the
// boxes that changed react, in order. The product block (lines 165 to 182, only
// for files of more than 156 lines) goes into the remembered product selection
// and ends quietly at a line that does not read as a number. A file of the
// first version (55 lines) brings one section a pipe and the design
// texts. Returns the messages for the user, shows none: a file of neither 55 nor at least 182 lines
// gives a warning naming its count. Throws UgyldigSagsfil for a file that holds no case (the record
// untouched), IoFejl when the file cannot be read, is larger than
// max_sagsfil_stoerrelse, or a line outside the product block does not read as
// what it holds (an index outside its list included); what was read before stays.
std::vector<Sagsbesked> laes_sagsfil(const QString& filnavn, Sag& sag, Sagsreaktioner& reaktioner);

// A case file's lines as read from the disk (within max_sagsfil_stoerrelse;
// IoFejl otherwise), so that one reading serves a trial and the real load.
struct Sagsfilindhold {
    QString filnavn;
    QStringList linjer;
};
Sagsfilindhold laes_sagsfilindhold(const QString& filnavn);
// laes_sagsfil of lines read before.
std::vector<Sagsbesked> laes_sagsfil(const Sagsfilindhold& indhold, Sag& sag,
                                     Sagsreaktioner& reaktioner);

} // namespace korvadis
