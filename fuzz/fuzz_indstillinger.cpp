// The settings file: reading every key the program uses, the start-up
// language from it, and writing a key back into whatever the file holds.

#include "fuzzhjaelp.h"

#include "app/opstart.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"

#include <cstdio>
#include <cstdlib>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    fuzz::skriv_input(indstillingsfil, data, n);
    try {
        const QString lang =
            laes_indstilling(indstillingsfil, QStringLiteral("SETUP"), QStringLiteral("LANG"));
        (void)vaelg_sprog(lang, {});
        for (const char* k : {"PROJEKT", "UK", "PRINTERSETUP"}) {
            (void)laes_indstilling(indstillingsfil, QStringLiteral("SETUP"),
                                   QString::fromLatin1(k));
        }
        skriv_indstilling(indstillingsfil, QStringLiteral("SETUP"), QStringLiteral("LANG"),
                          QStringLiteral("UK"));
        // What was written must read back.
        if (laes_indstilling(indstillingsfil, QStringLiteral("setup"), QStringLiteral("lang")) !=
            QStringLiteral("UK")) {
            std::fprintf(stderr, "fuzz: a written setting does not read back\n");
            std::abort();
        }
    } catch (const Fejl&) {
    }
    return 0;
}
