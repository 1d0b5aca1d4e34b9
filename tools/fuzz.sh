#!/usr/bin/env bash
# Builds the fuzz harnesses with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz and runs each for a given time.
#
#   tools/fuzz.sh [SECONDS] [HARNESS ...]      default: 600 seconds, every harness
#
# SECONDS 0 builds the harnesses and runs each once over its corpus and its
# fund/ folder, as CI does, without fuzzing.
#
# KORVADIS_FUZZ_PARALLEL harnesses run at once (default 4, one core each).
# Inputs that grow the coverage collect in build-fuzz/korpus/<harness>, seeded
# from fuzz/korpus/<harness>. An input that makes a harness fail is written to
# fuzz/fund/<harness>/: mend the fault and commit the input, so that the test
# run checks it from then on. Each run's statistics end in build-fuzz/<harness>.log.
set -euo pipefail
kilde="$(cd "$(dirname "$0")/.." && pwd)"
bygmappe="${KORVADIS_FUZZ_BUILD:-$kilde/build-fuzz}"
sekunder="${1:-600}"
shift || true
alle=(sagsfil teksttabel datalinje zetafil indstillinger)
harnesses=("$@")
((${#harnesses[@]})) || harnesses=("${alle[@]}")
parallel="${KORVADIS_FUZZ_PARALLEL:-4}"

command -v clang++ >/dev/null || { echo "clang++ is missing: run tools/forbered.sh" >&2; exit 2; }
if [ ! -f "$bygmappe/build.ninja" ]; then
    cmake -S "$kilde" -B "$bygmappe" -G Ninja -DKORVADIS_FUZZ=ON -DKORVADIS_BENCH=OFF \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$bygmappe" --target "${harnesses[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$kilde/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
koer() {
    local h="$1"
    mkdir -p "$bygmappe/korpus/$h" "$kilde/fuzz/fund/$h"
    local status=0
    if [ "$sekunder" = 0 ]; then
        "$bygmappe/fuzz/fuzz_$h" -runs=0 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
            "$kilde/fuzz/korpus/$h" "$kilde/fuzz/fund/$h" >"$bygmappe/$h.log" 2>&1 || status=$?
    else
        "$bygmappe/fuzz/fuzz_$h" -max_total_time="$sekunder" -rss_limit_mb=2048 -timeout=10 \
            -print_final_stats=1 -artifact_prefix="$kilde/fuzz/fund/$h/" \
            "$bygmappe/korpus/$h" "$kilde/fuzz/korpus/$h" >"$bygmappe/$h.log" 2>&1 || status=$?
    fi
    local koersler
    koersler=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$bygmappe/$h.log" | grep -o '[0-9]*$' || echo "?")
    echo "$h: exit $status, $koersler executions in $sekunder s"
    return $status
}

fejl=0
pids=()
for h in "${harnesses[@]}"; do
    koer "$h" &
    pids+=($!)
    if ((${#pids[@]} >= parallel)); then
        wait "${pids[0]}" || fejl=1
        pids=("${pids[@]:1}")
    fi
done
for p in "${pids[@]}"; do
    wait "$p" || fejl=1
done
exit $fejl
