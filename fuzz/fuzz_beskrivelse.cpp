// A product's description file (its text on the report pages), read in the
// current language, then each line through the report engine as the pages
// take it.

#include "fuzzhjaelp.h"

#include "calc/tabeller.h"
#include "case/sag.h"
#include "faelles/fejl.h"
#include "fans/produkttabeller.h"
#include "reports/skabelon.h"

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    fuzz::skriv_input(QStringLiteral("FUZZ.DK"), data, n);
    static Sag* sag = new Sag;
    static Regnetabeller* tabeller = new Regnetabeller;
    try {
        const QStringList linjer = laes_beskrivelse(QStringLiteral("FUZZ"), QStringLiteral("DK"));
        Rapportmotor motor(*sag, *tabeller, Rapportvalg{});
        for (QString l : linjer) {
            (void)motor.udvid_linje(l);
        }
    } catch (const Fejl&) {
    }
    return 0;
}
