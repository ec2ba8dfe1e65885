#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build for a while from its seed corpus.
# Usage: fuzz/run_all.sh BUILD_DIR [SECONDS_EACH] [extra libFuzzer options...]
# New inputs go to a scratch corpus in BUILD_DIR/fuzz-corpus/<name> (the seeds in the repository
# are only read); a crash leaves its input in BUILD_DIR/fuzz-artifacts/ and fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: fuzz/run_all.sh BUILD_DIR [SECONDS_EACH] [options...]}
seconds=${2:-5}
shift $(( $# >= 2 ? 2 : 1 ))
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
status=0
for seeds in "$here"/*/corpus; do
  name=$(basename "$(dirname "$seeds")")
  harness="$build/fuzz/${name}_fuzz"
  if [[ ! -x "$harness" ]]; then
    echo "fuzz: $name: no harness at $harness" >&2
    status=1
    continue
  fi
  scratch="$build/fuzz-corpus/$name"
  mkdir -p "$scratch"
  echo "fuzz: $name for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$harness" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/${name}-" \
      "$@" "$scratch" "$seeds" 2>"$build/fuzz-$name.log"; then
    echo "fuzz: $name FAILED (see $build/fuzz-$name.log and $artifacts)" >&2
    tail -n 40 "$build/fuzz-$name.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$build/fuzz-$name.log" | sed "s/^/fuzz: $name: /"
  fi
done
exit "$status"
