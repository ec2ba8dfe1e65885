#!/usr/bin/env bash
# Kills TRAVO with SIGKILL while it saves its settings over and over, and checks what a kill may
# leave: TRAVO.INI is always one whole version (the old text, or one of the two saved ones), never
# a mixture and never empty; a temporary that a killed save left behind is cleared away by the
# next start; and the kills did land both before the first save's rename and after it (a run of
# kills that all land on one side of it has tested nothing, and the script fails).
# Usage: scripts/kill_during_save.sh [path/to/travo] [rounds]
set -euo pipefail
travo=${1:-build/travo}
rounds=${2:-100}
travo=$(realpath "$travo")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cfg" "$work/home"
cd "$work"
# TRAVO names the folder of the file, so that no TRAVO.INI elsewhere (the program's own folder,
# the per-user folder) can stand in for it.
export TRAVO="$work/cfg" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export TRAVO_CONSOLE=headless TRAVO_DUMP=/dev/null
unset TRAVO_KEYS_FILE TRAVO_TONES TRAVO_FRAMES TRAVO_DISPLAY
file="$TRAVO/TRAVO.INI"

old=$'112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n'
metric=$'112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,1,0,0,1\r\n0,1\r\n'
usa=$'112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,0,0,1,1\r\n0,1\r\n'
# Metric and "Save Settings", then Usa and "Save Settings", five hundred times: every save
# writes a temporary, flushes it and renames it over the file, with the text changing each time.
keys='{Alt+T}'
for _ in $(seq 500); do keys+='MSUS'; done

now_ms() { date +%s%3N; }
# Sets $contents to the file's text, its line ends and all.
read_contents() { contents=$(cat "$1"; printf x); contents=${contents%x}; }
temporaries() { find "$TRAVO" -maxdepth 1 -name 'TRAVO.INI.new-*' | wc -l; }

# How long a start alone takes and how long the whole run of saves takes, to aim the kills.
printf '%s' "$old" > "$file"
start=$(now_ms); TRAVO_KEYS='' "$travo" /NFA; start_ms=$(( $(now_ms) - start + 1 ))
start=$(now_ms); TRAVO_KEYS="$keys" "$travo" /NFA; run_ms=$(( $(now_ms) - start + 1 ))

before=0 after=0 left_temporary=0 finished=0
for round in $(seq "$rounds"); do
  printf '%s' "$old" > "$file"
  # Half the kills aim at the start and the first save, half anywhere in the run.
  if (( round % 2 )); then limit=$start_ms; else limit=$(( run_ms * 9 / 10 )); fi
  delay=$(( RANDOM % (limit + 1) ))
  TRAVO_KEYS="$keys" "$travo" /NFA &
  pid=$!
  sleep "$(printf '%d.%03d' $(( delay / 1000 )) $(( delay % 1000 )))"
  if kill -9 "$pid" 2>/dev/null; then landed=1; else landed=0; fi
  wait "$pid" 2>/dev/null || true
  read_contents "$file"
  if [[ "$contents" != "$old" && "$contents" != "$metric" && "$contents" != "$usa" ]]; then
    echo "round $round (kill after ${delay} ms): TRAVO.INI is damaged:"; od -c "$file" | head
    exit 1
  fi
  if (( ! landed )); then
    finished=$(( finished + 1 ))
    continue
  fi
  if [[ "$contents" == "$old" ]]; then before=$(( before + 1 )); else after=$(( after + 1 )); fi
  if (( $(temporaries) > 0 )); then
    left_temporary=$(( left_temporary + 1 ))
    # The next start clears what the killed save left, and keeps the file as it is.
    TRAVO_KEYS='' "$travo" /NFA
    if (( $(temporaries) > 0 )); then
      echo "round $round: the next start left the temporary of the killed save:"; ls -l "$TRAVO"
      exit 1
    fi
    kept=$contents
    read_contents "$file"
    if [[ "$contents" != "$kept" ]]; then
      echo "round $round: the next start changed TRAVO.INI"; exit 1
    fi
  fi
done
landed=$(( before + after ))
echo "$landed kills landed in $rounds rounds (start ${start_ms} ms, whole run ${run_ms} ms): TRAVO.INI always whole;" \
     "$before before the first rename (old text), $after after it (a saved text);" \
     "$left_temporary left a temporary, each cleared by the next start; $finished runs had ended before their kill"
if (( before == 0 || after == 0 )); then
  echo "the kills did not land on both sides of the first rename: nothing was tested" >&2
  exit 1
fi
