#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then builds it again
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs it there too,
# so a memory error or undefined behaviour fails the run. TOVLIN_SANITIZERS=0 skips the
# second pass (a quick local run).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TOVLIN_JOBS:-$(nproc)}"
scripts/setup.sh
scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)

if [ "${TOVLIN_SANITIZERS:-1}" != "0" ]; then
  # ASan runs with its defaults (leak detection on): the suite needs no exceptions. UBSan
  # reports are fatal by the build flags; the stack trace says where. Exported for the build
  # too, whose test discovery runs the test programs.
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
  scripts/build.sh --sanitizers
  (cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 600)
fi
