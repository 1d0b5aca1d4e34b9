/*
 * Supplies error texts even when their lookup fails, and stops results that are not finite.
 */
#include "faelles/fejl.h"

#include "faelles/tekster.h"

#include <cmath>

namespace korvadis {

QString fejltekst(const QString& standard, int nummer) {
    try {
        // An exception from the lookup would otherwise replace the error being reported.
        return hent_tekst(standard, nummer);
    } catch (...) {
        return standard;
    }
}

double endelig(double v, const char* hvad) {
    if (!std::isfinite(v)) {
        throw RegneFejl(fejltekst(QStringLiteral("Ugyldig flydende-komma-værdi i %1"), 46060)
                            .arg(QString::fromLatin1(hvad)));
    }
    return v;
}

} // namespace korvadis
