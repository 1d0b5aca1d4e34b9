// The sizing grid of 12 sizes by 20 heights (DIN 4705 and EN 13384-1 at both
// loads) beside 240 lone calculations of the same case in the same run: the
// grid may cost at most 1.2 times as much ("forhold") and under 100 ms.

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/dimensionering.h"
#include "calc/en13384_sag.h"
#include "dialogs/referencetabeller.h"

#include "../tests/calc/testanlaeg.h"
#include "benchmappe.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Ur = std::chrono::steady_clock;

double ms(Ur::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_dimensionering_12x20_mod_240_enlige(benchmark::State& state) {
    const korvadis::bench::Benchmappe mappe(QStringLiteral(KORVADIS_DATA_DIR),
                                            {QStringLiteral("*.txt"), QStringLiteral("rogtxt.*")});
    korvadis::Program program;
    korvadis::indlaes_referencetabeller(program);
    korvadis::test::gaskedel_20kw(program);
    korvadis::Sag& sag = program.sag;
    sag.en13384.qn_min = QStringLiteral("8"); // EN at both loads
    korvadis::Dimensioneringsvalg valg;       // the standard series, 1 to 20 m
    double gitter = 0, enlige = 0;
    for (auto _ : state) {
        const Ur::time_point t0 = Ur::now();
        const korvadis::Dimensionering d = korvadis::dimensioner(sag, valg);
        const Ur::time_point t1 = Ur::now();
        if (d.punkter.size() != 240) {
            state.SkipWithError("the grid is not 12 x 20");
            break;
        }
        int ok = 0;
        for (int i = 0; i < 240; ++i) {
            const korvadis::Beregningsresultat r = korvadis::beregn(sag);
            ok += r.ok && korvadis::en13384_kontrol(sag, r.tabeller).has_value();
        }
        const Ur::time_point t2 = Ur::now();
        if (ok != 240) {
            state.SkipWithError("a lone calculation refused");
            break;
        }
        gitter += ms(t1 - t0);
        enlige += ms(t2 - t1);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = double(state.iterations());
    state.counters["gitter_ms"] = gitter / n;
    state.counters["enlige_240_ms"] = enlige / n;
    state.counters["forhold"] = enlige > 0 ? gitter / enlige : 0;
}
BENCHMARK(BM_dimensionering_12x20_mod_240_enlige)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
