/*
 * Registers how the product selection and capacity-curve windows are made, and hands them the
 * commands that reach outside them. Registering only stores the factories; a window is made when
 * its factory is called, with the program and owner of that call. Printing a curve runs from the
 * choice of a printer through the drawing of one page to the closing of the print job.
 */
#include "app/vinduer/produktvalgsvinduer.h"

#include "app/aendringsvagt.h"
#include "app/program.h"
#include "calc/beregning.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"
#include "faelles/vinduer/vinduer.h"
#include "fans/kurvevisning.h"
#include "reports/resultatkilde.h"
#include "reports/udskriftsdialog.h"
#include "reports/vinduer/rapportvinduer.h"

namespace korvadis {

void saet_produktvalgsvinduer() {
    saet_vinduesfabrik(Vindue::produktvalg, [](Program& program, QWidget* ejer) -> QDialog* {
        // The handlers that work on the program hold a reference to it, so the program must
        // outlive the window that keeps them.
        Produktvalgshandlinger h{.kapkurver =
                                     [](QWidget*) {
                                         // Looked up at each click, not when the selection window
                                         // is made; without a curve window the command does
                                         // nothing.
                                         if (QDialog* d = vindue(Vindue::kurve)) {
                                             d->exec();
                                         }
                                     },
                                 .resultater =
                                     [&program](QWidget* fra) {
                                         if (const Resultatvisning& vis = resultatvisning()) {
                                             vis(program, fra);
                                         }
                                     },
                                 .beregn =
                                     [&program] {
                                         // The busy cursor lasts as long as this object, until the
                                         // handler returns.
                                         const Ventemarkoer vent;
                                         sikr_beregning(program.sag, program.tabeller);
                                     },
                                 .aktivering =
                                     [&program](const std::function<void()>& aktiver) {
                                         // A program without an aendringsvagt still gets its
                                         // activation, called directly instead of through the
                                         // guard.
                                         if (program.aendringsvagt) {
                                             program.aendringsvagt->uden_aendring(aktiver);
                                         } else {
                                             aktiver();
                                         }
                                     }};
        return new ProduktvalgVindue(program.sag, program, std::move(h), ejer);
    });
    saet_vinduesfabrik(Vindue::kurve, [](Program& program, QWidget* ejer) -> QDialog* {
        return new KurveVindue(program, kurvehandlinger(), ejer);
    });
}

Kurvehandlinger kurvehandlinger() {
    return {.udskriv =
                [](QWidget* ejer, const Kurvevisning& kurve) {
                    const QString titel = hent_tekst("Udskriv til printer", 7050);
                    const std::unique_ptr<Udskriftsmaal> maal = vaelg_udskriftsmaal(ejer, titel);
                    if (!maal) {
                        return; // the platform print dialog was cancelled
                    }
                    // Draws on the target, which is declared before it and so is destroyed after
                    // it.
                    Rapportlag lag(*maal);
                    udskriv_billedside(
                        lag, kapacitetsside(kurve), [b = kurve.kurve()] { return b; }, titel);
                    // Reached only once the page is drawn; an exception above skips it.
                    maal->afslut();
                },
            .printeropsaetning = [](QWidget*) { vis_printeropsaetning(false); }};
}

} // namespace korvadis
