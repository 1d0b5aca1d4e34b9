/*
 * Reloads the choice lists in four steps: remember the selected positions, empty the lists, fill
 * them from the tables, and select the remembered positions again. Selection goes by position and
 * not by text, because the texts change with the language. Several lists are parallel, with one
 * position meaning the same entry in each, so they are emptied, filled and selected together.
 */
#include "dialogs/referencetabeller.h"
#include "faelles/filstatus.h"

#include "calc/tabelfiler.h"
#include "dialogs/indtastning.h"
#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <vector>

namespace korvadis {

namespace {

// An empty list stays without a selection, since there is no entry 0 to point at.
void vaelg_foerste(Valgliste& l) {
    if (!l.har_valg() && l.antal() > 0) {
        l.valgt = 0;
    }
}

// A class list with its parallel thickness and insulance lists.
void vaelg_foerste_klasse(Sektionsdialog& d) {
    // The three lists describe one class, so they move to the same position together.
    if (!d.klasse.har_valg() && d.klasse.antal() > 0) {
        d.klasse.vaelg(0);
        d.tykkelse.vaelg(0);
        d.isolans.vaelg(0);
    }
}

// Appends, so calling it again for the user's classes puts them after the table's own: behind ten
// standard classes, three user classes get positions 10 to 12.
void tilfoej_klasser(const std::vector<Klasselinje>& klasser, Sektionsdialog& d) {
    for (const Klasselinje& k : klasser) {
        d.klasse.poster.append(k.navn);
        d.tykkelse.poster.append(k.tykkelse);
        d.isolans.poster.append(k.isolans);
    }
}

} // namespace

void indlaes_referencetabeller(Indtastning& program) {
    const Operationsramme ramme;
    Sag& sag = program.sag;
    Sektionsdialog* const dialoger[] = {&sag.rogror, &sag.skorstenen};
    Valgliste* const former[] = {&sag.rogror.formen, &sag.skorstenen.formen,
                                 &sag.rogvarmegiver.formen, &sag.pejsen.formen};
    Rogdef& mat = *program.materialer;
    Rorzeta& zeta = *program.rorzeta;

    // The lists whose positions survive the reload, with the class lists
    // handled apart so that thickness and insulance stay with their class.
    std::vector<Valgliste*> lister;
    // The order of this vector ties a list to its remembered position further down, so it must not
    // change in between.
    for (Sektionsdialog* d : dialoger) {
        lister.push_back(&d->andel_i_fri);
        lister.push_back(&d->ruhed);
    }
    for (Valgliste* f : former) {
        lister.push_back(f);
    }
    lister.push_back(&sag.forudsat.placering);
    lister.push_back(&mat.materialeliste);
    lister.push_back(&mat.lambdaliste);
    lister.push_back(&mat.isolansliste);

    // Selecting first entries before the positions are noted makes a filled list without a
    // selection remember 0 instead of nothing.
    for (Sektionsdialog* d : dialoger) {
        vaelg_foerste_klasse(*d);
    }
    vaelg_foerste(zeta.mulige);
    for (Valgliste* l : lister) {
        vaelg_foerste(*l);
    }

    std::vector<int> huskede;
    for (Valgliste* l : lister) {
        huskede.push_back(l->valgt);
    }
    const int husket_klasse[] = {sag.rogror.klasse.valgt, sag.skorstenen.klasse.valgt};

    for (Valgliste* l : lister) {
        l->toem();
    }
    // The roughness values are emptied here without having their position remembered; it is
    // derived from the material at the end.
    for (Sektionsdialog* d : dialoger) {
        d->klasse.toem();
        d->tykkelse.toem();
        d->isolans.toem();
        d->ks.toem();
    }
    Forudsat& f = sag.forudsat;
    // These texts run parallel to the placement list. If six old entries were left in, the new
    // values for placement 0 would land at position 6.
    for (QStringList* l : {&f.plac_udetemp, &f.plac_omgtemp, &f.plac_munding, &f.plac_omg_min,
                           &f.plac_omg_max, &f.plac_tg}) {
        l->clear();
    }
    // Built again, in the new language, when the flue pipe's dialog next opens.
    zeta.toem_mulige();

    // The fuel list keeps its own position while it reloads, which is why it is not among the
    // remembered lists. The fuel is applied afterwards because picture and group are read from the
    // selected fuel's line.
    program.braendsel->indlaes_braendselsliste();
    program.braendsel->anvend_braendsel();

    for (Sektionsdialog* d : dialoger) {
        d->andel_i_fri.poster = {hent_tekst(QStringLiteral("Inde"), 795),
                                 hent_tekst(QStringLiteral("Ude"), 796)};
        // The zone keeps its position: it is the same in every language.
        const int zone = d->zone.valgt;
        d->zone.poster = {hent_tekst(QStringLiteral("Fyrrum"), 42061),
                          hent_tekst(QStringLiteral("Opvarmet bygning"), 42062),
                          hent_tekst(QStringLiteral("Uopvarmet, inde"), 42063),
                          hent_tekst(QStringLiteral("Ude"), 42064)};
        d->zone.vaelg(zone);
    }

    // A placement that is not offered is skipped for the name and its temperatures alike. Of three
    // lines with the second not offered, positions 0 and 1 hold the first and third.
    for (const Placeringslinje& p : laes_placeringer()) {
        if (!p.tilbydes) {
            continue;
        }
        f.placering.poster.append(p.navn);
        f.plac_udetemp.append(p.udetemp);
        f.plac_omgtemp.append(p.omgtemp);
        f.plac_munding.append(p.munding);
        f.plac_omg_min.append(p.omg_min);
        f.plac_omg_max.append(p.omg_max);
        f.plac_tg.append(p.tg);
    }
    const QStringList formnavne = laes_formnavne();
    for (Valgliste* l : former) {
        l->poster.append(formnavne);
    }
    tilfoej_klasser(laes_klasser(rogrorklassefil), sag.rogror);
    tilfoej_klasser(laes_klasser(skorstensklassefil), sag.skorstenen);
    // Read once and appended to both dialogs, after the standard classes, so a new user class does
    // not shift the standard positions.
    const std::vector<Klasselinje> brugerklasser = laes_brugerklasser();
    for (Sektionsdialog* d : dialoger) {
        tilfoej_klasser(brugerklasser, *d);
    }
    // Name and roughness are added in step, so the position of a material also finds its
    // roughness.
    for (const Materialelinje& m : laes_materialer()) {
        for (Sektionsdialog* d : dialoger) {
            d->ruhed.poster.append(m.navn);
            d->ks.poster.append(m.ruhed);
        }
    }
    for (const Isoleringslinje& i : laes_isoleringer()) {
        mat.materialeliste.poster.append(i.navn);
        mat.lambdaliste.poster.append(i.lambda);
    }

    // Works only now that the lists are full, since a position is selected within the existing
    // entries.
    for (std::size_t i = 0; i < lister.size(); ++i) {
        lister[i]->vaelg(huskede[i]);
    }
    // Index 0 is the flue pipe and 1 the chimney, in dialoger as in husket_klasse.
    for (int i = 0; i < 2; ++i) {
        dialoger[i]->klasse.vaelg(husket_klasse[i]);
        dialoger[i]->tykkelse.vaelg(husket_klasse[i]);
        dialoger[i]->isolans.vaelg(husket_klasse[i]);
    }

    // At the first start the lists were empty when their positions were taken;
    // no list may be left without a selection for that.
    for (Valgliste* l : lister) {
        vaelg_foerste(*l);
    }
    for (Sektionsdialog* d : dialoger) {
        vaelg_foerste_klasse(*d);
        // The roughness shown follows the material (again when the dialog opens).
        if (!d->ks.har_valg()) {
            d->ks.vaelg(d->ruhed.valgt);
        }
    }
}

} // namespace korvadis
