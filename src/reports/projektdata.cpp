/*
 * Looks up the title, labels and button captions by text number with a Danish default, so
 * FormActivate has to run before the getters return any texts.
 */
#include "reports/projektdata.h"

#include "faelles/tekster.h"

namespace korvadis {

void Projektdatadialog::FormActivate() {
    titel_ = hent_tekst(QStringLiteral("Projektdata"), 7010);
    initialer_ = hent_tekst(QStringLiteral("Initialer"), 7020);
    dato_ = hent_tekst(QStringLiteral("Dato"), 7030);
    ok_ = {true, hent_tekst(QStringLiteral("OK"), 99020)};
    afbryd_ = {true, hent_tekst(QStringLiteral("Afbryd"), 99030)};
    hjaelp_ = {true, hent_tekst(QStringLiteral("Hjælp"), 99060)};
}

} // namespace korvadis
