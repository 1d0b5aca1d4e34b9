// The product tables: the first byte chooses which of the four the input
// replaces; then the selection's readers and the fan search at a few
// operating points for every family, as the selection dialog runs them.

#include "fuzzhjaelp.h"

#include "faelles/fejl.h"
#include "fans/produkttabeller.h"
#include "fans/rogsugersoegning.h"

#include <array>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    if (n == 0) {
        return 0;
    }
    static const std::array<QString, 4> tabeller{rogsugerfil, flangefil, spjaeldfil, automatikfil};
    const QString& tabel = tabeller[data[0] % tabeller.size()];
    fuzz::skriv_input(tabel, data + 1, n - 1);
    try {
        (void)laes_flanger();
        (void)laes_spjaeld();
        (void)laes_automatik();
        (void)automatik_til(QStringLiteral("1"));
        for (const int nr : {0, 1, 2, 7, 100000}) {
            (void)hent_rogsuger(nr);
            (void)hent_flange(nr);
            (void)hent_spjaeld(nr);
            (void)hent_automatik(nr);
            (void)hent_post(tabel, nr);
        }
        for (const int familie : {85400, 85430, 85440, 85450, 85480}) {
            for (const auto& [q, p, t] : {std::array<const char*, 3>{"46", "10", "119"},
                                          std::array<const char*, 3>{"400", "60", "250"},
                                          std::array<const char*, 3>{"1e300", "-5", "nan"}}) {
                Soegning s;
                soeg_rogsugere(driftspunkt({QString::fromLatin1(t), QString::fromLatin1(q),
                                            QString::fromLatin1(p), QString(), false}),
                               familie, 0, s);
                for (const FundenRogsuger& f : s.fundne) {
                    (void)kurvetryk(f, f.qmin);
                }
                (void)ingen_rogsuger_besked(s);
            }
        }
    } catch (const Fejl&) {
    }
    fuzz::gendan(tabel);
    return 0;
}
