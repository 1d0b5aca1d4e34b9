/*
 * Turns field texts for a fireplace or stove into mass flow, velocity, volume flow and collar
 * underpressure, and keeps those texts consistent with each other. The texts in sag.pejsen are the
 * shared state: a handler cleans or range-checks one, and the formulas parse the texts again and
 * write results back as rounded text. The order therefore matters: area comes first, then mass
 * flow, then velocity and volume flow, and last the underpressure. Mass flow is the hub, so a
 * typed velocity or volume flow is first converted to it. Tick boxes decide whether a text is
 * computed or the user's own, and activation sets labels, locks and pictures before use.
 */
#include "dialogs/rogpejs.h"

#include "calc/formler.h"
#include "calc/tabelfiler.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/felthjaelp.h"
#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QFile>

#include <numbers>

namespace korvadis {

namespace {

// Both the picture shown by the conditions dialog and the source of the print copy. These are bare
// file names, so they resolve against the current working directory.
const QString forudsaetningsbillede = QStringLiteral("pejs5.bmp");
const QString udskriftsbillede = QStringLiteral("test5.bmp");

} // namespace

// Holds a reference to the case, not a copy, so the case must outlive this object. Each lock is
// the inverse of its tick; labels and tick box states wait for aktiver().
Rogpejs::Rogpejs(Sag& sag) : sag_(sag) {
    // Ticked fields are locked from the start, before any activation.
    const Pejsen& p = sag_.pejsen;
    felt_.massestrom.aktiv = felt_.hastighed.aktiv = felt_.volumenstrom.aktiv = !p.din01;
    felt_.pw.aktiv = !p.din02;
    felt_.trog.aktiv = !p.din03;
    felt_.dp_forbraendingsluft.aktiv = !p.din04;
    felt_.areal.aktiv = false;
}

// The selector is passed on without a range check; a value outside 1 to 4 ends in the default
// branch of aabningsareal() and gives area 0.
int Rogpejs::aabningstype() const {
    return er_braendeovn() ? 1 : sag_.pejsen.billedvaelger;
}

// The pressure is taken at the outdoor temperature and shared by both densities, which differ only
// in the temperature they then apply: ambient for air, trog for flue gas.
double Rogpejs::lufttryk_() const {
    const Forudsat& f = sag_.forudsat;
    return lufttryk(tekst_til_tal(f.geohojde), tekst_til_tal(f.gaskonst), tekst_til_tal(f.udetemp));
}

double Rogpejs::luftdensitet() const {
    const double RL = tekst_til_tal(sag_.forudsat.gaskonst);
    // Written as a negation so that NaN is caught as well as zero and negative values. The 0
    // returned means "no density", and the formulas that divide by it test for that first.
    if (!(RL > 0)) {
        return 0;
    }
    return densitet(lufttryk_(), RL, tekst_til_tal(sag_.forudsat.omgtemp));
}

double Rogpejs::roggasdensitet() const {
    const double RL = tekst_til_tal(sag_.forudsat.gaskonst);
    if (!(RL > 0)) {
        return 0;
    }
    return densitet(lufttryk_(), RL, tekst_til_tal(sag_.pejsen.trog));
}

double Rogpejs::aabningsareal() const {
    const Pejsen& p = sag_.pejsen;
    const double h = tekst_til_tal(p.h_maal);
    const double a = tekst_til_tal(p.a_maal);
    const double b = tekst_til_tal(p.b_maal);
    const double c = tekst_til_tal(p.c_maal);
    switch (aabningstype()) {
    case 1:
        return a * h != 0 ? a * h : 0;
    case 2:
        // The product test makes one missing side void the whole area; the sum alone would not,
        // since a = 1, b = 0, h = 0.8 would still give 0.64. With b = 0.5 the result is 0.8 * 1.5
        // * 0.8 = 0.96 m2.
        return a * b * h != 0 ? 0.8 * (a + b) * h : 0;
    case 3:
        return a * b * c * h != 0 ? 0.8 * (a + b + c) * h : 0;
    case 4:
        return a * b * h != 0 ? 1.6 * (a + b) * h : 0;
    default:
        return 0;
    }
}

// Works from the two-decimal area text, so that text must be refreshed before this is called.
double Rogpejs::din18895_massestrom() const {
    const Pejsen& p = sag_.pejsen;
    const double A = tekst_til_tal(p.areal);
    // A low, wide opening draws more air per area than a tall one.
    const double pr_time = tekst_til_tal(p.h_maal) >= tekst_til_tal(p.a_maal) ? 500 : 600;
    // The rate is per hour and the result per second: an area of 0.96 with h = 0.8 and a = 1 takes
    // 600 and gives 0.96 * 600 / 3600 = 0.16 kg/s. Equal h and a take 500.
    return A * pr_time / 3600;
}

double Rogpejs::pejs_hastighed() const {
    const double A = tekst_til_tal(sag_.pejsen.areal);
    const double m = tekst_til_tal(sag_.pejsen.massestrom);
    const double rho = luftdensitet();
    return A > 0 && rho > 0 ? m / (rho * A) : 0;
}

double Rogpejs::pejs_volumenstrom() const {
    const double rho = luftdensitet();
    // The factor 3600 turns m3/s into m3/h: 0.16 / 1.2 * 3600 = 480.
    return rho > 0 ? tekst_til_tal(sag_.pejsen.massestrom) / rho * 3600 : 0;
}

// The dynamic pressure of the flue gas in the collar times the factor se. The velocity is m / (rho
// * Ak), which turns rho / 2 * w * w into m * m / (2 * rho * Ak * Ak). With m = 0.16, rho = 1, a
// square collar of 0.4 and se = 1.5, Ak is 0.16, the velocity 1 m/s and the result 0.75 Pa.
double Rogpejs::pejs_undertryk() const {
    if (er_braendeovn()) {
        return 10.0;
    }
    const Pejsen& p = sag_.pejsen;
    const double ak = tekst_til_tal(p.a_maal_stuts);
    const double bk = tekst_til_tal(p.b_maal_stuts);
    double Ak = 0;
    // Goes by the index of the chosen shape: 0 is a circle of diameter ak, 1 a square, 2 a
    // rectangle. Only the rectangle reads the B-dimension.
    switch (p.formen.valgt) {
    case 0:
        Ak = std::numbers::pi * ak * ak / 4;
        break;
    case 1:
        Ak = ak * ak;
        break;
    case 2:
        Ak = ak * bk;
        break;
    default:
        break; // a shape the collar formula does not know: no area
    }
    const double rho = roggasdensitet();
    // Both are divisors below, so an empty collar dimension or a missing gas constant gives 0 Pa.
    if (!(rho > 0 && Ak > 0)) {
        return 0;
    }
    const double m = tekst_til_tal(p.massestrom);
    return endelig(tekst_til_tal(sag_.forudsat.se) * m * m / (2 * rho * Ak * Ak), "pejs_undertryk");
}

// Called after changes to mass flow or collar dimensions. With din02 unticked the text belongs to
// the user and is left alone.
void Rogpejs::opdater_pw() {
    if (sag_.pejsen.din02) {
        sag_.pejsen.pw = tal_til_tekst(pejs_undertryk(), 1);
    }
}

// Expects a current area text. With din01 unticked the mass flow text stays as it is, but velocity
// and volume flow are still derived from it.
void Rogpejs::anvend_din18895() {
    Pejsen& p = sag_.pejsen;
    if (p.din01) {
        p.massestrom = tal_til_tekst(din18895_massestrom(), 5);
    }
    felt_.massestrom.aktiv = felt_.volumenstrom.aktiv = felt_.hastighed.aktiv = !p.din01;
    // This and the next line parse the mass flow text, so they must follow its update above; run
    // earlier, they would show values for the old flow.
    p.hastighed = tal_til_tekst(pejs_hastighed(), 5);
    p.volumenstrom = tal_til_tekst(pejs_volumenstrom(), 2);
    opdater_pw();
}

// Unticking leaves the last computed value in the field as the user's starting point.
void Rogpejs::din02Click() {
    felt_.pw.aktiv = !sag_.pejsen.din02;
    opdater_pw();
}

void Rogpejs::din03Click() {
    anvend_standardvaerdi(sag_.pejsen.din03, felt_.trog, sag_.pejsen.trog, QStringLiteral("80"));
}

void Rogpejs::din04Click() {
    anvend_standardvaerdi(sag_.pejsen.din04, felt_.dp_forbraendingsluft,
                          sag_.pejsen.dp_forbraendingsluft, QStringLiteral("4"));
}

void Rogpejs::din05Click() {
    // Like every DIN tick box: ticked keeps the standard value and locks the
    // field, unticked frees it. A fireplace's CO2 content is never the user's.
    anvend_standardvaerdi(sag_.pejsen.din05, felt_.co2_indhold, sag_.pejsen.co2_indhold,
                          QStringLiteral("1.0"));
    // Must come after the call above, which frees the field when the tick is off.
    if (!er_braendeovn()) {
        felt_.co2_indhold.aktiv = false;
    }
}

// Handles a new opening type from start to end: unlock, compute, then lock again what the type
// leaves out. Locked dimensions keep their texts, so they count again when a type that uses them
// is chosen.
void Rogpejs::anvend_pejsbillede() {
    Pejsen& p = sag_.pejsen;
    billede_ = er_braendeovn() ? QStringLiteral("pejs6.bmp")
                               : QStringLiteral("pejs%1.bmp").arg(p.billedvaelger);
    // All four are reset first because the locks below are only ever added. Without this, going
    // from type 1 to type 3 would leave b and c locked.
    for (Feltstatus* f : {&felt_.h_maal, &felt_.a_maal, &felt_.b_maal, &felt_.c_maal}) {
        f->aktiv = true;
        f->farve = normal_farve();
    }
    // Written before din01Click(), which computes the standard mass flow from this text.
    p.areal = tal_til_tekst(aabningsareal(), 2);
    din01Click();
    din02Click();
    din03Click();
    din04Click();
    // Dimensions the opening type does not count are locked and greyed.
    const int N = aabningstype();
    if (N == 1) {
        felt_.b_maal.aktiv = felt_.c_maal.aktiv = false;
        felt_.b_maal.farve = felt_.c_maal.farve = graa_farve();
    } else if (N == 2 || N == 4) {
        felt_.c_maal.aktiv = false;
        felt_.c_maal.farve = graa_farve();
    }
}

// The shape code comes from the chosen text, whereas pejs_undertryk() uses the index of the same
// choice.
void Rogpejs::anvend_pejsform() {
    Pejsen& p = sag_.pejsen;
    anvend_afgangsform(formkode(p.formen.valgt_tekst()), p.a_maal_stuts, p.b_maal_stuts,
                       felt_.a_maal_stuts, felt_.b_maal_stuts);
}

// The member pointer lets one routine serve four dimensions and the CO2 text. Cleaning comes
// first, so the area is computed from the text that stays in the field. The CO2 text does not
// enter the area, so for it the recalculation uses unchanged dimensions.
void Rogpejs::efter_maal(QString Pejsen::*felt) {
    sag_.pejsen.*felt = fjern_ugyldigt_tegn(sag_.pejsen.*felt);
    sag_.pejsen.areal = tal_til_tekst(aabningsareal(), 2);
    anvend_din18895();
}

void Rogpejs::h_maalChange() {
    efter_maal(&Pejsen::h_maal);
}
void Rogpejs::a_maalChange() {
    efter_maal(&Pejsen::a_maal);
}
void Rogpejs::b_maalChange() {
    efter_maal(&Pejsen::b_maal);
}
void Rogpejs::c_maalChange() {
    efter_maal(&Pejsen::c_maal);
}
void Rogpejs::co2_indholdChange() {
    efter_maal(&Pejsen::co2_indhold);
}

// The range check may rewrite the text, so the old one is kept for comparison. The change handler
// runs only on a difference, as typing has already brought the area up to date. The result tells
// whether a message was shown, not whether the text changed.
bool Rogpejs::tjek_maal(QString& tekst, const Feltstatus& felt, Feltgraense g,
                        void (Rogpejs::*aendring)()) {
    const QString foer = tekst;
    const bool besked = tjek_interval(tekst, g.lav, g.hoej, felt.etiket);
    if (tekst != foer) {
        (this->*aendring)(); // a corrected dimension must not leave a stale area
    }
    return besked;
}

bool Rogpejs::h_maalExit() {
    return tjek_maal(sag_.pejsen.h_maal, felt_.h_maal, graense::pejs_aabning,
                     &Rogpejs::h_maalChange);
}
bool Rogpejs::a_maalExit() {
    return tjek_maal(sag_.pejsen.a_maal, felt_.a_maal, graense::pejs_aabning,
                     &Rogpejs::a_maalChange);
}
bool Rogpejs::b_maalExit() {
    return tjek_maal(sag_.pejsen.b_maal, felt_.b_maal, graense::pejs_aabning,
                     &Rogpejs::b_maalChange);
}
bool Rogpejs::co2_indholdExit() {
    return tjek_maal(sag_.pejsen.co2_indhold, felt_.co2_indhold, graense::pejs_co2,
                     &Rogpejs::co2_indholdChange);
}
bool Rogpejs::pwExit() {
    return tjek_interval(sag_.pejsen.pw, graense::pejs_undertryk.lav, graense::pejs_undertryk.hoej,
                         felt_.pw.etiket);
}
bool Rogpejs::trogExit() {
    return tjek_interval(sag_.pejsen.trog, graense::pejs_roggastemp.lav,
                         graense::pejs_roggastemp.hoej, felt_.trog.etiket);
}
bool Rogpejs::dp_forbraendingsluftExit() {
    return tjek_interval(sag_.pejsen.dp_forbraendingsluft, graense::pejs_dp_luft.lav,
                         graense::pejs_dp_luft.hoej, felt_.dp_forbraendingsluft.etiket);
}

// Unlike tjek_maal(), the follow-up runs even when the text is unchanged: the fields that come
// here have no change handler, so leaving them is the first chance to recalculate.
bool Rogpejs::tjek_derefter(QString& tekst, const Feltstatus& felt, Feltgraense g,
                            void (Rogpejs::*derefter)()) {
    const bool besked = tjek_interval(tekst, g.lav, g.hoej, felt.etiket);
    (this->*derefter)();
    return besked;
}

// With din01 ticked the follow-up writes the standard mass flow over the checked text.
bool Rogpejs::massestromExit() {
    return tjek_derefter(sag_.pejsen.massestrom, felt_.massestrom, graense::pejs_massestrom,
                         &Rogpejs::anvend_din18895);
}

bool Rogpejs::hastighedExit() {
    Pejsen& p = sag_.pejsen;
    const bool besked = tjek_interval(p.hastighed, graense::pejs_hastighed.lav,
                                      graense::pejs_hastighed.hoej, felt_.hastighed.etiket);
    // From the dimensions, not from the rounded area text.
    const double A = aabningsareal();
    // For a = h = 0.55 the area is 0.3025 but its text 0.30. At 0.2 m/s and 1.2 kg/m3 the
    // dimensions give 0.0726 kg/s, the text would give 0.072. The typed velocity itself is not
    // rewritten.
    p.massestrom = tal_til_tekst(tekst_til_tal(p.hastighed) * A * luftdensitet(), 5);
    p.volumenstrom = tal_til_tekst(pejs_volumenstrom(), 2);
    opdater_pw();
    return besked;
}

// The field has no label in felt_, so the name for the range message is fetched here. The typed
// volume flow stays, while mass flow and velocity are derived from it.
bool Rogpejs::volumenstromExit() {
    Pejsen& p = sag_.pejsen;
    const bool besked = tjek_interval(p.volumenstrom, graense::pejs_volumenstrom.lav,
                                      graense::pejs_volumenstrom.hoej,
                                      hent_tekst(QStringLiteral("Volumenstrøm"), 46000));
    // The inverse of pejs_volumenstrom(): 480 m3/h * 1.2 / 3600 = 0.16 kg/s. It must precede the
    // velocity, which is computed from this text.
    p.massestrom = tal_til_tekst(tekst_til_tal(p.volumenstrom) * luftdensitet() / 3600, 5);
    p.hastighed = tal_til_tekst(pejs_hastighed(), 2);
    opdater_pw();
    return besked;
}

// The copy to B follows the range check, so B receives the corrected A-dimension and not the typed
// one.
bool Rogpejs::a_maal_stutsExit() {
    Pejsen& p = sag_.pejsen;
    const bool besked = tjek_interval(p.a_maal_stuts, graense::pejs_stuts.lav,
                                      graense::pejs_stuts.hoej, felt_.a_maal_stuts.etiket);
    // A locked B-dimension shows the value the calculation uses.
    if (!felt_.b_maal_stuts.aktiv) {
        p.b_maal_stuts = p.a_maal_stuts;
    }
    opdater_pw();
    return besked;
}

bool Rogpejs::b_maal_stutsExit() {
    return tjek_derefter(sag_.pejsen.b_maal_stuts, felt_.b_maal_stuts, graense::pejs_stuts,
                         &Rogpejs::opdater_pw);
}

void Rogpejs::AfslutClick() {
    giv_afgangsmaal_videre(sag_, sag_.pejsen.a_maal_stuts, sag_.pejsen.b_maal_stuts);
}

Rogpejs::Pejsforud Rogpejs::pejsforud() {
    // A caption of its own: "Forudsætninger" is the design conditions dialog's.
    return {hent_tekst(QStringLiteral("Pejsens forudsætninger (DIN 18895)"), 46020),
            hent_tekst(QStringLiteral("OK"), 99020), forudsaetningsbillede};
}

// Labels are fetched at each activation, with the Danish text as default, so they follow the
// language in use at that moment. The formulas run through the handlers further down, once labels
// and tick boxes are set.
void Rogpejs::aktiver() {
    const bool ovn = er_braendeovn();
    titel_ = ovn ? hent_tekst(QStringLiteral("Brændeovnsbeskrivelse"), 86805)
                 : hent_tekst(QStringLiteral("Pejsbeskrivelse"), 86800);
    const QString meter = hent_tekst(QStringLiteral("[m]"), 89000);
    const QString pascal = hent_tekst(QStringLiteral("[Pa]"), 89080);
    felt_.h_maal.etiket = hent_tekst(QStringLiteral("h-mål"), 86810);
    felt_.a_maal.etiket = hent_tekst(QStringLiteral("a-mål"), 86820);
    felt_.b_maal.etiket = hent_tekst(QStringLiteral("b-mål"), 86830);
    felt_.c_maal.etiket = hent_tekst(QStringLiteral("c-mål"), 86840);
    felt_.h_maal.enhed = felt_.a_maal.enhed = felt_.b_maal.enhed = felt_.c_maal.enhed = meter;
    felt_.areal.etiket = hent_tekst(QStringLiteral("Areal AF"), 86850);
    felt_.areal.enhed = hent_tekst(QStringLiteral("[m2]"), 89005);
    felt_.co2_indhold.etiket = hent_tekst(QStringLiteral("CO2-indhold i røggas"), 560);
    felt_.co2_indhold.enhed = hent_tekst(QStringLiteral("[%]"), 89060);
    felt_.massestrom.etiket = hent_tekst(QStringLiteral("Massestrøm røggas"), 570);
    felt_.massestrom.enhed = hent_tekst(QStringLiteral("[kg/s]"), 89070);
    felt_.pw.etiket = hent_tekst(QStringLiteral("Undertryk bag varmegiver"), 580);
    felt_.pw.enhed = pascal;
    felt_.trog.etiket = hent_tekst(QStringLiteral("Røggastemperatur"), 590);
    felt_.trog.enhed = hent_tekst(QStringLiteral("[°C]"), 89030);
    felt_.hastighed.etiket = hent_tekst(QStringLiteral("Hastighed"), 595);
    felt_.hastighed.enhed = hent_tekst(QStringLiteral("[m/s]"), 89110);
    felt_.volumenstrom.enhed = hent_tekst(QStringLiteral("[m3/h]"), 89100);
    felt_.formen.etiket = hent_tekst(QStringLiteral("Tværsnitsform røggafgang"), 593);
    felt_.formen.enhed.clear();
    felt_.a_maal_stuts.etiket = hent_tekst(QStringLiteral("Diameter af røggafgang"), 600);
    felt_.a_maal_stuts.enhed = meter;
    felt_.b_maal_stuts.etiket = hent_tekst(QStringLiteral("B-mål"), 605);
    felt_.b_maal_stuts.enhed = meter;
    felt_.dp_forbraendingsluft.etiket =
        hent_tekst(QStringLiteral("Tryktab forbrændingslufttilførsel"), 650);
    felt_.dp_forbraendingsluft.enhed = pascal;
    const QString din18895 = hent_tekst(QStringLiteral("DIN 18895"), 676);
    const QString din4705 = hent_tekst(QStringLiteral("DIN 4705"), 675);
    knap_.din01.tekst = knap_.din02.tekst = knap_.din03.tekst = din18895;
    knap_.din04.tekst = knap_.din05.tekst = din4705;
    knap_.afslut.tekst = hent_tekst(QStringLiteral("O&K"), 99020);
    knap_.afbryd.tekst = hent_tekst(QStringLiteral("Afbryd"), 99030);
    knap_.hjaelp.tekst = hent_tekst(QStringLiteral("Hjælp"), 99060);
    knap_.forudsaetninger.tekst = hent_tekst(QStringLiteral("&Forudsætninger"), 160);
    felt_.areal.aktiv = false;

    if (ovn) {
        knap_.din05.aktiv = true;
        knap_.forudsaetninger.aktiv = false;
    } else {
        knap_.din01.aktiv = knap_.din02.aktiv = knap_.din03.aktiv = knap_.din04.aktiv = true;
        knap_.forudsaetninger.aktiv = true;
        knap_.din05.aktiv = false;
    }
    // The print job's fireplace picture exists only while the plant is a
    // fireplace (a boiler case runs this activation too when it is loaded).
    // It serves printing only: a folder that cannot take it (read-only, full)
    // or a missing source leaves the print without that picture, never the
    // dialog or a calculation stopped.
    try {
        // Deleted whatever the heat producer is, so a picture left by an earlier fireplace cannot
        // end up in the print of another plant.
        slet_fil(udskriftsbillede);
        // Tests for a fireplace itself and not for "no stove", since a boiler would pass the
        // latter too.
        if (sag_.varmegiverart == pejs) {
            QFile kilde(forudsaetningsbillede);
            if (kilde.open(QIODevice::ReadOnly)) {
                skriv_bytes(udskriftsbillede, kilde.readAll());
            }
        }
    } catch (const IoFejl&) {
    }

    anvend_pejsbillede();
    // Comes after the label block because the shape adjusts the collar labels; set later, the
    // general diameter label would replace the one for the shape.
    anvend_pejsform();

    if (ovn) {
        felt_.co2_indhold.farve = normal_farve();
        din05Click();
        // The formulas already take type 1 for a stove; this brings the stored selector into line.
        // The picture handler is repeated only if the selector really changed.
        if (sag_.pejsen.billedvaelger != 1) {
            sag_.pejsen.billedvaelger = 1;
            billedvaelgerChange();
        }
        billedvaelger_synlig_ = false;
    } else {
        // din05Click() is not called for a fireplace here, so its CO2 text is kept and the field
        // is just greyed and locked.
        felt_.co2_indhold.farve = graa_farve();
        felt_.co2_indhold.aktiv = false;
        billedvaelger_synlig_ = true;
    }
    din03Click();
}

} // namespace korvadis
