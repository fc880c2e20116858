#!/usr/bin/env bash
# Writes cmake/serve_code_order.txt: the functions of `tovlin` that a headless champion select
# runs (start, subscription, pushed events, snapshot rounds), hottest first, taken from one
# run of the serve harness with `tovlin --serve` under callgrind. The linker puts them first
# and together, so the pages such a run faults in are mostly its own code.
# Usage: bench/harness/order_serve_code.sh [BUILD_DIR]   (default: build)
#   Build first: cmake --build BUILD_DIR --target tovlin tovlin_harness
#   TOVLIN_EVENTS: pushed events (default 20).
# Run it again after the serve path's code changed much; a name it misses only stays where
# the linker would have put it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
events=${TOVLIN_EVENTS:-20}
tovlin=$build/src/app/tovlin
harness=$build/bench/harness
for program in "$tovlin" "$harness/tovlin_serve_harness" "$harness/tovlin_baseline_event_client"; do
  [ -x "$program" ] || { echo "not built: $program (cmake --build $build --target tovlin tovlin_harness)" >&2; exit 66; }
done
command -v valgrind >/dev/null || { echo "missing: valgrind" >&2; exit 69; }

source "$root/scripts/private_session.sh"
# The harness runs the program it is given with --serve: this one runs tovlin under callgrind.
cat >"$work/tovlin-profiled" <<WRAPPER
#!/bin/sh
exec valgrind --tool=callgrind --demangle=no --dump-line=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/callgrind.out" "$tovlin" "\$@"
WRAPPER
chmod +x "$work/tovlin-profiled"
# Slow under the profiler: the harness waits longer for each line.
TOVLIN_HARNESS_SLOW=1 "$harness/tovlin_serve_harness" "$work/tovlin-profiled" \
  "$harness/tovlin_baseline_event_client" "$events" 400 >"$work/figures.txt" 2>"$work/harness.log" ||
  { cat "$work/harness.log" >&2; exit 1; }
[ -s "$work/callgrind.out" ] || { echo "no profile written" >&2; exit 1; }
python3 "$root/bench/harness/callgrind_order.py" tovlin "$work/callgrind.out" >"$root/cmake/serve_code_order.txt"
echo "$(wc -l <"$root/cmake/serve_code_order.txt") functions in cmake/serve_code_order.txt"
