#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang and runs each one for a bounded time, starting from its
# seed corpus. Usage: scripts/fuzz.sh [seconds per target, default 20]. New inputs that libFuzzer
# finds go to build/fuzz/corpus/<target>/; a crash leaves its input in build/fuzz/.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
seconds="${1:-20}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    seeds="fuzz/corpus/${name#fuzz_}"
    found="build/fuzz/corpus/$name"
    mkdir -p "$found"
    echo "fuzz: $name for ${seconds}s (seeds: $seeds)"
    (cd build/fuzz && "$top/$target" -max_total_time="$seconds" -print_final_stats=1 \
        "$top/$found" "$top/$seeds")
done
echo "fuzz: no target crashed"
