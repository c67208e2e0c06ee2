#!/bin/bash
# Makes the Windows installer and the portable zip of the three programs from a cross build:
#   packaging/windows/make_installer.sh BUILD_DIR [DIST_DIR]
# BUILD_DIR is a tree configured with the mingw-w64 toolchain and built; DIST_DIR is where
# the two files go (dist/ in the checkout unless given):
#   DIST_DIR/classic-trio-VERSION-setup.exe     installs into Program Files
#   DIST_DIR/classic-trio-VERSION-windows.zip   the same folder, to run from anywhere
# The folder holds the programs with their sounds and clip beside them (the programs look
# for them in the working directory, where the shortcuts and Explorer start them), the
# icons of their shortcuts, and of the DLLs only those the programs load: what their
# imports name, followed through the DLLs, plus Qt's platform plugin and the picture
# readers the windows use. Everything is stripped. Files carry the time of the checkout's
# last commit (or SOURCE_DATE_EPOCH: packaging/sourcedate.sh), so the same build gives the
# same zip and installer.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,3s/^# //p' "$0" >&2; exit 2; }
build_dir=$(cd "$1" && pwd)
dist_dir=${2:-$source_dir/dist}
mkdir -p "$dist_dir"
dist_dir=$(cd "$dist_dir" && pwd)
programs=(Tilora Barnyx Pixora)
# The picture formats the windows' pictures are in, besides PNG, which Qt reads itself.
image_plugins=(qgif qjpeg)

fail() { echo "make_installer.sh: $*" >&2; exit 1; }

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt" | head -n 1
}
[ -f "$build_dir/CMakeCache.txt" ] || fail "$build_dir is not a CMake build folder"
version=$(cache_value CMAKE_PROJECT_VERSION)
qt_dir=$(cache_value Qt6_DIR)
objdump=$(cache_value CMAKE_OBJDUMP)
strip=$(cache_value CMAKE_STRIP)
# A toolchain file sets the compiler, which CMake then records with its checks.
compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build_dir"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
for value in version qt_dir objdump strip compiler; do
    [ -n "${!value}" ] || fail "$build_dir names no $value"
done
qt_prefix=$(cd "$qt_dir/../../.." && pwd)
for tool in makensis zip; do
    command -v "$tool" >/dev/null || fail "$tool not found (Debian: nsis, zip)"
done

name=classic-trio-$version
stage_root=$build_dir/windows-package
stage=$stage_root/$name
rm -rf "$stage_root"
mkdir -p "$stage"

# The folders a DLL the programs import is taken from: Qt's, then the compiler's runtime.
dll_dirs=("$qt_prefix/bin")
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    found=$("$compiler" -print-file-name="$runtime")
    if [ -f "$found" ]; then dll_dirs+=("$(dirname "$found")"); fi
done

imports() {
    "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

# Copies a DLL the staged files import, unless it is part of Windows (found nowhere here).
declare -A seen=()
stage_dll() {
    local dll=$1 key dir
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && return 0
    seen[$key]=1
    for dir in "${dll_dirs[@]}"; do
        if [ -f "$dir/$dll" ]; then
            cp "$dir/$dll" "$stage/$dll"
            stage_imports "$stage/$dll"
            return 0
        fi
    done
    case $key in
        qt6*|lib*) fail "$dll, which the programs load, is in none of: ${dll_dirs[*]}" ;;
    esac
}
stage_imports() {
    local dll
    while read -r dll; do
        stage_dll "$dll"
    done < <(imports "$1")
}

# The files beside each program in the build, its sounds and clip. Two programs may hold a
# file of the same name only when it is the same file, as the folder is shared.
for program in "${programs[@]}"; do
    from=$build_dir/bin/$program
    [ -f "$from/$program.exe" ] || fail "$from/$program.exe not built"
    cp "$from/$program.exe" "$stage/"
    for file in "$from"/*; do
        base=$(basename "$file")
        case $base in *.exe|*.dll|*.manifest) continue ;; esac
        [ -f "$file" ] || continue
        if [ -e "$stage/$base" ]; then
            cmp -s "$file" "$stage/$base" || fail "$base differs between the programs"
        else
            cp "$file" "$stage/"
        fi
    done
    assets=$(echo "$program" | tr '[:upper:]' '[:lower:]')
    cp "$source_dir/assets/$assets/icon.ico" "$stage/$program.ico"
    stage_imports "$stage/$program.exe"
done

mkdir -p "$stage/platforms" "$stage/imageformats"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
stage_imports "$stage/platforms/qwindows.dll"
for plugin in "${image_plugins[@]}"; do
    cp "$qt_prefix/plugins/imageformats/$plugin.dll" "$stage/imageformats/"
    stage_imports "$stage/imageformats/$plugin.dll"
done

# Windows shows these as text files only with their line ends.
sed 's/$/\r/' "$source_dir/LICENSE" >"$stage/LICENSE.txt"

find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$strip" --strip-all {} +

epoch=$(bash "$source_dir/packaging/sourcedate.sh" "$source_dir")
find "$stage" -exec touch -h -d "@$epoch" {} +

# The installer's list of files, in a fixed order: installing and removing exactly these.
files_nsh=$stage_root/files.nsh
{
    echo "!define SIZE_KB $(du -sk "$stage" | cut -f1)"
    echo '!macro InstallFiles'
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort) | while read -r dir; do
        echo "  CreateDirectory \"\$INSTDIR\\${dir#./}\""
    done
    (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
        file=${file#./}
        dir=$(dirname "$file")
        [ "$dir" = . ] && out='$INSTDIR' || out="\$INSTDIR\\${dir//\//\\}"
        echo "  SetOutPath \"$out\""
        echo "  File \"/oname=$(basename "$file")\" \"$stage/$file\""
    done
    echo '!macroend'
    echo '!macro RemoveFiles'
    (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
        file=${file#./}
        echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
        dir=${dir#./}
        echo "  RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
    echo '!macroend'
} >"$files_nsh"

installer=$dist_dir/$name-setup.exe
portable=$dist_dir/$name-windows.zip
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files_nsh" -DOUTFILE="$installer" \
    "$here/installer.nsi"

rm -f "$portable"
(cd "$stage_root" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -D -@ "$portable")

echo "$installer"
echo "$portable"
