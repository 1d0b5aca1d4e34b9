/*
 * Steps a grid of calculated points forward in batches, draws it on demand and lets a click choose
 * one point. start() replaces the calculator and drops the drawn diagram and the choice with it,
 * so neither outlives the grid it came from. The diagram is then kept until the grid, the texts or
 * the choice changes. Clicks are ignored, and punktlinjer gives only the progress line, until
 * beregn_videre has brought the grid to its end.
 */
#include "reports/dimensioneringsvisning.h"

#include "faelles/tekster.h"

namespace korvadis {

Dimensioneringsvisning::Dimensioneringsvisning(const Sag& sag) : sag_(sag) {
    start();
}

void Dimensioneringsvisning::start() {
    gitter_ = std::make_unique<Dimensionerer>(sag_, valg_);
    billede_.reset();
    valgt_.reset();
}

void Dimensioneringsvisning::FormActivate() {
    felter_.titel = hent_tekst(QStringLiteral("Dimensionering"), 43000);
    felter_.variation = hent_tekst(QStringLiteral("Højden varieres i"), 43040);
    felter_.variationer = {hent_tekst(QStringLiteral("alle skorstenens sektioner"), 43041),
                           hent_tekst(QStringLiteral("den øverste sektion"), 43042)};
    felter_.kopier = hent_tekst(QStringLiteral("&Kopier"), 7070);
    felter_.hjaelp = hent_tekst(QStringLiteral("H&jælp"), 99060);
    felter_.ok = hent_tekst(QStringLiteral("&OK"), 99020);
    billede_.reset(); // its texts too
}

void Dimensioneringsvisning::variationChange(int indeks) {
    // Index 1 alone means the top section; any other, such as -1 for a list without a selection,
    // reads as all sections.
    const auto v =
        indeks == 1 ? Hoejdevariation::oeverste_sektion : Hoejdevariation::alle_sektioner;
    // Choosing the current entry again keeps the points already calculated.
    if (v != valg_.hoejdevariation) {
        valg_.hoejdevariation = v;
        start();
    }
}

void Dimensioneringsvisning::beregn_videre(int n) {
    gitter_->beregn(n);
}

QString Dimensioneringsvisning::fremskridt() const {
    return hent_tekst(QStringLiteral("Beregner punkt %1 af %2 ..."), 43043)
        .arg(beregnede())
        .arg(antal());
}

const Dimensioneringsbillede& Dimensioneringsvisning::billede() {
    if (!billede_) {
        billede_ =
            tegn_dimensioneringsdiagram(gitter_->resultat(), dimensioneringsstoerrelse, valgt_);
    }
    return *billede_;
}

void Dimensioneringsvisning::klik(QPoint pixel) {
    if (!faerdig()) {
        return;
    }
    // The hit test may draw the diagram first. Choosing the same point again keeps the drawn one.
    if (const std::optional<std::size_t> p = punkt_ved(billede(), pixel); p && p != valgt_) {
        valgt_ = p;
        billede_.reset();
    }
}

QStringList Dimensioneringsvisning::punktlinjer() const {
    const Dimensionering& d = gitter_->resultat();
    if (!faerdig()) {
        return {fremskridt()};
    }
    if (d.punkter.empty()) {
        return {hent_tekst(QStringLiteral("Ingen skorstenssektion er angivet."), 43046)};
    }
    if (!valgt_) {
        QStringList l = konklusion(d);
        l << QString()
          << hent_tekst(QStringLiteral("Klik på et punkt for at se dets kontroller."), 43044);
        return l;
    }
    // The index belongs to this grid: klik sets it only when the grid is finished, and start()
    // clears it.
    return punkt_linjer(d, d.punkter[*valgt_]);
}

} // namespace korvadis
