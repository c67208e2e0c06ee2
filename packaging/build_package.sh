#!/usr/bin/env bash
# Builds the Debian package the way the README does (prefix /usr, Release, cpack -G DEB,
# which strips the binaries) in a tree of its own, and prints the package's path.
# usage: build_package.sh SOURCE_DIR TREE_DIR "PROGRAM..." [CMAKE_OPTION...]
set -euo pipefail

source_dir=$1 tree=$2
read -ra programs <<<"$3"
shift 3

cmake -S "$source_dir" -B "$tree" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" >/dev/null
# Only what the package holds; cpack would otherwise build every test as well.
cmake --build "$tree" -j"$(nproc)" --target "${programs[@]}" toolkit_sound trio_package_docs >/dev/null

rm -f "$tree"/*.deb
if ! (cd "$tree" && cpack -G DEB) >"$tree/cpack.log" 2>&1; then
  cat "$tree/cpack.log" >&2
  exit 1
fi
debs=("$tree"/*.deb)
echo "${debs[0]}"
