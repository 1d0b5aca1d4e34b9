// The resistance-list reader (".ZET"): whatever it loads, its sum is a number.

#include "fuzzhjaelp.h"

#include "dialogs/rorzeta.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    fuzz::skriv_input(QStringLiteral("fuzz.zet"), data, n);
    Rorzeta z;
    z.hent_filnavn = QStringLiteral("fuzz.zet");
    try {
        z.hent_fil();
    } catch (const Fejl&) {
        return 0;
    }
    fuzz::kraev_endelig(tekst_til_tal(z.zetasum), "the zeta sum");
    return 0;
}
