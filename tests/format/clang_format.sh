#!/usr/bin/env bash
# clang_format.sh CLANG_FORMAT SOURCE_DIR
# Fails, naming each one, when a C++ file of the project is not as clang-format lays it
# out under the .clang-format at the top of SOURCE_DIR. The files are the tracked ones
# in a git checkout; elsewhere (an unpacked source archive) every .cpp and .h under the
# source folders. Skipped (77) with another major version of clang-format than the house
# style's: each version lays some lines out differently (Debian 13 has only clang-format 19).
set -euo pipefail

clang_format=$1
source_dir=$2
cd "$source_dir"

house_version=14
version=$("$clang_format" --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')
if [ "$version" != "$house_version" ]; then
  echo "clang_format: the house style is clang-format $house_version's layout; $clang_format is version ${version:-unknown}, so the layout is not checked"
  exit 77
fi

if [ ! -f .clang-format ]; then
  echo "clang_format: no .clang-format in $source_dir, so no house style to check against" >&2
  exit 1
fi

files=()
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  while IFS= read -r -d '' file; do
    # A tracked file deleted in the working tree is not there to check.
    [ -f "$file" ] && files+=("$file")
  done < <(git ls-files -z -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' file; do
    files+=("$file")
  done < <(find toolkit puzzle noughts camera tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "clang_format: found no C++ files under $source_dir" >&2
  exit 1
fi

# One run over every file; clang-format goes on past a file that differs and names each
# place that does.
if output=$("$clang_format" --style=file --dry-run --Werror "${files[@]}" 2>&1); then
  echo "clang_format: all ${#files[@]} files are in the house style"
  exit 0
fi
mapfile -t unformatted < <(sed -n -E 's/^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$output" | sort -u)
if [ ${#unformatted[@]} -eq 0 ]; then
  # clang-format failed for another reason (a file it cannot read, a broken .clang-format).
  echo "$output"
  exit 1
fi
echo "clang_format: ${#unformatted[@]} of ${#files[@]} files are not in the house style:"
printf '  %s\n' "${unformatted[@]}"
echo "See what differs with: $clang_format --dry-run FILE; fix it with: $clang_format -i FILE"
exit 1
