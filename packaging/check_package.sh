#!/usr/bin/env bash
# Builds the Debian package the way the README does (build_package.sh), then checks it:
# every program in /usr/games with its manual page, and not one error or warning from lintian.
# usage: check_package.sh SOURCE_DIR TREE_DIR PROGRAM... [-- CMAKE_OPTION...]
# Exits 77 (skipped) when lintian or dpkg-deb is not installed.
set -euo pipefail

for tool in lintian dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed, so the package is not checked"
    exit 77
  fi
done

source_dir=$1 tree=$2
shift 2
programs=()
while (($#)) && [[ $1 != -- ]]; do
  programs+=("$1")
  shift
done
(($#)) && shift

deb=$(bash "$(dirname "$0")/build_package.sh" "$source_dir" "$tree" "${programs[*]}" "$@")
echo "built ${deb##*/}"

failed=0
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for program in "${programs[@]}"; do
  for file in "./usr/games/$program" "./usr/share/man/man6/$program.6.gz"; do
    if ! grep -qxF "$file" <<<"$contents"; then
      echo "missing from the package: $file"
      failed=1
    fi
  done
done

# An override that silences nothing is reported at the info level; it is a stale
# excuse, so it fails the check as well.
report=$(lintian "$deb" 2>&1 || true)
problems=$(grep -E '^[EW]: |unused-override|mismatched-override' <<<"$report" || true)
if [[ -n $problems ]]; then
  echo "lintian:"
  echo "$problems"
  failed=1
fi
exit $failed
