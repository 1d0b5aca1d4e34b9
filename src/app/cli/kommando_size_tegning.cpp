// "size --out": the sizing diagram as PNG, drawn by korvadis-tegning.

#include "app/cli/kommando.h"
#include "faelles/fejl.h"
#include "faelles/tekstfil.h"
#include "reports/dimensioneringsdiagram.h"

#include <QBuffer>

namespace korvadis::cli {

void skriv_dimensioneringsdiagram(const Dimensionering& d, const QString& filnavn) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!tegn_dimensioneringsdiagram(d, dimensioneringsstoerrelse).billede.save(&buffer, "PNG")) {
        throw IoFejl(filnavn, QStringLiteral("diagrammet kan ikke gemmes"));
    }
    // Through the checked save path: a failed write keeps the old picture.
    skriv_bytes(filnavn, png);
}

} // namespace korvadis::cli
