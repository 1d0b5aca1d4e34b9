/*
 * Runs the rules of the product selection dialog as a chain of criteria, each position having a
 * label, an active flag and usually a choice list. A choice enters through vaelg, aendring notes
 * it and calls the criterion's rule, and the rule clears everything further down before it opens
 * or fills what comes next. The chain leads to a fan search on the operating point, and from the
 * fan found on to accessories, burner type and controls. Beside the product lists stand vectors
 * with record numbers and pictures, addressed by the same index, so a list and its vector must be
 * filled and cleared together. Chosen products have their pictures copied to export files, which
 * are deleted again when the choice falls away.
 */
#include "fans/produktvalg.h"

#include "calc/udmunding.h"

#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/felthjaelp.h"
#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/produkttabeller.h"

#include <QFile>

#include <cmath>

namespace korvadis {

namespace {

// Labels of the criteria: text number and default of the label and the unit.
struct Etiket {
    int nr;
    const char* standard;
    // 0 means the criterion has no unit; saet_tekster then leaves the unit text empty.
    int enhed_nr = 0;
    const char* enhed = "";
};
// Indexed by criterion position, so the rows must stand in the order of the position constants:
// row 5 is the pressure loss, between the flow-control accessory and the fan type.
constexpr std::array<Etiket, antal_kriterier> etiketter{{
    {5050, "Varmekilde/-giver"},
    {5060, "Brændsel"},
    {5065, "Aftræk"},
    {5070, "Flowkontrol"},
    {5080, "Tilbehør flowkontrol"},
    {5067, "Tryktab", 89080, "[Pa]"},
    {5090, "Røgsugertype"},
    {5100, "Røgsugertilbehør"},
    {5142, "Flangediameter", 89002, "[mm]"},
    {5110, "Brændertype"},
    {5145, "Automatiktype"},
}};

// Builds the entries in the order given. The rules compare the chosen index with fixed numbers, so
// moving an entry in a call changes what that number means in the rules that test it.
QStringList poster(std::initializer_list<std::pair<int, const char*>> tekstnumre) {
    QStringList l;
    for (const auto& [nr, standard] : tekstnumre) {
        l << hent_tekst(standard, nr);
    }
    return l;
}

// Family codes of the fan search.
constexpr int familie_pejs = 85400;
constexpr int familie_fast = 85430;
constexpr int familie_uden_suger = 85440;
constexpr int familie_suger = 85450;
constexpr int familie_gaspejs = 85480;

// Copies a product picture byte for byte, so it keeps the format it was
// loaded in whatever the target's extension says. A picture that is not there
// exports nothing. The export is for other programs only (printing takes the
// chosen pictures from the selection itself): one that cannot be written
// (a full disk) stops no choice, keeps the old file and says why.
void eksporter(const QString& kilde, const QString& maal) {
    const std::optional<QByteArray> data = laes_datafil(kilde);
    if (!data) {
        return;
    }
    try {
        skriv_eksport(maal, *data);
    } catch (const IoFejl& e) {
        vis_besked(e.besked(), hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
    }
}

// A file that cannot be deleted stays where it is without a message, so a reset in the middle of a
// rule runs to its end.
void slet_eksport(const QString& fil) {
    // Most resets find nothing to delete; they need not forget what is known
    // about the files.
    if (!QFile::exists(fil)) {
        return;
    }
    try {
        slet_fil(fil);
    } catch (const IoFejl&) {
    }
}

} // namespace

// Gives the position of a criterion name, compared exactly, or -1 for an unknown name. The
// position is an index into the criterion arrays, so -1 must be caught before it is used as one.
int kriterie_nr(const QString& navn) {
    for (int i = 0; i < antal_kriterier; ++i) {
        if (navn == QLatin1StringView(kriterieorden[std::size_t(i)])) {
            return i;
        }
    }
    return -1;
}

Produktvalg::Produktvalg(Sag& sag) : sag_(sag), pv_(sag.produktvalgsprogram) {
    // -1 stands for "no rule has run for this criterion", which lets the first choice of any entry
    // through the repeat test in vaelg.
    anvendt_.fill(-1);
    saet_tekster();
    // Starts at the fuel: the heat source is the head of the chain and is the one criterion not
    // closed here.
    for (int pos = braendsel_k; pos < antal_kriterier; ++pos) {
        deaktiver_kriterium(pos);
    }
    kapkurver_.aktiv = false;
    resultater_.aktiv = false;
}

// Null for a position without a choice list. The damper's pressure loss is a text field, which is
// why nulstil_efter skips it before it dereferences the result.
Valgliste* Produktvalg::liste(int pos) {
    const auto l = kriterieliste(pos);
    return l ? &(pv_.*l) : nullptr;
}

void Produktvalg::aktiver_kriterium(int pos) {
    kriterium_[std::size_t(pos)].aktiv = true;
    kriterium_[std::size_t(pos)].farve = normal_farve();
}

void Produktvalg::deaktiver_kriterium(int pos) {
    kriterium_[std::size_t(pos)].aktiv = false;
    kriterium_[std::size_t(pos)].farve = graa_farve();
}

// Closes and empties the criteria after position n and leaves n itself alone, so a rule can call
// it first and still read its own choice. With flow control at position 3, positions 4 to 10 are
// reset.
void Produktvalg::nulstil_efter(int n) {
    for (int pos = n + 1; pos < antal_kriterier; ++pos) {
        deaktiver_kriterium(pos);
        // Forgets the applied choice too. Otherwise choosing the same number after a reset would
        // look like a repeat to vaelg, and its rule would not run.
        anvendt_[std::size_t(pos)] = -1;
        // The flange diameter keeps its entries, or the accessory rule could
        // never offer its first one again.
        if (pos == tryktabspjaeld_k || pos == flangediameter_k) {
            continue;
        }
        liste(pos)->toem();
        // A product no longer chosen leaves the exports with its choice, or
        // another program would take it for part of the job.
        switch (pos) {
        case flowkontroltilbehor_k:
            // The vector goes with the list emptied above; the chosen index of the one is used
            // directly on the other.
            spjaeld_.clear();
            slet_eksport(spjaeldbillede_fil);
            break;
        case rogsugertype_k:
            fundne_.clear();
            slet_eksport(rogsugerbillede_fil);
            break;
        case rogsugertilbehor_k:
            tilbehor_.clear();
            // Empty bounds make flangediameterExit skip its check until an accessory line supplies
            // new ones.
            flange_lav_.clear();
            flange_hoej_.clear();
            slet_eksport(tilbehorsbillede_fil);
            break;
        case automatiktype_k:
            automatik_.clear();
            slet_eksport(automatikbillede_fil);
            slet_eksport(elbillede_fil);
            break;
        default:
            break;
        }
    }
}

// Fetches the texts in the current language. FormActivate calls it again on each showing, because
// the heading for the values depends on whether a calculation exists and the outlet warning on the
// present state of the case.
void Produktvalg::saet_tekster() {
    tekster_.titel = hent_tekst("Produktvalgsprogram", 5000);
    tekster_.muligheder = hent_tekst("Kriterier", 5010);
    tekster_.billedbox = hent_tekst("Produktinformation", 5020);
    tekster_.overskrift = hent_tekst("KORVADIS Røgsugere", 5030);
    grundlag_etiket_ = hent_tekst("Grundlag", 42144);
    // The callback may be unset; that counts as "not calculated".
    tekster_.overfort = beregnet && beregnet() ? hent_tekst("Overførte værdier", 5040)
                                               : hent_tekst("Værdier ved skorstenstop", 5041);
    tekster_.ok = hent_tekst("OK", 99020);
    tekster_.hjaelp = hent_tekst("Hjælp", 99060);
    const udmunding::Resultat u = udmunding::kontroller(sag_);
    tekster_.udmundingsadvarsel =
        udmunding::rogsuger_advarsel(u) ? udmunding::rogsuger_advarselstekst(u) : QString();
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const Etiket& e = etiketter[std::size_t(pos)];
        kriterium_[std::size_t(pos)].etiket = hent_tekst(e.standard, e.nr);
        kriterium_[std::size_t(pos)].enhed =
            e.enhed_nr ? hent_tekst(e.enhed, e.enhed_nr) : QString();
    }
    temperatur_.etiket = hent_tekst("Røgtemperatur", 5120);
    temperatur_.enhed = hent_tekst("[°C]", 89030);
    mstrom_.etiket = hent_tekst("Røgmængde", 5130);
    mstrom_.enhed = hent_tekst("[m3/h]", 89100);
    trykbehov_.etiket = hent_tekst("Trykbehov", 5140);
    trykbehov_.enhed = hent_tekst("[Pa]", 89080);
    kapkurver_.tekst = hent_tekst("Kapa&citetskurve", 5400);
    resultater_.tekst = hent_tekst("Re&sultater", 5410);
}

// Entry 0 of the heat source list as FormActivate fills it; entry 1 is the stove or fireplace.
bool Produktvalg::kedel() const {
    return pv_.varmegiver.valgt == 0;
}
bool Produktvalg::ildsted() const {
    return pv_.varmegiver.valgt == 1;
}

// Turns the list position into one fuel number for both heat sources: 0 gas, 1 oil, 2 solid, -1
// none. For a stove, entry 1 is solid fuel and gives 2. The numbers run opposite to
// braendselsgruppe in the case, where 0 is solid and 2 is gas.
int Produktvalg::braendselsart() const {
    const int v = pv_.braendsel.har_valg() ? pv_.braendsel.valgt : -1;
    if (v < 0) {
        return -1;
    }
    // A boiler offers gas, oil and solid fuel; a stove or fireplace gas and
    // solid fuel.
    return kedel() ? v : (v == 0 ? 0 : 2);
}

// --- the rules -------------------------------------------------------------

void Produktvalg::varmegiverChange() {
    // Everything below depends on the heat source, so it goes even when no source is chosen.
    nulstil_efter(varmegiver_k);
    if (!pv_.varmegiver.har_valg()) {
        return;
    }
    aktiver_kriterium(braendsel_k);
    const int gruppe = sag_.braendselsgruppe; // 0 solid, 1 oil, 2 gas
    if (kedel()) {
        pv_.braendsel.poster = poster({{5200, "Gas"}, {5210, "Olie"}, {5220, "Fastbrændsel"}});
        // Translates the case's fuel group to a list position: group 2 (gas) becomes entry 0,
        // group 0 (solid) entry 2. Any other group preselects nothing.
        pv_.braendsel.vaelg(gruppe == 2 ? 0 : gruppe == 1 ? 1 : gruppe == 0 ? 2 : -1);
    } else {
        pv_.braendsel.poster = poster({{5200, "Gas"}, {5220, "Fastbrændsel"}});
        // The stove list has no oil, so group 1 gives -1 and the fuel is left for the user to
        // choose.
        pv_.braendsel.vaelg(gruppe == 2 ? 0 : gruppe == 0 ? 1 : -1);
    }
    // A preselected fuel is a choice: its rule runs, or the list would show a
    // fuel that opens nothing and choosing it again would change nothing.
    if (pv_.braendsel.har_valg()) {
        aendring(braendsel_k);
    }
}

// Decides how long the chain becomes. Solid fuel goes straight to the fan search, gas or oil for a
// boiler opens flow control, and gas for a stove first asks about the chimney.
void Produktvalg::braendselChange() {
    nulstil_efter(braendsel_k);
    const int art = braendselsart();
    if (art < 0) {
        return;
    }
    if (kedel()) {
        if (art == 2) {
            soeg(familie_fast, 0);
            return;
        }
        aktiver_kriterium(flowkontrol_k);
        pv_.flowkontrol.poster =
            poster({{5230, "Røgsuger"}, {5240, "Røgrør"}, {5250, "Ønskes ikke"}});
        return;
    }
    if (art == 0) {
        aktiver_kriterium(aftraek_k);
        pv_.aftraek.poster = poster({{5066, "Uden skorsten"}, {5068, "Med skorsten"}});
    } else {
        // Only solid fuel for a stove arrives here, and it is the one search that passes two
        // family codes.
        soeg(familie_pejs, familie_fast);
    }
}

// Opens flow control with the fan as its only entry. Which chimney entry was chosen matters later:
// flowkontrolChange picks the fan family by it, and rogsugertypeChange the step after the fan.
void Produktvalg::aftraekChange() {
    nulstil_efter(aftraek_k);
    if (ildsted() && braendselsart() == 0 && pv_.aftraek.har_valg()) {
        aktiver_kriterium(flowkontrol_k);
        pv_.flowkontrol.poster = poster({{5230, "Røgsuger"}});
    }
}

void Produktvalg::flowkontrolChange() {
    nulstil_efter(flowkontrol_k);
    if (!pv_.flowkontrol.har_valg()) {
        return;
    }
    const int f = pv_.flowkontrol.valgt;
    if (kedel()) {
        if (f == 0) {
            // For a boiler entry 0 is a fan, 1 a flue pipe and 2 "not wanted". The flue pipe does
            // not search yet; spjaeldregel does so once an accessory is chosen.
            soeg(familie_suger, 0);
        } else if (f == 1) {
            aktiver_kriterium(flowkontroltilbehor_k);
            fyld_flowkontroltilbehor();
        } else {
            soeg(familie_uden_suger, 0);
        }
    } else if (ildsted() && braendselsart() == 0) {
        // Entry 0, without a chimney, has a fan family of its own; with a chimney the family is
        // the one used for boilers.
        soeg(pv_.aftraek.valgt == 0 ? familie_gaspejs : familie_suger, 0);
    }
}

void Produktvalg::flowkontroltilbehorChange() {
    spjaeldregel();
}

// Runs both when the accessory is chosen and when its pressure loss has been edited. It searches
// first with the loss field closed, and a second time with it open if the accessory turns out to
// be a damper.
void Produktvalg::spjaeldregel() {
    deaktiver_kriterium(tryktabspjaeld_k);
    const int v = pv_.flowkontroltilbehor.har_valg() ? pv_.flowkontroltilbehor.valgt : -1;
    if (v < 0) {
        return;
    }
    // Clears only what comes after the accessory, so its list and spjaeld_ stay filled and index v
    // is still valid below.
    nulstil_efter(flowkontroltilbehor_k);
    soeg(familie_uden_suger, 0);
    // Only a damper has a picture to export; an earlier damper's goes.
    slet_eksport(spjaeldbillede_fil);
    const QString& b = spjaeld_[std::size_t(v)].billede;
    if (b.isEmpty()) {
        return;
    }
    billede_ = b;
    if (b != logobillede) {
        // A damper: its pressure loss joins the pressure need.
        eksporter(b, spjaeldbillede_fil);
        // Must come before the search, because soegefelter passes on whether the damper counts.
        // The new search replaces the list made by the first one.
        aktiver_kriterium(tryktabspjaeld_k);
        soeg(familie_uden_suger, 0);
    }
}

void Produktvalg::rogsugertypeChange() {
    if (kriterium_[rogsugertype_k].aktiv) {
        kapkurver_.aktiv = true;
        resultater_.aktiv = true;
        sag_.udskrift_mulig = true;
    }
    // The damper stays chosen, so its picture stays for the print.
    for (const QString& f : {rogsugerbillede_fil, automatikbillede_fil, tilbehorsbillede_fil}) {
        // Deletion comes before vis_rogsuger, which writes the new fan's picture; the other way
        // round the fresh export would be removed.
        slet_eksport(f);
    }
    vis_rogsuger();
    nulstil_efter(rogsugertype_k);
    // A gas stove without a chimney gets no accessory list and goes directly to the controls.
    if (ildsted() && braendselsart() == 0 && pv_.aftraek.valgt == 0) {
        fyld_automatik(QStringLiteral("DBN"));
    } else if (kedel() || ildsted()) {
        fyld_rogsugertilbehor();
    }
}

// Chooses the step after the accessory: gas and oil boilers are asked for burner stages, unless
// they use a flue pipe, which has one fixed control code. Solid fuel boilers are asked for the
// firing method, and stoves go directly to the controls.
void Produktvalg::rogsugertilbehorChange() {
    nulstil_efter(rogsugertilbehor_k);
    const int art = braendselsart();
    if (kedel() && (art == 0 || art == 1)) {
        if (pv_.flowkontrol.valgt == 1) {
            fyld_automatik(QStringLiteral("DN417C"));
        } else {
            aktiver_kriterium(braendertype_k);
            pv_.braendertype.poster = poster({{5270, "1-trins"}, {5280, "2-trins"}});
        }
    } else if (kedel() && art == 2) {
        aktiver_kriterium(braendertype_k);
        pv_.braendertype.poster = poster({{5290, "Portionsfyret"}, {5300, "Stoker"}});
    } else if (ildsted() && art == 0) {
        fyld_automatik(QStringLiteral("DBN"));
    } else if (ildsted() && art == 2) {
        fyld_automatik(QStringLiteral("PZ"));
    }
    deaktiver_kriterium(flangediameter_k);
    // Matches "LQKT" as well, since that text contains "LQK". Other accessories leave the diameter
    // closed.
    if (pv_.rogsugertilbehor.valgt_tekst().contains(u"LQK")) {
        // The first diameter is offered as a choice, so the case saves what
        // the field shows.
        if (!pv_.flangediameter.poster.isEmpty()) {
            pv_.flangediameter.vaelg(0);
            pv_.flangediameter_tekst = pv_.flangediameter.poster.front();
        }
        aktiver_kriterium(flangediameter_k);
    }
}

// The text, not the list entry, is what flangediameterExit checks, so a choice has to be copied
// into it.
void Produktvalg::flangediameterChange() {
    if (pv_.flangediameter.har_valg()) {
        pv_.flangediameter_tekst = fjern_ugyldigt_tegn(pv_.flangediameter.valgt_tekst());
    }
}

void Produktvalg::flangediameter_skrevet(const QString& tekst) {
    pv_.flangediameter_tekst = tekst;
    // A typed diameter is the entry it equals, or none: never an entry that
    // says another number.
    pv_.flangediameter.vaelg(int(pv_.flangediameter.poster.indexOf(tekst)));
}

// Maps burner type to a control code. The same index has two meanings: for solid fuel 0 is batch
// fired and 1 a stoker, for gas and oil 0 is one stage and 1 two stages.
void Produktvalg::braendertypeChange() {
    nulstil_efter(braendertype_k);
    if (!kedel() || !pv_.braendertype.har_valg()) {
        return;
    }
    const int b = pv_.braendertype.valgt;
    const int art = braendselsart();
    const int f = pv_.flowkontrol.valgt;
    // Solid fuel is tested first because its chain never opened flow control, so f says nothing
    // there.
    if (art == 2) {
        fyld_automatik(b == 0 ? QStringLiteral("HVW35") : QStringLiteral("PZ"));
    } else if (f == 0) {
        fyld_automatik(b == 0 ? QStringLiteral("DBN") : QStringLiteral("DN417V"));
    } else if (f == 1) {
        fyld_automatik(QStringLiteral("DN417C"));
    } else if (f == 2) {
        // Without flow control the codes stand the opposite way to solid fuel: one stage takes PZ
        // here, whereas batch firing takes HVW35 above.
        fyld_automatik(b == 0 ? QStringLiteral("PZ") : QStringLiteral("HVW35"));
    }
}

void Produktvalg::automatiktypeChange() {
    if (!pv_.automatiktype.har_valg()) {
        return;
    }
    const Automatikpost& a = automatik_[std::size_t(pv_.automatiktype.valgt)];
    vis_og_eksporter(a.billede, automatikbillede_fil);
    // A control has two pictures, the product and its wiring, kept and exported separately.
    billede1_ = a.elbillede;
    eksporter(a.elbillede, elbillede_fil);
}

// Leaving the accessory list is what loads the diameter bounds, so it has to happen before
// flangediameterExit can check anything.
void Produktvalg::rogsugertilbehorExit() {
    vis_tilbehor();
    if (!pv_.rogsugertilbehor.har_valg()) {
        return;
    }
    // The two added entries name no line: no bounds.
    const int post = tilbehor_[std::size_t(pv_.rogsugertilbehor.valgt)].post;
    // Reads the record again by its number. Record 0 gives an empty line and therefore empty
    // bounds.
    const Flangelinje l = hent_flange(post);
    flange_lav_ = l.min_diameter;
    flange_hoej_ = l.max_diameter;
}

void Produktvalg::ind(int pos) {
    switch (pos) {
    case rogsugertype_k:
        rogsugertypeEnter();
        break;
    case rogsugertilbehor_k:
        rogsugertilbehorEnter();
        break;
    case automatiktype_k:
        automatiktypeEnter();
        break;
    default:
        break;
    }
}

void Produktvalg::ud(int pos) {
    switch (pos) {
    case rogsugertype_k:
        rogsugertypeExit();
        break;
    case rogsugertilbehor_k:
        rogsugertilbehorExit();
        break;
    case automatiktype_k:
        automatiktypeExit();
        break;
    default:
        break;
    }
}

// The entry point for a choice from a list; positions without a list are ignored.
void Produktvalg::vaelg(int pos, int nr) {
    Valgliste* l = liste(pos);
    if (!l) {
        return;
    }
    // A repeat is dropped only if the rule has already run for that number, since running it again
    // would wipe the choices further down. The diameter is exempt: its rule clears nothing and
    // only writes the entry's text back to the field.
    if (pos != flangediameter_k && nr == l->valgt && nr == anvendt_[std::size_t(pos)]) {
        return;
    }
    l->vaelg(nr);
    aendring(pos);
}

// Notes the choice as applied and runs its rule. Rules that preselect an entry call this
// themselves, so the preselection is noted like a user's choice.
void Produktvalg::aendring(int pos) {
    if (pos >= 0 && pos < antal_kriterier && liste(pos)) {
        // Noted before the rule runs. The rule resets only later positions, so this mark survives
        // it.
        anvendt_[std::size_t(pos)] = liste(pos)->har_valg() ? liste(pos)->valgt : -1;
    }
    switch (pos) {
    case varmegiver_k:
        return varmegiverChange();
    case braendsel_k:
        return braendselChange();
    case aftraek_k:
        return aftraekChange();
    case flowkontrol_k:
        return flowkontrolChange();
    case flowkontroltilbehor_k:
        return flowkontroltilbehorChange();
    case rogsugertype_k:
        return rogsugertypeChange();
    case rogsugertilbehor_k:
        return rogsugertilbehorChange();
    case flangediameter_k:
        return flangediameterChange();
    case braendertype_k:
        return braendertypeChange();
    case automatiktype_k:
        return automatiktypeChange();
    default:
        return;
    }
}

// --- number fields ---------------------------------------------------------

void Produktvalg::grundlagChange() {
    if (overfoer) {
        overfoer();
    }
    nulstil_driftspunkt();
    efter_driftspunkt(false);
}

// Drops the results of the old operating point but keeps the heat source. Clearing its mark tells
// efter_driftspunkt that the chain must be built again.
void Produktvalg::nulstil_driftspunkt() {
    nulstil_efter(varmegiver_k);
    anvendt_[varmegiver_k] = -1;
}

// Rebuilds the chain only after nulstil_driftspunkt. With heat source 0 chosen and the mark at -1
// the rule runs and sets the mark to 0, so leaving the next field unchanged does nothing. The
// message flag is passed straight through for the exits to return.
bool Produktvalg::efter_driftspunkt(bool besked) {
    if (pv_.varmegiver.har_valg() && anvendt_[varmegiver_k] != pv_.varmegiver.valgt) {
        aendring(varmegiver_k);
    }
    return besked;
}

bool Produktvalg::temperaturExit() {
    bool besked = tjek_interval(pv_.temperatur, QStringLiteral("0"), QStringLiteral("500"));
    // A separate warning inside the allowed interval: 250 passes silently, 251 warns. It does not
    // hold back the search.
    if (tekst_til_tal(pv_.temperatur) > 250) {
        vis_besked(hent_tekst("Temperatur overstiger 250° C.", 5360), hent_tekst("Advarsel", 99120),
                   BeskedStil::OkStop);
        besked = true;
    }
    return efter_driftspunkt(besked);
}

bool Produktvalg::mstromExit() {
    // The interval check is an argument, so it is finished before the chain is rebuilt with the
    // value.
    return efter_driftspunkt(
        tjek_interval(pv_.mstrom, QStringLiteral("0"), QStringLiteral("5000")));
}

bool Produktvalg::trykbehovExit() {
    return efter_driftspunkt(
        tjek_interval(pv_.trykbehov, QStringLiteral("0"), QStringLiteral("500")));
}

bool Produktvalg::tryktabspjaeldExit() {
    const bool besked =
        tjek_interval(pv_.tryktabspjaeld, QStringLiteral("0"), QStringLiteral("200"));
    // The loss affects only the fan search, so the damper's rule is run instead of the whole
    // chain, and the choices down to the accessory remain.
    spjaeldregel();
    return besked;
}

bool Produktvalg::flangediameterExit() {
    // Without an accessory line (none chosen, or an added entry) there are no
    // bounds to check against.
    if (flange_lav_.isEmpty() || flange_hoej_.isEmpty()) {
        return false;
    }
    return tjek_interval(pv_.flangediameter_tekst, flange_lav_, flange_hoej_);
}

// --- fills and the search --------------------------------------------------

Soegefelter Produktvalg::soegefelter() const {
    return {.temperatur = pv_.temperatur,
            .mstrom = pv_.mstrom,
            .trykbehov = pv_.trykbehov,
            .tryktabspjaeld = pv_.tryktabspjaeld,
            .spjaeld_aktiv = spjaeld_aktiv()};
}

Driftspunkt Produktvalg::driftspunkt() const {
    return korvadis::driftspunkt(soegefelter());
}

// Fills the fan list from the operating point and one or two family codes. The criterion is opened
// first and closed again if the search ends without a fan.
void Produktvalg::soeg(int kode1, int kode2) {
    aktiver_kriterium(rogsugertype_k);
    pv_.rogsugertype.toem();
    fundne_.clear();
    Soegning s;
    // A table that fails part way keeps the fans found until then.
    auto overtag = [this, &s] {
        // Entries and fundne_ are filled from the same sequence, so the chosen index finds the
        // fan's number and picture.
        fundne_ = std::move(s.fundne);
        for (const FundenRogsuger& f : fundne_) {
            pv_.rogsugertype.poster << f.tekst;
        }
    };
    try {
        soeg_som_dialogen(soegefelter(), kode1, kode2, s);
    } catch (...) {
        overtag();
        // The error goes on to the caller; the steps after the search are then not taken.
        throw;
    }
    overtag();
    if (!fundne_.empty()) {
        kapkurver_.aktiv = true;
        resultater_.aktiv = true;
        sag_.udskrift_mulig = true;
    } else {
        deaktiver_kriterium(rogsugertype_k);
    }
}

void Produktvalg::fyld_rogsugertilbehor() {
    aktiver_kriterium(rogsugertilbehor_k);
    const QString fan = pv_.rogsugertype.valgt_tekst();
    flangefamilie_.clear();
    if (fan.contains(u"QK")) {
        flangefamilie_ = QStringLiteral("LQK");
    }
    // "QKT" also contains "QK", so this test must come second to overwrite the shorter family.
    if (fan.contains(u"QKT")) {
        flangefamilie_ = QStringLiteral("LQKT");
    }
    pv_.rogsugertilbehor.toem();
    tilbehor_.clear();
    // The diameters are renewed here, as nulstil_efter leaves them alone.
    pv_.flangediameter.toem();
    auto passer = [&fan](const QString& brudstykke) {
        // An empty fragment has to be ruled out, because QString::contains finds an empty string
        // in every text.
        return !brudstykke.isEmpty() && fan.contains(brudstykke);
    };
    for (const Flangelinje& l : laes_flanger()) {
        if (!(passer(l.fragment1) || passer(l.fragment2)) || l.familie != flangefamilie_) {
            continue;
        }
        pv_.rogsugertilbehor.poster << hent_tekst(QString(), l.tekstnummer);
        tilbehor_.push_back({l.nummer, l.billede});
        // All matching lines add to one common diameter list, whichever accessory is chosen later.
        for (const QString& d : l.diametre) {
            pv_.flangediameter.poster << d;
        }
    }
    if (tilbehor_.empty()) {
        return;
    }
    pv_.rogsugertilbehor.poster << hent_tekst("JOU-montage", 5248)
                                << hent_tekst("Ønskes ikke.", 5250);
    // One element for each added entry keeps the vector in step with the list; record number 0
    // marks them as having no table line.
    tilbehor_.push_back({0, logobillede});
    tilbehor_.push_back({0, logobillede});
}

void Produktvalg::fyld_automatik(const QString& kode) {
    aktiver_kriterium(automatiktype_k);
    pv_.automatiktype.toem();
    automatik_.clear();
    // The code is searched for within each line's codes, so one control can be offered under
    // several of them.
    for (const Automatiklinje& l : automatik_til(kode)) {
        pv_.automatiktype.poster << hent_tekst(QString(), l.tekstnummer);
        automatik_.push_back({l.nummer, l.billede, l.ledningsbillede});
    }
}

// Only fills; flowkontrolChange has already opened the criterion.
void Produktvalg::fyld_flowkontroltilbehor() {
    pv_.flowkontroltilbehor.toem();
    spjaeld_.clear();
    for (const Spjaeldlinje& l : laes_spjaeld()) {
        pv_.flowkontroltilbehor.poster << l.navn;
        spjaeld_.push_back({l.nummer, l.billede});
    }
}

// --- pictures ----------------------------------------------------------------

void Produktvalg::vis_og_eksporter(const QString& b, const QString& fil) {
    // A product without a picture leaves both the shown picture and the export file as they were.
    if (b.isEmpty()) {
        return;
    }
    billede_ = b;
    eksporter(b, fil);
}

void Produktvalg::vis_rogsuger() {
    if (pv_.rogsugertype.har_valg()) {
        vis_og_eksporter(fundne_[std::size_t(pv_.rogsugertype.valgt)].billede, rogsugerbillede_fil);
    }
}

void Produktvalg::vis_tilbehor() {
    if (pv_.rogsugertilbehor.har_valg()) {
        vis_og_eksporter(tilbehor_[std::size_t(pv_.rogsugertilbehor.valgt)].billede,
                         tilbehorsbillede_fil);
    }
}

void Produktvalg::vis_automatik() {
    if (pv_.automatiktype.har_valg()) {
        vis_og_eksporter(automatik_[std::size_t(pv_.automatiktype.valgt)].billede,
                         automatikbillede_fil);
    }
}

// This and the next three give table record numbers, not list positions. 0 means nothing chosen,
// and hent_post answers it with an empty record; the two added accessory entries also give 0.
int Produktvalg::valgt_rogsuger() const {
    return pv_.rogsugertype.har_valg() ? fundne_[std::size_t(pv_.rogsugertype.valgt)].nummer : 0;
}
int Produktvalg::valgt_flowkontroltilbehor() const {
    return pv_.flowkontroltilbehor.har_valg()
               ? spjaeld_[std::size_t(pv_.flowkontroltilbehor.valgt)].post
               : 0;
}
int Produktvalg::valgt_rogsugertilbehor() const {
    return pv_.rogsugertilbehor.har_valg() ? tilbehor_[std::size_t(pv_.rogsugertilbehor.valgt)].post
                                           : 0;
}
int Produktvalg::valgt_automatik() const {
    return pv_.automatiktype.har_valg() ? automatik_[std::size_t(pv_.automatiktype.valgt)].post : 0;
}

// --- activation and buttons ------------------------------------------------

void Produktvalg::FormActivate() {
    saet_tekster();
    billede_ = QStringLiteral("logo.bmp");
    // Only a dialog without a heat source is started from scratch; otherwise the lists and choices
    // are kept between showings.
    if (!pv_.varmegiver.har_valg()) {
        nulstil_efter(varmegiver_k);
        pv_.varmegiver.poster = poster({{5052, "Kedel"}, {5054, "Pejs, brændeovn"}});
        aktiver_kriterium(varmegiver_k);
    }
    if (beregnet && beregnet()) {
        // The calculated plant's heat source; a change of it is a choice, so
        // the lists below never belong to the other one. After a new
        // calculation the rules run below.
        const int kilde = sag_.varmegiverart == Varmegiverart::kedel ? 0 : 1;
        if (sag_.ny_beregning) {
            // Set directly in the list, because aendring runs the rule below; going through vaelg
            // could run it twice.
            pv_.varmegiver.vaelg(kilde);
        } else {
            // An unchanged source whose rule has run stops in vaelg, so the choices below survive
            // a new showing.
            vaelg(varmegiver_k, kilde);
        }
    }
    if (pv_.rogsugertype.antal() == 0) {
        kapkurver_.aktiv = false;
        resultater_.aktiv = false;
        sag_.udskrift_mulig = false;
    }
    if (sag_.ny_beregning) {
        // Once per calculation: showing the dialog again keeps the choices.
        // A loaded selection not replayed yet gives way to the new start.
        sag_.ny_beregning = false;
        sag_.husket_produktvalg = HusketProduktvalg{};
        aendring(varmegiver_k); // the fuel's rule follows from its preselection
        return;
    }
    if (sag_.husket_produktvalg.venter()) {
        anvend_husket();
    }
}

void Produktvalg::anvend_husket() {
    // Replayed once after each load; afterwards the dialog's own choices hold.
    const HusketProduktvalg h = sag_.husket_produktvalg;
    // Emptied before the replay, so it happens once even if it is cut short.
    sag_.husket_produktvalg = HusketProduktvalg{};
    // The saved loss, not the field's default: the damper's rule searches
    // with it. It is the field's text even where no damper takes it, so the
    // case holds what it was loaded with.
    if (h.tryktabspjaeld >= 0) {
        pv_.tryktabspjaeld = QString::number(h.tryktabspjaeld);
    }
    // The order is that of the chain: each choice clears what follows and opens what the next one
    // needs.
    const std::array<std::pair<int, int>, 10> valg{{{varmegiver_k, h.varmegiver},
                                                    {braendsel_k, h.braendsel},
                                                    {aftraek_k, h.aftraek},
                                                    {flowkontrol_k, h.flowkontrol},
                                                    {flowkontroltilbehor_k, h.flowkontroltilbehor},
                                                    {rogsugertype_k, h.rogsugertype},
                                                    {rogsugertilbehor_k, h.rogsugertilbehor},
                                                    {flangediameter_k, h.flangediameter},
                                                    {braendertype_k, h.braendertype},
                                                    {automatiktype_k, h.automatiktype}}};
    try {
        for (const auto& [pos, nr] : valg) {
            // Skips saved numbers whose criterion the earlier choices did not open. A boiler with
            // solid fuel goes straight to the search, so a saved flow control is passed over.
            // Negative means nothing was chosen.
            if (nr >= 0 && kriterium_[std::size_t(pos)].aktiv) {
                vaelg(pos, nr);
            } else if (pos == flangediameter_k && kriterium_[std::size_t(pos)].aktiv &&
                       h.flangetekst != u"0") {
                // A diameter typed rather than chosen; "0": none was saved.
                flangediameter_skrevet(h.flangetekst);
            }
        }
    } catch (const Fejl&) {
        // A product table that cannot be read ends the replay quietly.
    }
}

// False when there is no fan to draw. Otherwise a fan is certain to be chosen on return: the first
// one found if the user has picked none, set in the list without running the fan's rule.
bool Produktvalg::kapkurverClick() {
    if (pv_.rogsugertype.antal() == 0) {
        return false;
    }
    if (!pv_.rogsugertype.har_valg()) {
        pv_.rogsugertype.vaelg(0);
    }
    return true;
}

} // namespace korvadis
