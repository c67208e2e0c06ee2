#!/usr/bin/env bash
# Installs what building and running need (scripts/setup.sh run), builds and starts one
# program (Tilora when none is named) from the folder that holds its sound files, so
# that it finds them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-Tilora}
case "$program" in
  Tilora|Barnyx|Pixora) ;;
  *) echo "run: unknown program '$program' (choose Tilora, Barnyx or Pixora)" >&2; exit 2 ;;
esac
bash "$here/scripts/setup.sh" run
build="$here/build"
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --target "$program" -j"$(nproc)"
cd "$build/bin/$program"
exec "./$program"
