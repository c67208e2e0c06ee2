#!/usr/bin/env bash
# The end-to-end tests against installed programs, as a distribution's installed-package
# tests (autopkgtest) run them: configures a test tree of this source whose end-to-end
# tests start the commands under PREFIX (PREFIX/games/PROGRAM, each of which enters its
# program's data folder), builds the tests' own tools there, and runs the tests labelled
# e2e but the README's run command, which builds the source itself. Needs what
# `scripts/setup.sh test` installs; runs as any user.
#   tests/installed.sh [PREFIX [TREE [CMAKE_OPTION...]]]
# PREFIX is /usr and TREE a scratch folder (removed at the end) unless given; the options
# name the installed layout where it is not the default (-DTRIO_INSTALL_GAMESDIR=...).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-/usr}
if [ -n "${2:-}" ]; then
    tree=$2
else
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
fi
shift $(($# < 2 ? $# : 2))

cmake -S "$source_dir" -B "$tree" -DTRIO_BUILD_TESTS=ON -DTRIO_TEST_INSTALLED_PREFIX="$prefix" "$@" >/dev/null
cmake --build "$tree" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null
ctest --test-dir "$tree" -L '^e2e$' -E '^e2e\.run_command\.' --output-on-failure
