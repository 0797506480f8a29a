#!/usr/bin/env bash
# Builds and runs every test: the release build, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer with a short soak of autoplayed battles, then the threaded tests under
# ThreadSanitizer, then a short run of every fuzz target.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
"$top/scripts/setup.sh"

jobs="$(nproc)"

stage() {
    local preset="$1"; shift
    echo
    echo "test: === stage $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" "$@"
}

stage release
ctest --preset release -j "$jobs"

stage asan
ctest --preset asan -j "$jobs"

# A short soak: autoplayed battles of the whole game under the same sanitizers (scripts/soak.sh
# runs a long one); the ThreadSanitizer stage below covers the threaded code.
SOAK_JOBS="$jobs" SOAK_TSAN_BATTLES=0 "$top/scripts/soak.sh" 4

# Only the threaded tests need ThreadSanitizer; build just their executables.
stage tsan --target thread_tests
ctest --preset tsan -j "$jobs"

# A short fuzzing run of every reader of outside input, from its seed corpus.
echo
echo "test: === stage fuzz ==="
"$top/scripts/fuzz.sh" 15

echo
echo "test: all stages passed"
