#!/usr/bin/env bash
# The game's balance for the autoplayer: for each campaign map, the autoplayer fights that map's
# battle from a save that stands at the map (the other records as a first start makes them, so the
# starting character at its starting level), once per seed; then survival runs from a save where
# the campaign has just opened it. The table of win rates by map and the survival row go to
# docs/balance.md.
#
#   scripts/balance.sh [seeds] [maps] [survival battles]
#
# Defaults: 5 seeds, every map of the shipped data, 10 survival battles a seed. `maps` is a list
# like "1 2 3" or a range "1-10"; "none" leaves the campaign out, and 0 survival battles leaves
# survival out. Environment: BALANCE_JOBS (parallel runs, default the number of processors),
# BALANCE_OUT (work folder, default build/balance).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
seeds="${1:-5}"
jobs="${BALANCE_JOBS:-$(nproc)}"
out="${BALANCE_OUT:-$top/build/balance}"
survival_battles="${3:-10}"
if ! [[ "$seeds" =~ ^[1-9][0-9]*$ ]]; then
    echo "balance: the number of seeds must be a whole number above 0" >&2
    exit 2
fi
if ! [[ "$survival_battles" =~ ^[0-9]+$ ]]; then
    echo "balance: the number of survival battles must be a whole number" >&2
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

# The save every run starts from: the one a first start writes, dated at the wall clock an
# autoplayed run starts at (the day and the heart time of a player who last played that morning:
# no daily reward waits, every heart is there).
program="$top/build/release/Host/Desktop/puzzlebattle"
clock="$(sed -n 's/.*kAutoplayClock = \([0-9]*\);.*/\1/p' "$top/Host/Desktop/main.cpp")"
if [ -z "$clock" ]; then
    echo "balance: cannot find the autoplay clock in Host/Desktop/main.cpp" >&2
    exit 1
fi
rm -rf "$out/first-start"
mkdir -p "$out"
SDL_AUDIODRIVER=dummy "$program" --headless --frames 2 --seed 1 --save-dir "$out/first-start" >"$out/first-start.log" 2>&1
first_save="$out/first-start/puzzle/clientSaveData.sm"
if ! grep -q '<gameinfomation ' "$first_save" 2>/dev/null; then
    echo "balance: the game wrote no first-start save (see $out/first-start.log)" >&2
    exit 1
fi
sed -i -e "s/ day=\"[0-9]*\"/ day=\"$(date -d "@$clock" +%-d)\"/" \
    -e "s/ hearttime=\"[^\"]*\"/ hearttime=\"$(date -d "@$clock" '+%Y-%m-%d %H:%M:%S')\"/" "$first_save"

# A save folder $1 from the first-start save, with the campaign standing at map $2 (the maps
# before it cleared, as the campaign records it: the map reached and the two page achievements).
# With $3 "survival", survival is open as winning map 10 opens it.
prepare_save() {
    local dir="$1" map="$2" survival="${3:-}"
    mkdir -p "$dir/puzzle"
    local clear10=false clear50=false
    [ "$map" -gt 10 ] && clear10=true
    [ "$map" -gt 50 ] && clear50=true
    local unlock=""
    [ "$survival" = survival ] && unlock='s/ surviverlock="false"/ surviverlock="true"/'
    sed -e "s|<campaigninfo [^>]*/>|<campaigninfo currentmapindex=\"$map\" clear10=\"$clear10\" clear50=\"$clear50\"/>|" \
        -e "${unlock:-s/^//}" "$first_save" >"$dir/puzzle/clientSaveData.sm"
}

# The autoplayer in folder $1 with seed $2 and further options; exit status of the program.
autoplay() {
    local dir="$1" seed="$2"
    shift 2
    SDL_AUDIODRIVER=dummy "$program" --autoplay --seed "$seed" --save-dir "$dir/save" \
        --report "$dir/report.json" "$@" >"$dir/log.txt" 2>&1
}

# A figure of a run's report: "won", "lost", "rounds".
figure() {
    sed -n "s/.*\"$2\": \([0-9]*\).*/\1/p" "$1/report.json" 2>/dev/null
}

# One battle of map $1 with seed $2: prints "map seed won|lost|failed rounds".
one_battle() {
    local map="$1" seed="$2"
    local dir="$out/$map-$seed"
    rm -rf "$dir"
    prepare_save "$dir/save" "$map"
    local result=failed
    # A save the game could not take (it would start afresh, on map 1) makes the run count for
    # nothing: its data errors are in the log.
    if autoplay "$dir" "$seed" --battles 1 && ! grep -q '^ERROR: data:' "$dir/log.txt"; then
        [ "$(figure "$dir" won)" = 1 ] && result=won || result=lost
    fi
    local rounds
    rounds="$(figure "$dir" rounds)"
    echo "$map $seed $result ${rounds:-0}"
}

# A survival run of $1 battles with seed $2 (a lost battle ends a run, the next starts from the
# menu): prints "seed won lost failure".
one_survival() {
    local battles="$1" seed="$2"
    local dir="$out/survival-$seed"
    rm -rf "$dir"
    prepare_save "$dir/save" 11 survival
    local failure=-
    if ! autoplay "$dir" "$seed" --mode survival --battles "$battles"; then
        failure="$(sed -n 's/^stopped early: //p' "$dir/log.txt" | head -1)"
        failure="${failure:-exit without a report}"
    elif grep -q '^ERROR: data:' "$dir/log.txt"; then
        failure="the save was not taken"
    fi
    echo "$seed $(figure "$dir" won) $(figure "$dir" lost) $failure"
}
export -f prepare_save autoplay figure one_battle one_survival
export top out program first_save

for map in $maps; do
    [ "$map" = none ] && continue
    for seed in $(seq 1 "$seeds"); do
        echo "$map $seed"
    done
done | xargs -r -P "$jobs" -n 2 bash -c 'one_battle "$0" "$1"' >"$out/results.txt"
if [ "$survival_battles" -gt 0 ]; then
    seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'one_survival "$0" "$1"' "$survival_battles" {} \
        >"$out/survival.txt"
else
    : >"$out/survival.txt"
fi

# The notes under "## What was tuned" are written by hand and kept from the page as it was.
notes="$(sed -n '/^## What was tuned/,$p' "$top/docs/balance.md" 2>/dev/null || true)"
{
    echo "# Balance"
    echo
    echo "Made by \`scripts/balance.sh $seeds\` on $(date -u +%Y-%m-%d). The player is the autoplayer: the"
    echo "board player (the best swap by what it removes and charges, a seeded draw among equals) going"
    echo "through the real screens from the main menu. Every run starts from the save a first start"
    echo "writes, with the campaign's record moved on to where the run begins."
    if [ -s "$out/results.txt" ]; then
        echo
        echo "## Campaign"
        echo
        echo "Each map of the run ($(wc -l <"$out/results.txt") battles) fought once per seed, $seeds seeds a map,"
        echo "by the starting character at its starting level, from a save where the campaign stands at"
        echo "that map. The opponent is the character's index in the roster (\`Art/data/README.md\`)."
        echo "\"Failed\" counts runs that ended without a result; the rounds are the round number the"
        echo "battle had reached when it ended."
        echo
        echo "| Map | Opponent | Level | Won | Lost | Failed | Win rate | Mean rounds |"
        echo "|---:|---:|---:|---:|---:|---:|---:|---:|"
        sed -n 's/.*<map mapindex="\([0-9]*\)" unit="\([0-9]*\)" level="\([0-9]*\)".*/\1 \2 \3/p' "$data" >"$out/maps.txt"
        sort -n -k1,1 -k2,2 "$out/results.txt" | awk '
            FNR == NR { unit[$1] = $2; level[$1] = $3; next }
            { won[$1] += ($3 == "won"); lost[$1] += ($3 == "lost"); failed[$1] += ($3 == "failed");
              rounds[$1] += $4; runs[$1] += 1; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
            END { for (i = 1; i <= n; ++i) { m = order[i];
                    printf "| %d | %d | %d | %d | %d | %d | %.0f%% | %.1f |\n", m, unit[m], level[m],
                           won[m], lost[m], failed[m], 100 * won[m] / runs[m], rounds[m] / runs[m] } }' \
            "$out/maps.txt" -
    fi
    if [ -s "$out/survival.txt" ]; then
        echo
        echo "## Survival"
        echo
        echo "$survival_battles battles a seed with the starting character, from a save where winning map 10"
        echo "has just opened survival. A lost battle ends a run (the revival is declined) and the next run"
        echo "starts from the main menu; a run beats the opponents it wins before its loss, so \"beaten"
        echo "per run\" is the battles won over the runs lost (the last run may be unfinished)."
        echo
        echo "| Seed | Won | Lost | Beaten per run | Stopped early |"
        echo "|---:|---:|---:|---:|---|"
        sort -n "$out/survival.txt" | awk '
            { won = $2 + 0; lost = $3 + 0; why = $4; for (i = 5; i <= NF; ++i) why = why " " $i;
              per = lost > 0 ? sprintf("%.1f", won / lost) : (won "+");
              printf "| %d | %d | %d | %s | %s |\n", $1, won, lost, per, why == "-" ? "" : why }'
    fi
    if [ -n "$notes" ]; then
        echo
        echo "$notes"
    fi
} >"$top/docs/balance.md.new"
mv "$top/docs/balance.md.new" "$top/docs/balance.md"
echo "balance: wrote docs/balance.md ($(wc -l <"$out/results.txt") campaign battles," \
     "$(wc -l <"$out/survival.txt") survival runs)"
