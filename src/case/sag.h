#pragma once

// The case record: everything the user has entered about one plant. Each member
// is the text, list position or tick of one control of an input dialog; the
// dialog logic (src/dialogs) edits these structures in place, the calculation
// reads them, the case file writes and reads them.

#include "case/udmundingsdata.h"
#include "faelles/valgliste.h"

#include <QString>
#include <QStringList>

#include <array>

namespace korvadis {

struct Braendsel {
    Valgliste liste1;
};

struct Rogvarmegiver {
    QString varmeeffekt = QStringLiteral("10");
    QString vgrad = QStringLiteral("85");
    QString indfyret_effekt = QStringLiteral("0");
    QString co2_indhold = QStringLiteral("0");
    QString massestrom = QStringLiteral("0");
    QString undertryk = QStringLiteral("0");
    QString roggastemp = QStringLiteral("175");
    Valgliste formen;
    QString a_maal = QStringLiteral("0");
    QString b_maal = QStringLiteral("0");
    QString dp_forbraendingsluft = QStringLiteral("4");
    QString forelobig_diameter = QStringLiteral("0");
    bool din01 = true; // vgrad
    bool din02 = true; // co2_indhold
    bool din03 = true; // massestrom
    bool din04 = true; // undertryk
    bool din06 = true; // dp_forbraendingsluft
};

// Design conditions, with the placement list and its six parallel value lists.
struct Forudsat {
    Valgliste placering;
    QStringList plac_udetemp; // field 5
    QStringList plac_omgtemp; // field 6
    QStringList plac_munding; // field 7
    QStringList plac_omg_min; // field 8
    QStringList plac_omg_max; // field 9
    QStringList plac_tg;      // field 10: a number or a text with "tp"
    QString geohojde = QStringLiteral("250");
    QString udetemp = QStringLiteral("15");
    QString omgtemp = QStringLiteral("15");
    QString omgtemp_munding = QStringLiteral("15");
    QString gaskonst = QStringLiteral("288");
    QString sh = QStringLiteral("0.5");
    QString se = QStringLiteral("1.2");
    QString forhold_luft_roggas = QStringLiteral("0.9");
    bool din01 = true; // udetemp
    bool din02 = true; // omgtemp
    bool din03 = true; // omgtemp_munding
    bool din04 = true; // gaskonst
    bool din05 = true; // sh
    bool din06 = true; // se
    bool din07 = true; // forhold_luft_roggas
};

// Fireplace or stove.
struct Pejsen {
    int billedvaelger = 1; // picture selector, 1 to 4
    QString h_maal = QStringLiteral("0");
    QString a_maal = QStringLiteral("0");
    QString b_maal = QStringLiteral("0");
    QString c_maal = QStringLiteral("0");
    QString areal = QStringLiteral("0");
    QString co2_indhold = QStringLiteral("1");
    QString massestrom = QStringLiteral("0");
    QString pw = QStringLiteral("0");
    QString trog = QStringLiteral("0");
    QString hastighed = QStringLiteral("0");
    QString volumenstrom = QStringLiteral("0");
    Valgliste formen;
    QString a_maal_stuts = QStringLiteral("0");
    QString b_maal_stuts = QStringLiteral("0");
    QString dp_forbraendingsluft = QStringLiteral("4");
    bool din01 = true; // massestrom (DIN 18895)
    bool din02 = true; // pw (DIN 18895)
    bool din03 = true; // trog (DIN 18895)
    bool din04 = true; // dp_forbraendingsluft (DIN 4705)
    bool din05 = true; // co2_indhold (DIN 4705)
};

// One stored section of the flue pipe or the chimney. Never filled: empty
// texts, indices 0; empty while laengde is empty.
struct Sektion {
    QString laengde;
    QString hojde;
    int andel_i_fri = 0;
    QString a_maal;
    QString b_maal;
    QString omg_temp;
    QString zeta;
    int formen = 0;
    int ruhed = 0;
    int tykkelse = 0;
    int isolans = 0;
    int ks = 0;
    int klasse = 0;
    QString zetafilnavn;
    // Where the section lies for EN 13384-1 (0 boiler room, 1 heated, 2
    // unheated inside, 3 outside); it decides the ambient of the cold set.
    int zone = 1;

    bool tom() const { return laengde.isEmpty(); }
};

// Zones of a section for EN 13384-1.
enum Sektionszone { zone_kedelrum = 0, zone_opvarmet = 1, zone_uopvarmet = 2, zone_ude = 3 };

// The zone a section has until the user chooses one: a chimney section in the
// open lies outside, every other section in the heated building.
inline int standardzone(bool skorsten, int andel_i_fri) {
    return skorsten && andel_i_fri == 1 ? zone_ude : zone_opvarmet;
}

// What EN 13384-1 needs beyond the DIN 4705 inputs. A lowest heat output of
// "0" means none is given, a PWmax of "0" that it is not known.
struct En13384data {
    int drift = 0;                        // 0 dry, 1 wet
    int vind = 0;                         // 0 not adverse, 1 adverse inland, 2 adverse by the coast
    QString qn_min = QStringLiteral("0"); // lowest heat output [kW]
    QString massestrom_min = QStringLiteral("0"); // its flue-gas mass flow [kg/s]
    QString roggastemp_min = QStringLiteral("0"); // its flue-gas temperature [°C]
    QString co2_min = QStringLiteral("0");        // its CO2 [%]
    QString pw_min = QStringLiteral("0");         // draught needed at lowest load [Pa]
    QString pb_min = QStringLiteral("0");         // air supply loss at lowest load [Pa]
    QString pw_max = QStringLiteral("0");         // greatest draught allowed [Pa]
    // National values of the outside air in set P and set T and of the ambient
    // at the mouth in set T [°C]; empty: the standard's.
    QString tl_p, tl_t, tuo_t;
    // The combustion air: 0 room air (the heat producer's loss PB), 1 through a
    // duct of this length [m], diameter [m], roughness [mm] and sum of single
    // resistances, whose loss each run computes.
    int luftkanal = 0;
    QString kanal_laengde = QStringLiteral("0");
    QString kanal_diameter = QStringLiteral("0");
    QString kanal_ruhed = QStringLiteral("1");
    QString kanal_zeta = QStringLiteral("0");
    // The roof and neighbour answers that decide the wind situation: more than
    // 40 cm above the ridge, more than 2.30 m from the roof, mouth and air intake
    // on one side, less than 1 m from the ridge, an adverse neighbour, by the
    // coast; and the roof slope [°].
    std::array<bool, 6> tagsvar{};
    QString taghaeldning = QStringLiteral("30");
};

// The flue pipe or the chimney: its four section records and the lists whose
// entries their positions select (filled from the reference tables). Which
// section a dialog shows is the dialog's own business; it edits the section
// records in place, so the records are what the user sees. Of the lists only
// the entries belong to the case; their own positions mean nothing here.
struct Sektionsdialog {
    Valgliste andel_i_fri; // "Inde", "Ude"
    Valgliste formen;
    Valgliste ruhed;    // materials
    Valgliste tykkelse; // wall thickness of the class, follows klasse
    Valgliste isolans;  // insulance of the class, follows klasse
    Valgliste ks;       // surface roughness, follows ruhed
    Valgliste klasse;
    Valgliste zone; // EN 13384-1: boiler room, heated, unheated inside, outside
    std::array<Sektion, 4> sektion;

    // Every never-stored section becomes the section of a new case (lengths,
    // dimensions and the sum of resistances "0", ambient 15 °C, the first
    // entry of every list, the list file name "zetafilnavn"), keeping its own
    // zone. Returns which sections it filled.
    std::array<bool, 4> fyld_tomme_sektioner();
};

// The section a dialog shows in a section that was never stored.
Sektion ny_sektion();

// What the product selection dialog applies to its lists the next time it is
// shown; -1: nothing remembered.
struct HusketProduktvalg {
    int varmegiver = -1;
    int braendsel = -1;
    int aftraek = -1;
    int flowkontrol = -1;
    int flowkontroltilbehor = -1;
    int tryktabspjaeld = -1;
    int rogsugertype = -1;
    int rogsugertilbehor = -1;
    int flangediameter = -1;
    int braendertype = -1;
    int automatiktype = -1;
    QString flangetekst = QStringLiteral("0"); // the flange diameter's line as saved

    // Loaded and not yet replayed: until then it is the case's selection, and
    // the case file holds it as it was read.
    bool venter() const { return varmegiver >= 0; }
};

// The controls of the product selection dialog that the calculation fills and
// the case file saves.
struct Produktfelter {
    // What the operating point comes from: 0 DIN 4705, 1 EN 13384-1 (the worst
    // requirement of the load that needs most).
    int grundlag = 0;
    // Which load and requirement the EN values come from, as the last hand-over
    // found it (not stored: it follows from the case).
    QString en_kilde;
    QString temperatur = QStringLiteral("175");
    QString mstrom = QStringLiteral("0");
    QString trykbehov = QStringLiteral("0");
    Valgliste varmegiver;
    Valgliste braendsel;
    Valgliste aftraek;
    Valgliste flowkontrol;
    Valgliste flowkontroltilbehor;
    QString tryktabspjaeld = QStringLiteral("20");
    Valgliste rogsugertype;
    Valgliste rogsugertilbehor;
    Valgliste flangediameter;
    QString flangediameter_tekst; // a chosen entry's or a typed diameter
    Valgliste braendertype;
    Valgliste automatiktype;
};

struct Projektdata {
    QString projekt;
    QString initialer;
    QString dato;
};

enum Varmegiverart { kedel = 0, braendeovn = 1, pejs = 2 };

struct Sag {
    Braendsel braendsel;
    Rogvarmegiver rogvarmegiver;
    Forudsat forudsat;
    Pejsen pejsen;
    Sektionsdialog rogror;
    Sektionsdialog skorstenen;
    Produktfelter produktvalgsprogram;
    HusketProduktvalg husket_produktvalg;
    Projektdata projektdata;
    En13384data en13384;
    Udmundingsdata udmunding;

    int varmegiverart = kedel;
    int braendselsgruppe = 2; // 0 solid, 1 oil, 2 gas
    QString plantbillede = QStringLiteral("plant1.bmp");

    // Case-wide flags of the plant description window. Whether a calculation
    // is valid is no flag: the tables record the case they were calculated
    // from (beregning_gyldig in calc/beregning.h).
    bool udskrift_mulig = false;
    bool ny_beregning = false;
};

// The heat producer's outlet dimensions passed on when its dialog closes with
// OK (boiler, fireplace and stove alike), in the flue pipe and the chimney
// alike: the never-stored sections are filled and take both dimensions, and
// a section 1 whose A- or B-dimension reads 0 takes the outlet's.
void giv_afgangsmaal_videre(Sag& sag, const QString& a, const QString& b);

} // namespace korvadis
