#include "app/vinduer/logo.h"

#include "faelles/fejl.h"

namespace korvadis {

QPixmap indlaes_logo() {
    const QString navn = QStringLiteral("logo.bmp");
    QPixmap billede;
    if (!billede.load(navn)) {
        throw IoFejl(navn, QStringLiteral("billedet kan ikke indlæses"));
    }
    return billede;
}

} // namespace korvadis
