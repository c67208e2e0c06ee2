#!/usr/bin/env bash
# Installs what building and testing need (scripts/setup.sh test), builds and runs every
# test headless; exits non-zero on any failure.
# The suite runs twice: in the ordinary build (with it the short fuzzing passes over the
# AVI reader and the sound decoder, the Debian package's check, and the run command and
# the package tried in pristine Debian 12 and 13 roots, and the desktop flows on Debian 13's
# desktops), then built with AddressSanitizer and UndefinedBehaviorSanitizer, without those,
# which the sanitizers would only slow, or not reach (the programs built in the root).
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
ctest --preset sanitize -j"$jobs" --label-exclude "fuzz|package|pristine|debian13"
