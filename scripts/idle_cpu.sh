#!/bin/sh
# How much processor time a program takes while it sits waiting for a key, and how often it wakes
# up: starts it in a detached 80 x 25 tmux session, lets it settle, then reads the scheduler's own
# figures for all its threads (/proc/PID/task/*/schedstat: nanoseconds on a processor, and the
# number of times it was given one) before and after the measured spell.
#
#   scripts/idle_cpu.sh [COMMAND [ARGUMENT...]]
#
# Without a command it measures the travo program (from $TRAVO_BIN, else build/travo) with /NFA at
# its main screen, in a temporary TRAVO directory that already holds a TRAVO.INI (so that no
# first-start notice falls into the measurement and no file lands in the current directory).
# IDLE_SECONDS sets the spell (default 30).
set -eu

seconds=${IDLE_SECONDS:-30}

if ! command -v tmux >/dev/null 2>&1; then
  echo "idle_cpu: tmux is not installed" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/travo-idle-XXXXXX")
printf '112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n' > "$work/TRAVO.INI"

if [ "$#" -eq 0 ]; then
  here=$(cd "$(dirname "$0")/.." && pwd)
  set -- "${TRAVO_BIN:-$here/build/travo}" /NFA
fi
if [ ! -x "$1" ] && ! command -v "$1" >/dev/null 2>&1; then
  echo "idle_cpu: cannot run $1" >&2
  rm -rf "$work"
  exit 1
fi
case "$1" in
  */*) program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); shift; set -- "$program" "$@" ;;
esac

# The pane runs the command itself (exec), so the pane's process is the one measured.
quote() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
command_line="cd $(quote "$work") && exec env TRAVO=$(quote "$work") HOME=$(quote "$work") TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 TRAVO_CONSOLE=terminal"
for argument in "$@"; do
  command_line="$command_line $(quote "$argument")"
done

socket="idle-cpu-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
finish() {
  socket_path=$(tmux_ display-message -p '#{socket_path}' 2>/dev/null || true)
  tmux_ kill-server 2>/dev/null || true
  [ -n "$socket_path" ] && rm -f "$socket_path"
  rm -rf "$work"
}
trap finish EXIT INT TERM

tmux_ new-session -d -s idle -x 80 -y 25 "$command_line"
pid=$(tmux_ display-message -p -t idle '#{pane_pid}')
sleep 2

# Nanoseconds on a processor and the number of spells on one, summed over the threads.
schedstat() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1; runs += $3 } END { printf "%d %d\n", ns, runs }'
}

if [ ! -r "/proc/$pid/schedstat" ]; then
  echo "idle_cpu: the program ended before it could be measured" >&2
  exit 1
fi
before=$(schedstat "$pid")
sleep "$seconds"
if [ ! -r "/proc/$pid/schedstat" ]; then
  echo "idle_cpu: the program ended during the measurement" >&2
  exit 1
fi
after=$(schedstat "$pid")
echo "$before $after" | awk -v s="$seconds" '{
  ns = $3 - $1; runs = $4 - $2
  printf "%.4f%% of one core over %d s (%d ns on a processor), %d wake-ups\n", 100 * ns / (s * 1e9), s, ns, runs
}'
