// "picture": the case calculated as "calc" does, then the plant picture with
// its input and result lines written as PNG.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/anlaegsbillede.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"

#include <QBuffer>
#include <QImage>

namespace korvadis::cli {

int koer_picture(const Valg& v, Program& program) {
    const bool ok = indlaes_sag(program, v.fil);
    const QString ud = *v.vaerdi("--out");
    // Through the checked save path: a failed write keeps the old picture.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!tegn_anlaeg(program.sag, program.tabeller).save(&buffer, "PNG")) {
        throw IoFejl(ud, filfejltekst("billedet kan ikke gemmes"));
    }
    skriv_bytes(ud, png);
    return ok ? koert : afvist;
}

} // namespace korvadis::cli
