#!/usr/bin/env bash
# Makes the benchmark's font-rich desktop: the font packages a desktop install brings
# (Noto with CJK and emoji, the KDE set, Hack, URW, DejaVu's extra faces: about 2,600
# fonts) unpacked into a folder of their own, never installed, and a fontconfig
# configuration that includes the machine's and adds that folder, with its own cache.
# Prints the configuration's file, for FONTCONFIG_FILE: the machine's own fonts and
# settings stay untouched.
#   bench/fontset.sh
# Made once per release and package versions, and kept in a cache folder that every
# checkout and build shares (TRIO_BENCH_FONTS_CACHE, by default under
# /var/cache/classic-trio, or the user's own cache folder where that cannot be written);
# made under a lock, and used only once its ready mark is there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../scripts/buildcache.sh
. "$root/scripts/buildcache.sh"
cache=$(buildcache_folder bench-fonts "${TRIO_BENCH_FONTS_CACHE:-}")

# Debian 13 has no fonts-oxygen (3 fonts): it is left out there.
packages=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra fonts-noto-mono
    fonts-noto-cjk fonts-noto-color-emoji fonts-oxygen fonts-hack fonts-croscore fonts-cantarell
    fonts-urw-base35 fonts-dejavu-extra)

say() { echo "fontset: $*" >&2; }
# shellcheck disable=SC1091 # the machine's own file
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
versions=$(apt-cache show --no-all-versions "${packages[@]}" 2>/dev/null |
    awk '/^Package:/ {p = $2} /^Version:/ {print p "=" $2}')
if [ -z "$versions" ]; then
    say "FAILED: apt knows none of the font packages (${packages[*]}); run apt-get update"
    exit 1
fi
for package in "${packages[@]}"; do
    grep -q "^$package=" <<<"$versions" || say "$package is not in this release's lists: left out"
done
key=$(sha256sum <<<"$versions" | cut -c1-16)
place="$cache/$release-$key"

if ! buildcache_ready "$cache" "$place" "$release" say; then
    say "unpacking $(wc -l <<<"$versions") font packages into $place (once)"
    mkdir -p "$place/debs" "$place/root"
    # shellcheck disable=SC2046 # one argument a package
    if ! (cd "$place/debs" && apt-get download $(cat <<<"$versions") >"$place/download.log" 2>&1); then
        tail -n 20 "$place/download.log" >&2
        say "FAILED to download the font packages; the log is $place/download.log"
        exit 1
    fi
    for deb in "$place"/debs/*.deb; do dpkg -x "$deb" "$place/root"; done
    rm -rf "$place/debs"
    # The cache folder comes first: fontconfig writes its cache to the first it may write.
    cat >"$place/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$place/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$place/root/usr/share/fonts</dir>
</fontconfig>
CONF
    FONTCONFIG_FILE="$place/fonts.conf" fc-cache "$place/root/usr/share/fonts"
    touch "$place/ready"
fi
echo "$place/fonts.conf"
