#pragma once

// Reference plants for the calculation's tests and benchmark, filled straight
// into a program's case record. The program's choice lists must have been
// loaded (indlaes_referencetabeller) in Danish before.

#include "app/program.h"
#include "case/sag.h"

#include <QString>

#include <stdexcept>

namespace korvadis::test {

// Position of the entry whose text is `navn`.
inline int position(const Valgliste& liste, const QString& navn) {
    const int pos = int(liste.poster.indexOf(navn));
    if (pos < 0) {
        throw std::runtime_error("no list entry " + navn.toStdString());
    }
    return pos;
}

struct Sektionsdata {
    QString laengde;
    QString hojde;
    QString a_maal;
    QString b_maal = QStringLiteral("0");
    QString omg_temp = QStringLiteral("20");
    QString zeta = QStringLiteral("0");
    QString form = QStringLiteral("Rund");
    QString klasse;
    QString materiale;
    int ude = 0; // 0 indoors, 1 outdoors
};

// Stores section s (1..4) of a pipe, as its dialog would after the user typed it.
inline void saet_sektion(Sektionsdialog& d, int s, const Sektionsdata& data) {
    Sektion& sek = d.sektion[std::size_t(s - 1)];
    sek.laengde = data.laengde;
    sek.hojde = data.hojde;
    sek.a_maal = data.a_maal;
    sek.b_maal = data.b_maal;
    sek.omg_temp = data.omg_temp;
    sek.zeta = data.zeta;
    sek.formen = position(d.formen, data.form);
    sek.klasse = position(d.klasse, data.klasse);
    sek.tykkelse = sek.klasse;
    sek.isolans = sek.klasse;
    sek.ruhed = position(d.ruhed, data.materiale);
    sek.ks = sek.ruhed;
    sek.andel_i_fri = data.ude;
    sek.zetafilnavn = QStringLiteral("zetafilnavn");
}

// A section that was stored once and then emptied.
inline void tom_sektion(Sektionsdialog& d, int s) {
    Sektion& sek = d.sektion[std::size_t(s - 1)];
    sek = Sektion{};
    sek.laengde = QStringLiteral("0");
    sek.a_maal = QStringLiteral("0");
}

inline void forudsaetninger(Sag& sag, const QString& placering) {
    Forudsat& f = sag.forudsat;
    f.placering.valgt = position(f.placering, placering);
    const int p = f.placering.valgt;
    f.udetemp = f.plac_udetemp[p];
    f.omgtemp = f.plac_omgtemp[p];
    f.omgtemp_munding = f.plac_munding[p];
    f.geohojde = QStringLiteral("250");
    f.gaskonst = QStringLiteral("288");
    f.sh = QStringLiteral("0.5");
    f.se = QStringLiteral("1.2");
}

// A vertical chimney as sections 1 and 2: `inde` metres indoors at 20 °C,
// then `ude` metres outdoors at 0 °C under a rain cap (zeta 1.0).
inline void lodret_skorsten(Sektionsdialog& d, const QString& inde, const QString& ude,
                            const QString& maal, const QString& form, const QString& klasse,
                            const QString& materiale) {
    saet_sektion(d, 1, {inde, inde, maal, maal, "20", "0", form, klasse, materiale, 0});
    saet_sektion(d, 2, {ude, ude, maal, maal, "0", "1.0", form, klasse, materiale, 1});
}

// What the fireplace dialog holds of a fire once typed; picture 1, a round
// collar `stuts` wide and 4 Pa for the combustion air go with it.
struct Pejsdata {
    QString h_maal;
    QString a_maal;
    QString areal;
    QString co2_indhold;
    QString massestrom;
    QString pw;
    QString trog;
    QString stuts;
};

inline void saet_pejs(Pejsen& pj, const Pejsdata& d) {
    pj.billedvaelger = 1;
    pj.h_maal = d.h_maal;
    pj.a_maal = d.a_maal;
    pj.areal = d.areal;
    pj.co2_indhold = d.co2_indhold;
    pj.massestrom = d.massestrom;
    pj.pw = d.pw;
    pj.trog = d.trog;
    pj.formen.valgt = position(pj.formen, QStringLiteral("Rund"));
    pj.a_maal_stuts = d.stuts;
    pj.b_maal_stuts = d.stuts;
    pj.dp_forbraendingsluft = QStringLiteral("4");
}

inline void alle_sektioner_tomme(Sag& sag) {
    for (int s = 1; s <= 4; ++s) {
        tom_sektion(sag.rogror, s);
        tom_sektion(sag.skorstenen, s);
    }
}

// 20 kW natural-gas boiler (DIN 4705 defaults: efficiency 86.3 %, CO2 9.6 %,
// 0.01021 kg/s, 19.5 Pa behind the boiler) at 140 °C, 130 mm outlet; 1.5 m of
// single-wall stainless flue pipe with a bend into 6 m of insulated steel
// chimney indoors and 2 m above the roof.
inline void gaskedel_20kw(Program& p) {
    Sag& sag = p.sag;
    sag.varmegiverart = Varmegiverart::kedel;
    sag.braendsel.liste1.valgt =
        position(sag.braendsel.liste1, QStringLiteral("Naturgas H  Hu 49,1 MJ/kg"));
    Rogvarmegiver& k = sag.rogvarmegiver;
    k.varmeeffekt = QStringLiteral("20");
    k.vgrad = QStringLiteral("86.3");
    k.indfyret_effekt = QStringLiteral("23.2");
    k.co2_indhold = QStringLiteral("9.6");
    k.massestrom = QStringLiteral("0.01021");
    k.undertryk = QStringLiteral("19.5");
    k.roggastemp = QStringLiteral("140");
    k.formen.valgt = position(k.formen, QStringLiteral("Rund"));
    k.a_maal = QStringLiteral("0.13");
    k.b_maal = QStringLiteral("0.13");
    k.dp_forbraendingsluft = QStringLiteral("4.0");
    forudsaetninger(sag, QStringLiteral("Skorsten i opvarmet bygning"));
    alle_sektioner_tomme(sag);
    saet_sektion(sag.rogror, 1,
                 {"1.5", "0.5", "0.13", "0.13", "20", "1.2", "Rund",
                  QStringLiteral("Enkeltvægget rustfrit stålrør 1 mm"),
                  QStringLiteral("Rustfrit stål"), 0});
    lodret_skorsten(sag.skorstenen, "6", "2", "0.13", "Rund",
                    QStringLiteral("Dobbeltvægget stålskorsten, 25 mm isolering"),
                    QStringLiteral("Rustfrit stål"));
}

// The 20 kW gas boiler with 5 Pa behind it (typed, not DIN's standard) and a
// lowest load of 5 kW at 2.8 g/s and 70 °C: it draws enough at nominal load,
// to DIN 4705 and EN 13384-1, and falls short of PZ-PZe at its lowest only.
inline void gaskedel_kort_ved_laveste_last(Program& p) {
    gaskedel_20kw(p);
    Sag& s = p.sag;
    s.rogvarmegiver.undertryk = QStringLiteral("5");
    s.rogvarmegiver.din04 = false;
    s.en13384.qn_min = QStringLiteral("5");
    s.en13384.massestrom_min = QStringLiteral("0.0028");
    s.en13384.roggastemp_min = QStringLiteral("70");
}

// Open fireplace, one open face 0.8 m wide and 0.55 m high (DIN 18895: 0.44 m²,
// 0.07333 kg/s at 80 °C and 1 % CO2), 220 mm round collar; a short square flue
// into a 7 m brick chimney (half-brick wall, 220 x 220 mm flue), its top metre
// outdoors.
inline void aaben_pejs(Program& p) {
    Sag& sag = p.sag;
    sag.varmegiverart = Varmegiverart::pejs;
    sag.braendsel.liste1.valgt =
        position(sag.braendsel.liste1, QStringLiteral("Brænde (kløvet træ)  Hu 13,7 MJ/kg"));
    saet_pejs(sag.pejsen, {.h_maal = "0.55",
                           .a_maal = "0.8",
                           .areal = "0.44",
                           .co2_indhold = "1.0",
                           .massestrom = "0.07333",
                           .pw = "2.4",
                           .trog = "80",
                           .stuts = "0.22"});
    forudsaetninger(sag, QStringLiteral("Skorsten i opvarmet bygning"));
    alle_sektioner_tomme(sag);
    saet_sektion(sag.rogror, 1,
                 {"0.6", "0.6", "0.22", "0.22", "20", "0.5", "Kvadratisk",
                  QStringLiteral("Enkeltvægget sort stålrør 2 mm"), QStringLiteral("Stål, svejset"),
                  0});
    lodret_skorsten(sag.skorstenen, "6", "1", "0.22", "Kvadratisk",
                    QStringLiteral("Muret skorsten, ½ sten (115 mm)"),
                    QStringLiteral("Murværk (tegl)"));
}

// A closed stove with its maker's flue-gas values (the DIN 18895 values of an
// open fire do not fit it), a 0.3 x 0.3 m fire window and 10 Pa behind the
// stove, burning `braendsel`; every section emptied.
inline void ovn_med_egne_vaerdier(Sag& sag, const QString& braendsel, const QString& co2,
                                  const QString& massestrom, const QString& trog,
                                  const QString& stuts) {
    sag.varmegiverart = Varmegiverart::braendeovn;
    sag.braendsel.liste1.valgt = position(sag.braendsel.liste1, braendsel);
    Pejsen& pj = sag.pejsen;
    saet_pejs(pj, {.h_maal = "0.3",
                   .a_maal = "0.3",
                   .areal = "0.09",
                   .co2_indhold = co2,
                   .massestrom = massestrom,
                   .pw = "10.0",
                   .trog = trog,
                   .stuts = stuts});
    pj.din01 = false;
    pj.din03 = false;
    pj.din05 = false;
    forudsaetninger(sag, QStringLiteral("Skorsten i opvarmet bygning"));
    alle_sektioner_tomme(sag);
}

// 8 kW pellet stove with its own flue fan: 0.0065 kg/s at 9 % CO2 and 160 °C,
// 10 Pa behind the stove, 80 mm collar; 2 m of stainless flue pipe with two
// bends into a 100 mm insulated steel chimney of 6 m, 1.5 m of it outdoors.
inline void pilleovn(Program& p) {
    Sag& sag = p.sag;
    ovn_med_egne_vaerdier(sag, QStringLiteral("Træpiller  Hu 16,8 MJ/kg"), "9", "0.0065", "160",
                          "0.08");
    saet_sektion(sag.rogror, 1,
                 {"2", "1", "0.08", "0.08", "20", "2.0", "Rund",
                  QStringLiteral("Enkeltvægget rustfrit stålrør 1 mm"),
                  QStringLiteral("Rustfrit stål"), 0});
    lodret_skorsten(sag.skorstenen, "4.5", "1.5", "0.1", "Rund",
                    QStringLiteral("Dobbeltvægget stålskorsten, 32 mm isolering"),
                    QStringLiteral("Rustfrit stål"));
}

// A wood stove burning slowly (split logs, 1.2 g/s at 200 °C and 5 % CO2, 10 Pa
// behind the stove, 150 mm collar): 0.5 m of black steel pipe into a 7 m brick
// chimney (half-brick wall, 200 x 200 mm flue), its top metre outdoors. The
// flow is laminar in both, so the gas must still cool on its way up.
inline void langsom_braendeovn(Program& p) {
    Sag& sag = p.sag;
    ovn_med_egne_vaerdier(sag, QStringLiteral("Brænde (kløvet træ)  Hu 13,7 MJ/kg"), "5", "0.0012",
                          "200", "0.15");
    saet_sektion(sag.rogror, 1,
                 {"0.5", "0.3", "0.15", "0.15", "20", "1.0", "Rund",
                  QStringLiteral("Enkeltvægget sort stålrør 2 mm"), QStringLiteral("Stål, svejset"),
                  0});
    lodret_skorsten(sag.skorstenen, "6", "1", "0.2", "Kvadratisk",
                    QStringLiteral("Muret skorsten, ½ sten (115 mm)"),
                    QStringLiteral("Murværk (tegl)"));
}

// The gas boiler with its flue pipe and chimney each cut into four sections.
inline void gaskedel_fire_sektioner(Program& p) {
    gaskedel_20kw(p);
    Sag& sag = p.sag;
    const QString ror = QStringLiteral("Enkeltvægget rustfrit stålrør 1 mm");
    const QString skor = QStringLiteral("Dobbeltvægget stålskorsten, 25 mm isolering");
    const QString staal = QStringLiteral("Rustfrit stål");
    saet_sektion(sag.rogror, 1, {"0.5", "0.5", "0.13", "0.13", "20", "0.5", "Rund", ror, staal, 0});
    saet_sektion(sag.rogror, 2, {"0.5", "0", "0.13", "0.13", "20", "0.4", "Rund", ror, staal, 0});
    saet_sektion(sag.rogror, 3, {"0.3", "0", "0.13", "0.13", "20", "0.3", "Rund", ror, staal, 0});
    saet_sektion(sag.rogror, 4, {"0.2", "0", "0.13", "0.13", "20", "0", "Rund", ror, staal, 0});
    saet_sektion(sag.skorstenen, 1, {"3", "3", "0.13", "0.13", "20", "0", "Rund", skor, staal, 0});
    saet_sektion(sag.skorstenen, 2, {"3", "3", "0.13", "0.13", "20", "0", "Rund", skor, staal, 0});
    saet_sektion(sag.skorstenen, 3, {"1", "1", "0.13", "0.13", "5", "0", "Rund", skor, staal, 0});
    saet_sektion(sag.skorstenen, 4, {"1", "1", "0.13", "0.13", "0", "1.0", "Rund", skor, staal, 1});
}

} // namespace korvadis::test
