#pragma once

// The maker's product range: the fan table "rogsuger.txt", the fan accessories
// "flanger.txt", the flow-control accessories "spjeld.txt" and the controls
// "automati.txt". One record a line, addressed by its line number from 1. The
// tables are read afresh each time they are needed.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korvadis {

inline const QString rogsugerfil = QStringLiteral("rogsuger.txt");
// Field of "rogsuger.txt" with the housing's material: a text number of the
// language table (a material name), shown in the page's language.
constexpr int rogsuger_materialefelt = 10;
inline const QString flangefil = QStringLiteral("flanger.txt");
inline const QString spjaeldfil = QStringLiteral("spjeld.txt");
inline const QString automatikfil = QStringLiteral("automati.txt");
inline const QString logobillede = QStringLiteral("LOGO.BMP");

// Fields a loaded record exposes to the reports.
constexpr int postfelter = 100;

// Picture rules: a product picture field without the capitals "BMP", and a
// wiring picture field without "WMF", stand for the logo.
QString produktbillede(const QString& felt);
QString ledningsbillede(const QString& felt);

// A field written "x/y": the text before the first "/" and the text after it;
// both empty when there is no "/".
struct Topunkt {
    QString x;
    QString y;
};
Topunkt laes_topunkt(const QString& felt);

// A coefficient triple stored constant, quadratic, linear.
struct Trekoefficienter {
    double c0 = 0;
    double c2 = 0;
    double c1 = 0;
};

// One line of "rogsuger.txt".
struct Rogsugerlinje {
    int nummer = 0;         // record number
    QString familie;        // field 1 as written: the family code and its name's text number
    QString beskrivelse;    // field 3: base name of the description files
    QString model;          // field 4
    double qmin = 0;        // field 51 [m3/h]
    double qmax = 0;        // field 52 [m3/h]
    double a0 = 0;          // field 53 [Pa]
    double a2 = 0;          // field 54 [Pa/(m3/h)^2]
    double a1 = 0;          // field 55 [Pa/(m3/h)]
    Trekoefficienter ka01;  // fields 56-58
    Topunkt ro01_1, ro01_2; // fields 59, 60
    Topunkt mi01_1, mi01_2; // fields 61, 62
    Trekoefficienter om01;  // fields 64-66
    Trekoefficienter ef01;  // fields 67-69
    QString billede;        // field 72 after the picture rule
};
Rogsugerlinje laes_rogsugerlinje(const QString& linje, int nummer);

// One line of "flanger.txt".
struct Flangelinje {
    int nummer = 0;
    int tekstnummer = 0;  // field 1: text number of the name
    QString familie;      // field 3: "LQK", "LQKT"
    QString fragment1;    // field 4
    QString fragment2;    // field 5
    QStringList diametre; // fields 8, 9, then 10 and 11 when not empty [mm]
    QString min_diameter; // field 12 [mm]
    QString max_diameter; // field 13 [mm]
    QString billede;      // field 18 after the picture rule
};
Flangelinje laes_flangelinje(const QString& linje, int nummer);

// One line of "spjeld.txt".
struct Spjaeldlinje {
    int nummer = 0;
    QString navn;    // field 3, shown verbatim
    QString billede; // field 19, unchanged: any name but the logo's marks a damper
};
Spjaeldlinje laes_spjaeldlinje(const QString& linje, int nummer);

// One line of "automati.txt".
struct Automatiklinje {
    int nummer = 0;
    int tekstnummer = 0;     // field 1
    QString koder;           // field 2: the control-type codes it serves, any form
    QString beskrivelse;     // field 31
    QString billede;         // field 32 after the picture rule
    QString ledningsbillede; // field 34 after the wiring picture rule
};
Automatiklinje laes_automatiklinje(const QString& linje, int nummer);

// Every line of a table in order with its record number. Throws IoFejl when the
// file cannot be opened; what was handed on before stays handed on.
void gennemloeb(const QString& filnavn,
                const std::function<void(int nummer, const QString& linje)>& f);

// The lines the selection lists offer: fan accessories with a name, flow-control
// accessories with a name, controls whose field 1 is a whole number. Throw IoFejl.
std::vector<Flangelinje> laes_flanger(const QString& filnavn = flangefil);
std::vector<Spjaeldlinje> laes_spjaeld(const QString& filnavn = spjaeldfil);
std::vector<Automatiklinje> laes_automatik(const QString& filnavn = automatikfil);
// The controls whose codes contain `kode`.
std::vector<Automatiklinje> automatik_til(const QString& kode,
                                          const QString& filnavn = automatikfil);

// Fields 1 to postfelter of record `nummer` of a table, for the reports. Record
// 0 (the added accessory entries) and a number beyond the last line give an
// empty record: every field empty. Throws IoFejl when the file cannot be opened.
QStringList hent_post(const QString& filnavn, int nummer);

// The same record as a line struct (record 0: an empty one with nummer 0).
Rogsugerlinje hent_rogsuger(int nummer, const QString& filnavn = rogsugerfil);
Flangelinje hent_flange(int nummer, const QString& filnavn = flangefil);
Spjaeldlinje hent_spjaeld(int nummer, const QString& filnavn = spjaeldfil);
Automatiklinje hent_automatik(int nummer, const QString& filnavn = automatikfil);

// The lines of a description file: the base name, ".", the language code
// (the current language when none is given). A file that cannot be opened gives
// no lines and no message.
QStringList laes_beskrivelse(const QString& basenavn, const QString& sprogkode = {});

} // namespace korvadis
