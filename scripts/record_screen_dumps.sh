#!/usr/bin/env bash
# Records the final headless screen of every key script in tests/screens/recorded/cases.txt into
# NAME.dump beside it, and what it showed during pauses (the headless frames) into NAME.frames. The screens test replays the scripts and compares: run this only when a
# change of what the user sees is meant, and read the diff of the dumps before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/travo}
dir=tests/screens/recorded
while IFS=$'\t' read -r name keys; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  work=$(mktemp -d)
  printf '112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n' > "$work/TRAVO.INI"
  (cd "$work" && env -u TRAVO -u TRAVO_KEYS_FILE -u TRAVO_DISPLAY HOME="$work" XDG_CONFIG_HOME="$work/.config" \
     TRAVO_CONSOLE=headless TRAVO_KEYS="$keys" TRAVO_DUMP="$work/dump.txt" TRAVO_FRAMES="$work/frames.txt" "$OLDPWD/$binary" /NFA >/dev/null)
  cp "$work/dump.txt" "$dir/$name.dump"
  rm -f "$dir/$name.frames"
  [[ -s "$work/frames.txt" ]] && cp "$work/frames.txt" "$dir/$name.frames"
  rm -rf "$work"
done < "$dir/cases.txt"
echo "recorded $(ls "$dir"/*.dump | wc -l) screens"
