#!/usr/bin/env bash
# The SDL host's pacing and present figures, on a private Xvfb display.
# Usage: bench/bench_host.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(cd "${1:?usage: bench_host.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-10}
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
read -r -u "$fd" display
export DISPLAY=":$display" SDL_VIDEODRIVER=x11
"$build/bench/bench_host_pacing" idle "$seconds"
"$build/bench/bench_host_pacing" held "$seconds"
"$build/bench/bench_host_pacing" release "$seconds"
"$build/bench/bench_host_present" --benchmark_min_time=2 2>/dev/null

# The real game idling on its exchange board, if it is built.
if [ -x "$build/bourse" ] && [ -d "$build/data" ]; then
  work=$(mktemp -d)
  cp -r "$build/data/." "$work"
  (cd "$work" && exec "$build/bourse") &
  game=$!
  sleep 2
  xdotool key space
  sleep 2
  ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
  t0=$(ticks)
  sleep "$seconds"
  t1=$(ticks)
  hz=$(getconf CLK_TCK)
  awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "bourse idle on the board: CPU %.2f s in %d s = %.2f %% of one core\n", d / hz, s, 100 * d / hz / s }'
  kill -TERM "$game"
  wait "$game" && echo "bourse ended by SIGTERM with exit code 0" || echo "bourse exit code $?"
  rm -rf "$work"
fi
