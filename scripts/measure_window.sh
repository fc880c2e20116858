#!/usr/bin/env bash
# What the windowed program's screens cost, each figure beside a minimal Qt Quick window of the
# same Qt measured in the same run, on a private Xvfb display with the software renderer:
#   memory: VmRSS 5 s after the window maps, then after a click on every page of the rail once
#     (VmRSS and the peak VmHWM), kB;
#   page switch: click to the first frame and to rest (ms), the CPU time of one switch (s) and
#     its frames, over a walk through every page; the minimal window swaps a page on a click;
#   return to Live during a pick turn (scene draft-mine): CPU time, frames and time to rest;
#   coach question pending (scene coach, the sample answer comes 1.5 s after the ask): frames
#     a second, beside a minimal window that shows only a running busy indicator;
#   start: spawn to the first frame and to the first frame with content in the page area (ms).
# Usage: scripts/measure_window.sh [BUILD_DIR | WINDOW_PROGRAM]   (default: build)
#   Build first: cmake --build BUILD_DIR --target tovlin-window tovlin_baseline_qml_window
#   TOVLIN_CPUS: the cores every program is pinned to (taskset; default 2,3).
#   TOVLIN_MEASURE: the sections to run, separated by commas, of memory, switch, return, coach
#     and start (default: all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
if [ -f "$build" ]; then window=$build; build=$root/build; else window=$build/src/app/tovlin-window; fi
cpus=${TOVLIN_CPUS:-2,3}
baseline=$build/bench/harness/tovlin_baseline_qml_window
harness="python3 $root/bench/harness/window_harness.py"
for program in "$window" "$baseline"; do
  [ -x "$program" ] || { echo "not built: $program (cmake --build $build --target tovlin-window tovlin_baseline_qml_window)" >&2; exit 66; }
done
for tool in Xvfb xwininfo taskset python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 69; }
done
source "$root/scripts/private_session.sh"
start_private_display
serve_static_data "$root"
pin() { taskset -c "$cpus" "$@"; }
sections=,${TOVLIN_MEASURE:-memory,switch,return,coach,start},
want() { [[ $sections == *",$1,"* ]]; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "n/a" }'; }

# The rail's buttons in window points: live, champions, profile, coach, settings.
live=32,73 champions=32,119 profile=32,165 coach=32,211 settings=32,725
pages="$champions;$profile;$coach;$settings;$live"
echo "# window: $window ($(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')), cores $cpus, $(date -u +%FT%TZ)"

if want memory; then
echo
echo "## memory (kB)"
base=$(pin $harness memory Baseline "" -- "$baseline")
mine=$(pin $harness memory Tovlin "$pages" -- "$window" --preview draft-mine)
read -r bm _ bh <<<"$base"
read -r wm wa wh <<<"$mine"
printf 'subject\tafter the map\tafter every page\tpeak\n'
printf 'minimal window\t%s\t%s\t%s\n' "$bm" "$bm" "$bh"
printf 'tovlin-window --preview draft-mine\t%s\t%s\t%s\n' "$wm" "$wa" "$wh"
printf 'ratio\t%s\t%s\t%s\n' "$(ratio "$wm" "$bm")" "$(ratio "$wa" "$bm")" "$(ratio "$wh" "$bh")"
fi

if want switch; then
echo
echo "## page switch (median and worst click to first frame ms, median click to rest ms, median and worst CPU s, most frames)"
printf 'minimal window\t%s\n' "$(pin $harness switch Baseline "$live;$live;$live;$live;$live" -- "$baseline")"
printf 'tovlin-window (lobby)\t%s\n' "$(pin $harness switch Tovlin "$live;$pages" -- "$window" --preview lobby)"
fi

if want return; then
echo
echo "## return to Live during a pick turn (median and worst CPU s, most frames, longest time to rest ms)"
printf 'tovlin-window --preview draft-mine\t%s\n' "$(pin $harness return Tovlin "$live;$profile" 4 -- "$window" --preview draft-mine)"
fi

if want coach; then
echo
echo "## coach question pending (frames a second, CPU share of a core)"
printf 'busy indicator alone\t%s\n' "$(pin $harness rate Baseline "" 0.8 0.4 -- "$baseline" --busy)"
printf 'tovlin-window --preview coach\t%s\n' "$(pin $harness rate Tovlin "$coach" 0.8 0.4 -- "$window" --preview coach)"
fi

if want start; then
echo
echo "## start (ms from spawn: first frame, first frame with content)"
printf 'minimal window\t%s\n' "$(pin $harness start Baseline 0,0,1200,760 -- "$baseline")"
printf 'tovlin-window --preview lobby\t%s\n' "$(pin $harness start Tovlin 65,49,1135,711 -- "$window" --preview lobby)"
fi
