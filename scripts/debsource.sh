#!/usr/bin/env bash
# Fetches and unpacks a Debian source package from the source counterparts of this
# machine's own package sources, with an apt configuration of its own: the machine's apt
# sources, lists and cache are read but never changed. Prints the unpacked folder.
#   debsource.sh PACKAGE [VERSION] DEST
#     PACKAGE  a source package (libsndfile, qt6-base), or a binary package of it
#     VERSION  the version to fetch; by default what the machine's apt would build
#     DEST     an empty or reused folder: the private apt state goes in DEST/apt, the
#              source package and its unpacked folder in DEST
# apt checks the source lists against the release's signed hashes, and dpkg-source the
# downloaded files against the lists, as with the machine's own apt-get source.
set -euo pipefail

if [ $# -eq 2 ]; then
    package=$1 version='' dest=$2
elif [ $# -eq 3 ]; then
    package=$1 version=$2 dest=$3
else
    echo "usage: $0 PACKAGE [VERSION] DEST" >&2
    exit 2
fi
command -v dpkg-source >/dev/null || {
    echo "debsource: dpkg-source is missing (package dpkg-dev)" >&2
    exit 1
}

mkdir -p "$dest"
dest=$(cd "$dest" && pwd)
state=$dest/apt
mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/cache/archives/partial"

# The machine's sources, each turned into its source counterpart: every deb822 stanza, and
# every one-line "deb" entry.
rm -f "$state/sources.list.d/"*
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$state/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$file" >"$state/sources.list.d/$(basename "$file").list"
done
if [ -z "$(ls "$state/sources.list.d")" ]; then
    echo "debsource: this machine's apt has no package sources to take the source lists from" >&2
    exit 1
fi

apt_private=(
    -o "Dir::Etc::sourcelist=/dev/null"
    -o "Dir::Etc::sourceparts=$state/sources.list.d"
    -o "Dir::State::Lists=$state/lists"
    -o "Dir::Cache=$state/cache"
    -o "Debug::NoLocking=1"
)
# The folders are root's: apt's download sandbox user could not write into them.
[ "$(id -u)" -eq 0 ] && apt_private+=(-o "APT::Sandbox::User=root")

apt-get "${apt_private[@]}" -qq update >"$state/update.log" 2>&1 || {
    cat "$state/update.log" >&2
    echo "debsource: the source lists could not be fetched" >&2
    exit 1
}
cd "$dest"
wanted=$package${version:+=$version}
# The .dsc file's name first: it says which folder the source unpacks into.
dsc=$(apt-get "${apt_private[@]}" -qq source --print-uris "$wanted" 2>"$state/source.log" | awk '$2 ~ /\.dsc$/ {print $2}')
if [ -z "$dsc" ] || ! apt-get "${apt_private[@]}" -qq source "$wanted" >>"$state/source.log" 2>&1; then
    cat "$state/source.log" >&2
    echo "debsource: could not fetch the source of $wanted" >&2
    exit 1
fi
name=$(sed -n 's/^Source: //p' "$dsc")
full=$(sed -n 's/^Version: //p' "$dsc")
upstream=${full#*:}
upstream=${upstream%-*}
folder="$dest/$name-$upstream"
[ -d "$folder" ] || {
    echo "debsource: $dsc did not unpack into $folder" >&2
    exit 1
}
echo "$folder"
