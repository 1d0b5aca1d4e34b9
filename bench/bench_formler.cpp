// Cost of the formula chain of one flue-pipe section: one step of the
// first-pass temperature iteration and the section's pressure loss.

#include "calc/formler.h"
#include "calc/varme.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

using namespace korvadis;

// One set of inputs for the whole chain. A and U are worked out from the literal 0.13, giving
// about 0.0133 m2 and 0.408 m, so a new Dh must be entered in both as well.
struct Sektion {
    double m = 0.0107; // kg/s
    double Dh = 0.13;  // m
    double A = std::numbers::pi / 4 * 0.13 * 0.13;
    double U = std::numbers::pi * 0.13;
    double L = 1.5;    // m
    double H = 1.0;    // m
    double r = 0.001;  // m
    double Da = 0.134; // m
    double isolans = 0.02;
    double alfa_a = 8;
    double tu = 20;
    double te = 180;
};

// Air pressure, air density and gas constant are computed before the loop and stay outside the
// timing. Inside, cp gives ai, ai gives k, k gives K, and K gives both temperatures.
void BM_sektion(benchmark::State& state) {
    const Sektion s;
    const double pL = lufttryk(50, 288, 15);
    const double rhoL = densitet(pL, 288, 15);
    const double R = gaskonstant_roggas(288, 0.0033, 9);
    for (auto _ : state) {
        const double cp = varmekapacitet(s.te, 23, 0.015, -0.000007, 0.0142, 9);
        const double ai = alfa_inde(s.r, s.te, s.m, s.Dh, cp, pL, R, s.A, s.L);
        const double k = k_vaerdi(ai, 1.5, s.isolans, s.Dh, s.Da, s.alfa_a);
        const double K = afkoelingstal(s.U, k, s.L, s.m, cp);
        const double tm = middeltemperatur(s.tu, s.te, K);
        const double to = udgangstemperatur(s.tu, s.te, K);
        // cp and ai above had to use te, since tm is not known until K is; from here on the
        // density follows tm.
        const double rho = densitet(pL, R, tm);
        const double w = middelhastighed(s.m, s.A, rho);
        const double PH = statisk_traek(s.H, tyngdeacceleration, rhoL, rho);
        const double dP = dynamisk_trykaendring(rho, w, 0.7, 1.2);
        const double psi = friktionstal(s.Dh, w, tm, s.r, rho);
        const double PR =
            tryktab_sektion(1.5, psi, s.L, s.Dh, 1.2, rho, w, sikkerhedstal(dP, 1.5), dP);
        // Keeping both results stops the compiler from dropping the calls behind them as unused.
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(PR - PH);
    }
}
BENCHMARK(BM_sektion);

void BM_friktionstal(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(friktionstal(0.13, 1.6, 150, 0.001, 0.78));
    }
}
BENCHMARK(BM_friktionstal);

// Sektion's r comes before Dh here, the reverse of friktionstal.
void BM_friktionstal_bisektion(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(friktionstal_bisektion(4800, 0.001, 0.13));
    }
}
BENCHMARK(BM_friktionstal_bisektion);

} // namespace
