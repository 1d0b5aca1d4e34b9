#include "faelles/fejl.h"

#include <cmath>

namespace korvadis {

double endelig(double v, const char* hvad) {
    if (!std::isfinite(v)) {
        throw RegneFejl(
            QStringLiteral("Ugyldig flydende-komma-værdi i %1").arg(QString::fromLatin1(hvad)));
    }
    return v;
}

} // namespace korvadis
