/*
 * Keeps the case's fuel choice in step with the fuel table: refilling the list preserves a
 * position, while applying a choice looks up the selected name again and copies that line's
 * picture and group into the case.
 */
#include "dialogs/rogbrand.h"

#include "calc/tabelfiler.h"

#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

namespace korvadis {

void Rogbrand::indlaes_braendselsliste() {
    Valgliste& liste = sag_.braendsel.liste1;
    const int husket = liste.valgt;
    liste.toem();
    liste.poster.append(laes_braendselsnavne());
    // The old position was read before the list was emptied; a negative one means no selection and
    // becomes 0.
    liste.vaelg(husket < 0 ? 0 : husket);
}

void Rogbrand::anvend_braendsel() {
    const Valgliste& liste = sag_.braendsel.liste1;
    if (!liste.har_valg()) {
        return;
    }
    const std::optional<Braendselslinje> b = find_braendsel(liste.valgt_tekst());
    if (!b) {
        // A name no line carries (a table changed under a loaded case): keep
        // the picture and the group of the fuel applied last.
        return;
    }
    sag_.plantbillede = b->plantbillede;
    const QString& gruppe = b->gruppe;
    // Groups are stored from zero, so the text "2" gives 1. Another text leaves the group alone,
    // although the picture has already been replaced.
    if (gruppe == QStringLiteral("1")) {
        sag_.braendselsgruppe = 0;
    } else if (gruppe == QStringLiteral("2")) {
        sag_.braendselsgruppe = 1;
    } else if (gruppe == QStringLiteral("3")) {
        sag_.braendselsgruppe = 2;
    }
}

void Rogbrand::aktiver() {
    indlaes_braendselsliste();
    tekster_.titel = hent_tekst(QStringLiteral("Valgmuligheder"), 350);
    tekster_.box1 = hent_tekst(QStringLiteral("Brændselsvalg"), 351);
    tekster_.ok = hent_tekst(QStringLiteral("&Vælg"), 99020);
    tekster_.afbryd = hent_tekst(QStringLiteral("&Afbryd"), 99030);
    tekster_.hjaelp = hent_tekst(QStringLiteral("&Hjælp"), 99060);
}

} // namespace korvadis
