#include "app/vinduer/produktvalgsvinduer.h"

#include "app/program.h"
#include "faelles/vinduer/vinduer.h"
#include "fans/vinduer/produktvalg_vindue.h"

namespace korvadis {

void saet_produktvalgsvinduer() {
    saet_vinduesfabrik(Vindue::produktvalg, [](Program& program, QWidget* ejer) -> QDialog* {
        Produktvalgshandlinger h{.kapkurver =
                                     [](QWidget*) {
                                         if (QDialog* d = vindue(Vindue::kurve)) {
                                             d->exec();
                                         }
                                     },
                                 .resultater =
                                     [&program](QWidget* fra) {
                                         if (const Resultatvisning& vis = resultatvisning()) {
                                             vis(program, fra);
                                         }
                                     }};
        return new ProduktvalgVindue(program.sag, program, std::move(h), ejer);
    });
    saet_vinduesfabrik(Vindue::kurve, [](Program& program, QWidget* ejer) -> QDialog* {
        return new KurveVindue(program, ejer);
    });
}

} // namespace korvadis
