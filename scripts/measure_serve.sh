#!/usr/bin/env bash
# Frugality figures of a built `tovlin`, each beside its baseline, all taken in one run:
#   champion select: `tovlin --serve` against the League client stand-in while a steady
#     champion select is pushed, beside a bare Qt WebSocket client reading the same frames
#     (bench/harness/serve_harness.cpp): VmRSS, REST reads per pushed event, push-to-line
#     latency p50/p99, with the events paced faster than the snapshot rounds and spaced wider;
#   start: the median wall time of 40 runs of `tovlin --probe` (no client answering) beside a
#     program that links the same Qt libraries, starts and exits, the two run in turns;
#   window: VmRSS of the windowed `tovlin --preview lobby` beside a minimal QML window, both on
#     a private Xvfb display with the software renderer, 5 s after the window is mapped.
# Usage: scripts/measure_serve.sh [BUILD_DIR]   (default: build)
#   Build first: cmake --build BUILD_DIR --target tovlin tovlin_harness
#   TOVLIN_CPUS: the cores every program is pinned to (taskset; default 2,3);
#   TOVLIN_EVENTS: pushed events per subject (default 200).
# Every program runs with HOME and the XDG folders in a private temporary folder and reaches
# only loopback.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cpus=${TOVLIN_CPUS:-2,3}
events=${TOVLIN_EVENTS:-200}
tovlin=$build/src/app/tovlin
harness=$build/bench/harness
for program in "$tovlin" "$harness/tovlin_serve_harness" "$harness/tovlin_baseline_event_client" \
               "$harness/tovlin_baseline_start" "$harness/tovlin_baseline_qml_window"; do
  if [ ! -x "$program" ]; then
    echo "not built: $program (cmake --build $build --target tovlin tovlin_harness)" >&2
    exit 66
  fi
done
for tool in Xvfb xwininfo taskset python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 69; }
done

source "$root/scripts/private_session.sh"
pin() { taskset -c "$cpus" "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "n/a" }'; }

echo "# tovlin: $tovlin ($(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')), cores $cpus, $(date -u +%FT%TZ)"

# Champion select against the client stand-in: events 100 ms after the last line (faster than
# the snapshot rounds, at most four a second, so a line waits for its round), then 400 ms after
# it (each event after a quiet longer than a round's interval: the latency is the work's).
for gap in 100 400; do
  echo
  echo "## champion select ($events pushed events per subject, each $gap ms after the last line)"
  pin "$harness/tovlin_serve_harness" "$tovlin" "$harness/tovlin_baseline_event_client" "$events" "$gap" \
    2>"$work/harness.log" || { cat "$work/harness.log" >&2; exit 1; }
done

# Start of --probe: the two programs run in turns, so a drift of the machine's speed falls on
# both alike; each start varies by a few milliseconds, hence 40 of each.
starts=40
elapsed_us() {
  local start end
  start=$(date +%s%N)
  pin "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
median_ms() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }
echo
echo "## start (median of $starts runs each, taken in turns, ms)"
export QT_QPA_PLATFORM=offscreen
for ((i = 0; i < 3; i++)); do  # warm the page cache
  elapsed_us "$harness/tovlin_baseline_start" >/dev/null
  elapsed_us "$tovlin" --probe >/dev/null
done
base_times=() probe_times=()
for ((i = 0; i < starts; i++)); do
  base_times+=("$(elapsed_us "$harness/tovlin_baseline_start")")
  probe_times+=("$(elapsed_us "$tovlin" --probe)")
done
unset QT_QPA_PLATFORM
start_base=$(printf '%s\n' "${base_times[@]}" | median_ms)
start_probe=$(printf '%s\n' "${probe_times[@]}" | median_ms)
printf 'baseline (same Qt libraries)\t%s\ntovlin --probe\t%s\nratio\t%s\n' "$start_base" "$start_probe" \
  "$(ratio "$start_probe" "$start_base")"

# Windowed memory on a private Xvfb display.
echo
echo "## window (software renderer on Xvfb, kB)"
start_private_display
serve_static_data "$root"

# VmRSS and VmHWM of a program 5 s after its window "$1" is mapped; the program is ended after.
window_memory() {
  local title=$1 pid i
  shift
  taskset -c "$cpus" "$@" >/dev/null 2>&1 &  # not through pin: $! must be the program
  pid=$!
  for ((i = 0; i < 300; i++)); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"$title" && break
    sleep 0.1
  done
  sleep 5
  awk '/^VmRSS:/ {r=$2} /^VmHWM:/ {h=$2} END {printf "%s\t%s", r, h}' "/proc/$pid/status"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
qml=$(window_memory Baseline "$harness/tovlin_baseline_qml_window")
preview=$(window_memory Tovlin "$tovlin" --preview lobby)
printf 'subject\tVmRSS\tVmHWM\nminimal QML window\t%s\ntovlin --preview lobby\t%s\nratio (VmRSS)\t%s\n' "$qml" "$preview" \
  "$(ratio "${preview%%$'\t'*}" "${qml%%$'\t'*}")"
