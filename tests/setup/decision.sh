#!/usr/bin/env bash
# decision.sh SETUP_SCRIPT
# What `setup.sh run|test|web --print` plans to install on a machine with no sound server,
# with PulseAudio, with PipeWire's PulseAudio server, and with both: the run set never
# adds a sound server, the test set adds pulseaudio only where the machine has none, and
# neither lists a package already installed. apt-get, sudo and dpkg-query are replaced
# by stand-ins that fail the test if they are ever called.
set -euo pipefail
setup=$1

fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
for tool in apt-get sudo dpkg-query; do
    printf '#!/bin/sh\necho "%s called: $*" >>"%s/called"\nexit 1\n' "$tool" "$fakes" >"$fakes/$tool"
    chmod +x "$fakes/$tool"
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# plan KIND INSTALLED: the packages the plan names, one a line.
plan() {
    PATH="$fakes:$PATH" SETUP_INSTALLED="$2" bash "$setup" "$1" --print | sed -n 's/^setup: [^:]*: //p' | tr ' ' '\n'
}

# kind | installed sound servers | the sound server the plan adds ("-" for none)
while read -r kind installed adds; do
    installed=${installed//,/ }
    [ "$installed" = none ] && installed=""
    what="$kind with '${installed:-no sound server}'"
    packages=$(plan "$kind" "$installed")
    servers=$(grep -xE 'pulseaudio|pipewire-pulse|pipewire|wireplumber' <<<"$packages" | tr '\n' ' ' | sed 's/ $//' || true)
    [ "${servers:--}" = "$adds" ] || fail "$what: adds sound server '${servers:--}', expected '$adds'"
    for p in g++ qt6-base-dev libpulse-dev fonts-comic-neue; do
        grep -qx "$p" <<<"$packages" || fail "$what: $p is missing from the plan"
    done
    for p in libgtest-dev xvfb weston pulseaudio-utils lintian python3-pyatspi; do
        if [ "$kind" = test ]; then
            grep -qx "$p" <<<"$packages" || fail "$what: $p is missing from the plan"
        elif grep -qx "$p" <<<"$packages"; then
            fail "$what: the run set names the test package $p"
        fi
    done
    [ -z "$(sort <<<"$packages" | uniq -d)" ] || fail "$what: a package is named twice"
done <<'TABLE'
run  none                      -
run  pulseaudio                -
run  pipewire-pulse            -
run  pulseaudio,pipewire-pulse -
test none                      pulseaudio
test pulseaudio                -
test pipewire-pulse            -
test pulseaudio,pipewire-pulse -
TABLE

# What is installed is left out, group by group; a complete machine needs nothing.
packages=$(plan run "g++ cmake make pkg-config qt6-svg-dev")
for p in g++ cmake make pkg-config qt6-svg-dev; do
    ! grep -qx "$p" <<<"$packages" || fail "run: the installed $p is in the plan"
done
grep -qx qt6-base-dev <<<"$packages" || fail "run: qt6-base-dev, not installed, is missing from the plan"
lines=$(PATH="$fakes:$PATH" SETUP_INSTALLED="g++ cmake make pkg-config" bash "$setup" run --print)
! grep -q '^setup: to build' <<<"$lines" || fail "run: a group with nothing missing still has its line"
everything=$(plan test "" | tr '\n' ' ')
[ "$(PATH="$fakes:$PATH" SETUP_INSTALLED="$everything" bash "$setup" test --print)" = "setup: nothing to install" ] ||
    fail "test: a machine with everything still gets a plan"

# Each release gets the names it ships: clang's runtime is versioned with clang, and
# GoogleTest's mocks come in a package of their own. A release we do not know is told so
# and gets the newest names.
while read -r release runtime; do
    packages=$(SETUP_RELEASE=$release plan test "" 2>/dev/null)
    grep -qx "$runtime" <<<"$packages" || fail "test on $release: $runtime is missing from the plan"
    grep -qx libgmock-dev <<<"$packages" || fail "test on $release: libgmock-dev is missing from the plan"
    [ "$(grep -c '^libclang-rt-' <<<"$packages")" -eq 1 ] || fail "test on $release: not one clang runtime"
done <<'TABLE'
bookworm libclang-rt-14-dev
trixie   libclang-rt-19-dev
forky    libclang-rt-19-dev
TABLE
# The web build's set: on Debian 12, whose emscripten is too old, a Debian 13 root to build
# in; on 13 emscripten and the host's Qt tools (scripts/web.sh installs the list of 13 in
# that root). The test set, which builds the pages, holds all of it, each package once.
while read -r release wants lacks; do
    web=$(SETUP_RELEASE=$release plan web "")
    packages=$(SETUP_RELEASE=$release plan test "")
    for p in ${wants//,/ }; do
        grep -qx "$p" <<<"$web" || fail "web on $release: $p is missing from the plan"
    done
    ! grep -qx "$lacks" <<<"$web" || fail "web on $release: the plan names $lacks"
    missing=$(comm -23 <(sort -u <<<"$web") <(sort -u <<<"$packages") | tr '\n' ' ')
    [ -z "$missing" ] || fail "test on $release: the web build's $missing is missing from the plan"
    [ -z "$(sort <<<"$packages" | uniq -d)" ] || fail "test on $release: a package is named twice"
done <<'TABLE'
bookworm mmdebstrap,git,python3                                       emscripten
trixie   emscripten,qt6-base-dev-tools,dpkg-dev,python3-fonttools,git mmdebstrap
TABLE
said=$(PATH="$fakes:$PATH" SETUP_RELEASE=forky SETUP_INSTALLED="" bash "$setup" run --print 2>&1 >/dev/null)
grep -q "'forky'" <<<"$said" || fail "an unknown release is not named: '$said'"
said=$(PATH="$fakes:$PATH" SETUP_RELEASE=trixie SETUP_INSTALLED="" bash "$setup" run --print 2>&1 >/dev/null)
[ -z "$said" ] || fail "a supported release is warned about: '$said'"

# Each line names its reason before its packages.
while IFS= read -r line; do
    [[ "$line" =~ ^setup:\ [^:]+:\ [a-z0-9] ]] || fail "a plan line without its reason: $line"
done < <(PATH="$fakes:$PATH" SETUP_INSTALLED="" bash "$setup" test --print)

status=0
PATH="$fakes:$PATH" bash "$setup" everything --print >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument gives status $status, expected 2"

if [ -e "$fakes/called" ]; then
    fail "the plan called the package tools:"
    cat "$fakes/called"
fi
[ "$failures" -eq 0 ] && echo "setup.decision: all cases hold"
exit $((failures > 0))
