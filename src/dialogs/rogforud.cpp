/*
 * Keeps the texts and locks of the design conditions in step with their tick boxes. The ticks and
 * texts live in the shared Sag, so a change is in the case at once, while felt_ holds labels,
 * units and whether a field is open. Each tick handler hands its tick, field status and text to a
 * helper: anvend_placering for values that depend on the placement, anvend_standardvaerdi for
 * fixed ones. Activation and a change of placement run the seven handlers together. The Exit
 * methods check ranges with the labels that aktiver sets.
 */
#include "dialogs/rogforud.h"

#include "case/feltgraenser.h"
#include "faelles/felthjaelp.h"
#include "faelles/tekster.h"

namespace korvadis {

// Only the locks are set here; the texts in the case stay untouched until a handler runs. The case
// is held by reference and must outlive this object.
Rogforud::Rogforud(Sag& sag) : sag_(sag) {
    // A ticked field is locked from the start, before any activation.
    const Forudsat& f = sag_.forudsat;
    felt_.udetemp.aktiv = !f.din01;
    felt_.omgtemp.aktiv = !f.din02;
    felt_.omgtemp_munding.aktiv = !f.din03;
    felt_.gaskonst.aktiv = !f.din04;
    felt_.sh.aktiv = !f.din05;
    felt_.se.aktiv = !f.din06;
    felt_.forhold_luft_roggas.aktiv = !f.din07;
}

// The lock follows the tick whether or not a value can be found. The values are parallel to the
// placement list: with three values, position 2 writes the third, while position 3 locks the field
// but leaves its text.
void Rogforud::anvend_placering(bool kryds, Feltstatus& felt, QString& tekst,
                                const QStringList& vaerdier) {
    felt.aktiv = !kryds;
    const int pos = sag_.forudsat.placering.valgt;
    // A position of -1 (nothing selected) or one past a shorter value list must not index the
    // list.
    if (kryds && pos >= 0 && pos < vaerdier.size()) {
        tekst = vaerdier[pos];
    }
}

void Rogforud::din01Click() {
    // A reference, not a copy: the helper writes the standard temperature through it into the
    // case.
    Forudsat& f = sag_.forudsat;
    anvend_placering(f.din01, felt_.udetemp, f.udetemp, f.plac_udetemp);
}

void Rogforud::din02Click() {
    Forudsat& f = sag_.forudsat;
    anvend_placering(f.din02, felt_.omgtemp, f.omgtemp, f.plac_omgtemp);
}

void Rogforud::din03Click() {
    Forudsat& f = sag_.forudsat;
    anvend_placering(f.din03, felt_.omgtemp_munding, f.omgtemp_munding, f.plac_munding);
}

// Unlike the three temperatures, this value does not depend on the placement, so a new placement
// writes the same text again.
void Rogforud::din04Click() {
    anvend_standardvaerdi(sag_.forudsat.din04, felt_.gaskonst, sag_.forudsat.gaskonst,
                          QStringLiteral("288"));
}

void Rogforud::din05Click() {
    anvend_standardvaerdi(sag_.forudsat.din05, felt_.sh, sag_.forudsat.sh, QStringLiteral("0.5"));
}

void Rogforud::din06Click() {
    anvend_standardvaerdi(sag_.forudsat.din06, felt_.se, sag_.forudsat.se, QStringLiteral("1.2"));
}

void Rogforud::din07Click() {
    anvend_standardvaerdi(sag_.forudsat.din07, felt_.forhold_luft_roggas,
                          sag_.forudsat.forhold_luft_roggas, QStringLiteral("0.9"));
}

// Can be run repeatedly: an unticked box only opens its field, so typed values survive, and a
// ticked one writes the same value again as long as the placement is the same.
void Rogforud::anvend_din_forudsat() {
    din01Click();
    din02Click();
    din03Click();
    din04Click();
    din05Click();
    din06Click();
    din07Click();
}

bool Rogforud::geohojdeExit() {
    return tjek_interval(sag_.forudsat.geohojde, graense::geohojde.lav, graense::geohojde.hoej,
                         felt_.geohojde.etiket);
}
// The three temperature fields share one pair of bounds, so changing graense::temperatur moves the
// limits of all three.
bool Rogforud::udetempExit() {
    return tjek_interval(sag_.forudsat.udetemp, graense::temperatur.lav, graense::temperatur.hoej,
                         felt_.udetemp.etiket);
}
bool Rogforud::omgtempExit() {
    return tjek_interval(sag_.forudsat.omgtemp, graense::temperatur.lav, graense::temperatur.hoej,
                         felt_.omgtemp.etiket);
}
bool Rogforud::omgtemp_mundingExit() {
    return tjek_interval(sag_.forudsat.omgtemp_munding, graense::temperatur.lav,
                         graense::temperatur.hoej, felt_.omgtemp_munding.etiket);
}
bool Rogforud::gaskonstExit() {
    return tjek_interval(sag_.forudsat.gaskonst, graense::gaskonst.lav, graense::gaskonst.hoej,
                         felt_.gaskonst.etiket);
}
// sh and se likewise share the bounds in graense::sikkerhed.
bool Rogforud::shExit() {
    return tjek_interval(sag_.forudsat.sh, graense::sikkerhed.lav, graense::sikkerhed.hoej,
                         felt_.sh.etiket);
}
bool Rogforud::seExit() {
    return tjek_interval(sag_.forudsat.se, graense::sikkerhed.lav, graense::sikkerhed.hoej,
                         felt_.se.etiket);
}
bool Rogforud::forhold_luft_roggasExit() {
    return tjek_interval(sag_.forudsat.forhold_luft_roggas, graense::forhold_luft_roggas.lav,
                         graense::forhold_luft_roggas.hoej, felt_.forhold_luft_roggas.etiket);
}

void Rogforud::aktiver() {
    const QString meter = hent_tekst(QStringLiteral("[m]"), 89000);
    const QString grader = hent_tekst(QStringLiteral("[°C]"), 89030);
    felt_.placering.etiket = hent_tekst(QStringLiteral("Skorstensplacering"), 785);
    felt_.placering.enhed = hent_tekst(QString(), 89999);
    felt_.geohojde.etiket = hent_tekst(QStringLiteral("Geodæisk højde"), 1310);
    felt_.geohojde.enhed = meter;
    felt_.udetemp.etiket = hent_tekst(QStringLiteral("Udetemperatur"), 1320);
    felt_.udetemp.enhed = grader;
    felt_.omgtemp.etiket = hent_tekst(QStringLiteral("Omgivelsestemperatur"), 1330);
    felt_.omgtemp.enhed = grader;
    felt_.omgtemp_munding.etiket =
        hent_tekst(QStringLiteral("Omgivelsestemperatur ved mundingen"), 1340);
    felt_.omgtemp_munding.enhed = grader;
    felt_.gaskonst.etiket = hent_tekst(QStringLiteral("Gaskonstanten for luft"), 1350);
    felt_.gaskonst.enhed = hent_tekst(QStringLiteral("[J/kg/°C]"), 89090);
    felt_.sh.etiket = hent_tekst(QStringLiteral("Korrektion for svingende drift"), 1360);
    felt_.sh.enhed.clear();
    felt_.se.etiket = hent_tekst(QStringLiteral("Strømningsteknisk sikkerhedstal"), 1370);
    felt_.se.enhed.clear();
    felt_.forhold_luft_roggas.etiket =
        hent_tekst(QStringLiteral("Forbrændingsluft/røggasforhold"), 1380);
    felt_.forhold_luft_roggas.enhed.clear();
    tekster_.titel = hent_tekst(QStringLiteral("Forudsætninger"), 1300);
    tekster_.din = hent_tekst(QStringLiteral("DIN 4705"), 675);
    tekster_.afslut = hent_tekst(QStringLiteral("OK"), 99020);
    tekster_.afbryd = hent_tekst(QStringLiteral("Afbryd"), 99030);
    tekster_.hjaelp = hent_tekst(QStringLiteral("Hjælp"), 99060);
    // Each activation rewrites the ticked fields from the placement selected now, replacing
    // whatever text the case held there.
    anvend_din_forudsat();
}

} // namespace korvadis
