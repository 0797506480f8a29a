#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the program (for example --lang kor).
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
"$top/scripts/setup.sh"

echo "run: configuring and building (preset release)"
cmake --preset release >/dev/null
cmake --build --preset release --target puzzlebattle

echo "run: starting build/release/Host/Desktop/puzzlebattle $*"
exec "$top/build/release/Host/Desktop/puzzlebattle" "$@"
