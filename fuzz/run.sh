#!/usr/bin/env bash
# Builds a libFuzzer target with clang++ and runs it for the given number of seconds
# (60 by default), then prints how many inputs it executed.
#   run.sh [seconds] [avi|wav]   avi: the AVI reader (default); wav: the sound decoder
#   AVI_FUZZ_CORPUS=dir, WAV_FUZZ_CORPUS=dir
#                           keep the grown corpus there between runs (for long runs)
#   AVI_FUZZ_ARTIFACTS=dir, WAV_FUZZ_ARTIFACTS=dir
#                           where a crashing input is written (default: the current folder)
#   CLANGXX=compiler        the clang++ to use
#   WAV_FUZZ_SYSTEM_SNDFILE=1
#                           link the system's libsndfile rather than one built with the
#                           fuzzer's instrumentation from Debian's source (sndfile.sh)
# Exits 77 when no clang++ with libFuzzer is at hand, so a test runner can skip it.
set -euo pipefail
seconds=${1:-60}
target=${2:-avi}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
clang=${CLANGXX:-clang++}

case $target in
  avi|wav) ;;
  *) echo "usage: $0 [seconds] [avi|wav]" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' >"$work/probe.cpp"
if ! command -v "$clang" >/dev/null || ! "$clang" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" 2>/dev/null; then
  echo "$target fuzz: no clang++ with libFuzzer found; skipped"
  exit 77
fi

flags=(-std=c++20 -g -O1 -Wall -Wextra -I"$root")
fuzz_flags=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
mkdir -p "$work/seeds"
echo "$target fuzz: building"
if [ "$target" = avi ]; then
  flags+=(-I"$root/tests/toolkit/avi")
  "$clang" "${flags[@]}" "${fuzz_flags[@]}" "$here/avireader_fuzz.cpp" "$root"/toolkit/avi/*.cpp \
    "$root/toolkit/files/regularfile.cpp" -o "$work/fuzzer"
  "$clang" "${flags[@]}" "$here/seedwriter.cpp" \
    "$root"/tests/toolkit/avi/{clipwriter,sampleclips,hostileclips}.cpp -o "$work/seedwriter"
  # Inputs may grow to 16 KiB, or to the size of the program's own clip if that is larger.
  own_files=("$root/assets/tilora/cool.avi")
  max_len=16384
  corpus=${AVI_FUZZ_CORPUS:-$work/corpus}
  artifacts=${AVI_FUZZ_ARTIFACTS:-$PWD}
else
  flags+=(-I"$root/tests/toolkit")
  sndfile_flags=(-lsndfile)
  if [ "${WAV_FUZZ_SYSTEM_SNDFILE:-0}" != 1 ]; then
    sndfile=$(bash "$here/sndfile.sh" "${clang/clang++/clang}")
    mapfile -t sndfile_flags < <(PKG_CONFIG_PATH="$sndfile/lib/pkgconfig" pkg-config --static --cflags --libs sndfile |
      tr ' ' '\n' | grep -v '^$')
    echo "$target fuzz: libsndfile instrumented too ($sndfile)"
  fi
  "$clang" "${flags[@]}" "${fuzz_flags[@]}" "$here/sounddecoder_fuzz.cpp" "$root/toolkit/media/sounddecoder.cpp" \
    "$root/toolkit/rules/riffchunks.cpp" "$root/toolkit/files/regularfile.cpp" "$root/toolkit/media/childrun.cpp" \
    "${sndfile_flags[@]}" -o "$work/fuzzer"
  "$clang" "${flags[@]}" "$here/wavseedwriter.cpp" "$root/tests/toolkit/testwav.cpp" -o "$work/seedwriter"
  # Sound effects are small; inputs of some 64 KiB hold every header and many blocks.
  own_files=("$root"/assets/tilora/*.wav "$root"/assets/barnyx/*.wav)
  # Short tones in the other codings and formats the decoder takes, where sox is at hand.
  if command -v sox >/dev/null; then
    for coding in "-e signed -b 24" "-e floating-point -b 32" "-e mu-law" "-e a-law" "-e ima-adpcm" "-e ms-adpcm"; do
      # shellcheck disable=SC2086 # the coding is several words
      sox -n -r 8000 -c 1 $coding "$work/seeds/tone-${coding// /_}.wav" synth 0.05 sine 440 2>/dev/null || true
    done
    for suffix in aiff flac ogg; do
      sox -n -r 8000 -c 1 "$work/seeds/tone.$suffix" synth 0.05 sine 440 2>/dev/null || true
    done
  fi
  max_len=70000
  corpus=${WAV_FUZZ_CORPUS:-$work/corpus}
  export LSAN_OPTIONS="suppressions=$here/sounddecoder.lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  artifacts=${WAV_FUZZ_ARTIFACTS:-$PWD}
fi
"$work/seedwriter" "$work/seeds"
for file in "${own_files[@]}"; do
  [ -f "$file" ] || continue
  cp "$file" "$work/seeds/own-$(basename "$(dirname "$file")")-$(basename "$file")"
  size=$(stat -c %s "$file")
  if [ "$target" = avi ] && [ "$size" -gt "$max_len" ]; then max_len=$size; fi
done
echo "$target fuzz: seeded with the programs' own files too"
mkdir -p "$corpus" "$artifacts"

echo "$target fuzz: running for $seconds s"
status=0
# One input that takes longer than a few seconds is a hang found, and fails the run as a
# crash does.
"$work/fuzzer" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=5 -dict="$here/$target.dict" \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$work/seeds" >"$work/log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
if [ "$status" -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "$target fuzz: FAILED after ${runs:-an unknown number of} executions; the input is in $artifacts"
  # Never libFuzzer's own status: it ends 77 on a crash, which test runners take as skipped.
  exit 1
fi
grep -E '^(Done|stat::|INFO: seed corpus)' "$work/log" || true
echo "$target fuzz: ${runs:-?} executions in $seconds s, no failure"
