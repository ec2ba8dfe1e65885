#!/bin/sh
# How much processor time a program takes while it sits waiting for a key: starts it in a
# detached 80 x 25 tmux session, lets it settle for a second, then measures its user and system
# time over five seconds and prints the share of one core.
#
#   scripts/idle_cpu.sh [COMMAND [ARGUMENT...]]
#
# Without a command it measures the travo program (from $TRAVO_BIN, else build/travo) with /NFA.
set -eu

if ! command -v tmux >/dev/null 2>&1; then
  echo "idle_cpu: tmux is not installed" >&2
  exit 1
fi

if [ "$#" -eq 0 ]; then
  here=$(cd "$(dirname "$0")/.." && pwd)
  set -- "${TRAVO_BIN:-$here/build/travo}" /NFA
fi
if [ ! -x "$1" ] && ! command -v "$1" >/dev/null 2>&1; then
  echo "idle_cpu: cannot run $1" >&2
  exit 1
fi

# The pane runs the command itself (exec), so the pane's process is the one measured.
command_line="exec env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 TRAVO_CONSOLE=terminal"
for argument in "$@"; do
  quoted=$(printf '%s' "$argument" | sed "s/'/'\\\\''/g")
  command_line="$command_line '$quoted'"
done

socket="idle-cpu-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
finish() {
  socket_path=$(tmux_ display-message -p '#{socket_path}' 2>/dev/null || true)
  tmux_ kill-server 2>/dev/null || true
  [ -n "$socket_path" ] && rm -f "$socket_path"
}
trap finish EXIT INT TERM

tmux_ new-session -d -s idle -x 80 -y 25 "$command_line"
pid=$(tmux_ display-message -p -t idle '#{pane_pid}')
sleep 1

# utime and stime are fields 14 and 15 of /proc/PID/stat, counted after the ")" that ends the
# command name (which may itself hold blanks).
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

if [ ! -r "/proc/$pid/stat" ]; then
  echo "idle_cpu: the program ended before it could be measured" >&2
  exit 1
fi
start=$(cpu_ticks "$pid")
sleep 5
if [ ! -r "/proc/$pid/stat" ]; then
  echo "idle_cpu: the program ended during the measurement" >&2
  exit 1
fi
end=$(cpu_ticks "$pid")
hz=$(getconf CLK_TCK)
awk -v used="$((end - start))" -v hz="$hz" \
  'BEGIN { printf "%.2f%% of one core (%d ticks of 1/%d s in 5 s)\n", 100 * used / hz / 5, used, hz }'
