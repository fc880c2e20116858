#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then builds it again
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and runs it there too,
# so a memory error or undefined behaviour fails the run. TOVLIN_SANITIZERS=0 skips the
# second pass (a quick local run). Each phase prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TOVLIN_JOBS:-$(nproc)}"
phase_start=$SECONDS
phase() {
  echo "== $1: $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}
scripts/setup.sh
phase setup
scripts/build.sh
phase "normal build"
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)
phase "normal suite"

if [ "${TOVLIN_SANITIZERS:-1}" != "0" ]; then
  # UBSan reports are fatal by the build flags; the stack trace says where. LeakSanitizer
  # skips what OpenSSL leaves at exit (tests/sanitizers/lsan.supp). ASan runs with its
  # defaults but one: GCC 12's runtime takes a thread-local block of a library loaded later
  # (dlopen) that lies 16 bytes into a page for one behind the header glibc 2.19 to 2.24 put
  # there, reads the heap's own bytes before it as the block's bounds, and the leak check's
  # tracer crashes scanning them ("Tracer caught signal 11"). Not intercepted, those blocks
  # are still scanned: the leak check holds what the dynamic loader allocates as reachable.
  # Exported for the build too, whose test discovery runs the test programs, and for the
  # programs the tests start.
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0}"
  export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  scripts/build.sh --sanitizers
  phase "sanitizer build"
  (cd build-asan && ctest --output-on-failure --parallel "$jobs" --timeout 900)
  phase "sanitizer suite"
fi
