#pragma once

// The outlet position check: whether the chimney ends where the Danish order on
// solid-fuel appliances or the German 1. BImSchV (and the one Land building
// rule read) want it. A chimney can draw and still end too low; this check is
// about where it ends, not about draught. Each rule that applies gives its
// outcome with the numbers it compared and its source.

#include "case/sag.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korvadis::udmunding {

enum class Regelsaet { ingen, danmark, tyskland };
enum class Braendselsart { fast, olie, gas };
enum class Tilstand { ny, vaesentligt_aendret, uaendret };

enum class Udfald {
    bestaaet,
    ikke_bestaaet,
    dokumentation_kraeves, // the VDI 3781-4 route: only an expert's evidence decides
    kraever_dispensation,  // only an exception granted by the authority lets it stand
    vejledende,            // advice, no pass or fail
};

enum class Samlet {
    ikke_kontrolleret, // rule set "none"
    ingen_krav,        // no rule with a limit applies, advice only
    bestaaet,
    afventer, // nothing failed, but evidence or an exception is needed
    ikke_bestaaet,
};

struct Aabning {
    double afstand = 0;  // horizontal distance from the outlet [m]
    double overkant = 0; // its top edge relative to the outlet [m], below negative
};

struct Inddata {
    Regelsaet regelsaet = Regelsaet::ingen;
    Braendselsart braendsel = Braendselsart::fast;
    std::optional<double> indfyret; // nominal heat input [kW], the Danish basis
    std::optional<double> ydelse;   // heat output [kW], the German basis
    double haeldning = 0;           // roof pitch [°]
    double over_kip = 0;            // C [m]
    double afstand_kip = 0;         // A [m]
    double afstand_tagfod = 0;      // B [m]
    double over_tagflade = 0;       // vertically [m]
    double afstand_tagflade = 0;    // horizontally [m]
    double over_terraen = 0;        // [m]
    Tilstand tilstand = Tilstand::ny;
    std::optional<QDate> dato;
    bool tilladt_foer_2022 = false;
    int land = -1;
    bool bloedt_tag = false;
    bool vdi_afvigelse = false;
    std::vector<Aabning> aabninger;
};

// One number compared with its limit: "vaerdi op graense", op ">=", ">", "<" or "<=".
struct Sammenligning {
    QString hvad; // what was measured, in the current language
    double vaerdi = 0;
    QString op;
    double graense = 0;
    bool opfyldt = false;
    QString enhed = QStringLiteral("m"); // of both numbers
};

struct Regelresultat {
    QString id; // "D1" ... "D8", "G1" ... "G7" (G7.1 to G7.3: the numbers of the Land rule)
    Udfald udfald = Udfald::vejledende;
    QString tekst; // what the rule asks or says, in the current language
    std::vector<Sammenligning> tal;
    QString kilde;
};

struct Resultat {
    Regelsaet regelsaet = Regelsaet::ingen;
    Braendselsart braendsel = Braendselsart::fast;
    Samlet samlet = Samlet::ikke_kontrolleret;
    QString grundlag; // the power the check rests on, in words
    // That power [kW]: the nominal heat input for Denmark, the heat output for
    // Germany; nullopt when not given.
    std::optional<double> grundlag_kw;
    std::vector<Regelresultat> regler;
};

// The name of a Land (antal_laender of them, in the case's order).
QString land_navn(int land);

// Dates from which the rules apply.
QDate dk_ikrafttraeden(); // 26 Jan 2015
QDate de_skaeringsdato(); // 1 Jan 2022

Resultat kontroller(const Inddata& ind);

// The inputs from a case: the fuel group (a stove or a fireplace: solid
// fuel) and, for a boiler, its heat output
// and nominal heat input; for a stove or a fireplace the powers typed in the
// outlet dialog. A power of 0 or less, or one that does not read, is "not
// given".
Inddata inddata(const Sag& sag);
inline Resultat kontroller(const Sag& sag) {
    return kontroller(inddata(sag));
}

// The rule set of a case as the check's.
Regelsaet regelsaet(int valg);

// Whether the fan selection must say that a fan corrects draught, not an
// outlet too low; and what it says in the current language.
bool rogsuger_advarsel(const Resultat& r);
QString rogsuger_advarselstekst(const Resultat& r);

// Names in the current language.
QString udfald_navn(Udfald u);
QString samlet_navn(Samlet s);
QString regelsaet_navn(Regelsaet r);
// "Udmunding over kip: 0.30 m >= 0.40 m: nej".
QString sammenligning_tekst(const Sammenligning& s);
// The verdict in a few words for the plant picture: "ja", or "nej" with the
// rules missed, or the verdict's name.
QString kort_udfald(const Resultat& r);
// The one line beside the DIN 4705 and EN 13384-1 checks.
QString resultatlinje(const Resultat& r);

// The check as lines to show or print: the verdict, its basis, then per rule
// its outcome (green met; red not met, evidence or an exception wanted; black
// advice), what it asks, the numbers compared and the source.
struct Linje {
    QString tekst;
    QColor farve;
    bool overskrift = false;
    int indryk = 0; // 0 or 1 step
};
QColor farve(Samlet s);
QColor farve(Udfald u);
std::vector<Linje> visningslinjer(const Resultat& r);
// The same as the lines of a text page, broken at blanks to `bredde`
// characters, the fan warning last when the outlet fails.
QStringList rapportlinjer(const Resultat& r, int bredde = 78);
// A text broken at blanks into lines of at most `bredde` characters (a longer
// word stands alone), each starting with `indryk`.
QStringList ombryd(const QString& tekst, int bredde, const QString& indryk = {});

} // namespace korvadis::udmunding
