#!/usr/bin/env bash
# The overlay's cost while a game runs: the windowed `tovlin` over a stand-in game window on a
# private Xvfb display, once with the in-game mode "off" and once "always", each pinned to the
# same cores: its share of one core over the measured seconds (with the game clock ticking
# once a second) and its VmRSS, and the overlay's part as the difference of the two runs
# (bench/harness/overlay_harness.cpp).
# Usage: scripts/measure_overlay.sh [BUILD_DIR [SECONDS]]   (default: build, 60)
#   Build first: cmake --build BUILD_DIR --target tovlin tovlin-window tovlin_overlay_harness
#   TOVLIN_CPUS: the cores the run is pinned to (taskset; default 2,3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
seconds=${2:-60}
cpus=${TOVLIN_CPUS:-2,3}
tovlin=$build/src/app/tovlin
harness=$build/bench/harness/tovlin_overlay_harness
for program in "$tovlin" "$build/src/app/tovlin-window" "$harness"; do
  if [ ! -x "$program" ]; then
    echo "not built: $program (cmake --build $build --target tovlin tovlin-window tovlin_overlay_harness)" >&2
    exit 66
  fi
done
for tool in Xvfb taskset; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 69; }
done
exec taskset -c "$cpus" "$harness" "$tovlin" "$seconds"
