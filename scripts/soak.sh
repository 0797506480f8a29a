#!/usr/bin/env bash
# A soak of the whole game: many seeded autoplayed battles under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a few under ThreadSanitizer. Each battle is a run of its own
# (launch, main menu, the battle through the real screens, the result, exit) with its own seed and
# a fresh save. Reports the runs that crashed, stopped early or drew a sanitizer report (each
# keeps its log and its replay under the output folder), and the resident memory of the first and
# the last runs.
#
#   scripts/soak.sh [battles]      (default 1000; CI runs a short one)
#
# Environment: SOAK_JOBS (parallel runs, default the number of processors), SOAK_OUT (the output
# folder, default build/soak), SOAK_TSAN_BATTLES (default 3; 0 leaves ThreadSanitizer out).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
battles="${1:-1000}"
jobs="${SOAK_JOBS:-$(nproc)}"
out="${SOAK_OUT:-$top/build/soak}"
tsan_battles="${SOAK_TSAN_BATTLES:-3}"
if ! [[ "$battles" =~ ^[1-9][0-9]*$ ]]; then
    echo "soak: the number of battles must be a whole number above 0" >&2
    exit 2
fi

build() {
    local preset="$1"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target puzzlebattle resources >/dev/null
}

# One battle: seed $2 with the program of preset $1; prints "ok", or "FAIL <why>" and keeps the
# run's log and replay.
one_battle() {
    local preset="$1" seed="$2"
    local dir="$out/$preset/$seed"
    mkdir -p "$dir"
    local status=0
    SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
        "$top/build/$preset/Host/Desktop/puzzlebattle" --autoplay --seed "$seed" --battles 1 \
        --save-dir "$dir/save" --record "$dir/battle.replay" --report "$dir/report.json" \
        >"$dir/log.txt" 2>&1 || status=$?
    local why=""
    if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|WARNING: ThreadSanitizer" "$dir/log.txt"; then
        why="sanitizer report"
    elif [ "$status" -ne 0 ]; then
        why="exit status $status: $(grep -m1 '^stopped early' "$dir/log.txt" || true)"
    fi
    if [ -n "$why" ]; then
        echo "FAIL $preset seed $seed: $why (log and replay in $dir)"
    else
        echo "ok"
        rm -rf "$dir/save" "$dir/battle.replay"
    fi
}
export -f one_battle
export top out

resident() {
    sed -n 's/.*"peak_resident_kib": \([0-9]*\).*/\1/p' "$1" 2>/dev/null
}

run_stage() {
    local preset="$1" count="$2"
    echo "soak: $count battles under $preset, $jobs at a time"
    rm -rf "${out:?}/$preset"
    mkdir -p "$out/$preset"
    seq 1 "$count" | xargs -P "$jobs" -I{} bash -c 'one_battle "$0" "$1"' "$preset" {} >"$out/$preset.results"
    local failed
    failed="$(grep -c '^FAIL' "$out/$preset.results" || true)"
    grep '^FAIL' "$out/$preset.results" || true
    local battlesWon
    battlesWon="$(cat "$out/$preset"/*/report.json 2>/dev/null | grep -c '"won": 1' || true)"
    echo "soak: $preset: $count battles, $failed failed, $battlesWon won;" \
         "peak resident memory of the first run $(resident "$out/$preset/1/report.json") KiB," \
         "of the last $(resident "$out/$preset/$count/report.json") KiB"
    [ "$failed" -eq 0 ]
}

build asan
status=0
run_stage asan "$battles" || status=1
if [ "$tsan_battles" -gt 0 ]; then
    build tsan
    run_stage tsan "$tsan_battles" || status=1
fi
if [ "$status" -eq 0 ]; then
    echo "soak: nothing reported"
fi
exit "$status"
