#!/usr/bin/env bash
# Installs what building and testing need (scripts/setup.sh test), builds and runs every
# test headless; exits non-zero on any failure.
# The suite runs twice: in the ordinary build (with a short fuzzing pass of the AVI
# reader), then built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$here/scripts/setup.sh" test

cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs" --label-exclude "fuzz|package|pristine"
