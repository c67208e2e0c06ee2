#!/usr/bin/env bash
# Builds the AVI reader's libFuzzer target with clang++ and runs it for the given number
# of seconds (60 by default), then prints how many inputs it executed.
#   AVI_FUZZ_CORPUS=dir     keep the grown corpus there between runs (for long runs)
#   AVI_FUZZ_ARTIFACTS=dir  where a crashing input is written (default: the current folder)
#   CLANGXX=compiler        the clang++ to use
# Exits 77 when no clang++ with libFuzzer is at hand, so a test runner can skip it.
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
clang=${CLANGXX:-clang++}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' >"$work/probe.cpp"
if ! command -v "$clang" >/dev/null || ! "$clang" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" 2>/dev/null; then
  echo "avi fuzz: no clang++ with libFuzzer found; skipped"
  exit 77
fi

flags=(-std=c++20 -g -O1 -Wall -Wextra -I"$root" -I"$root/tests/toolkit/avi")
echo "avi fuzz: building"
"$clang" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  "$here/avireader_fuzz.cpp" "$root"/toolkit/avi/*.cpp -o "$work/avireader_fuzz"
"$clang" "${flags[@]}" "$here/seedwriter.cpp" \
  "$root"/tests/toolkit/avi/{clipwriter,sampleclips,hostileclips}.cpp -o "$work/seedwriter"

mkdir -p "$work/seeds"
"$work/seedwriter" "$work/seeds"
# Inputs may grow to 16 KiB, or to the size of the program's own clip if that is larger.
max_len=16384
clip="$root/assets/tilora/cool.avi"
if [ -f "$clip" ]; then
  cp "$clip" "$work/seeds/"
  echo "avi fuzz: seeded with the program's own cool.avi too"
  size=$(stat -c %s "$clip")
  if [ "$size" -gt "$max_len" ]; then max_len=$size; fi
fi
corpus=${AVI_FUZZ_CORPUS:-$work/corpus}
artifacts=${AVI_FUZZ_ARTIFACTS:-$PWD}
mkdir -p "$corpus" "$artifacts"

echo "avi fuzz: running for $seconds s"
status=0
"$work/avireader_fuzz" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 -dict="$here/avi.dict" \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$work/seeds" >"$work/log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "avi fuzz: FAILED after ${runs:-an unknown number of} executions; the input is in $artifacts"
  exit "$status"
fi
grep -E '^(Done|stat::|INFO: seed corpus)' "$work/log" || true
echo "avi fuzz: ${runs:-?} executions in $seconds s, no failure"
