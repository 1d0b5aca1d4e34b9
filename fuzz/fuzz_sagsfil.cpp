// The case-file reader, then what "Hent sag" does after it: the dialogs
// refreshed and the case calculated. A calculation that succeeds must leave
// only finite numbers in its tables.

#include "fuzzhjaelp.h"

#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/tabeller.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/fejl.h"

#include <QDir>

#include <stdexcept>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    Program* program = &fuzz::program();
    ny_sag(*program);
    fuzz::skriv_input(QStringLiteral("fuzz.sag"), data, n);
    bool ok = false;
    try {
        ok = indlaes_sag(*program, QStringLiteral("fuzz.sag"));
    } catch (const Fejl&) {
        return 0; // reported to the user as the error handler does
    }
    if (ok) {
        const Regnetabeller& t = program->tabeller;
        for (int r = 1; r <= antal_raekker; ++r) {
            for (int k = 1; k <= antal_kolonner; ++k) {
                fuzz::kraev_endelig(t.arbejdstabel(r, k), "a cell of the work table");
                for (int s = 1; s <= antal_sektioner; ++s) {
                    fuzz::kraev_endelig(t.sektionstabel(r, k, s), "a cell of the section table");
                }
            }
        }
    }
    return 0;
}
