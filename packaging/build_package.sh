#!/usr/bin/env bash
# Builds the Debian package the way the README does (prefix /usr, Release, cpack -G DEB,
# which strips the binaries and puts their debug symbols in a -dbgsym package beside it)
# in a tree of its own, and prints the package's path.
# The compiler and linker take Debian's hardening flags (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS, hardening=+all unless given) exactly as Debian gives them, so
# Release adds -DNDEBUG only. The package is the same bytes whatever the umask, the tree's
# folder and the time of the build: every time in it is SOURCE_DATE_EPOCH, which defaults
# to the last commit's time (the changelog's date outside a git checkout).
# usage: build_package.sh SOURCE_DIR TREE_DIR "PROGRAM..." [CMAKE_OPTION...]
set -euo pipefail

source_dir=$(cd "$1" && pwd) tree=$2
read -ra programs <<<"$3"
shift 3
mkdir -p "$tree"
tree=$(cd "$tree" && pwd)

if ! command -v dpkg-buildflags >/dev/null; then
    echo "dpkg-buildflags (package dpkg-dev) is needed for the distribution's build flags" >&2
    exit 1
fi

SOURCE_DATE_EPOCH=$(bash "$source_dir/packaging/sourcedate.sh" "$source_dir")
# Qt's resource compiler stamps each compiled-in picture with this time, not its file's.
export SOURCE_DATE_EPOCH

export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
# Run in the source folder, so that its reproducible-path option maps that folder to ".";
# the tree's own folder is mapped as well, since debug information names both.
buildflag() { (cd "$source_dir" && dpkg-buildflags --get "$1"); }
cxxflags="$(buildflag CPPFLAGS) $(buildflag CXXFLAGS) -ffile-prefix-map=$tree=build"
ldflags=$(buildflag LDFLAGS)

cmake -S "$source_dir" -B "$tree" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
      -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
# Only what the package holds; cpack would otherwise build every test as well.
cmake --build "$tree" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${programs[@]}" toolkit_sound trio_package_docs >/dev/null

rm -f "$tree"/*.deb "$tree"/*.ddeb
# cpack gives the archives' members, and the debug package's folders and files, the modes
# the umask leaves; the installed files' modes the installation sets itself.
if ! (cd "$tree" && umask 022 && cpack -G DEB) >"$tree/cpack.log" 2>&1; then
    cat "$tree/cpack.log" >&2
    exit 1
fi

# cpack lists the debug package's files in its md5sums by their paths in the build tree,
# where dpkg wants them relative to the root, so that package is made again with those
# (and with its files of symbols 0644, as Debian's are). As in Debian's debug packages,
# it names the package's source, and its documents are the package's own:
# /usr/share/doc/PACKAGE-dbgsym is a link to PACKAGE, which it depends on.
for debug_package in "$tree"/*.ddeb; do
    [ -f "$debug_package" ] || continue
    unpacked="$tree/debug-package"
    rm -rf "$unpacked"
    dpkg-deb -R "$debug_package" "$unpacked"
    sed -i -E 's|^([0-9a-f]{32})  .*/(usr/lib/debug/)|\1  \2|' "$unpacked/DEBIAN/md5sums"
    find "$unpacked/usr" -type f -exec chmod 0644 {} +
    debug_name=$(dpkg-deb -f "$debug_package" Package)
    package_name=${debug_name%-dbgsym}
    grep -q '^Source:' "$unpacked/DEBIAN/control" ||
        sed -i "/^Package:/a Source: $package_name" "$unpacked/DEBIAN/control"
    (umask 022 && mkdir -p "$unpacked/usr/share/doc")
    ln -s "$package_name" "$unpacked/usr/share/doc/$debug_name"
    # What was made here bears the package's time, not the build's.
    find "$unpacked/usr" -newermt "@$SOURCE_DATE_EPOCH" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    (umask 022 && dpkg-deb --root-owner-group --build "$unpacked" "$debug_package" >/dev/null)
    rm -rf "$unpacked"
done
debs=("$tree"/classic-trio_*.deb)
echo "${debs[0]}"
