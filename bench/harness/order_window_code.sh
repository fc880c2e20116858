#!/usr/bin/env bash
# Writes cmake/window_code_order.txt: the functions of `tovlin-window` that showing a pick turn
# and then every page of the rail once runs (start, the main window's load, the staged scene,
# each page's build and the rounds between), those run until the window stands shown first,
# then the walk's, each part hottest first, taken from one run of
# `tovlin-window --preview draft-mine` under callgrind, then the compiled QML units it maps, in
# the order it asks for them, taken from a second run under gdb; both on a private Xvfb display
# with the software renderer and the recorded static data of the shared data folder served as
# scripts/measure_window.sh serves them (TOVLIN_CAPTURES: another folder), since the real data
# runs much code the test fixtures never do. The linker puts them first and together, so the
# pages the window faults in are mostly its own code and QML.
# Usage: bench/harness/order_window_code.sh [BUILD_DIR]   (default: build)
#   Build first: cmake --build BUILD_DIR --target tovlin-window
#   TOVLIN_SETTLE: seconds the profiled window runs after it is mapped, and after each click on
#     a page (default 30).
# Run it again after the window's code changed much; a name it misses only stays where the
# linker would have put it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
settle=${TOVLIN_SETTLE:-30}
window=$build/src/app/tovlin-window
[ -x "$window" ] || { echo "not built: $window (cmake --build $build --target tovlin-window)" >&2; exit 66; }
for tool in valgrind gdb Xvfb xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 69; }
done

source "$root/scripts/private_session.sh"
start_private_display
serve_captured_static_data "$root" pictures

# Runs "$@" (the window program under a tool) until its window has been mapped for $settle seconds.
run_window() {
  "$@" >"$work/window.log" 2>&1 </dev/null &
  local subject=$!
  pids+=($subject)
  # Slow under a tool: up to five minutes until the window is mapped.
  for _ in $(seq 600); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Tovlin' && break
    kill -0 "$subject" 2>/dev/null || { cat "$work/window.log" >&2; exit 1; }
    sleep 0.5
  done
  xwininfo -root -tree 2>/dev/null | grep -q '"Tovlin' || { echo "the window was not mapped" >&2; exit 1; }
  sleep "$settle"
  # A first click on the rail's empty foot, as the first one is not always delivered; then what
  # the window ran until it stood shown is told apart from the walk (under callgrind, a dump).
  python3 "$root/bench/harness/window_harness.py" click Tovlin 32,600
  sleep "$settle"
  [ -z "${at_map:-}" ] || "$at_map" "$subject"
  # Every page of the rail once, as scripts/measure_window.sh walks them, back to Live last.
  local page
  for page in 32,145 32,191 32,237 32,725 32,99; do
    python3 "$root/bench/harness/window_harness.py" click Tovlin "$page"
    sleep "$settle"
  done
  # The program itself: under gdb, the one the debugger started.
  local program=$subject
  [ -s "$work/inferior" ] && program=$(cat "$work/inferior")
  kill "$program"
  wait "$subject" 2>/dev/null || true
}

dump_profile() { callgrind_control --dump=shown "$1" >/dev/null; }
at_map=dump_profile run_window valgrind --tool=callgrind --demangle=no --dump-line=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/callgrind.out" "$window" --preview draft-mine
[ -s "$work/callgrind.out" ] || { cat "$work/window.log" >&2; echo "no profile written" >&2; exit 1; }

# The compiled units: each lookup of the generated loader that finds one gives its byte code's
# symbol (a QmlCacheGeneratedCode::<unit>::qmlData array), written the first time.
cat >"$work/units.py" <<'PY'
import gdb
seen = set()
class Found(gdb.FinishBreakpoint):
    def stop(self):
        unit = int(gdb.parse_and_eval("$rax"))
        if unit:
            data = int(gdb.parse_and_eval(f"*(unsigned long*){unit}"))
            where = gdb.execute(f"info symbol {data}", to_string=True)
            name = where.split("::")[1] if where.startswith("QmlCacheGeneratedCode::") else ""
            if name and name not in seen:
                seen.add(name)
                with open(WORK + "/units.txt", "a") as out:
                    out.write(f"_ZN21QmlCacheGeneratedCode{len(name)}{name}7qmlDataE\n")
        return False
    def out_of_scope(self):
        pass
class Lookup(gdb.Breakpoint):
    def stop(self):
        if not seen:  # the first lookup: the program's id, for ending it
            with open(WORK + "/inferior", "w") as out:
                out.write(str(gdb.selected_inferior().pid))
        Found(gdb.newest_frame(), internal=True)
        return False
gdb.execute("set pagination off")
Lookup("'(anonymous namespace)::Registry::lookupCachedUnit(QUrl const&)'")
gdb.execute("run")
PY
sed -i "1i WORK = '$work'" "$work/units.py"
run_window gdb -q -batch -x "$work/units.py" --args "$window" --preview draft-mine
[ -s "$work/units.txt" ] || { cat "$work/window.log" >&2; echo "no compiled units seen" >&2; exit 1; }

{
  # The part up to the shown window first, then the walk's.
  python3 "$root/bench/harness/callgrind_order.py" tovlin-window $(ls -tr "$work"/callgrind.out*)
  cat "$work/units.txt"
} >"$root/cmake/window_code_order.txt"
echo "$(grep -vc qmlData "$root/cmake/window_code_order.txt") functions and $(wc -l <"$work/units.txt") QML units in cmake/window_code_order.txt"
