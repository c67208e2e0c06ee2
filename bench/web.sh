#!/usr/bin/env bash
# The web pages' goals, measured in headless Chromium against the pages served on 127.0.0.1
# with their gzipped twins (bench/webgoals.py): each program's download, navigation to the
# main window's first paint over RUNS fresh browsers, and a click's repaint and sound.
#   bench/web.sh [DIST [RUNS]]    DIST: the pages scripts/web.sh wrote (dist/web)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:-$here/dist/web}
runs=${2:-5}
[ -f "$dist/index.html" ] || { echo "web: no pages in $dist: run scripts/web.sh first" >&2; exit 1; }
PYTHONDONTWRITEBYTECODE=1 exec python3 "$here/bench/webgoals.py" "$dist" "$runs"
