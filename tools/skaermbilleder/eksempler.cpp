#include "eksempler.h"

#include "app/program.h"
#include "case/sag.h"

#include <QStringList>

#include <stdexcept>
#include <utility>

namespace korvadis::skaermbilleder {

namespace {

// Position of the entry whose text is `navn`; a missing one means the shipped
// tables changed under the example.
int position(const Valgliste& liste, const QString& navn) {
    const int pos = int(liste.poster.indexOf(navn));
    if (pos < 0) {
        throw std::runtime_error("no list entry \"" + navn.toStdString() + "\"");
    }
    return pos;
}

// A range message would mean that the example does not fit its dialog.
void tjek(bool besked, const char* felt) {
    if (besked) {
        throw std::runtime_error(std::string("value out of range: ") + felt);
    }
}

// One section as typed into the flue pipe or chimney dialog.
struct Sektionsinddata {
    QString laengde;
    QString hojde;
    QString a_maal;
    QString form;
    QString klasse;
    QString materiale;
    QString omg_temp;
    bool ude = false;
    // Single resistances by Danish name and group.
    std::vector<std::pair<int, QString>> modstande;
};

// Looks the resistances up in the dialog's lists, group by group.
std::vector<Modstand> find_modstande(Rorzeta& zeta,
                                     const std::vector<std::pair<int, QString>>& navne) {
    std::vector<Modstand> fundet;
    for (const auto& [gruppe, navn] : navne) {
        zeta.billedskifter = gruppe;
        zeta.billedskifterChange();
        fundet.push_back({gruppe, position(zeta.mulige, navn)});
    }
    return fundet;
}

// The dialog is open (activated once, so every section exists); each section
// is picked in the section list, typed, and the dialog closed with OK.
std::vector<Modstand> udfyld_sektion(Sektionsbeskrivelse& logik, Sektionsdialog& d, int nr,
                                     const Sektionsinddata& s) {
    logik.sektionnr.vaelg(position(logik.sektionnr, QString::number(nr)));
    logik.sektionnrChange();

    Sektion& v = logik.vist();
    v.laengde = s.laengde;
    tjek(logik.laengdeExit(), "laengde");
    v.hojde = s.hojde;
    tjek(logik.hojdeExit(), "hojde");
    v.andel_i_fri = s.ude ? 1 : 0;
    v.a_maal = s.a_maal;
    tjek(logik.a_maalExit(), "a_maal");
    v.formen = position(d.formen, s.form);
    logik.formenChange();
    v.klasse = position(d.klasse, s.klasse);
    logik.klasseChange();
    v.ruhed = position(d.ruhed, s.materiale);
    logik.ruhedChange();
    v.omg_temp = s.omg_temp;
    tjek(logik.omg_tempExit(), "omg_temp");

    std::vector<Modstand> valgt;
    if (!s.modstande.empty()) {
        // "Beregn Zetaværdi": the dialog is activated, the resistances chosen,
        // and it closes with OK.
        logik.zetatrykClick([&](Rorzeta& zeta) {
            zeta.aktiver();
            valgt = find_modstande(zeta, s.modstande);
            vaelg_modstande(zeta, valgt);
            return true;
        });
    }
    logik.AfslutClick();
    return valgt;
}

// Opens a section dialog, types its sections and shows section 1 again, as the
// dialog shows it at its next opening.
std::vector<Modstand> udfyld_sektioner(Sektionsbeskrivelse& logik, Sektionsdialog& d,
                                       const std::vector<Sektionsinddata>& sektioner) {
    logik.aktiver();
    std::vector<Modstand> foerste;
    for (std::size_t i = 0; i < sektioner.size(); ++i) {
        auto valgt = udfyld_sektion(logik, d, int(i) + 1, sektioner[i]);
        if (i == 0) {
            foerste = std::move(valgt);
        }
    }
    logik.sektionnr.vaelg(0);
    logik.sektionnrChange();
    return foerste;
}

// A vertical chimney: `inde` metres inside the house at 20 °C, then `ude`
// metres in the open at 0 °C under a rain cap.
std::vector<Sektionsinddata> lodret_skorsten(const QString& inde, const QString& ude,
                                             const QString& a_maal, const QString& form,
                                             const QString& klasse, const QString& materiale) {
    return {{inde, inde, a_maal, form, klasse, materiale, QStringLiteral("20"), false, {}},
            {ude,
             ude,
             a_maal,
             form,
             klasse,
             materiale,
             QStringLiteral("0"),
             true,
             {{5, QStringLiteral("Regnhætte, H/D = 1,0")}}}};
}

// The fire opening's height and width, each typed and left.
void aabning(Program& p, const QString& h, const QString& a) {
    Pejsen& pj = p.sag.pejsen;
    pj.h_maal = h;
    p.pejs->h_maalChange();
    tjek(p.pejs->h_maalExit(), "h_maal");
    pj.a_maal = a;
    p.pejs->a_maalChange();
    tjek(p.pejs->a_maalExit(), "a_maal");
}

// A round outlet of diameter `a`.
void rund_stuts(Program& p, const QString& a) {
    Pejsen& pj = p.sag.pejsen;
    pj.formen.vaelg(position(pj.formen, QStringLiteral("Rund")));
    p.pejs->formenChange();
    pj.a_maal_stuts = a;
    tjek(p.pejs->a_maal_stutsExit(), "a_maal_stuts");
}

void vaelg_braendsel(Program& p, const QString& navn) {
    p.braendsel->aktiver();
    p.sag.braendsel.liste1.vaelg(position(p.sag.braendsel.liste1, navn));
    p.braendsel->OKClick();
}

// The design conditions of a chimney inside a heated house; the other values
// stay ticked to their DIN 4705 defaults.
void forudsaetninger(Program& p) {
    Forudsat& f = p.sag.forudsat;
    p.forudsat->aktiver();
    f.placering.vaelg(position(f.placering, QStringLiteral("Skorsten i opvarmet bygning")));
    p.forudsat->placeringChange();
    f.geohojde = QStringLiteral("50");
    tjek(p.forudsat->geohojdeExit(), "geohojde");
}

} // namespace

void vaelg_modstande(Rorzeta& zeta, const std::vector<Modstand>& modstande) {
    for (const Modstand& m : modstande) {
        if (zeta.billedskifter != m.gruppe || zeta.mulige.poster.isEmpty()) {
            zeta.billedskifter = m.gruppe;
            zeta.billedskifterChange();
        }
        zeta.mulige.vaelg(m.pos);
        zeta.muligeClick();
        zeta.vaelgknapClick();
    }
}

Eksempel gaskedel(Program& p) {
    Sag& sag = p.sag;
    sag.varmegiverart = kedel;
    vaelg_braendsel(p, QStringLiteral("Naturgas H  Hu 49,1 MJ/kg"));
    forudsaetninger(p);

    // The boiler: output, flue-gas temperature and outlet; efficiency, CO2,
    // mass flow and underpressure follow from the fuel's DIN 4705 formulas.
    Rogvarmegiver& k = sag.rogvarmegiver;
    p.kedel->aktiver();
    k.varmeeffekt = QStringLiteral("20");
    tjek(p.kedel->varmeeffektExit(), "varmeeffekt");
    k.roggastemp = QStringLiteral("140");
    tjek(p.kedel->roggastempExit(), "roggastemp");
    k.formen.vaelg(position(k.formen, QStringLiteral("Rund")));
    p.kedel->formenChange();
    k.a_maal = QStringLiteral("0.13");
    tjek(p.kedel->a_maalExit(), "a_maal");
    p.kedel->AfslutClick();
    // Its lowest load and the greatest draught it allows, for EN 13384-1.
    En13384data& en = sag.en13384;
    en.qn_min = QStringLiteral("6");
    en.massestrom_min = QStringLiteral("0.0035");
    en.roggastemp_min = QStringLiteral("95");
    en.co2_min = QStringLiteral("8");
    en.pw_min = QStringLiteral("10");
    en.pb_min = QStringLiteral("4");
    en.pw_max = QStringLiteral("40");

    const QString staal = QStringLiteral("Rustfrit stål");
    const QString skorsten = QStringLiteral("Dobbeltvægget stålskorsten, 25 mm isolering");
    Eksempel e;
    e.rogrorsmodstande =
        udfyld_sektioner(*p.rogror, sag.rogror,
                         {{QStringLiteral("1.5"),
                           QStringLiteral("0.5"),
                           QStringLiteral("0.13"),
                           QStringLiteral("Rund"),
                           QStringLiteral("Enkeltvægget rustfrit stålrør 1 mm"),
                           staal,
                           QStringLiteral("20"),
                           false,
                           {{1, QStringLiteral("Bøjning 90°, R/D = 1,0 (enkeltstående)")},
                            {3, QStringLiteral("Pludselig udvidelse, A1/A2 = 0,8")},
                            {4, QStringLiteral("Røgrørstilslutning til skorsten, 90°")}}}});
    udfyld_sektioner(*p.skorstenen, sag.skorstenen,
                     lodret_skorsten(QStringLiteral("6"), QStringLiteral("2"),
                                     QStringLiteral("0.15"), QStringLiteral("Rund"), skorsten,
                                     staal));
    return e;
}

Eksempel aaben_pejs(Program& p) {
    Sag& sag = p.sag;
    sag.varmegiverart = pejs;
    vaelg_braendsel(p, QStringLiteral("Brænde (kløvet træ)  Hu 13,7 MJ/kg"));
    forudsaetninger(p);

    // Opening type 1 (one open face); area, mass flow, velocity and volume
    // flow follow from DIN 18895.
    p.pejs->aktiver();
    sag.pejsen.billedvaelger = 1;
    p.pejs->billedvaelgerChange();
    aabning(p, QStringLiteral("0.55"), QStringLiteral("0.8"));
    rund_stuts(p, QStringLiteral("0.22"));

    const QString tegl = QStringLiteral("Murværk (tegl)");
    const QString muret = QStringLiteral("Muret skorsten, ½ sten (115 mm)");
    Eksempel e;
    e.rogrorsmodstande = udfyld_sektioner(*p.rogror, sag.rogror,
                                          {{QStringLiteral("0.6"),
                                            QStringLiteral("0.6"),
                                            QStringLiteral("0.22"),
                                            QStringLiteral("Kvadratisk"),
                                            QStringLiteral("Enkeltvægget sort stålrør 2 mm"),
                                            QStringLiteral("Stål, svejset"),
                                            QStringLiteral("20"),
                                            false,
                                            {{4, QStringLiteral("Indløb, skarpkantet")}}}});
    udfyld_sektioner(*p.skorstenen, sag.skorstenen,
                     lodret_skorsten(QStringLiteral("6"), QStringLiteral("1"),
                                     QStringLiteral("0.22"), QStringLiteral("Kvadratisk"), muret,
                                     tegl));
    return e;
}

Eksempel braendeovn(Program& p) {
    Sag& sag = p.sag;
    sag.varmegiverart = korvadis::braendeovn;
    vaelg_braendsel(p, QStringLiteral("Brænde (kløvet træ)  Hu 13,7 MJ/kg"));
    forudsaetninger(p);

    // A closed stove burns with far less excess air than an open fire: its
    // maker's mass flow, CO2 and flue-gas temperature replace the defaults.
    Pejsen& pj = sag.pejsen;
    p.pejs->aktiver();
    aabning(p, QStringLiteral("0.3"), QStringLiteral("0.35"));
    pj.din01 = false;
    p.pejs->din01Click();
    pj.massestrom = QStringLiteral("0.0075");
    tjek(p.pejs->massestromExit(), "massestrom");
    pj.din03 = false;
    p.pejs->din03Click();
    pj.trog = QStringLiteral("250");
    tjek(p.pejs->trogExit(), "trog");
    pj.din05 = false;
    p.pejs->din05Click();
    pj.co2_indhold = QStringLiteral("9");
    p.pejs->co2_indholdChange();
    tjek(p.pejs->co2_indholdExit(), "co2_indhold");
    rund_stuts(p, QStringLiteral("0.15"));

    const QString staal = QStringLiteral("Rustfrit stål");
    const QString skorsten = QStringLiteral("Dobbeltvægget stålskorsten, 32 mm isolering");
    Eksempel e;
    e.rogrorsmodstande =
        udfyld_sektioner(*p.rogror, sag.rogror,
                         {{QStringLiteral("1"),
                           QStringLiteral("0.5"),
                           QStringLiteral("0.15"),
                           QStringLiteral("Rund"),
                           QStringLiteral("Enkeltvægget sort stålrør 2 mm"),
                           QStringLiteral("Stål, svejset"),
                           QStringLiteral("20"),
                           false,
                           {{1, QStringLiteral("Bøjning 90°, R/D = 1,0 (enkeltstående)")},
                            {4, QStringLiteral("Røgrørstilslutning til skorsten, 90°")}}}});
    udfyld_sektioner(*p.skorstenen, sag.skorstenen,
                     lodret_skorsten(QStringLiteral("5"), QStringLiteral("1.5"),
                                     QStringLiteral("0.15"), QStringLiteral("Rund"), skorsten,
                                     staal));
    return e;
}

} // namespace korvadis::skaermbilleder
