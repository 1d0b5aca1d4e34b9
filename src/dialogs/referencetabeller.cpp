#include "dialogs/referencetabeller.h"

#include "calc/tabelfiler.h"
#include "dialogs/indtastning.h"
#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <vector>

namespace korvadis {

namespace {

// A table's name in the current language: field 1 the text number, field 2 the
// Danish name.
QString navn(const QString& linje) {
    return hent_tekst(hent_felt(linje, 2), tekst_til_heltal(hent_felt(linje, 1)));
}

void vaelg_foerste(Valgliste& l) {
    if (!l.har_valg() && l.antal() > 0) {
        l.valgt = 0;
    }
}

// A class list with its parallel thickness and insulance lists.
void vaelg_foerste_klasse(Sektionsdialog& d) {
    if (!d.klasse.har_valg() && d.klasse.antal() > 0) {
        d.klasse.vaelg(0);
        d.tykkelse.vaelg(0);
        d.isolans.vaelg(0);
    }
}

void laes_klasser(const QString& filnavn, Sektionsdialog& d) {
    TekstLaeser fil(filnavn);
    while (auto linje = fil.naeste()) {
        d.klasse.poster.append(navn(*linje));
        d.tykkelse.poster.append(hent_felt(*linje, 4));
        d.isolans.poster.append(hent_felt(*linje, 5));
    }
}

} // namespace

void indlaes_referencetabeller(Indtastning& program) {
    Sag& sag = program.sag;
    Sektionsdialog* const dialoger[] = {&sag.rogror, &sag.skorstenen};
    Valgliste* const former[] = {&sag.rogror.formen, &sag.skorstenen.formen,
                                 &sag.rogvarmegiver.formen, &sag.pejsen.formen};
    Rogdef& mat = *program.materialer;
    Rorzeta& zeta = *program.rorzeta;

    // The lists whose positions survive the reload, with the class lists
    // handled apart so that thickness and insulance stay with their class.
    std::vector<Valgliste*> lister;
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

    for (Sektionsdialog* d : dialoger) {
        vaelg_foerste(d->sektionnr);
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
    for (Sektionsdialog* d : dialoger) {
        d->klasse.toem();
        d->tykkelse.toem();
        d->isolans.toem();
        d->ks.toem();
    }
    Forudsat& f = sag.forudsat;
    for (QStringList* l : {&f.plac_udetemp, &f.plac_omgtemp, &f.plac_munding, &f.plac_omg_min,
                           &f.plac_omg_max, &f.plac_tg}) {
        l->clear();
    }
    // Built again, in the new language, when the flue pipe's dialog next opens.
    zeta.toem_mulige();

    program.braendsel->indlaes_braendselsliste();
    program.braendsel->anvend_braendsel();

    for (Sektionsdialog* d : dialoger) {
        d->andel_i_fri.poster = {hent_tekst(QStringLiteral("Inde"), 795),
                                 hent_tekst(QStringLiteral("Ude"), 796)};
    }

    {
        TekstLaeser fil(placeringsfil);
        while (auto linje = fil.naeste()) {
            if (hent_felt(*linje, 4) == QStringLiteral("0")) {
                continue; // not offered
            }
            f.placering.poster.append(navn(*linje));
            f.plac_udetemp.append(hent_felt(*linje, 5));
            f.plac_omgtemp.append(hent_felt(*linje, 6));
            f.plac_munding.append(hent_felt(*linje, 7));
            f.plac_omg_min.append(hent_felt(*linje, 8));
            f.plac_omg_max.append(hent_felt(*linje, 9));
            f.plac_tg.append(hent_felt(*linje, 10));
        }
    }
    {
        TekstLaeser fil(formfil);
        while (auto linje = fil.naeste()) {
            const QString n = navn(*linje);
            for (Valgliste* l : former) {
                l->poster.append(n);
            }
        }
    }
    laes_klasser(rogrorklassefil, sag.rogror);
    laes_klasser(skorstensklassefil, sag.skorstenen);
    // The user's classes are not translated; this file holds the insulance
    // before the thickness.
    if (auto fil = TekstLaeser::proev(brugerklassefil)) {
        while (auto linje = fil->naeste()) {
            for (Sektionsdialog* d : dialoger) {
                d->klasse.poster.append(hent_felt(*linje, 1));
                d->tykkelse.poster.append(hent_felt(*linje, 10));
                d->isolans.poster.append(hent_felt(*linje, 9));
            }
        }
    }
    {
        TekstLaeser fil(materialefil);
        while (auto linje = fil.naeste()) {
            const QString n = navn(*linje);
            const QString ruhed = hent_felt(*linje, 5);
            for (Sektionsdialog* d : dialoger) {
                d->ruhed.poster.append(n);
                d->ks.poster.append(ruhed);
            }
        }
    }
    {
        TekstLaeser fil(isoleringsfil);
        while (auto linje = fil.naeste()) {
            mat.materialeliste.poster.append(navn(*linje));
            mat.lambdaliste.poster.append(hent_felt(*linje, 7));
        }
    }

    for (std::size_t i = 0; i < lister.size(); ++i) {
        lister[i]->vaelg(huskede[i]);
    }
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
