#include "fans/kurver.h"

#include "faelles/tal.h"
#include "fans/produkttabeller.h"

#include <cmath>

namespace korvadis {

namespace {

constexpr double nulpunkt = 273.15;
// Newton's method: relative change that counts as converged, and the step count
// after which the last iterate is taken either way.
constexpr double konvergens = 0.01;
constexpr int maks_skridt = 100;

struct Punkt {
    double x = 0;
    double y = 0;
};

Punkt punkt(const QString& felt) {
    const Topunkt t = laes_topunkt(felt);
    return {tekst_til_tal(t.x), tekst_til_tal(t.y)};
}

std::optional<double> endelig(double v) {
    if (!std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

} // namespace

double luftens_massefylde(double t) {
    return 1.293 * nulpunkt / (nulpunkt + t);
}

double massefyldeforhold(double t) {
    return luftens_massefylde(t) / luftens_massefylde(20);
}

double polynomievaerdi(double c0, double c2, double c1, double x) {
    return c2 * x * x + c1 * x + c0;
}

std::optional<double> potenskurve(double x, const QString& punkt1, const QString& punkt2) {
    const Punkt p1 = punkt(punkt1);
    const Punkt p2 = punkt(punkt2);
    if (x <= 0 || p1.x <= 0 || p1.y <= 0 || p2.x <= 0 || p2.y <= 0 || p1.x == p2.x) {
        return std::nullopt;
    }
    const double n = (std::log(p2.y) - std::log(p1.y)) / (std::log(p2.x) - std::log(p1.x));
    return endelig(std::exp(n * std::log(x) + std::log(p1.y) - n * std::log(p1.x)));
}

std::optional<double> lineaer_kurve(double x, const QString& punkt1, const QString& punkt2) {
    const Punkt p1 = punkt(punkt1);
    const Punkt p2 = punkt(punkt2);
    if (p1.x == p2.x) {
        return std::nullopt;
    }
    const double m = (p2.y - p1.y) / (p2.x - p1.x);
    return endelig(m * x + (p1.y - m * p1.x));
}

Skaering skaeringspunkt(double q, double p, double t, double a0, double a1, double a2) {
    Skaering s;
    if (q <= 0 || p <= 0) {
        return s;
    }
    const double k = p / (q * q);
    const double d = massefyldeforhold(t);
    // The solver takes a polynomial of up to fourth degree; the tables give three
    // coefficients.
    const double a3 = 0;
    const double a4 = 0;
    auto F = [&](double x) {
        return d * (a0 + a1 * x + a2 * x * x + a3 * x * x * x + a4 * x * x * x * x) - k * x * x;
    };
    auto dF = [&](double x) {
        return d * (a1 + 2 * a2 * x + 3 * a3 * x * x + 4 * a4 * x * x * x) - 2 * k * x;
    };
    double x = q;
    for (int skridt = 0;;) {
        const double afledt = dF(x);
        // A zero derivative or an iterate of 0 leaves the step undefined: such a
        // fan meets the plant nowhere we can tell.
        if (afledt == 0 || x == 0) {
            return s;
        }
        double ny = x - F(x) / afledt;
        if (!std::isfinite(ny)) {
            return s;
        }
        const bool konvergeret = std::abs(ny - x) / x < konvergens;
        if (ny < 0) {
            ny = std::abs(ny + x) / 2;
        }
        x = ny;
        ++skridt;
        if (konvergeret || skridt > maks_skridt) {
            break;
        }
    }
    const double ps = k * x * x;
    if (!std::isfinite(ps) || std::abs(x) > 1e9 || ps > 1e9) {
        return s;
    }
    s.qs = int(std::lround(x));
    s.ps = int(std::lround(ps));
    s.ok = s.ps >= p;
    s.fundet = true;
    return s;
}

} // namespace korvadis
