#include "calc/beregning.h"

#include "calc/en13384_sag.h"
#include "calc/formler.h"
#include "calc/raekker.h"
#include "calc/tabelfiler.h"
#include "calc/varme.h"
#include "case/feltgraenser.h"
#include "case/sagsfil.h"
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

// A value that is not finite never reaches a result; the message names the
// value's cell of the sheet.
[[noreturn]] void ikke_endelig(const Regneresultat& r, const double& felt) {
    const Regnecelle c = celle_for(r, &felt);
    throw RegneFejl(fejltekst(QStringLiteral("Ugyldig flydende-komma-værdi i række %1,%2"), 46061)
                        .arg(c.raekke)
                        .arg(c.kolonne));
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
// fill the result) leave the roughness at 0 and say nothing.
enum class Ukendt { stop, stille };

class Beregner {
public:
    Beregner(const Sag& sag, Regnetabeller& tabeller)
        : sag_(sag), t_(tabeller), r_(tabeller.resultat) {}

    bool koer() {
        // The sheet itself is not cleared here: beregn writes it whole from
        // the values after every calculation, run through or refused.
        t_.resultat = {};
        t_.grundlag.clear();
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
        beregn_slutvaerdier(r_, sag_.forudsat);
        return true;
    }

private:
    // Every value goes into the result through here.
    void S(double& felt, double v) {
        if (!std::isfinite(v)) {
            ikke_endelig(r_, felt);
        }
        felt = v;
    }

    bool kedel() const { return sag_.varmegiverart == Varmegiverart::kedel; }
    const Sektion& rogror(int s) const { return sag_.rogror.sektion[std::size_t(s - 1)]; }
    const Sektion& skorsten(int s) const { return sag_.skorstenen.sektion[std::size_t(s - 1)]; }
    Rorsektion& rogrorsektion(int s) { return r_.rogror[std::size_t(s - 1)]; }
    Rorsektion& skorstenssektion(int s) { return r_.skorsten[std::size_t(s - 1)]; }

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

    // Reads section s (1..4) of a pipe from its record (the pipe's dialog gives
    // only the lists the record's positions select in); no control is moved.
    // A section is present when its A-dimension and length both read other
    // than 0; one that is not present is left as it is.
    bool laes_sektion(bool er_rogror, int s, Ukendt ukendt = Ukendt::stop) {
        const Sektionsdialog& d = er_rogror ? sag_.rogror : sag_.skorstenen;
        const Sektion& sek = d.sektion[std::size_t(s - 1)];
        const double a = tal(sek.a_maal);
        const double L = tal(sek.laengde);
        if (a == 0.0 || L == 0.0) {
            return false;
        }
        const Tvaersnit tv =
            position(d.formen, sek.formen) > 0 ? rektangel(a, tal(sek.b_maal)) : cirkel(a);

        // Roughness first: a material the table lacks stops the calculation
        // before anything is written.
        const QString materiale = listetekst(d.ruhed, sek.ruhed);
        const std::optional<Materialelinje> linje = find_materiale(materiale);
        if (!linje && ukendt == Ukendt::stop) {
            navn_mangler(materiale, materialefil);
        }
        const double r = linje ? tal(linje->ruhed) : 0.0;

        Rorsektion& k = er_rogror ? rogrorsektion(s) : skorstenssektion(s);
        Sektionsgeometri& g = k.geometri;
        S(g.L, L);
        S(g.H, tal(sek.hojde));
        S(g.A, tv.A);
        S(g.U, tv.U);
        S(g.Dh, tv.Dh);
        const double vaeg = tal(listetekst(d.tykkelse, sek.tykkelse));
        S(g.s, vaeg);
        S(g.Da, 2.0 * vaeg + tv.Dh);
        S(g.isolans, tal(listetekst(d.isolans, sek.isolans)));
        const double ude = position(d.andel_i_fri, sek.andel_i_fri);
        S(g.ude, ude);
        S(g.alfa_a, 15.0 * ude + 8.0);
        S(g.r, r);
        S(g.tu, tal(sek.omg_temp));
        // The chimney's single resistances are read in its pressure pass.
        if (er_rogror) {
            S(g.sum_zeta, tal(sek.zeta));
        }
        k.til_stede = true;
        return true;
    }

    // Section 1 of both pipes into the result before the checks. Nothing here
    // is looked at yet, so nothing here may keep the checks from running: an
    // unknown material is reported by the passes, and a cross-section with no
    // perimeter (negative dimensions) by the refusals, before any value of it
    // is used.
    void laes_foerste_sektioner() {
        for (const bool er_rogror : {true, false}) {
            try {
                laes_sektion(er_rogror, 1, Ukendt::stille);
            } catch (const RegneFejl&) {
                // Left unread; the section is read again after the checks.
                (er_rogror ? rogrorsektion(1) : skorstenssektion(1)) = {};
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
    // shows it; the label is looked up only for a message (a sizing grid
    // checks hundreds of sections).
    struct SektionsListe {
        int valgt;
        const Valgliste* liste;
        const char* dansk;
        int tekstnummer;
        bool trim = false;
        QString etiket() const {
            const QString t = hent_tekst(dansk, tekstnummer);
            return trim ? t.trimmed() : t;
        }
    };
    std::array<SektionsListe, 6> lister_i_sektion(const Sektionsdialog& d,
                                                  const Sektion& sek) const {
        const bool ror = &d == &sag_.rogror;
        return {{
            ror ? SektionsListe{sek.andel_i_fri, &d.andel_i_fri, "Andel af røgrør i det fri", 900}
                : SektionsListe{sek.andel_i_fri, &d.andel_i_fri, "Andel af skorsten i det fri",
                                1120},
            ror ? SektionsListe{sek.formen, &d.formen, "Tværsnitsform røgrør", 897}
                : SektionsListe{sek.formen, &d.formen, "Tværsnitsform ", 1130, true},
            ror ? SektionsListe{sek.klasse, &d.klasse, "Røgrørsklasse", 890}
                : SektionsListe{sek.klasse, &d.klasse, "Skorstensklasse", 1140},
            {sek.ruhed, &d.ruhed, "Overfladeruhed", 840},
            {sek.tykkelse, &d.tykkelse, "Vangetykkelse", 820},
            {sek.isolans, &d.isolans, "Isolans", 830},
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
        // The dialogs compute the mass flow and the underpressure from the
        // fields beside them, and from absurd ones (a CO2 content near 0, a
        // collar of a millimetre) beyond any use: held to the same bound as a
        // case file, which a ticked formula recomputes after loading.
        const Feltgraense gm = kedel() ? graense::kedel_massestrom : graense::pejs_massestrom;
        tjek(tal(massestrom_tekst()) > tal(QString::fromLatin1(gm.hoej_beregnet)), [&] {
            return hent_tekst(QStringLiteral("Massestrøm røggas %1 kg/s er større end %2 kg/s."),
                              48014)
                .arg(massestrom_tekst(), QString::fromLatin1(gm.hoej_beregnet));
        });
        const Feltgraense gp = kedel() ? graense::kedel_undertryk : graense::pejs_undertryk;
        const QString& undertryk = kedel() ? sag_.rogvarmegiver.undertryk : sag_.pejsen.pw;
        tjek(tal(undertryk) > tal(QString::fromLatin1(gp.hoej_beregnet)), [&] {
            return hent_tekst(QStringLiteral("Undertryk bag varmegiver %1 Pa er større end %2 Pa."),
                              48015)
                .arg(undertryk, QString::fromLatin1(gp.hoej_beregnet));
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
                for (const SektionsListe& l : lister_i_sektion(*d, sek)) {
                    tjek(!(l.valgt >= 0 && l.valgt < l.liste->antal()),
                         [&] { return intet_valgt().arg(s).arg(l.etiket()); });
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
        Varmegiverdata& v = r_.varmegiver;
        S(v.QN, kedel() ? tal(k.varmeeffekt) : 0.0);
        S(v.vgrad, kedel() ? tal(k.vgrad) : 0.0);
        S(v.indfyret, kedel() ? tal(k.indfyret_effekt) : 0.0);
        S(v.sigma_CO2, tal(co2_tekst()));
        S(v.m, tal(massestrom_tekst()));
        S(v.tW, afgangstemperatur());
        S(v.PW, tal(kedel() ? k.undertryk : pj.pw));
        S(v.PL, tal(kedel() ? k.dp_forbraendingsluft : pj.dp_forbraendingsluft));
    }

    // The outlet is a rectangle only for the shape with a B-dimension of its
    // own; every other shape, the square included, is taken as round.
    void afgangsgeometri() {
        const Valgliste& formen = kedel() ? sag_.rogvarmegiver.formen : sag_.pejsen.formen;
        const double a = tal(kedel() ? sag_.rogvarmegiver.a_maal : sag_.pejsen.a_maal_stuts);
        const double b = tal(kedel() ? sag_.rogvarmegiver.b_maal : sag_.pejsen.b_maal_stuts);
        const bool rektangulaer = formkode(formen.valgt_tekst()) == formkode_rektangel;
        const Tvaersnit tv = rektangulaer ? rektangel(a, b) : cirkel(a);
        Varmegiverdata& v = r_.varmegiver;
        S(v.A0, tv.A);
        S(v.U0, tv.U);
        S(v.Dh0, tv.Dh);
    }

    void forudsaetninger() {
        const Forudsat& f = sag_.forudsat;
        const Braendselsdata& F = t_.braendselsdata;
        Forudsaetningsdata& d = r_.forudsat;
        S(d.z, tal(f.geohojde));
        S(d.tL, tal(f.udetemp));
        S(d.RL, tal(f.gaskonst));
        S(d.pL, lufttryk(d.z, d.RL, d.tL));
        S(d.tuo, tal(f.omgtemp_munding));
        S(d.R, gaskonstant_roggas(d.RL, F.fR(), r_.varmegiver.sigma_CO2));
        S(d.rhoL, densitet(d.pL, d.RL, d.tL));
        S(d.sigma_H2O, vanddampindhold(F.fw(), r_.varmegiver.sigma_CO2));
        const double pD = vanddamp_partialtryk(d.sigma_H2O, d.pL);
        S(d.tp, dugpunkt(pD));
        S(d.SH, tal(f.sh));
        S(d.SE, tal(f.se));
    }

    double cp(double t) const {
        const Braendselsdata& F = t_.braendselsdata;
        return varmekapacitet(t, F.fc1(), F.fc2(), F.fc3(), F.fc0(), r_.varmegiver.sigma_CO2);
    }

    [[noreturn]] void konvergerer_ikke() const {
        throw Stop{hent_tekst(QStringLiteral("Temperaturberegningen konvergerer ikke."),
                              beregningstekst::konvergerer_ikke)};
    }

    // The first pass of one section: from the estimate tm* of the mean
    // temperature, cp, alfa_i, k, K and tm, until tm lies within the tolerance
    // of its estimate. Returns the last estimate.
    double pass1(Rorsektion& k, double te, double tm_skoen) {
        const Sektionsgeometri& g = k.geometri;
        const Forudsaetningsdata& f = r_.forudsat;
        const double m = r_.varmegiver.m;
        Temperaturpass1& p = k.pass1;
        S(p.te, te);
        bool konvergeret = false;
        for (int trin = 0; trin < maks_temperaturtrin && !konvergeret; ++trin) {
            S(p.tm_skoen, tm_skoen);
            S(p.cp, cp(tm_skoen));
            S(p.alfa_i, alfa_inde(g.r, tm_skoen, m, g.Dh, p.cp, f.pL, f.R, g.A, g.L));
            S(p.k, k_vaerdi(p.alfa_i, f.SH, g.isolans, g.Dh, g.Da, g.alfa_a));
            S(p.K, afkoelingstal(g.U, p.k, g.L, m, p.cp));
            S(p.tm, middeltemperatur(g.tu, te, p.K));
            S(p.forskel, tm_skoen - p.tm);
            konvergeret = std::fabs(p.forskel) < temperaturtolerance;
            if (!konvergeret) {
                tm_skoen = p.tm;
            }
        }
        if (!konvergeret) {
            konvergerer_ikke();
        }
        S(p.to, udgangstemperatur(g.tu, te, p.K));
        return tm_skoen;
    }

    // The second pass of one section (SH = 1, the first pass's cp and alfa_i,
    // no iteration); returns the exit temperature.
    double pass2(Rorsektion& k, double te) {
        const Sektionsgeometri& g = k.geometri;
        Temperaturpass2& p = k.pass2;
        S(p.k1, k_vaerdi(k.pass1.alfa_i, 1.0, g.isolans, g.Dh, g.Da, g.alfa_a));
        S(p.K1, afkoelingstal(g.U, p.k1, g.L, r_.varmegiver.m, k.pass1.cp));
        S(p.tm1, middeltemperatur(g.tu, te, p.K1));
        S(p.to1, udgangstemperatur(g.tu, te, p.K1));
        return p.to1;
    }

    // The estimate tm* carries over from section to section.
    void rogror_pass1() {
        double te = afgangstemperatur();
        double tm_skoen = te;
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (laes_sektion(true, s)) {
                tm_skoen = pass1(rogrorsektion(s), te, tm_skoen);
                te = rogrorsektion(s).pass1.to;
            }
        }
    }

    void rogror_pass2() {
        double te = afgangstemperatur();
        for (Rorsektion& k : r_.rogror) {
            if (k.til_stede) {
                te = pass2(k, te);
            }
        }
    }

    // The flue gas enters the chimney as the flue pipe's last section leaves
    // it; here tm* starts afresh at each section's entry temperature.
    void skorsten_pass1() {
        double te = Regneresultat::sidste(r_.rogror)->pass1.to;
        for (int s = 1; s <= antal_sektioner; ++s) {
            if (laes_sektion(false, s)) {
                pass1(skorstenssektion(s), te, te);
                te = skorstenssektion(s).pass1.to;
            }
        }
    }

    void skorsten_pass2() {
        double te = Regneresultat::sidste(r_.rogror)->pass2.to1;
        for (Rorsektion& k : r_.skorsten) {
            if (k.til_stede) {
                te = pass2(k, te);
                S(k.pass2.Tiob,
                  indervaegtemperatur(k.pass2.to1, k.pass2.k1, k.pass1.alfa_i, r_.forudsat.tuo));
            }
        }
    }

    // Densities and velocities at each section's first-pass mean temperature.
    void stroemning() {
        const Forudsaetningsdata& f = r_.forudsat;
        const Varmegiverdata& v = r_.varmegiver;
        Afgangsstroemning& a = r_.afgang;
        S(a.rho0, densitet(f.pL, f.R, v.tW));
        S(a.w0, middelhastighed(v.m, v.A0, a.rho0));
        for (auto* ror : {&r_.rogror, &r_.skorsten}) {
            for (Rorsektion& k : *ror) {
                if (k.til_stede) {
                    S(k.stroemning.rho, densitet(f.pL, f.R, k.pass1.tm));
                    S(k.stroemning.w, middelhastighed(v.m, k.geometri.A, k.stroemning.rho));
                }
            }
        }
    }

    // The change of cross-section from the outlet into the flue pipe's first
    // section; its loss counts once, with that section.
    void overgang() {
        Afgangsstroemning& a = r_.afgang;
        S(a.zeta_o, zeta_overgang(r_.varmegiver.A0, rogrorsektion(1).geometri.A));
        S(a.Po, tryktab_overgang(r_.forudsat.SE, a.zeta_o, a.rho0, a.w0));
    }

    // The pressure pass of one section, entered from below with density and
    // velocity rho_f, w_f (an empty section below gives 0 for both); returns
    // its pressure loss PR.
    double tryk(Rorsektion& k, double rho_f, double w_f) {
        const Sektionsgeometri& g = k.geometri;
        const Stroemning& st = k.stroemning;
        const double SE = r_.forudsat.SE;
        Trykpass& p = k.tryk;
        S(p.PH, statisk_traek(g.H, tyngdeacceleration, r_.forudsat.rhoL, st.rho));
        S(p.dPdyn, dynamisk_trykaendring(st.rho, st.w, rho_f, w_f));
        S(p.S, sikkerhedstal(p.dPdyn, SE));
        S(p.psi, friktionstal(g.Dh, st.w, k.pass2.tm1, g.r, st.rho));
        S(p.PR, tryktab_sektion(SE, p.psi, g.L, g.Dh, g.sum_zeta, st.rho, st.w, p.S, p.dPdyn));
        return p.PR;
    }

    void rogror_tryk() {
        const Varmegiverdata& v = r_.varmegiver;
        double Pze = 0.0;
        for (int s = 1; s <= antal_sektioner; ++s) {
            Rorsektion& k = rogrorsektion(s);
            if (!k.til_stede) {
                continue;
            }
            const Stroemning forrige =
                s == 1 ? Stroemning{r_.afgang.rho0, r_.afgang.w0} : rogrorsektion(s - 1).stroemning;
            Trykpass& p = k.tryk;
            S(p.PR_Po, tryk(k, forrige.rho, forrige.w) + (s == 1 ? r_.afgang.Po : 0.0));
            S(p.netto, p.PR_Po - p.PH);
            S(p.P, s == 1 ? v.PW + p.netto + v.PL : Pze + p.netto);
            Pze = p.P;
        }
    }

    // The chimney's first section is entered from the flue pipe's last.
    void skorsten_tryk() {
        double Pz = 0.0;
        for (int s = 1; s <= antal_sektioner; ++s) {
            Rorsektion& k = skorstenssektion(s);
            if (!k.til_stede) {
                continue;
            }
            const Stroemning forrige = s == 1 ? Regneresultat::sidste(r_.rogror)->stroemning
                                              : skorstenssektion(s - 1).stroemning;
            S(k.geometri.sum_zeta, tal(skorsten(s).zeta));
            const double PR = tryk(k, forrige.rho, forrige.w);
            S(k.tryk.P, Pz + k.tryk.PH - PR);
            Pz = k.tryk.P;
        }
    }

    const Sag& sag_;
    Regnetabeller& t_;
    Regneresultat& r_;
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

void beregn_slutvaerdier(Regneresultat& r, const Forudsat& forudsat) {
    const Rorsektion* rogror = Regneresultat::sidste(r.rogror);
    const Rorsektion* top = Regneresultat::sidste(r.skorsten);
    if (rogror == nullptr || top == nullptr) {
        return;
    }
    // The minimum draught and the slenderness belong to the whole chimney, so
    // that how a chimney is cut into sections does not decide its verdict:
    // the effective heights and the slenderness of the present sections add
    // up, and the flue gas enters the chimney at its first present section.
    const Rorsektion* foerste = nullptr;
    double sum_H = 0.0;
    double sum_H_Dh = 0.0;
    for (const Rorsektion& k : r.skorsten) {
        if (k.til_stede) {
            foerste = foerste != nullptr ? foerste : &k;
            sum_H += k.geometri.H;
            sum_H_Dh += k.geometri.H / k.geometri.Dh;
        }
    }
    const Sektionsgeometri& g = top->geometri;
    const double Pz = top->tryk.P;
    const double Pze = rogror->tryk.P;
    Slutvaerdier& e = r.slut;
    auto S = [&r](double& felt, double v) {
        if (!std::isfinite(v)) {
            ikke_endelig(r, felt);
        }
        felt = v;
    };
    S(e.Pzmin, sum_H * (foerste->pass1.te - r.forudsat.tL) / 175.0);
    // Velocity and the greatest slenderness: the top section's area and wall.
    S(e.wmin, 0.5 * potens(g.A / 0.01, 0.25));
    S(e.slankhed_max, 212.5 - 12500.0 * g.r);
    S(e.Pz_Pze, Pz - Pze);
    S(e.Tiob_Tg, top->pass2.Tiob - graensetemperatur(forudsat, r.forudsat.tp));
    S(e.Pz_Pzmin, Pz - e.Pzmin);
    S(e.wm_wmin, top->stroemning.w - e.wmin);
    S(e.slankhed, e.slankhed_max - sum_H_Dh);
}

bool beregn_vaerdier(const Sag& sag, Regnetabeller& tabeller, QStringList& beskeder) {
    const Operationsramme ramme; // each table and the text table looked at once
    try {
        return Beregner(sag, tabeller).koer();
    } catch (const Stop& stop) {
        beskeder << stop.besked;
        return false;
    }
}

Beregningsresultat beregn(const Sag& sag, Grundlag grundlag) {
    const Operationsramme ramme;
    Beregningsresultat r;
    r.ok = beregn_vaerdier(sag, r.tabeller, r.beskeder);
    if (r.ok && grundlag == Grundlag::med) {
        r.tabeller.grundlag = beregningsgrundlag(sag);
    }
    // The calculation writes no cell: the tables are still as made.
    skriv_ark(r.tabeller, Arkstart::tomt);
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

QStringList beregningsgrundlag(const Sag& sag) {
    QStringList l = sagsfil_linjer(sag);
    l.removeAt(sagsfil_grundlagslinje - 1);
    l.remove(sagsfil_produktlinjer_fra - 1,
             sagsfil_produktlinjer_til - sagsfil_produktlinjer_fra + 1);
    // The values the case's positions select; the names beside them (fuels,
    // shapes, classes, materials, placements) are the same entries in every
    // language, so a change of language leaves a result valid.
    const auto liste = [&l](const QStringList& poster) { l << poster.join(u'\t'); };
    const Forudsat& f = sag.forudsat;
    for (const QStringList* p : {&f.plac_udetemp, &f.plac_omgtemp, &f.plac_munding, &f.plac_omg_min,
                                 &f.plac_omg_max, &f.plac_tg}) {
        liste(*p);
    }
    for (const Sektionsdialog* d : {&sag.rogror, &sag.skorstenen}) {
        for (const Valgliste* v : {&d->tykkelse, &d->isolans, &d->ks}) {
            liste(v->poster);
        }
    }
    return l;
}

bool beregning_gyldig(const Sag& sag, const Regnetabeller& tabeller) {
    return !tabeller.grundlag.isEmpty() && tabeller.grundlag == beregningsgrundlag(sag);
}

bool sikr_beregning(Sag& sag, Regnetabeller& tabeller) {
    if (tabeller.grundlag.isEmpty()) {
        return false;
    }
    // As the calculate button: the fan selection starts its choice again
    // from the new operating point.
    return beregning_gyldig(sag, tabeller) || beregn_kommando(sag, tabeller, Afsender::beregnknap);
}

void overfoer_til_produktvalg(Sag& sag, const Regnetabeller& tabeller) {
    const Arbejdstabel& A = tabeller.arbejdstabel;
    Produktfelter& pv = sag.produktvalgsprogram;
    pv.temperatur = tal_til_tekst(A(celle::tob), 0);
    pv.mstrom = tal_til_tekst(
        endelig(A(celle::massestrom) / A(celle::densitet) * 3600.0, "volumenstrøm"), 0);
    const double margin = A(celle::Pz_Pze);
    pv.trykbehov = margin >= 0.0 ? QStringLiteral("0") : tal_til_tekst(-margin, 1);
    pv.en_kilde.clear();
    // On the EN basis the worst requirement's point replaces them.
    if (pv.grundlag == 1) {
        overfoer_en13384(sag, tabeller);
    }
}

bool beregn_kommando(Sag& sag, Regnetabeller& tabeller, Afsender afsender) {
    if (afsender == Afsender::beregnknap) {
        sag.ny_beregning = true;
    } else if (afsender == Afsender::aabendialog) {
        sag.ny_beregning = false;
    }
    // A section never stored is a new case's section, as its dialog shows it
    // at the first opening; the calculation itself reads only the records.
    sag.rogror.fyld_tomme_sektioner();
    sag.skorstenen.fyld_tomme_sektioner();
    if (!beregning(sag, tabeller)) {
        return false;
    }
    sag.udskrift_mulig = true;
    overfoer_til_produktvalg(sag, tabeller);
    return true;
}

} // namespace korvadis
