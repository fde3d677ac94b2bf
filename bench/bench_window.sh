#!/usr/bin/env bash
# What the real game costs in its real window, for each of the SDL host's
# presenters in one run, on a private Xvfb display: CPU per key press that
# changes a cell, per pointer move, per line a document scrolls (its whole
# text area is drawn again, as for a page), at rest, and the process's RSS
# and threads. Run by hand (it needs xdotool):
#   bench/bench_window.sh BUILD_DIR [COUNT] [WxH]
# COUNT is the number of each kind of update (default 200), WxH the window
# (default 1280x960).
set -euo pipefail
build=$(cd "${1:?usage: bench_window.sh BUILD_DIR [COUNT] [WxH]}" && pwd)
count=${2:-200}
size=${3:-1280x960}
width=${size%x*}
height=${size#*x}
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "$((width + 200))x$((height + 200))x24" -nolisten tcp \
  >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill $game 2>/dev/null; kill $xvfb 2>/dev/null; wait 2>/dev/null || true
      rm -rf "$work"' EXIT
read -r -u "$fd" display
export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/game" "$XDG_CONFIG_HOME/bourse"
cp -r "$build/data/." "$work/game"

# CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
status() { awk -v k="$2:" '$1 == k { print $2 }' /proc/"$1"/status; }
# Runs "$@" (xdotool commands that make $count updates, then a pause for the
# last one to be drawn) and prints the game's CPU time per update in ms.
per_update() {
  local a
  a=$(cpu_ns "$game")
  "$@"
  sleep 1
  awk -v a="$a" -v b="$(cpu_ns "$game")" -v n="$count" 'BEGIN { printf "%.3f", (b - a) / 1e6 / n }'
}
# Up and Down on the order table's first cell: each changes its quantity.
keys() {
  local list=()
  for ((i = 0; i < count; i++)); do list+=("$([ $((i % 2)) -eq 0 ] && echo Up || echo Down)"); done
  xdotool key --delay 30 "${list[@]}"
}
# Pointer moves across the board, 20 ms apart, each to a new screen pixel.
moves() {
  local chain=()
  for ((i = 0; i < count; i++)); do
    chain+=(mousemove --window "$window" $((200 + (i * 37) % 800)) $((150 + (i * 53) % 600)) sleep 0.02)
  done
  xdotool "${chain[@]}"
}
# Down in the reference, the longest document, once its invisible cursor
# has reached the last row: each press moves the whole text up a line.
scrolls() {
  local list=()
  for ((i = 0; i < count; i++)); do list+=(Down); done
  xdotool key --delay 60 "${list[@]}"
}

printf '%-12s %9s %9s %9s %9s %8s %8s\n' presenter "key ms" "move ms" "scroll ms" "rest ms/s" \
  "RSS MB" threads
for presenter in ${PRESENTERS:-framebuffer renderer}; do
  printf 'size = %s\nscale = sharp\n' "$size" >"$XDG_CONFIG_HOME/bourse/window.conf"
  (cd "$work/game" && BOURSE_PRESENTER=$presenter exec "$build/bourse") &
  game=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game" | head -1)
  sleep 1
  xdotool key space
  sleep 2
  # Off the window while the keys are timed, so that no move comes between.
  xdotool mousemove 0 0
  sleep 0.5
  key=$(per_update keys)
  move=$(per_update moves)
  xdotool key F2
  sleep 1
  xdotool key --delay 60 Down Down Down Down Down Down Down Down Down Down Down Down
  sleep 1
  scroll=$(per_update scrolls)
  xdotool key Escape
  sleep 1
  a=$(cpu_ns "$game")
  sleep 5
  rest=$(awk -v a="$a" -v b="$(cpu_ns "$game")" 'BEGIN { printf "%.3f", (b - a) / 1e6 / 5 }')
  rss=$(awk -v k="$(status "$game" VmRSS)" 'BEGIN { printf "%.1f", k / 1024 }')
  threads=$(status "$game" Threads)
  printf '%-12s %9s %9s %9s %9s %8s %8s\n' "$presenter" "$key" "$move" "$scroll" "$rest" "$rss" \
    "$threads"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
done
