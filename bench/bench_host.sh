#!/usr/bin/env bash
# The SDL host's figures on a private Xvfb display: how it paces a polling
# program, how long a present takes, and what the real game costs while it
# rests, each resting state beside a busy-polling DOS program under DOSBox.
# Run by hand (it needs xdotool, and dosbox for the comparison):
#   bench/bench_host.sh BUILD_DIR [SECONDS]
# SECONDS is the length of each measurement of the game (default 30).
set -euo pipefail
build=$(cd "${1:?usage: bench_host.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-30}
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -u "$fd" display
export DISPLAY=":$display" SDL_VIDEODRIVER=x11
# The game's settings file goes with the run, not to the user's own.
export XDG_CONFIG_HOME="$work/config"

echo "== the host at its wait points"
"$build/bench/bench_host_pacing" idle 10
"$build/bench/bench_host_pacing" held 5
"$build/bench/bench_host_pacing" release 10
"$build/bench/bench_host_pacing" latency 50
"$build/bench/bench_host_present" --benchmark_min_time=0.5 2>/dev/null | grep BM_

# CPU time of every thread of a process, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# The CPU time process $1 takes over $seconds, in nanoseconds.
measure() {
  local a
  a=$(cpu_ns "$1")
  sleep "$seconds"
  echo $(($(cpu_ns "$1") - a))
}

# A DOS program that busy-polls the keyboard status service (INT 16h,
# AH=01h) until Esc, 20 bytes:
#   again: mov ah,1 / int 16h / jz again / xor ah,ah / int 16h
#          cmp ax,011Bh / jne again / mov ax,4C00h / int 21h
dosbox_ns=0
if command -v dosbox >/dev/null; then
  printf '\xB4\x01\xCD\x16\x74\xFA\x32\xE4\xCD\x16\x3D\x1B\x01\x75\xF1\xB8\x00\x4C\xCD\x21' \
    >"$work/POLL.COM"
  cat >"$work/dosbox.conf" <<EOF
[dosbox]
machine=ega
[cpu]
core=auto
cycles=auto
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
[autoexec]
mount c "$work"
c:
POLL.COM
EOF
  dosbox -conf "$work/dosbox.conf" >/dev/null 2>&1 &
  dos=$!
  sleep 3
  dosbox_ns=$(measure "$dos")
  kill "$dos"
  wait "$dos" 2>/dev/null || true
else
  echo "(dosbox is not installed: apt install dosbox for the comparison)"
fi

# The real game resting in each state, driven through the real window.
if [ -x "$build/bourse" ] && [ -d "$build/data" ]; then
  mkdir "$work/game"
  cp -r "$build/data/." "$work/game"
  (cd "$work/game" && exec "$build/bourse") &
  game=$!
  sleep 2
  echo "== bourse resting ${seconds} s in each state: its CPU time, its share of one core, DOSBox's"
  row() {
    awk -v name="$1" -v b="$(measure "$game")" -v d="$dosbox_ns" -v s="$seconds" 'BEGIN {
      ds = d > 0 ? sprintf("%.3f %%", d / 1e7 / s) : "-"
      printf "   %-28s %8.3f ms %9.4f %%   DOSBox %s\n", name, b / 1e6, b / 1e7 / s, ds }'
  }
  key() {
    xdotool key "$@"
    sleep 2
  }
  key space
  row "on the board"
  key F1
  row "reading the help (F1)"
  key Escape F3
  row "with the company list open"
  key Escape F7
  row "in F7's wait"
  key Escape F10
  row "in the quit question"
  key l
  row "on the report"
  xdotool key F10
  if wait "$game"; then echo "bourse ended by F10 with exit code 0"; else echo "bourse exit code $?"; fi
fi
