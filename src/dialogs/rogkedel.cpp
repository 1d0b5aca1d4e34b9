/*
 * Derives the boiler's values from its heat output and the selected fuel, using free formula
 * functions and a dialog class that works on the texts in the shared Sag. The work meets in
 * beregn_kedeldata, which runs in a fixed order: efficiency, fired output, CO2, mass flow,
 * underpressure and provisional diameter, where later steps use earlier results. Ticking a box,
 * leaving a field and activation all lead there. The outlet shape is handled apart from this
 * chain, and OK passes the outlet dimensions on to the other dialogs.
 */
#include "dialogs/rogkedel.h"

#include "calc/formler.h"
#include "calc/tabelfiler.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/felthjaelp.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvadis {

namespace {

// What the boiler defaults need of the selected fuel's line.
struct Braendselsvaerdier {
    // Tells a missing fuel line from one whose code has no formulas. Both leave efficiency, CO2
    // and underpressure alone, but the mass flow needs only F6 and F7 and is computed for any line
    // that was found.
    bool fundet = false;
    int K = 0;
    double F6 = 0, F7 = 0, F15 = 0, F16 = 0, F17 = 0;
};

Braendselsvaerdier laes_braendsel(const QString& navn) {
    Braendselsvaerdier b;
    const std::optional<Braendselslinje> linje = find_braendsel(navn);
    if (!linje) {
        // No fuel: no code and no mass-flow coefficients, so every value the
        // fuel decides keeps its text.
        return b;
    }
    const Braendselsdata& F = linje->F;
    b.fundet = true;
    b.K = linje->K;
    b.F6 = F(6);
    b.F7 = F(7);
    b.F15 = F(15);
    b.F16 = F(16);
    b.F17 = F(17);
    return b;
}

} // namespace

// Capping Q holds the result constant above the range. For K 1 and Q = 1000 the result is 4.35 * 3
// + 68.65 = 81.7. For K 3 the logarithm gives 3 + 85 = 88 at 1000 kW, so the constant continues it
// without a step.
std::optional<double> din_virkningsgrad(int K, double Q) {
    switch (K) {
    case 1:
        return 4.35 * log10_(std::min(Q, 2000.0)) + 68.65;
    case 2:
        return 8.4 * log10_(std::min(Q, 1000.0)) + 51.6;
    case 3:
        return Q <= 1000 ? log10_(Q) + 85 : 88.0;
    default:
        return std::nullopt;
    }
}

// The branches for K 1 and K 2 meet at their limits: 2.7 * 2 + 4.1 = 9.5 at 100 kW, and 2 * 1 + 6
// = 8 at 10 kW. Keep this when changing a constant.
std::optional<double> din_co2(int K, double Q, double F15, double F16, double F17) {
    switch (K) {
    case 1:
        return Q <= 100 ? 9.5 : 2.7 * log10_(std::min(Q, 2000.0)) + 4.1;
    case 2:
        return Q <= 10 ? 8.0 : 2 * log10_(std::min(Q, 1000.0)) + 6;
    case 3:
        // The fuel's coefficients can bring the denominator to 0, so the quotient goes through
        // endelig. Above 100 kW the fuel's fixed value F17 applies instead.
        return Q <= 100 ? endelig(F15 / (1 - F16 * log10_(Q)), "din_co2") : F17;
    default:
        return std::nullopt;
    }
}

// For K 1 the pieces join at 100 kW (15 * 2 = 30 and 50 * 2 - 70 = 30) and at 1000 kW (150 - 70 =
// 80). For K 3 they join at 100 kW, where 38.5 * 2 - 47 is also 30; K 3 has no upper cap.
std::optional<double> din_undertryk(int K, double Q) {
    switch (K) {
    case 1:
        if (Q <= 100) {
            return 15 * log10_(Q);
        }
        return Q <= 1000 ? 50 * log10_(Q) - 70 : 80.0;
    case 2:
        return Q <= 50 ? 15 * log10_(Q) : 13 * log10_(std::min(Q, 350.0)) + 27;
    case 3:
        return Q <= 100 ? 15 * log10_(Q) : 38.5 * log10_(Q) - 47;
    default:
        return std::nullopt;
    }
}

double din_massestrom(double Qf, double co2, double F6, double F7) {
    // Written as a negation so that NaN is caught as well as 0 and negative values. The caller
    // takes the returned 0 as no flow and computes no diameter from it.
    if (!(co2 > 0)) {
        return 0;
    }
    // With Qf = 100, CO2 = 10, F6 = 5 and F7 = 0.5 this gives 100 * (0.5 + 0.5) / 1000 = 0.1 kg/s.
    return endelig(Qf * (F6 / co2 + F7) / 1000, "din_massestrom");
}

// The area is estimated as 0.24 * m^0.7, and 2 * sqrt(area / pi) is the diameter of a circle of
// that area. A flow of 1 kg/s gives an area of 0.24 and a diameter of about 0.553 m.
double forelobig_hydraulisk_diameter(double massestrom) {
    return endelig(2 * std::sqrt(0.24 * potens(massestrom, 0.7) / std::numbers::pi),
                   "forelobig_hydraulisk_diameter");
}

Rogkedel::Rogkedel(Sag& sag) : sag_(sag) {
    // Ticked fields are locked from the start; the derived ones always.
    const Rogvarmegiver& k = sag_.rogvarmegiver;
    felt_.vgrad.aktiv = !k.din01;
    felt_.co2_indhold.aktiv = !k.din02;
    felt_.massestrom.aktiv = !k.din03;
    felt_.undertryk.aktiv = !k.din04;
    felt_.dp_forbraendingsluft.aktiv = !k.din06;
    felt_.indfyret_effekt.aktiv = false;
    felt_.forelobig_diameter.aktiv = false;
}

// With K 1, an output of 1000 and the boxes ticked, the efficiency becomes 81.7, the fired output
// 100 * 1000 / 81.7 = 1224.0, the CO2 content 12.2 and the underpressure 80.0.
void Rogkedel::beregn_kedeldata() {
    Rogvarmegiver& k = sag_.rogvarmegiver;
    double Q = tekst_til_tal(k.varmeeffekt);
    // The field's range keeps a typed output above 0; one from a case file may
    // not be. The DIN formulas take its logarithm, so nothing is derived from
    // it, and the calculation refuses it by name.
    if (!(Q > 0.0) || !(tekst_til_tal(k.vgrad) > 0.0 || k.din01)) {
        return;
    }
    const Braendselsvaerdier b = laes_braendsel(sag_.braendsel.liste1.valgt_tekst());

    if (k.din01) {
        if (auto eta = din_virkningsgrad(b.K, Q)) {
            k.vgrad = tal_til_tekst(*eta, 1);
        }
    }

    // Reading the text back makes the fired output agree with the efficiency on display: for K 1
    // and 150 kW, 78.116 is written as 78.1, and 78.1 is the divisor. It also picks up a typed
    // efficiency when din01 is not ticked.
    const double eta = tekst_til_tal(k.vgrad);
    Q = tekst_til_tal(k.varmeeffekt);
    const double Qf = endelig(100 * Q / eta, "indfyret effekt");
    k.indfyret_effekt = tal_til_tekst(Qf, 1);

    if (k.din02) {
        if (auto co2 = din_co2(b.K, Q, b.F15, b.F16, b.F17)) {
            k.co2_indhold = tal_til_tekst(*co2, 1);
        }
    }

    double m = 0;
    // Without a fuel line F6 and F7 are 0 and the formula would overwrite the text with a flow of
    // 0. The existing text is used instead, so the diameter can still follow from it.
    if (k.din03 && b.fundet) {
        m = din_massestrom(Qf, tekst_til_tal(k.co2_indhold), b.F6, b.F7);
        k.massestrom = tal_til_tekst(m, 5);
    } else {
        m = tekst_til_tal(k.massestrom);
    }

    if (k.din04) {
        if (auto p = din_undertryk(b.K, Q)) {
            k.undertryk = tal_til_tekst(*p, 1);
        }
    }

    if (k.din06) {
        k.dp_forbraendingsluft = QStringLiteral("4.0");
    }

    // The diameter formula expects a flow above 0; otherwise the diameter's text is left as it
    // was.
    if (m > 0) {
        k.forelobig_diameter = tal_til_tekst(forelobig_hydraulisk_diameter(m), 3);
    }
}

// Does not recompute the boiler data, since beregn_kedeldata reads neither the shape nor the
// outlet dimensions.
void Rogkedel::anvend_kedelform() {
    Rogvarmegiver& k = sag_.rogvarmegiver;
    anvend_afgangsform(formkode(k.formen.valgt_tekst()), k.a_maal, k.b_maal, felt_.a_maal,
                       felt_.b_maal);
}

// Ticking reruns the whole chain, not just the one value, because a new efficiency also changes
// the fired output and the mass flow. Unticking changes no text, so there is nothing to recompute.
void Rogkedel::anvend_kryds(bool kryds, Feltstatus& felt) {
    felt.aktiv = !kryds;
    if (kryds) {
        beregn_kedeldata();
    }
}

void Rogkedel::din01Click() {
    anvend_kryds(sag_.rogvarmegiver.din01, felt_.vgrad);
}
void Rogkedel::din02Click() {
    anvend_kryds(sag_.rogvarmegiver.din02, felt_.co2_indhold);
}
void Rogkedel::din03Click() {
    anvend_kryds(sag_.rogvarmegiver.din03, felt_.massestrom);
}
void Rogkedel::din04Click() {
    anvend_kryds(sag_.rogvarmegiver.din04, felt_.undertryk);
}
void Rogkedel::din06Click() {
    anvend_kryds(sag_.rogvarmegiver.din06, felt_.dp_forbraendingsluft);
}

// The range check comes first so that the calculation sees the corrected text. It runs even when
// the message was shown, as the correction itself may change the derived values.
bool Rogkedel::udgang(QString& tekst, const Feltstatus& felt, Feltgraense g) {
    const bool besked = tjek_interval(tekst, g.lav, g.hoej, felt.etiket);
    beregn_kedeldata();
    return besked;
}

bool Rogkedel::varmeeffektExit() {
    return udgang(sag_.rogvarmegiver.varmeeffekt, felt_.varmeeffekt, graense::varmeeffekt);
}
bool Rogkedel::vgradExit() {
    // An efficiency of 0 cannot fire anything (the fired output divides by it).
    return udgang(sag_.rogvarmegiver.vgrad, felt_.vgrad, graense::vgrad);
}
bool Rogkedel::co2_indholdExit() {
    return udgang(sag_.rogvarmegiver.co2_indhold, felt_.co2_indhold, graense::kedel_co2);
}
bool Rogkedel::massestromExit() {
    return udgang(sag_.rogvarmegiver.massestrom, felt_.massestrom, graense::kedel_massestrom);
}
bool Rogkedel::roggastempExit() {
    return udgang(sag_.rogvarmegiver.roggastemp, felt_.roggastemp, graense::kedel_roggastemp);
}
bool Rogkedel::undertrykExit() {
    return udgang(sag_.rogvarmegiver.undertryk, felt_.undertryk, graense::kedel_undertryk);
}
// Does not go through udgang because the copy into b_maal has to come after the range check; B
// then gets the corrected A and not the text as typed.
bool Rogkedel::a_maalExit() {
    Rogvarmegiver& k = sag_.rogvarmegiver;
    const bool besked = tjek_interval(k.a_maal, graense::kedel_afgang.lav,
                                      graense::kedel_afgang.hoej, felt_.a_maal.etiket);
    // A locked B-dimension (round or square outlet) shows the value the
    // calculation uses: the A-dimension.
    if (!felt_.b_maal.aktiv) {
        k.b_maal = k.a_maal;
    }
    beregn_kedeldata();
    return besked;
}
bool Rogkedel::b_maalExit() {
    return udgang(sag_.rogvarmegiver.b_maal, felt_.b_maal, graense::kedel_afgang);
}
bool Rogkedel::dp_forbraendingsluftExit() {
    return udgang(sag_.rogvarmegiver.dp_forbraendingsluft, felt_.dp_forbraendingsluft,
                  graense::kedel_dp_luft);
}

void Rogkedel::aktiver() {
    const QString kw = hent_tekst(QStringLiteral("[kW]"), 89050);
    const QString procent = hent_tekst(QStringLiteral("[%]"), 89060);
    const QString meter = hent_tekst(QStringLiteral("[m]"), 89000);
    const QString pascal = hent_tekst(QStringLiteral("[Pa]"), 89080);
    felt_.varmeeffekt.etiket = hent_tekst(QStringLiteral("Varmeeffekt"), 530);
    felt_.varmeeffekt.enhed = kw;
    felt_.vgrad.etiket = hent_tekst(QStringLiteral("Virkningsgrad"), 540);
    felt_.vgrad.enhed = procent;
    felt_.indfyret_effekt.etiket = hent_tekst(QStringLiteral("Indfyret effekt"), 550);
    felt_.indfyret_effekt.enhed = kw;
    felt_.co2_indhold.etiket = hent_tekst(QStringLiteral("CO2-indhold i røggas"), 560);
    felt_.co2_indhold.enhed = procent;
    felt_.massestrom.etiket = hent_tekst(QStringLiteral("Massestrøm røggas"), 570);
    felt_.massestrom.enhed = hent_tekst(QStringLiteral("[kg/s]"), 89070);
    felt_.undertryk.etiket = hent_tekst(QStringLiteral("Undertryk bag varmegiver"), 580);
    felt_.undertryk.enhed = pascal;
    felt_.roggastemp.etiket = hent_tekst(QStringLiteral("Røggastemperatur"), 590);
    felt_.roggastemp.enhed = hent_tekst(QStringLiteral("[°C]"), 89030);
    felt_.formen.etiket = hent_tekst(QStringLiteral("Tværsnitsform røggafgang"), 593);
    felt_.formen.enhed.clear();
    felt_.a_maal.etiket = hent_tekst(QStringLiteral("Diameter af røggafgang"), 600);
    felt_.a_maal.enhed = meter;
    felt_.b_maal.etiket = hent_tekst(QStringLiteral("B-mål"), 605);
    felt_.b_maal.enhed = meter;
    felt_.dp_forbraendingsluft.etiket =
        hent_tekst(QStringLiteral("Tryktab forbrændingslufttilførsel"), 650);
    felt_.dp_forbraendingsluft.enhed = pascal;
    felt_.forelobig_diameter.etiket =
        hent_tekst(QStringLiteral("Foreløbig hydraulisk diameter"), 670);
    felt_.forelobig_diameter.enhed = meter;
    tekster_.titel = hent_tekst(QStringLiteral("Varmegiverbeskrivelse"), 520);
    tekster_.din = hent_tekst(QStringLiteral("DIN 4705"), 675);
    tekster_.afslut = hent_tekst(QStringLiteral("O&K"), 99020);
    tekster_.afbryd = hent_tekst(QStringLiteral("Afbryd"), 99030);
    tekster_.hjaelp = hent_tekst(QStringLiteral("Hjælp"), 99060);

    din01Click();
    din02Click();
    din03Click();
    din04Click();
    din06Click();
    // Unticked boxes only open their fields, so this call brings the derived values up to date
    // even when no box is ticked.
    beregn_kedeldata();
    anvend_kedelform();
}

// The handlers have already put their changes in the case; what OK adds is this handover, which
// AfbrydClick leaves out.
void Rogkedel::AfslutClick() {
    giv_afgangsmaal_videre(sag_, sag_.rogvarmegiver.a_maal, sag_.rogvarmegiver.b_maal);
}

} // namespace korvadis
