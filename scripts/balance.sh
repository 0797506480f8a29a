#!/usr/bin/env bash
# The game's balance for the autoplayer: for each campaign map, the autoplayer fights that map's
# battle from a save that stands at the map (the other records as a first start makes them, so the
# starting character at its starting level), once per seed, and the table of win rates by map goes
# to docs/balance.md.
#
#   scripts/balance.sh [seeds] [maps]      (default 5 seeds, every map of the shipped data)
#
# `maps` is a list like "1 2 3" or a range "1-10". Environment: BALANCE_JOBS (parallel runs,
# default the number of processors), BALANCE_OUT (work folder, default build/balance).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
seeds="${1:-5}"
jobs="${BALANCE_JOBS:-$(nproc)}"
out="${BALANCE_OUT:-$top/build/balance}"
if ! [[ "$seeds" =~ ^[1-9][0-9]*$ ]]; then
    echo "balance: the number of seeds must be a whole number above 0" >&2
    exit 2
fi

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target puzzlebattle resources >/dev/null
data="$top/build/release/Resources/eng/stageinfo.sm"
all_maps="$(sed -n 's/.*<map mapindex="\([0-9]*\)".*/\1/p' "$data" | sort -n | tr '\n' ' ')"
maps="${2:-$all_maps}"
if [[ "$maps" =~ ^([0-9]+)-([0-9]+)$ ]]; then
    maps="$(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" | tr '\n' ' ')"
fi

# One battle of map $1 with seed $2: prints "map seed won|lost|failed rounds".
one_battle() {
    local map="$1" seed="$2"
    local dir="$out/$map-$seed"
    rm -rf "$dir"
    mkdir -p "$dir/save/puzzle"
    printf '<?xml version="1.0" encoding="utf-8"?>\n<campaigninfo currentmapindex="%s" clear10="false" clear50="false"/>\n' \
        "$map" >"$dir/save/puzzle/clientSaveData.sm"
    local result=failed
    if SDL_AUDIODRIVER=dummy "$top/build/release/Host/Desktop/puzzlebattle" --autoplay --seed "$seed" --battles 1 \
        --save-dir "$dir/save" --report "$dir/report.json" >"$dir/log.txt" 2>&1; then
        grep -q '"won": 1' "$dir/report.json" && result=won || result=lost
    fi
    local rounds
    rounds="$(sed -n 's/.*"rounds": \([0-9]*\).*/\1/p' "$dir/report.json" 2>/dev/null)"
    echo "$map $seed $result ${rounds:-0}"
}
export -f one_battle
export top out

mkdir -p "$out"
for map in $maps; do
    for seed in $(seq 1 "$seeds"); do
        echo "$map $seed"
    done
done | xargs -P "$jobs" -n 2 bash -c 'one_battle "$0" "$1"' >"$out/results.txt"

{
    echo "# Balance"
    echo
    echo "Win rates of the autoplayer (\`scripts/balance.sh\`: the board player, the best swap by what it"
    echo "removes and charges, a seeded draw among equals) on each campaign map of the shipped data, with"
    echo "the starting character at its starting level, $seeds seeds a map; one battle a run, entered from"
    echo "the main menu. \"Failed\" counts runs that ended without a result. Survival is not in the table: a"
    echo "run of it needs survival unlocked, which only the campaign's map screens do, and they are not"
    echo "in this build yet. Made by \`scripts/balance.sh $seeds\` on $(date -u +%Y-%m-%d)."
    echo
    echo "| Map | Won | Lost | Failed | Win rate | Mean rounds |"
    echo "|---:|---:|---:|---:|---:|---:|"
    sort -n -k1,1 -k2,2 "$out/results.txt" | awk '
        { won[$1] += ($3 == "won"); lost[$1] += ($3 == "lost"); failed[$1] += ($3 == "failed");
          rounds[$1] += $4; runs[$1] += 1; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
        END { for (i = 1; i <= n; ++i) { m = order[i];
                printf "| %d | %d | %d | %d | %.0f%% | %.1f |\n", m, won[m], lost[m], failed[m],
                       100 * won[m] / runs[m], rounds[m] / runs[m] } }'
} >"$top/docs/balance.md.new"
mv "$top/docs/balance.md.new" "$top/docs/balance.md"
echo "balance: wrote docs/balance.md ($(wc -l <"$out/results.txt") battles)"
