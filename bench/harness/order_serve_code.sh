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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_STATE_HOME="$work/state"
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
python3 - "$work/callgrind.out" >"$root/cmake/serve_code_order.txt" <<'PY'
import sys
# Functions of the program's own file with any cost, by their instructions, hottest first.
path = sys.argv[1]
cost = {}
obj = fn = None
after_call = False
with open(path, errors="replace") as profile:
    for line in profile:
        line = line.rstrip("\n")
        if line.startswith("ob="):
            obj = line[3:]
        elif line.startswith("fn="):
            fn = line[3:]
        elif line.startswith("calls="):
            after_call = True  # the next cost line is the call's inclusive cost
        elif line[:1].isdigit() or line[:1] in "+-*":
            if after_call:
                after_call = False
            elif obj and obj.endswith("/tovlin") and fn:
                fields = line.split()
                cost[fn] = cost.get(fn, 0) + (int(fields[1]) if len(fields) > 1 else 0)
names = {}
for name, instructions in cost.items():
    name = name.split("'")[0]  # a recursion level
    if name.startswith("0x"):
        continue  # code without a symbol
    names[name] = names.get(name, 0) + instructions
print("\n".join(name for name, _ in sorted(names.items(), key=lambda item: (-item[1], item[0]))))
PY
echo "$(wc -l <"$root/cmake/serve_code_order.txt") functions in cmake/serve_code_order.txt"
