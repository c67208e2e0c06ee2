#!/usr/bin/env bash
# Barnyx's real binary under Xvfb, its kongas.wav made anew before each Go! in another of
# the WAV codings that desktops play (a table: PCM of 8 to 32 bits, plain and
# WAVE_FORMAT_EXTENSIBLE, float, G.711, ADPCM, six channels, other rates): each file's own
# tone, of a pitch no other row has, reaches the sound server, and nothing before it (the
# default sound would).
#   formats.sh BINARY TONESCAN SERVER_DIR
set -euo pipefail
binary=$1 tonescan=$2
# shellcheck source-path=SCRIPTDIR source=barnyx.sh
. "$(dirname "$0")/barnyx.sh"

# Writes FILE: a tone of HZ for 0.4 s as mono PCM of BITS bits in WAVE_FORMAT_EXTENSIBLE,
# which sox writes only for more than 16 bits or 2 channels.
#   wav_extensible FILE BITS HZ
wav_extensible() {
    local file=$1 bits=$2 hz=$3 rate=44100 bytes encoding=signed-integer
    [ "$bits" -gt 8 ] || encoding=unsigned-integer
    sox -n -r "$rate" -c 1 -b "$bits" -e "$encoding" -t raw "$file.data" synth 0.4 sine "$hz" vol 0.5
    bytes=$(stat -c %s "$file.data")
    {
        printf 'RIFF'; le32 $((4 + 8 + 40 + 8 + bytes)); printf 'WAVEfmt '; le32 40
        le16 0xfffe; le16 1; le32 "$rate"; le32 $((rate * bits / 8)); le16 $((bits / 8)); le16 "$bits"
        # The extension: valid bits, the speaker (front centre), the PCM sub-format.
        le16 22; le16 "$bits"; le32 4; printf '\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71'
        printf 'data'; le32 "$bytes"
        cat "$file.data"
    } >"$file"
    rm "$file.data"
}

le16() { printf '%b' "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# Writes FILE: a tone of HZ for 0.4 s as sox writes it with OPTIONS.
#   wav_sox FILE HZ OPTIONS...
wav_sox() {
    local file=$1 hz=$2
    shift 2
    sox -n -r 44100 -c 1 -t wav "$@" "$file" synth 0.4 sine "$hz" vol 0.5
}

# The WAV format tag (hex) that FILE's header gives.
format_tag() {
    od -An -tx2 -j20 -N2 "$1" | tr -d ' '
}

sound_session "$3"
# shellcheck disable=SC2119 # no tones: each row writes its own
barnyx_open
# A row's tone comes within a fraction of a second or not at all: a missed one need not
# hold the rows after it up for long.
sound_patience_ms=4000

failed=()
hz=400
# NAME TAG WRITER ARGUMENTS...: the file's coding, the format tag its header must carry,
# and how it is written (HZ, the row's pitch, is filled in).
while read -r name tag writer arguments; do
    file="$sound_dir/kongas.wav"
    # shellcheck disable=SC2086 # the table's arguments are words
    case $writer in
    sox) wav_sox "$file.part" "$hz" $arguments ;;
    extensible) wav_extensible "$file.part" "$arguments" "$hz" ;;
    esac
    if [ "$(format_tag "$file.part")" != "$tag" ] || ! sox -t wav "$file.part" -n 2>/dev/null; then
        echo "FAIL: the $name file is not a valid WAV with format tag $tag" >&2
        exit 1
    fi
    mv "$file.part" "$file"
    sound_hz[$name]=$hz
    sound_wait_quiet
    mark=$(sound_mark)
    barnyx_click_go
    if ! onset=$(sound_wait_onset "$name" "$mark" 2>/dev/null); then
        echo "$name: its ${hz} Hz tone never sounded; the recording from the click holds:"
        sound_scan | awk -v s="$mark" '$2 >= s' | sed 's/^/  /'
        failed+=("$name")
    else
        first=$(sound_scan | awk -v s="$mark" '$1 == "sound" && $3 > s {print $2; exit}')
        if [ "$first" -lt $((onset - 20)) ]; then
            echo "$name: something sounded at $first ms, before its tone at $onset ms"
            failed+=("$name")
        else
            echo "$name: its ${hz} Hz tone reached the server at $onset ms (Go! at $mark ms)"
        fi
    fi
    hz=$((hz + 200))
done <<'TABLE'
pcm-u8 0001 sox -t wavpcm -e unsigned-integer -b 8
pcm-s16 0001 sox -t wavpcm -b 16
pcm-s24 0001 sox -t wavpcm -b 24
pcm-s32 0001 sox -t wavpcm -b 32
extensible-u8 fffe extensible 8
extensible-s16 fffe extensible 16
extensible-s24 fffe extensible 24
extensible-s32 fffe extensible 32
float-32 0003 sox -e floating-point -b 32
float-64 0003 sox -e floating-point -b 64
mu-law 0007 sox -e mu-law
a-law 0006 sox -e a-law
ima-adpcm 0011 sox -e ima-adpcm
ms-adpcm 0002 sox -e ms-adpcm
six-channels fffe sox -c 6 -b 16
rate-22050 0001 sox -r 22050 -b 16
rate-48000 0001 sox -r 48000 -b 16
TABLE

if [ "${#failed[@]}" -gt 0 ]; then
    echo "FAIL: not heard as their own tone: ${failed[*]}"
    exit 1
fi
echo "PASS"
