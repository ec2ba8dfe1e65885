#!/usr/bin/env bash
# Kills TRAVO with SIGKILL while it saves its settings over and over, then checks that TRAVO.INI
# is always complete: either the old text or the new one, never a mixture, never empty.
# Usage: scripts/kill_during_save.sh [path/to/travo] [rounds]
set -euo pipefail
travo=${1:-build/travo}
rounds=${2:-50}
travo=$(realpath "$travo")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

old=$'112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n'
new=$'112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,1,0,0,1\r\n0,1\r\n'
# Metric, then "Save Settings" a thousand times: each save writes, flushes and renames.
keys='{Alt+T}M'
for _ in $(seq 1000); do keys+='S'; done

intact=0
saw_old=0
saw_new=0
for round in $(seq "$rounds"); do
  printf '%s' "$old" > TRAVO.INI
  TRAVO_CONSOLE=headless TRAVO_KEYS="$keys" TRAVO_DUMP=/dev/null "$travo" /NFA &
  pid=$!
  sleep "0.$(printf %03d $((RANDOM % 100)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  contents=$(cat TRAVO.INI; printf x)
  contents=${contents%x}
  if [[ "$contents" == "$old" || "$contents" == "$new" ]]; then
    intact=$((intact + 1))
    if [[ "$contents" == "$old" ]]; then saw_old=$((saw_old + 1)); else saw_new=$((saw_new + 1)); fi
  else
    echo "round $round: TRAVO.INI is damaged:"; od -c TRAVO.INI | head
    exit 1
  fi
done
echo "$intact of $rounds kills left a complete TRAVO.INI ($saw_old old, $saw_new new)"
