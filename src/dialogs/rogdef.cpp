/*
 * Edits the user's own classes, walls of up to three layers between the diameters D1 to D4. The
 * class names and their build-ups are two parallel lists; vis_klasse copies the selected build-up
 * into the edit fields and gem_felter copies the fields back. A changed field is filtered and the
 * insulance recalculated at once, but the class file is written only by GemClick. An air space
 * between two diameters adds a second result, worked out on the wall model of the EN calculation.
 */
#include "dialogs/rogdef.h"

#include "calc/en13384.h"
#include "calc/tabelfiler.h"
#include "calc/varme.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <algorithm>

namespace korvadis {

Rogdef::Rogdef() {
    // The lines the tables keep: a batch makes these dialogs for every case.
    if (const QStringList* linjer = brugerklasselinjer()) {
        for (const QString& linje : *linjer) {
            klasse.poster.append(hent_felt(linje, 1));
            // Lines without these fields, or with a number outside 1 to 3, mean no air space. A
            // "5" becomes 0, and the ventilated mark is then ignored as well.
            const int spalte = tekst_til_heltal(hent_felt(linje, 11));
            const bool gyldig = spalte >= 1 && spalte <= 3;
            // The file alternates diameters and conductivities (D1, D2, l2, D3, l3, D4, l4), while
            // the record takes the four diameters first; hence the jumping field numbers.
            opbygninger.append({hent_felt(linje, 2), hent_felt(linje, 3), hent_felt(linje, 5),
                                hent_felt(linje, 7), hent_felt(linje, 4), hent_felt(linje, 6),
                                hent_felt(linje, 8), gyldig ? spalte : 0,
                                gyldig && tekst_til_heltal(hent_felt(linje, 12)) == 1});
        }
    }
    klasse.vaelg(0);
    // The position equals the stored air space number, with 0 for none. The blank first entry
    // holds that place until aktiver puts the translated word there.
    luftspalte.poster = {QString(), QStringLiteral("D1-D2"), QStringLiteral("D2-D3"),
                         QStringLiteral("D3-D4")};
    luftspalte.vaelg(0);
}

// Used for both the display and the saved file, so the two cannot differ in method.
double Rogdef::isolans_af(const Klasseopbygning& k) {
    return isolans_lag(tekst_til_tal(k.d1), tekst_til_tal(k.d2), tekst_til_tal(k.l2),
                       tekst_til_tal(k.d3), tekst_til_tal(k.l3), tekst_til_tal(k.d4),
                       tekst_til_tal(k.l4));
}

void Rogdef::beregn_isolans() {
    const double r = isolans_af({d1n, d2n, d3n, d4n, l2n, l3n, l4n});
    isolans = tal_til_tekst(r, 2);
    // The reciprocal comes from r itself and not from the shown text, so r = 0.125 gives 8. An
    // insulance of 0 shows "0" instead of dividing by zero.
    risolans = r > 0 ? tal_til_tekst(1 / r, 2) : QStringLiteral("0");
    // Emptied before the early return, so that removing the air space also removes the old EN
    // text.
    en_isolans.clear();
    const int spalte = std::max(luftspalte.valgt, 0);
    if (spalte == 0) {
        return;
    }
    // The same wall as the EN check builds it, for a round flue.
    const double D[] = {tekst_til_tal(d1n), tekst_til_tal(d2n), tekst_til_tal(d3n),
                        tekst_til_tal(d4n)};
    const double l[] = {tekst_til_tal(l2n), tekst_til_tal(l3n), tekst_til_tal(l4n)};
    en13384::Vaeg v;
    // Layer n lies between D[n] and D[n+1]. It counts only if the diameters grow and, unless it is
    // the air space, a conductivity is given. With 0.15, 0.20, 0.25, 0 and air space 2, layer 0
    // needs l2, layer 1 is air and needs no l3, and layer 2 drops out because 0 is not greater
    // than 0.25.
    for (int n = 0; n < 3; ++n) {
        const bool luft = spalte == n + 1;
        if (D[0] > 0.0 && D[n] > 0.0 && D[n + 1] > D[n] && (luft || l[n] > 0.0)) {
            v.lag.push_back({D[n], D[n + 1], l[n], luft, luft && ventileret});
        }
    }
    en_isolans =
        hent_tekst(QStringLiteral("EN 13384-1: %1 ved 40 °C, %2 ved 200 °C [m2K/W]%3"), 42110)
            .arg(tal_til_tekst(v.isolans(40), 3), tal_til_tekst(v.isolans(200), 3),
                 ventileret ? hent_tekst(QStringLiteral(" (inden for den ventilerede "
                                                        "luftspalte)"),
                                         42111)
                            : QString());
}

// Ventilation only has meaning with an air space, so choosing none clears the mark before the
// fields are stored.
void Rogdef::luftspalteChange() {
    if (luftspalte.valgt <= 0) {
        ventileret = false;
    }
    gem_felter();
    beregn_isolans();
}

// A tick set while no air space is chosen is taken back here.
void Rogdef::ventileretClick() {
    if (luftspalte.valgt <= 0) {
        ventileret = false;
    }
    gem_felter();
    beregn_isolans();
}

// Without a selected class the fields are filled from a default record, so nothing of the class
// shown before remains.
void Rogdef::vis_klasse() {
    Klasseopbygning k;
    if (klasse.har_valg() && klasse.valgt < opbygninger.size()) {
        k = opbygninger[klasse.valgt];
    }
    // Setting a field is a change of it: the same filter as typing.
    luftspalte.vaelg(k.luftspalte);
    ventileret = k.ventileret;
    d1n = fjern_ugyldigt_tegn(k.d1);
    d2n = fjern_ugyldigt_tegn(k.d2);
    d3n = fjern_ugyldigt_tegn(k.d3);
    d4n = fjern_ugyldigt_tegn(k.d4);
    l2n = fjern_ugyldigt_tegn(k.l2);
    l3n = fjern_ugyldigt_tegn(k.l3);
    l4n = fjern_ugyldigt_tegn(k.l4);
    beregn_isolans();
}

// Replaces the whole record, in the member order D1 to D4, l2 to l4, air space, ventilated. Typing
// alone changes only the fields and the results; this call is what brings them into the class that
// GemClick saves.
void Rogdef::gem_felter() {
    if (!klasse.har_valg() || klasse.valgt >= opbygninger.size()) {
        return;
    }
    opbygninger[klasse.valgt] = {
        d1n, d2n, d3n, d4n, l2n, l3n, l4n, std::max(luftspalte.valgt, 0), ventileret};
}

// The filter runs before the calculation, so that the insulance matches the text left in the
// field.
void Rogdef::felt_aendret(QString Rogdef::*felt) {
    this->*felt = fjern_ugyldigt_tegn(this->*felt);
    beregn_isolans();
}

void Rogdef::d1nChange() {
    felt_aendret(&Rogdef::d1n);
}
void Rogdef::d2nChange() {
    felt_aendret(&Rogdef::d2n);
}
void Rogdef::d3nChange() {
    felt_aendret(&Rogdef::d3n);
}
void Rogdef::d4nChange() {
    felt_aendret(&Rogdef::d4n);
}
void Rogdef::l2nChange() {
    felt_aendret(&Rogdef::l2n);
}
void Rogdef::l3nChange() {
    felt_aendret(&Rogdef::l3n);
}
void Rogdef::l4nChange() {
    felt_aendret(&Rogdef::l4n);
}

// The conductivities are in the same order as the materials, so the position carries over
// directly.
void Rogdef::materialelisteClick() {
    lambdaliste.vaelg(materialeliste.valgt);
}

// Puts the selected material's conductivity into the field. felt_aendret comes before gem_felter
// so that the filtered text is what the class stores. Without a selected material, or without a
// conductivity at its position, nothing changes.
void Rogdef::drop(QString Rogdef::*felt) {
    const int i = materialeliste.valgt;
    if (i < 0 || i >= lambdaliste.antal()) {
        return;
    }
    this->*felt = lambdaliste.poster[i];
    felt_aendret(felt);
    gem_felter();
}

void Rogdef::l2nDragDrop() {
    drop(&Rogdef::l2n);
}
void Rogdef::l3nDragDrop() {
    drop(&Rogdef::l3n);
}
void Rogdef::l4nDragDrop() {
    drop(&Rogdef::l4n);
}

// An input box that returns no value still creates the class, under the suggested name.
void Rogdef::NyClick() {
    const QString forslag = hent_tekst(QStringLiteral("NY"), 46516);
    const QString navn =
        vis_inputboks(hent_tekst(QStringLiteral("Klasseinddatering"), 46514),
                      hent_tekst(QStringLiteral("Indtast klassenavn"), 46515), forslag)
            .value_or(forslag);
    const QString nul = QStringLiteral("0");
    klasse.poster.append(navn);
    // The seven zeros are the diameters and conductivities; the air space members take their
    // defaults. Name and build-up are both added before the selection moves, so vis_klasse finds
    // the new record.
    opbygninger.append({nul, nul, nul, nul, nul, nul, nul});
    klasse.vaelg(klasse.antal() - 1);
    vis_klasse();
}

void Rogdef::SletClick() {
    const int i = klasse.valgt;
    if (!klasse.har_valg()) {
        return;
    }
    // Name and build-up go together; otherwise the classes behind would take over their
    // neighbour's dimensions. Of three classes, deleting position 1 selects the former third at 1,
    // deleting position 2 selects 1, and deleting a sole class leaves -1.
    klasse.poster.removeAt(i);
    if (i < opbygninger.size()) {
        opbygninger.removeAt(i);
    }
    // The class that moved up into its place, or the new last one.
    klasse.vaelg(i < klasse.antal() ? i : klasse.antal() - 1);
    vis_klasse();
}

// Works from the stored build-ups, not from the edit fields. The insulance and wall thickness are
// calculated afresh for the class being written.
bool Rogdef::GemClick() {
    QStringList linjer;
    for (int i = 0; i < klasse.antal(); ++i) {
        const Klasseopbygning k = i < opbygninger.size() ? opbygninger[i] : Klasseopbygning{};
        const double r = isolans_af(k);
        const double tykkelse = vaegtykkelse_lag(
            tekst_til_tal(k.d1), tekst_til_tal(k.d2), tekst_til_tal(k.l2), tekst_til_tal(k.d3),
            tekst_til_tal(k.l3), tekst_til_tal(k.d4), tekst_til_tal(k.l4));
        // The order must match the field numbers the constructor reads: name in 1, dimensions in 2
        // to 8, then insulance and thickness in 9 and 10, and the air space in 11 and 12.
        QStringList felter{klasse.poster[i],
                           k.d1,
                           k.d2,
                           k.l2,
                           k.d3,
                           k.l3,
                           k.d4,
                           k.l4,
                           tal_til_tekst(r, 2),
                           tal_til_tekst(tykkelse, 2)};
        // A class without an air space keeps the ten fields of before.
        if (k.luftspalte > 0) {
            felter << QString::number(k.luftspalte) << QString::number(k.ventileret ? 1 : 0);
        }
        linjer.append(felter.join(u'\t'));
    }
    // A failed write shows the message, clears any earlier success text and returns false; the
    // classes in memory are untouched, so saving can be tried again.
    try {
        skriv_alle_linjer(klassefil, linjer);
    } catch (const IoFejl& e) {
        status_.clear();
        vis_besked(e.besked(), hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        return false;
    }
    // arg fills the lowest-numbered marker first, so the count goes to %1 and the file name to %2
    // although %2 stands first in the text.
    status_ = hent_tekst(QStringLiteral("Klasser gemt i %2: %1."), 46040)
                  .arg(klasse.antal())
                  .arg(klassefil);
    return true;
}

// Clears the status so that a save message from an earlier visit does not reappear.
void Rogdef::aktiver() {
    status_.clear();
    tekster_.titel = hent_tekst(QStringLiteral("Klasser og materialer"), 80700);
    tekster_.definition = hent_tekst(QStringLiteral("Definition af klasse"), 80710);
    tekster_.klasse = hent_tekst(QStringLiteral("Betegnelse/klasse"), 80720);
    tekster_.materialer = hent_tekst(QStringLiteral("Materialer"), 80730);
    tekster_.d1 = hent_tekst(QStringLiteral("D1"), 80740);
    tekster_.d2 = hent_tekst(QStringLiteral("D2 og varmeledning"), 80750);
    tekster_.d3 = hent_tekst(QStringLiteral("D3 og varmeledning"), 80760);
    tekster_.d4 = hent_tekst(QStringLiteral("D4 og varmeledning"), 80770);
    tekster_.l2 = hent_tekst(QStringLiteral("Varmeledning (D1-D2)"), 80771);
    tekster_.l3 = hent_tekst(QStringLiteral("Varmeledning (D2-D3)"), 80772);
    tekster_.l4 = hent_tekst(QStringLiteral("Varmeledning (D3-D4)"), 80773);
    tekster_.isolans = hent_tekst(QStringLiteral("Isolans"), 80780);
    tekster_.risolans = hent_tekst(QStringLiteral("Reciprok isolans"), 80781);
    tekster_.meter = hent_tekst(QStringLiteral("[m]"), 89000);
    tekster_.varmeledning = hent_tekst(QStringLiteral("[W/m/K]"), 89120);
    tekster_.isolansenhed = hent_tekst(QStringLiteral("[m2K/W]"), 89020);
    tekster_.risolansenhed = hent_tekst(QStringLiteral("[W/m2K]"), 89021);
    tekster_.ok = hent_tekst(QStringLiteral("OK"), 99020);
    tekster_.ny = hent_tekst(QStringLiteral("Ny"), 80790);
    tekster_.gem = hent_tekst(QStringLiteral("Gem"), 99220);
    tekster_.slet = hent_tekst(QStringLiteral("Slet"), 80791);
    tekster_.hjaelp = hent_tekst(QStringLiteral("Hjælp"), 99060);
    tekster_.luftspalte = hent_tekst(QStringLiteral("Luftspalte (EN 13384-1)"), 42112);
    tekster_.ventileret = hent_tekst(QStringLiteral("Ventileret"), 42113);
    // Only the text of entry 0 is replaced; the selected position stays valid.
    luftspalte.poster[0] = hent_tekst(QStringLiteral("Ingen"), 42114);

    // Comes after the text lookup and reloads the fields from the class record, which also
    // rebuilds the EN result text in the current language.
    vis_klasse();
    lambdaliste.vaelg(materialeliste.valgt);
    beregn_isolans();
}

} // namespace korvadis
