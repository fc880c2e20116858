#!/usr/bin/env bash
# Configures and builds into build/ (Ninja and ccache when present).
# With --sanitizers: into build-asan/ instead, under AddressSanitizer and
# UndefinedBehaviorSanitizer, without the benchmarks.
# Other arguments: those starting with "-" are options for configuring a new folder, the rest
# are targets to build instead of all of them (scripts/run.sh: tovlin_program).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
werror=ON
if [ "${1:-}" = "--sanitizers" ]; then
  shift
  folder=build-asan
  # -O1, as the sanitizers advise: instrumented code compiles in about two thirds of the
  # time it takes at -O2, with the same checks. The normal pass runs every test at -O2, where
  # the coroutine miscompilations this code works around would show. The views' files are
  # compiled by the engine as they load, as the normal build checks their byte code. The
  # layout walk runs in the normal pass only.
  # GCC's uninitialised-use analysis misreads the instrumented code of optional members
  # assigned in place, so that one warning is left to the normal build, which keeps it.
  sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  sanitize+=" -Wno-maybe-uninitialized"
  # The instrumented build reports warnings without failing on them.
  werror=OFF
  options+=(-DTOVLIN_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$sanitize"
            -DTOVLIN_OPTIMIZATION=-O1 -DTOVLIN_QML_CACHEGEN=OFF -DTOVLIN_LAYOUT_WALK=OFF
            "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
fi
configure=()
targets=()
for argument in "$@"; do
  case "$argument" in
    -*) configure+=("$argument") ;;
    *) targets+=("$argument") ;;
  esac
done
# Warnings fail the normal build here; a local build configured by hand leaves them warnings.
options+=(-DTOVLIN_WERROR=$werror)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$folder/CMakeCache.txt" ]; then
  cmake -S . -B "$folder" "${generator[@]}" "${options[@]}" "${configure[@]}"
fi
jobs="${TOVLIN_JOBS:-$(nproc)}"
if [ -z "${TOVLIN_JOBS:-}" ] && [ "$folder" = build-asan ] && [ -r /proc/meminfo ]; then
  # An instrumented test file takes up to 2.5 GB to compile: no more at once than memory holds.
  available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
  fit=$(( available_kb / 2500000 ))
  [ "$fit" -lt 1 ] && fit=1
  [ "$fit" -lt "$jobs" ] && jobs=$fit
fi
build=(cmake --build "$folder" --parallel "$jobs")
[ ${#targets[@]} -gt 0 ] && build+=(--target "${targets[@]}")
"${build[@]}"
