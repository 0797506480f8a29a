#!/usr/bin/env bash
# Builds and runs every test: the release build, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer with a short soak of autoplayed battles, then the threaded tests under
# ThreadSanitizer, then a short run of every fuzz target.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
"$top/scripts/setup.sh"

jobs="$(nproc)"

# A build tree whose stage has passed is removed when the disk runs low: the sanitizer tree alone
# takes about 4 GiB, and a build machine may have little more than that free.
min_free_kib=$((12 * 1024 * 1024))
make_room() {
    local preset="$1"
    local free_kib
    free_kib="$(df -Pk "$top" | awk 'NR == 2 { print $4 }')"
    if [ "$free_kib" -lt "$min_free_kib" ]; then
        echo "test: $((free_kib / 1024)) MiB free; removing build/$preset, whose stage passed"
        rm -rf "$top/build/$preset"
    fi
}

stage() {
    local preset="$1"; shift
    echo
    echo "test: === stage $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" "$@"
}

stage release
ctest --preset release -j "$jobs"
make_room release

stage asan
ctest --preset asan -j "$jobs"

# A short soak: autoplayed battles of the whole game under the same sanitizers (scripts/soak.sh
# runs a long one); the ThreadSanitizer stage below covers the threaded code.
SOAK_JOBS="$jobs" SOAK_TSAN_BATTLES=0 "$top/scripts/soak.sh" 4
make_room asan

# Only the threaded tests need ThreadSanitizer; build just their executables.
stage tsan --target thread_tests
ctest --preset tsan -j "$jobs"
make_room tsan

# A short fuzzing run of every reader of outside input, from its seed corpus.
echo
echo "test: === stage fuzz ==="
"$top/scripts/fuzz.sh" 15

echo
echo "test: all stages passed"
