#!/usr/bin/env bash
# Builds the Debian package the way the README does (build_package.sh), then checks it:
# each program's command in /usr/games and the program itself in /usr/lib/games, with its
# manual page; every folder 0755 and every file 0644 but the programs (0755); no ELF file
# with a run-time search path; every ELF file hardened as the distribution's flags ask
# (hardening-check); a debug package beside it; and not one error or warning from lintian
# on either.
# usage: check_package.sh SOURCE_DIR TREE_DIR PROGRAM... [-- CMAKE_OPTION...]
# Exits 77 (skipped) when lintian, dpkg-deb or hardening-check is not installed.
set -euo pipefail

for tool in lintian dpkg-deb hardening-check readelf; do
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
fail() {
    echo "FAIL: $*"
    failed=1
}

contents=$(dpkg-deb -c "$deb" | awk '{ print $1, $6 }')
for program in "${programs[@]}"; do
    for file in "./usr/games/$program" "./usr/lib/games/classic-trio/$program" "./usr/share/man/man6/$program.6.gz"; do
        grep -q " $file\$" <<<"$contents" || fail "missing from the package: $file"
    done
done

# The modes a package holds whatever the umask it was built under.
wrong_modes=$(awk '
    $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print; next }
    $2 ~ /^\.\/usr\/(games|lib\/games\/classic-trio)\// { if ($1 != "-rwxr-xr-x") print; next }
    $1 != "-rw-r--r--" { print }' <<<"$contents")
[ -z "$wrong_modes" ] || fail "modes other than 0755 for folders and programs and 0644 for files:"$'\n'"$wrong_modes"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
elves=()
while IFS= read -r -d '' file; do
    readelf -h "$file" >/dev/null 2>&1 && elves+=("$file")
done < <(find "$unpacked" -type f -print0 | sort -z)
[ ${#elves[@]} -eq $((${#programs[@]} + 1)) ] ||
    fail "the package holds ${#elves[@]} ELF files, expected the ${#programs[@]} programs and the sound module"

# Hardening: the features the distribution's flags ask for (bookworm's hardening=+all asks
# for no control-flow or stack-clash protection; later releases do).
flags=$(DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all} dpkg-buildflags --get CXXFLAGS)
check_options=()
[[ $flags == *-fcf-protection* ]] || check_options+=(--nocfprotection)
# GCC calls a checked function only where the size of the buffer is known at the call;
# where no call has one (the sound module reads into vectors), hardening-check finds none
# although every source was compiled with _FORTIFY_SOURCE, so that is checked on the
# compile commands themselves.
compile_commands="$tree/compile_commands.json"
unfortified=$(grep '"command":' "$compile_commands" |
    grep -vE -- '-D_FORTIFY_SOURCE=[23] .*-O[123s]|-O[123s] .*-D_FORTIFY_SOURCE=[23]' || true)
[ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE and optimisation:"$'\n'"$unfortified"
for elf in "${elves[@]}"; do
    name=${elf#"$unpacked"}
    if readelf -d "$elf" | grep -qE '\((RPATH|RUNPATH)\)'; then
        fail "$name has a run-time search path: $(readelf -d "$elf" | grep -E 'RPATH|RUNPATH')"
    fi
    report=$(hardening-check "${check_options[@]}" "$elf" || true)
    problems=$(grep -E ': no' <<<"$report" | grep -v '(ignored)$' |
        grep -vE '^ (Position Independent Executable: no, regular shared library|Fortify Source functions: no, only unprotected functions found)' ||
        true)
    if grep -q 'Stack clash protection: unknown' <<<"$report" && [[ $flags == *-fstack-clash-protection* ]]; then
        problems+=$'\n'" Stack clash protection: not found"
    fi
    if [ -n "${problems//$'\n'/}" ]; then
        fail "hardening-check $name:$problems"
    fi
    readelf -S "$elf" | grep -q '\.gnu_debuglink' || fail "$name is not linked to its debug symbols"
    readelf -S "$elf" | grep -q '\.debug_info' && fail "$name still holds its debug information"
done
echo "hardening-check: ${#elves[@]} ELF files hardened, none with a run-time search path"

debug_deb=("$tree"/classic-trio-dbgsym_*.ddeb)
linted=("$deb")
if [ -f "${debug_deb[0]}" ]; then
    linted+=("${debug_deb[0]}")
    debug_files=$(dpkg-deb -c "${debug_deb[0]}" | awk '$6 ~ /^\.\/usr\/lib\/debug\/\.build-id\/..\/.*\.debug$/' | wc -l)
    [ "$debug_files" -eq ${#elves[@]} ] ||
        fail "the debug package holds $debug_files files of symbols, expected ${#elves[@]}"
else
    fail "no debug package beside ${deb##*/}"
fi

# An override that silences nothing is reported at the info level; it is a stale
# excuse, so it fails the check as well. The debug package is checked beside the package
# it belongs to, as the same source's: its documents are that package's.
report=$(lintian "${linted[@]}" 2>&1 || true)
problems=$(grep -E '^[EW]: |unused-override|mismatched-override' <<<"$report" || true)
[ -z "$problems" ] || fail "lintian:"$'\n'"$problems"
exit $failed
