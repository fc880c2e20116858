#!/usr/bin/env bash
# Configures and builds into build/ (Ninja and ccache when present).
# With --sanitizers: into build-asan/ instead, under AddressSanitizer and
# UndefinedBehaviorSanitizer, without the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitizers" ]; then
  shift
  folder=build-asan
  # Optimised like the normal build: the coroutine miscompilations this code works around
  # show at -O2, so that is the code worth checking.
  sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  options+=(-DTOVLIN_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$sanitize"
            "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
fi
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$folder/CMakeCache.txt" ]; then
  cmake -S . -B "$folder" "${generator[@]}" "${options[@]}" "$@"
fi
cmake --build "$folder" --parallel "${TOVLIN_JOBS:-$(nproc)}"
