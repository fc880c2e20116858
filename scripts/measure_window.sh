#!/usr/bin/env bash
# What the windowed program's screens cost, each figure beside a minimal Qt Quick window of the
# same Qt measured in the same run, on a private Xvfb display with the software renderer, once
# with each source of static data (the test fixtures, and the real recorded Data Dragon and
# Community Dragon answers of the shared data folder as a player's window has them):
#   memory: VmRSS 5 s after the window maps, after a click on every page of the rail once (VmRSS
#     and the peak VmHWM), and after TOVLIN_WALKS such walks (default 20), kB; the libraries
#     mapped after the map and after the first walk, and those of them that play media; then the
#     anonymous part (RssAnon) of those sizes: the pages of the program's files in VmRSS come and
#     go with the machine's page cache by a megabyte or more between runs, the anonymous part
#     holds steady, so a change of less than that shows there first;
#   page switch: click to the first frame and to rest (ms), the CPU time of one switch (s) and
#     its frames, over a walk through every page; the minimal window swaps a page on a click;
#   return to Live during a pick turn (scene draft-mine): CPU time, frames and time to rest;
#   coach question pending (scene coach, the sample answer comes 1.5 s after the ask): frames
#     a second, beside a minimal window that shows only a running busy indicator;
#   start: spawn to the first frame and to the first frame with content in the page area (ms).
# Usage: scripts/measure_window.sh [BUILD_DIR | WINDOW_PROGRAM]   (default: build)
#   Build first: cmake --build BUILD_DIR --target tovlin-window tovlin_baseline_qml_window
#   TOVLIN_BASELINE: the minimal window program (default: the one of BUILD_DIR).
#   TOVLIN_CPUS: the cores every program is pinned to (taskset; default 2,3).
#   TOVLIN_MEASURE: the sections to run, separated by commas, of memory, switch, return, coach
#     and start (default: all).
#   TOVLIN_DATA: the static data, separated by commas, of fixtures and captures (default both);
#     TOVLIN_CAPTURES: the captures folder (default: shared/data/captures above the checkout);
#     TOVLIN_PICTURES=0: the captures' pictures are not served (404, as offline), else every
#     picture is a small grey square.
#   TOVLIN_CENSUS=1: the memory section also prints, for each quiet moment after a page left,
#     the window's live QObjects, its items, the heap in use and free and the resident size, kB,
#     before and after the heap's free pages go back (the counting itself costs a little memory).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
if [ -f "$build" ]; then window=$build; build=$root/build; else window=$build/src/app/tovlin-window; fi
cpus=${TOVLIN_CPUS:-2,3}
baseline=${TOVLIN_BASELINE:-$build/bench/harness/tovlin_baseline_qml_window}
harness="python3 $root/bench/harness/window_harness.py"
for program in "$window" "$baseline"; do
  [ -x "$program" ] || { echo "not built: $program (cmake --build $build --target tovlin-window tovlin_baseline_qml_window)" >&2; exit 66; }
done
for tool in Xvfb xwininfo taskset python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 69; }
done
source "$root/scripts/private_session.sh"
start_private_display
pin() { taskset -c "$cpus" "$@"; }
sections=,${TOVLIN_MEASURE:-memory,switch,return,coach,start},
want() { [[ $sections == *",$1,"* ]]; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "n/a" }'; }
walks=${TOVLIN_WALKS:-20}

# The rail's buttons in window points: live, champions, profile, coach, settings.
live=32,99 champions=32,145 profile=32,191 coach=32,237 settings=32,725
pages="$champions;$profile;$coach;$settings;$live"
echo "# window: $window ($(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')), cores $cpus, $(date -u +%FT%TZ)"
echo "# load average: $(cut -d' ' -f1-3 /proc/loadavg)"

data=${TOVLIN_DATA:-fixtures,captures}
for source in ${data//,/ }; do
case $source in
  fixtures) serve_static_data "$root" ;;
  captures) if [ "${TOVLIN_PICTURES:-1}" = 0 ]; then serve_captured_static_data "$root"; else serve_captured_static_data "$root" pictures; fi ;;
  *) echo "unknown static data: $source (fixtures or captures)" >&2; exit 64 ;;
esac
# Each source starts with empty folders: nothing cached from the other.
export HOME="$work/$source" XDG_CONFIG_HOME="$work/$source/config" XDG_DATA_HOME="$work/$source/data"
export XDG_CACHE_HOME="$work/$source/cache" XDG_STATE_HOME="$work/$source/state"
mkdir -p "$HOME"
echo
echo "# static data: $source"

if want memory; then
echo
echo "## memory (kB; libraries: mapped after the map, after every page, those that play media)"
base=$(pin $harness memory Baseline "" -- "$baseline")
census=
if [ "${TOVLIN_CENSUS:-0}" = 1 ]; then census=$work/$source/census.tsv; rm -f "$census"; fi
mine=$(TOVLIN_CENSUS=$census pin $harness memory Tovlin "$pages" "$walks" -- "$window" --preview draft-mine)
read -r bm _ bh _ bl _ _ bam _ _ <<<"$base"
read -r wm wa wh wl wlm wla media wam waa wal <<<"$mine"
printf 'subject\tafter the map\tafter every page\tpeak\tafter %s walks\tlibraries\t\tmedia\n' "$walks"
printf 'minimal window\t%s\t%s\t%s\t%s\t%s\t%s\t\n' "$bm" "$bm" "$bh" "$bm" "$bl" "$bl"
printf 'tovlin-window --preview draft-mine\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$wm" "$wa" "$wh" "$wl" "$wlm" "$wla" "$media"
printf 'ratio\t%s\t%s\t%s\t%s\n' "$(ratio "$wm" "$bm")" "$(ratio "$wa" "$bm")" "$(ratio "$wh" "$bh")" "$(ratio "$wl" "$bm")"
printf 'growth over walks 2 to %s\t%s kB\n' "$walks" "$((wl - wa))"
printf 'anonymous part\tafter the map\tafter every page\t\tafter %s walks\n' "$walks"
printf 'minimal window\t%s\t%s\t\t%s\n' "$bam" "$bam" "$bam"
printf 'tovlin-window --preview draft-mine\t%s\t%s\t\t%s\n' "$wam" "$waa" "$wal"
printf 'growth of the anonymous part over walks 2 to %s\t%s kB\n' "$walks" "$((wal - waa))"
if [ -n "$census" ] && [ -f "$census" ]; then
  echo
  echo "## census at each quiet moment (objects, items, heap in use kB, heap free kB, resident kB)"
  cat "$census"
fi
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
printf 'minimal window\t%s\n' "$(pin $harness return Baseline "$live;$live" 4 -- "$baseline")"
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
echo "## start (ms from spawn: first frame, first frame with content; ratio of content to the minimal window's first frame)"
base=$(pin $harness start Baseline 0,0,1200,760 -- "$baseline")
mine=$(pin $harness start Tovlin 65,49,1135,711 -- "$window" --preview lobby)
printf 'minimal window\t%s\n' "$base"
printf 'tovlin-window --preview lobby\t%s\n' "$mine"
printf 'ratio\t%s\n' "$(ratio "${mine#*$'\t'}" "${base%%$'\t'*}")"
fi
done
