#include "calc/beregning.h"

#include "calc/formler.h"
#include "calc/tabelfiler.h"
#include "calc/varme.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"

#include <optional>

#include <array>
#include <cmath>
#include <numbers>

namespace korvadis {

namespace {

// Shape code of the rectangle in the shape table: the only shape with a B-dimension
// of its own.
constexpr int formkode_rektangel = 3;

// Thrown inside the calculation when it refuses to go on; carries the message
// the caller shows.
struct Stop {
    QString besked;
};

[[noreturn]] void navn_mangler(const QString& navn, const QString& filnavn) {
    throw Stop{
        hent_tekst(QStringLiteral("Navnet %1 findes ikke i %2."), beregningstekst::navn_mangler)
            .arg(navn, filnavn)};
}

double tal(const QString& tekst) {
    return tekst_til_tal(tekst);
}

// Whether the air pressure of the site is above 0 and finite.
bool lufttryk_muligt(double z, double RL, double tL) {
    try {
        return lufttryk(z, RL, tL) > 0.0;
    } catch (const RegneFejl&) {
        return false;
    }
}

// Writes a table cell; a value that is not finite never reaches a table.
void saet(Regnetabeller& t, int raekke, int kolonne, double vaerdi) {
    if (!std::isfinite(vaerdi)) {
        throw RegneFejl(
            fejltekst(QStringLiteral("Ugyldig flydende-komma-værdi i række %1,%2"), 46061)
                .arg(raekke)
                .arg(kolonne));
    }
    t.arbejdstabel(raekke, kolonne) = vaerdi;
}

// Cross-section of a pipe section or an outlet.
struct Tvaersnit {
    double A = 0;
    double U = 0;
    double Dh = 0;
};

Tvaersnit rektangel(double a, double b) {
    Tvaersnit t{a * b, 2.0 * (a + b), 0};
    t.Dh = 4.0 * t.A / t.U;
    return t;
}

Tvaersnit cirkel(double d) {
    Tvaersnit t{std::numbers::pi / 4.0 * d * d, std::numbers::pi * d, 0};
    t.Dh = 4.0 * t.A / t.U;
    return t;
}

// An entry of a section's list by the position the section record holds; a
// position outside the list selects nothing, as the dialog would show it.
int position(const Valgliste& liste, int pos) {
    return pos >= 0 && pos < liste.antal() ? pos : -1;
}
QString listetekst(const Valgliste& liste, int pos) {
    const int p = position(liste, pos);
    return p < 0 ? QString() : liste.poster[p];
}

// How a section read treats a material that "matr.txt" lacks: stop the
// calculation with its message, or (before the input checks, whose reads only
// fill the tables) leave the roughness at 0 and say nothing.
enum class Ukendt { stop, stille };

// Reads one section into the rows starting at `r0` (12 for the flue pipe, 22
// for the chimney). The two pipes use the same rows relative to r0 except the
// wall thickness and outer diameter (15,11/15,13 against 25,1/25,2).
// The section is read from its record (the pipe's dialog gives only the lists
// the record's positions select in); no control is moved.
bool laes_sektion(const Sag& sag, Regnetabeller& t, bool rogror, int s,
                  Ukendt ukendt = Ukendt::stop) {
    const Sektionsdialog& d = rogror ? sag.rogror : sag.skorstenen;
    const Sektion& sek = d.sektion[std::size_t(s - 1)];
    const double a = tal(sek.a_maal);
    const double L = tal(sek.laengde);
    if (a == 0.0 || L == 0.0) {
        return false;
    }
    const int r0 = rogror ? 12 : 22;
    const Tvaersnit tv =
        position(d.formen, sek.formen) > 0 ? rektangel(a, tal(sek.b_maal)) : cirkel(a);

    // Roughness first: a material the table lacks stops the calculation before
    // anything is written.
    const QString materiale = listetekst(d.ruhed, sek.ruhed);
    const std::optional<Materialelinje> linje = find_materiale(materiale);
    if (!linje && ukendt == Ukendt::stop) {
        navn_mangler(materiale, materialefil);
    }
    const double r = linje ? tal(linje->ruhed) : 0.0;

    saet(t, r0, 1, L);
    saet(t, r0 + 1, 1, tal(sek.hojde));
    saet(t, r0 + 2, 4, tv.A);
    saet(t, r0 + 2, 5, tv.U);
    saet(t, r0 + 2, 6, tv.Dh);
    saet(t, r0 + 2, 2, tv.Dh);
    const double vaeg = tal(listetekst(d.tykkelse, sek.tykkelse));
    if (rogror) {
        saet(t, 15, 11, vaeg);
        saet(t, 15, 13, 2.0 * vaeg + tv.Dh);
    } else {
        saet(t, 25, 1, vaeg);
        saet(t, 25, 2, 2.0 * vaeg + tv.Dh);
    }
    saet(t, r0 + 4, 1, tal(listetekst(d.isolans, sek.isolans)));
    const double ude = position(d.andel_i_fri, sek.andel_i_fri);
    saet(t, r0 + 5, 1, ude);
    saet(t, r0 + 6, 1, 15.0 * ude + 8.0);
    saet(t, r0 + 7, 1, r);
    saet(t, 38, 1, tal(sek.omg_temp));

    t.gem_raekker_i_sektion(r0, r0 + 7, s);
    t.gem_i_sektion(r0 + 2, 2, s);
    for (int c = 4; c <= 6; ++c) {
        t.gem_i_sektion(r0 + 2, c, s);
    }
    if (rogror) {
        saet(t, 85, 6, tal(sek.zeta));
        t.gem_i_sektion(15, 11, s);
        t.gem_i_sektion(15, 13, s);
        t.gem_i_sektion(85, 6, s);
    } else {
        t.gem_i_sektion(25, 2, s);
    }
    t.gem_i_sektion(38, 1, s);
    return true;
}

class Beregner {
public:
    Beregner(const Sag& sag, Regnetabeller& tabeller) : sag_(sag), t_(tabeller) {}

    bool koer() {
        t_.nulstil();
        laes_foerste_sektioner();
        if (!inddata_i_orden() || !fysisk_muligt()) {
            return false;
        }
        laes_braendsel();
        laes_varmegiver();
        afgangsgeometri();
        forudsaetninger();
        rogror_pass1();
        rogror_pass2();
        skorsten_pass1();
        skorsten_pass2();
        stroemning();
        overgang();
        rogror_tryk();
        skorsten_tryk();
        beregn_slutvaerdier(t_, sag_.forudsat);
        return true;
    }

private:
    double A(int r, int c = 1) const { return t_.arbejdstabel(r, c); }
    double B(int r, int c, int s) const { return t_.sektionstabel(r, c, s); }
    void S(int r, int c, double v) { saet(t_, r, c, v); }
    void S(int r, double v) { saet(t_, r, 1, v); }

    bool kedel() const { return sag_.varmegiverart == Varmegiverart::kedel; }
    const Sektion& rogror(int s) const { return sag_.rogror.sektion[std::size_t(s - 1)]; }
    const Sektion& skorsten(int s) const { return sag_.skorstenen.sektion[std::size_t(s - 1)]; }

    QString co2_tekst() const {
        return kedel() ? sag_.rogvarmegiver.co2_indhold : sag_.pejsen.co2_indhold;
    }
    QString massestrom_tekst() const {
        return kedel() ? sag_.rogvarmegiver.massestrom : sag_.pejsen.massestrom;
    }
    // The flue-gas temperature at the outlet, read afresh where a pass starts.
    double afgangstemperatur() const {
        return tal(kedel() ? sag_.rogvarmegiver.roggastemp : sag_.pejsen.trog);
    }

    // Section 1 of both pipes into the tables before the checks. Nothing here is
    // looked at yet, so nothing here may keep the checks from running: an
    // unknown material is reported by the passes, and a cross-section with no
    // perimeter (negative dimensions) by the refusals, before any value of it
    // is used.
    void laes_foerste_sektioner() {
        for (const bool rogror : {true, false}) {
            try {
                laes_sektion(sag_, t_, rogror, 1, Ukendt::stille);
            } catch (const RegneFejl&) {
                // The cell stays 0; the section is read again after the checks.
            }
        }
    }

    // The minimum inputs: every check runs, and what is missing is listed in
    // one message.
    bool inddata_i_orden() const {
        QStringList mangler;
        auto tjek = [&mangler](bool fejl, const char* standard, int nummer) {
            if (fejl) {
                mangler << hent_tekst(QString::fromUtf8(standard), nummer);
            }
        };
        using namespace beregningstekst;
        tjek(!sag_.braendsel.liste1.har_valg(), "Brændsel er ikke valgt.", intet_braendsel);
        tjek(kedel() && tal(sag_.rogvarmegiver.a_maal) == 0.0,
             "A-mål på kedelstuts er ikke angivet.", kedelstuts_a);
        tjek(!kedel() && tal(sag_.pejsen.a_maal_stuts) == 0.0,
             "A-mål på kedel/brændeovnsstuts er ikke angivet.", pejsstuts_a);
        tjek(tal(rogror(1).a_maal) == 0.0, "A-mål på røgrør er ikke angivet.", rogror_a);
        tjek(tal(rogror(1).laengde) == 0.0, "Længde af røgrør er ikke angivet", rogror_laengde);
        tjek(tal(skorsten(1).a_maal) == 0.0, "A-mål på skorstenen er ikke angivet.", skorsten_a);
        tjek(tal(skorsten(1).laengde) == 0.0, "Længde af skorstenen er ikke angivet",
             skorsten_laengde);
        return vis_samlet(mangler);
    }

    // Every failed check of a group is one line of one message.
    static bool vis_samlet(const QStringList& fejl) {
        if (fejl.isEmpty()) {
            return true;
        }
        throw Stop{fejl.join(u'\n')};
    }

    // The lists of a section record, with the label of each as its dialog
    // shows it.
    struct SektionsListe {
        int valgt;
        const Valgliste* liste;
        QString etiket;
    };
    std::array<SektionsListe, 6> lister_i_sektion(const Sektionsdialog& d,
                                                  const Sektion& sek) const {
        const bool ror = &d == &sag_.rogror;
        return {{
            {sek.andel_i_fri, &d.andel_i_fri,
             ror ? hent_tekst(QStringLiteral("Andel af røgrør i det fri"), 900)
                 : hent_tekst(QStringLiteral("Andel af skorsten i det fri"), 1120)},
            {sek.formen, &d.formen,
             ror ? hent_tekst(QStringLiteral("Tværsnitsform røgrør"), 897)
                 : hent_tekst(QStringLiteral("Tværsnitsform "), 1130).trimmed()},
            {sek.klasse, &d.klasse,
             ror ? hent_tekst(QStringLiteral("Røgrørsklasse"), 890)
                 : hent_tekst(QStringLiteral("Skorstensklasse"), 1140)},
            {sek.ruhed, &d.ruhed, hent_tekst(QStringLiteral("Overfladeruhed"), 840)},
            {sek.tykkelse, &d.tykkelse, hent_tekst(QStringLiteral("Vangetykkelse"), 820)},
            {sek.isolans, &d.isolans, hent_tekst(QStringLiteral("Isolans"), 830)},
        }};
    }

    // Inputs the formulas cannot take: a flow, CO2 content or gas constant of 0
    // or less, negative dimensions of a present section.
    bool fysisk_muligt() const {
        QStringList fejl;
        // A message's text is looked up only when the check fails.
        auto tjek = [&fejl](bool galt, const auto& tekst) {
            if (galt) {
                fejl << tekst();
            }
        };
        using namespace beregningstekst;
        tjek(!(tal(massestrom_tekst()) > 0.0), [&] {
            return hent_tekst(QStringLiteral("Massestrøm røggas skal være større end 0."),
                              massestrom);
        });
        tjek(!(tal(co2_tekst()) > 0.0), [&] {
            return hent_tekst(QStringLiteral("CO2-indhold skal være større end 0."), co2);
        });
        // The boiler's heat output goes into logarithms of the DIN formulas.
        tjek(kedel() && !(tal(sag_.rogvarmegiver.varmeeffekt) > 0.0), [&] {
            return hent_tekst(QStringLiteral("Varmeeffekt skal være større end 0."), 48012);
        });
        const Forudsat& f = sag_.forudsat;
        const double RL = tal(f.gaskonst);
        tjek(!(RL > 0.0), [&] {
            return hent_tekst(QStringLiteral("Gaskonstanten for luft skal være større end 0."),
                              gaskonstant);
        });
        // The dew point takes the logarithm of a pressure that follows from the
        // gas constant, the height and the outdoor temperature; one that is not
        // above 0 is refused here, naming them, rather than inside the formula.
        if (RL > 0.0 && !(lufttryk_muligt(tal(f.geohojde), RL, tal(f.udetemp)))) {
            fejl << hent_tekst(QStringLiteral("Gaskonstanten for luft %1 giver intet lufttryk ved "
                                              "den geodætiske højde %2 m og udetemperaturen %3 "
                                              "°C."),
                               48013)
                        .arg(f.gaskonst, f.geohojde, f.udetemp);
        }
        auto negativ = [] {
            return hent_tekst(QStringLiteral("Negative mål i sektion %1."), negative_maal);
        };
        for (const Sektionsdialog* d : {&sag_.rogror, &sag_.skorstenen}) {
            // A blank text reads as 0 °C: in a present section that is a
            // missing input, not a temperature.
            auto intet_valgt = [d, this] {
                return d == &sag_.rogror
                           ? hent_tekst(
                                 QStringLiteral("Røgrørets sektion %1: intet valgt i \"%2\"."),
                                 48010)
                           : hent_tekst(
                                 QStringLiteral("Skorstenens sektion %1: intet valgt i \"%2\"."),
                                 48011);
            };
            auto uden_temperatur = [d, this] {
                return d == &sag_.rogror
                           ? hent_tekst(QStringLiteral("Omgivelsestemperatur er ikke angivet i "
                                                       "røgrørets sektion %1."),
                                        46010)
                           : hent_tekst(QStringLiteral("Omgivelsestemperatur er ikke angivet i "
                                                       "skorstenens sektion %1."),
                                        46011);
            };
            for (int s = 1; s <= antal_sektioner; ++s) {
                const Sektion& sek = d->sektion[std::size_t(s - 1)];
                const double a = tal(sek.a_maal);
                const double L = tal(sek.laengde);
                if (a == 0.0 || L == 0.0) {
                    continue; // not present
                }
                tjek(L < 0.0 || a < 0.0 || (sek.formen > 0 && tal(sek.b_maal) < 0.0),
                     [&] { return negativ().arg(s); });
                tjek(sek.omg_temp.trimmed().isEmpty(), [&] { return uden_temperatur().arg(s); });
                // A list with nothing selected ("-1" in a case file) would be
                // calculated with 0 or -1 in its place.
                for (const auto& [valgt, liste, etiket] : lister_i_sektion(*d, sek)) {
                    // Copied: clang 14 cannot capture a structured binding.
                    tjek(!(valgt >= 0 && valgt < liste->antal()),
                         [&, etiket = etiket] { return intet_valgt().arg(s).arg(etiket); });
                }
            }
        }
        return vis_samlet(fejl);
    }

    void laes_braendsel() {
        const QString navn = sag_.braendsel.liste1.valgt_tekst();
        const std::optional<Braendselslinje> linje = find_braendsel(navn);
        if (!linje) {
            navn_mangler(navn, braendselsfil);
        }
        t_.braendselsdata = linje->F;
    }

    void laes_varmegiver() {
        const Rogvarmegiver& k = sag_.rogvarmegiver;
        const Pejsen& pj = sag_.pejsen;
        S(2, 1, kedel() ? tal(k.varmeeffekt) : 0.0);
        S(2, 2, kedel() ? tal(k.vgrad) : 0.0);
        S(2, 3, kedel() ? tal(k.indfyret_effekt) : 0.0);
        S(3, tal(co2_tekst()));
        S(4, tal(massestrom_tekst()));
        S(5, afgangstemperatur());
        S(6, tal(kedel() ? k.undertryk : pj.pw));
        S(9, tal(kedel() ? k.dp_forbraendingsluft : pj.dp_forbraendingsluft));
    }

    // The outlet is a rectangle only for the shape with a B-dimension of its
    // own; every other shape, the square included, is taken as round.
    void afgangsgeometri() {
        const Valgliste& formen = kedel() ? sag_.rogvarmegiver.formen : sag_.pejsen.formen;
        const double a = tal(kedel() ? sag_.rogvarmegiver.a_maal : sag_.pejsen.a_maal_stuts);
        const double b = tal(kedel() ? sag_.rogvarmegiver.b_maal : sag_.pejsen.b_maal_stuts);
        const bool rektangulaer = formkode(formen.valgt_tekst()) == formkode_rektangel;
        const Tvaersnit tv = rektangulaer ? rektangel(a, b) : cirkel(a);
        S(7, 4, tv.A);
        S(7, 5, tv.U);
        S(7, 6, tv.Dh);
        S(7, 2, tv.Dh);
    }

    void forudsaetninger() {
        const Forudsat& f = sag_.forudsat;
        const Braendselsdata& F = t_.braendselsdata;
        S(35, tal(f.geohojde));
        S(37, tal(f.udetemp));
        S(40, tal(f.gaskonst));
        S(36, lufttryk(A(35), A(40), A(37)));
        S(39, tal(f.omgtemp_munding));
        S(42, gaskonstant_roggas(A(40), F.fR(), A(3)));
        S(41, densitet(A(36), A(40), A(37)));
        S(43, vanddampindhold(F.fw(), A(3)));
        const double pD = vanddamp_partialtryk(A(43), A(36));
        S(44, dugpunkt(pD));
        S(45, tal(f.sh));
        S(46, tal(f.se));
    }

    double cp(double t) const {
        const Braendselsdata& F = t_.braendselsdata;
        return varmekapacitet(t, F.fc1(), F.fc2(), F.fc3(), F.fc0(), A(3));
    }

    [[noreturn]] void konvergerer_ikke() const {
        throw Stop{hent_tekst(QStringLiteral("Temperaturberegningen konvergerer ikke."),
                              beregningstekst::konvergerer_ikke)};
    }

    // The estimate tm* carries over from section to section.
    void rogror_pass1() {
        S(47, 1, afgangstemperatur());
        S(47, 2, A(47, 1));
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, true, s)) {
                continue;
            }
            bool konvergeret = false;
            for (int trin = 0; trin < maks_temperaturtrin && !konvergeret; ++trin) {
                const double tm_skoen = A(47, 2);
                S(48, cp(tm_skoen));
                S(49,
                  alfa_inde(A(19), tm_skoen, A(4), A(14, 6), A(48), A(36), A(42), A(14, 4), A(12)));
                S(50, k_vaerdi(A(49), A(45), A(16), A(14, 6), A(15, 13), A(18)));
                S(51, afkoelingstal(A(14, 5), A(50), A(12), A(4), A(48)));
                S(52, middeltemperatur(A(38), A(47), A(51)));
                S(53, tm_skoen - A(52));
                konvergeret = std::fabs(A(53)) < temperaturtolerance;
                if (!konvergeret) {
                    S(47, 2, A(52));
                }
            }
            if (!konvergeret) {
                konvergerer_ikke();
            }
            S(54, udgangstemperatur(A(38), A(47), A(51)));
            t_.gem_raekker_i_sektion(47, 54, s);
            S(47, A(54));
        }
    }

    void rogror_pass2() {
        S(47, afgangstemperatur());
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, true, s)) {
                continue;
            }
            t_.hent_fra_sektion(48, 1, s);
            t_.hent_fra_sektion(49, 1, s);
            S(55, k_vaerdi(B(49, 1, s), 1.0, A(16), A(14, 6), A(15, 13), A(18)));
            S(56, afkoelingstal(A(14, 5), A(55), A(12), A(4), B(48, 1, s)));
            S(57, middeltemperatur(A(38), A(47), A(56)));
            S(58, udgangstemperatur(A(38), A(47), A(56)));
            t_.gem_raekker_i_sektion(55, 58, s);
            S(47, A(58));
        }
    }

    // Here tm* starts afresh at each section's entry temperature.
    void skorsten_pass1() {
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, false, s)) {
                continue;
            }
            S(59, 1, A(54));
            S(59, 2, A(54));
            bool konvergeret = false;
            for (int trin = 0; trin < maks_temperaturtrin && !konvergeret; ++trin) {
                const double tm_skoen = A(59, 2);
                S(60, cp(tm_skoen));
                S(61,
                  alfa_inde(A(29), tm_skoen, A(4), A(24, 6), A(60), A(36), A(42), A(24, 4), A(22)));
                S(62, k_vaerdi(A(61), A(45), A(26), A(24, 6), A(25, 2), A(28)));
                S(63, afkoelingstal(A(24, 5), A(62), A(22), A(4), A(60)));
                S(64, middeltemperatur(A(38), A(59), A(63)));
                S(65, tm_skoen - A(64));
                S(66, udgangstemperatur(A(38), A(59), A(63)));
                konvergeret = std::fabs(A(65)) < temperaturtolerance;
                if (!konvergeret) {
                    S(59, 2, A(64));
                }
            }
            if (!konvergeret) {
                konvergerer_ikke();
            }
            t_.gem_raekker_i_sektion(59, 66, s);
            S(54, A(66));
        }
    }

    void skorsten_pass2() {
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, false, s)) {
                continue;
            }
            t_.hent_fra_sektion(61, 1, s);
            S(67, k_vaerdi(B(61, 1, s), 1.0, A(26), A(24, 6), A(25, 2), A(28)));
            S(68, afkoelingstal(A(24, 5), A(67), A(22), A(4), B(60, 1, s)));
            S(69, middeltemperatur(A(38), A(58), A(68)));
            S(70, udgangstemperatur(A(38), A(58), A(68)));
            S(71, A(67));
            S(72, indervaegtemperatur(A(70), A(67), B(61, 1, s), A(39)));
            t_.gem_raekker_i_sektion(67, 72, s);
            S(58, A(70));
        }
    }

    // Densities and velocities at each section's first-pass mean temperature.
    void stroemning() {
        S(73, densitet(A(36), A(42), A(5)));
        S(74, middelhastighed(A(4), A(7, 4), A(73)));
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, true, s)) {
                continue;
            }
            t_.hent_fra_sektion(52, 1, s);
            S(75, densitet(A(36), A(42), A(52)));
            S(76, middelhastighed(A(4), A(14, 4), A(75)));
            t_.gem_raekker_i_sektion(75, 76, s);
        }
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, false, s)) {
                continue;
            }
            t_.hent_fra_sektion(64, 1, s);
            S(77, densitet(A(36), A(42), A(64)));
            S(78, middelhastighed(A(4), A(24, 4), A(77)));
            t_.gem_raekker_i_sektion(77, 78, s);
        }
    }

    // The change of cross-section from the outlet into the flue pipe's first
    // section; its loss counts once, with that section.
    void overgang() {
        S(79, zeta_overgang(A(7, 4), B(14, 4, 1)));
        S(80, tryktab_overgang(A(46), A(79), A(73), A(74)));
    }

    void rogror_tryk() {
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, true, s)) {
                continue;
            }
            t_.hent_fra_sektion(75, 1, s);
            t_.hent_fra_sektion(76, 1, s);
            t_.hent_fra_sektion(57, 1, s);
            S(81, statisk_traek(A(13), tyngdeacceleration, A(41), A(75)));
            if (s == 1) {
                S(82, dynamisk_trykaendring(A(75), A(76), A(73), A(74)));
            } else {
                S(82, dynamisk_trykaendring(A(75), A(76), B(75, 1, s - 1), B(76, 1, s - 1)));
            }
            S(83, sikkerhedstal(A(82), A(46)));
            S(84, friktionstal(A(14, 6), A(76), A(57), A(19), A(75)));
            S(86, 1,
              tryktab_sektion(A(46), A(84), A(12), A(14, 6), A(85, 6), A(75), A(76), A(83), A(82)));
            S(86, 2, A(86, 1) + (s == 1 ? A(80) : 0.0));
            S(87, A(86, 2) - A(81));
            S(88, s == 1 ? A(6) + A(87) + A(9) : A(88) + A(87));
            t_.gem_raekker_i_sektion(79, 88, s);
            t_.gem_i_sektion(86, 2, s);
        }
    }

    void skorsten_tryk() {
        S(95, 0.0);
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (!laes_sektion(sag_, t_, false, s)) {
                continue;
            }
            t_.hent_fra_sektion(77, 1, s);
            t_.hent_fra_sektion(78, 1, s);
            t_.hent_fra_sektion(69, 1, s);
            S(89, statisk_traek(A(23), tyngdeacceleration, A(41), A(77)));
            if (s == 1) {
                S(90, dynamisk_trykaendring(A(77), A(78), A(75), A(76)));
            } else {
                S(90, dynamisk_trykaendring(A(77), A(78), B(77, 1, s - 1), B(78, 1, s - 1)));
            }
            S(91, sikkerhedstal(A(90), A(46)));
            S(92, friktionstal(A(24, 6), A(78), A(69), A(29), A(77)));
            S(93, 7, tal(skorsten(s).zeta));
            S(94,
              tryktab_sektion(A(46), A(92), A(22), A(24, 6), A(93, 7), A(77), A(78), A(91), A(90)));
            S(95, A(95) + A(89) - A(94));
            t_.gem_raekker_i_sektion(89, 95, s);
            t_.gem_i_sektion(93, 7, s);
        }
    }

    const Sag& sag_;
    Regnetabeller& t_;
};

} // namespace

double graensetemperatur(const Forudsat& forudsat, double tp) {
    const int pos = forudsat.placering.valgt;
    const QString tekst =
        pos >= 0 && pos < forudsat.plac_tg.size() ? forudsat.plac_tg[pos] : QString();
    if (tekst.contains(QStringLiteral("tp"))) {
        return tp;
    }
    return tal(tekst);
}

void beregn_slutvaerdier(Regnetabeller& t, const Forudsat& forudsat) {
    auto A = [&t](int r, int c = 1) { return t.arbejdstabel(r, c); };
    saet(t, 96, 1, A(23) * (A(59) - A(37)) / 175.0);
    saet(t, 97, 1, 0.5 * potens(A(24, 4) / 0.01, 0.25));
    saet(t, 98, 1, 212.5 - 12500.0 * A(29));
    saet(t, 99, 1, A(95) - A(88));
    saet(t, 100, 1, A(72) - graensetemperatur(forudsat, A(44)));
    saet(t, 101, 1, A(95) - A(96));
    saet(t, 102, 1, A(78) - A(97));
    saet(t, 103, 1, A(98) - A(23) / A(24, 6));
}

Beregningsresultat beregn(const Sag& sag) {
    const Operationsramme ramme; // each table and the text table looked at once
    Beregningsresultat r;
    try {
        r.ok = Beregner(sag, r.tabeller).koer();
    } catch (const Stop& stop) {
        r.ok = false;
        r.beskeder << stop.besked;
    }
    return r;
}

void vis_beregningsbeskeder(const QStringList& beskeder) {
    // The caller shows the busy cursor around the calculation; a message is
    // read with the normal arrow, and the busy cursor comes back after it.
    for (const QString& b : beskeder) {
        std::optional<Ventemarkoer> pil;
        if (Ventemarkoer::vises()) {
            pil.emplace(Qt::ArrowCursor);
        }
        vis_besked(b, hent_tekst(QStringLiteral("Fejl"), beregningstekst::fejl),
                   BeskedStil::OkStop);
    }
}

bool beregning(const Sag& sag, Regnetabeller& tabeller) {
    Beregningsresultat r = beregn(sag);
    tabeller = r.tabeller;
    vis_beregningsbeskeder(r.beskeder);
    if (r.ok) {
        skriv_resultatfil(tabeller);
    }
    return r.ok;
}

void overfoer_til_produktvalg(Sag& sag, const Regnetabeller& tabeller) {
    const Arbejdstabel& A = tabeller.arbejdstabel;
    Produktfelter& pv = sag.produktvalgsprogram;
    pv.temperatur = tal_til_tekst(A(celle::tob), 0);
    pv.mstrom = tal_til_tekst(
        endelig(A(celle::massestrom) / A(celle::densitet) * 3600.0, "volumenstrøm"), 0);
    const double margin = A(celle::Pz_Pze);
    pv.trykbehov = margin >= 0.0 ? QStringLiteral("0") : tal_til_tekst(-margin, 1);
}

bool beregn_kommando(Sag& sag, Regnetabeller& tabeller, Afsender afsender) {
    if (afsender == Afsender::beregnknap) {
        sag.ny_beregning = true;
    } else if (afsender == Afsender::aabendialog) {
        sag.ny_beregning = false;
    }
    // A section never stored has what its dialog shows, as at the dialog's
    // first opening; the calculation itself reads only the records.
    sag.rogror.fyld_tomme_sektioner();
    sag.skorstenen.fyld_tomme_sektioner();
    if (!beregning(sag, tabeller)) {
        return false;
    }
    sag.beregning_gyldig = true;
    sag.udskrift_mulig = true;
    overfoer_til_produktvalg(sag, tabeller);
    return true;
}

} // namespace korvadis
