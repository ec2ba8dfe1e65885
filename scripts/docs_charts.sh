#!/bin/sh
# Writes what the README shows of the charts: the ten-step ladder of docs/examples/ladder/LOG.CSV
# as text with its terminal chart (ladder.txt) and as SVG (ladder.svg), a trajectory as SVG
# (trajectory.svg), a group of the target's archive in docs/examples/target as text with its
# terminal plot (group.txt) and as SVG (group.svg), and the same archive's ladder by the point of
# impact (ladder_vertical.txt, ladder_vertical.svg). A test runs it into a temporary directory and
# compares with docs/.
#   scripts/docs_charts.sh [TRAVO [DIR]]     defaults: build/travo, docs
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
travo=${1:-$root/build/travo}
out=${2:-$root/docs}
cd "$root"
export LC_ALL=C.UTF-8

title="140 gr., 41.0 to 43.7 gr. in steps of 0.3 gr."
set -- docs/examples/ladder/LOG.CSV --series 2-11 --charges 41.0:0.3 --units us --title "$title"
"$travo" ladder "$@" --plot >"$out/ladder.txt" 2>/dev/null
"$travo" ladder "$@" --svg "$out/ladder.svg" >/dev/null 2>&1
"$travo" path --units us --factor 1 --interval 100 --sight-height 1.5 --weight 140 --velocity 2690 --bc .61 \
  --svg "$out/trajectory.svg" >/dev/null

archive="docs/examples/target/2024-06-08 300 yards, ladder 40.6 to 42.4 gr, archive.csv"
"$travo" group "$archive" --series 4 --units us --plot >"$out/group.txt" 2>/dev/null
"$travo" group "$archive" --series 4 --units us --svg "$out/group.svg" >/dev/null 2>&1
set -- "$archive" --charges 40.6:0.3 --measure vertical --units us --title "Point of impact, 40.6 to 42.4 gr. at 300 yd"
"$travo" ladder "$@" --plot >"$out/ladder_vertical.txt" 2>/dev/null
"$travo" ladder "$@" --svg "$out/ladder_vertical.svg" >/dev/null 2>&1
