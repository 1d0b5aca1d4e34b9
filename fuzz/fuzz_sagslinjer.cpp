// Lines 165 to 201 of a case file (the EN 13384-1 inputs and the sections'
// zones) replaced by the input in a case that is whole otherwise, then loaded
// and calculated as "Hent sag" does: the reader of these lines is reached on
// every input instead of stopping at an earlier line.

#include "fuzzhjaelp.h"

#include "app/program.h"
#include "app/sagskommandoer.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"

#include <QDir>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    static const QStringList eksempel = laes_alle_linjer(QStringLiteral("eksempel-gaskedel.sag"));
    Program* program = &fuzz::program();
    const QStringList ind =
        fra_1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(n))).split(u'\n');
    QStringList linjer = eksempel.mid(0, 164);
    for (int i = 0; i < 37; ++i) {
        linjer << ind.value(i);
    }
    linjer << eksempel.mid(201);
    try {
        skriv_alle_linjer(QStringLiteral("fuzz.sag"), linjer);
        ny_sag(*program);
        (void)indlaes_sag(*program, QStringLiteral("fuzz.sag"));
    } catch (const Fejl&) {
    }
    return 0;
}
