#!/usr/bin/env bash
# Installs what is missing, builds the program (without the tests and benchmarks), and runs it
# with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh tovlin_program
exec build/src/app/tovlin "$@"
