/*
 * Loads a bitmap by relative file name and turns a failed load into an IoFejl carrying that name.
 */
#include "app/vinduer/logo.h"

#include "faelles/fejl.h"

namespace korvadis {

QPixmap indlaes_logo() {
    const QString navn = QStringLiteral("logo.bmp");
    QPixmap billede;
    if (!billede.load(navn)) {
        throw IoFejl(navn, fejltekst(QStringLiteral("billedet kan ikke læses"), 46062));
    }
    return billede;
}

} // namespace korvadis
