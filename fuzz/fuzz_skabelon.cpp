// A report template through the tag engine: the value table of a calculated
// case filled, then every line expanded, the cell tags read and the
// producer's sections chosen, as the results pages are built.

#include "fuzzhjaelp.h"

#include "app/program.h"
#include "app/sagskommandoer.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"
#include "reports/skabelon.h"

#include <QDir>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    Program* program = &fuzz::program();
    static const bool hentet = [program] {
        (void)indlaes_sag(*program, QStringLiteral("eksempel-gaskedel.sag"));
        return true;
    }();
    (void)hentet;
    fuzz::skriv_input(QStringLiteral("fuzz.DK"), data, n);
    try {
        QStringList linjer = laes_alle_linjer(QStringLiteral("fuzz.DK"));
        Rapportmotor motor(program->sag, program->tabeller, Rapportvalg{});
        motor.byg_vaerditabel();
        for (QString& l : linjer) {
            if (const auto tag = laes_celletag(l)) {
                (void)cellevaerdi(*tag, program->sag, program->tabeller);
            }
            (void)motor.udvid_linje(l);
        }
        for (const int art : {0, 1, 2, 7}) {
            QStringList kopi = linjer;
            vaelg_sektioner(kopi, art);
        }
    } catch (const Fejl&) {
    }
    return 0;
}
