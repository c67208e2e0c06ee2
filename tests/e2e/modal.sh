# shellcheck shell=bash
# Sourced by xsession.sh: what a user sees of a window a program shows over another (a
# dialog, a message box, Pixora's progress window and picture), on any desktop.

# Checks a window BOX shown over OWNER, the window that opened it: BOX names OWNER as its
# parent; under a window manager BOX is the top window; where the desktop frames it, its
# title bar shows its title whole, as the desktop writes it on a wide window; and after a
# click on OWNER where BOX leaves it bare, BOX is still on top and still has the keyboard:
# it is the active window, so that a key the caller presses next reaches it.
#   e2e_check_modal BOX OWNER [untitled]   (untitled: its title is not read)
e2e_check_modal() {
    local box=$1 owner=$2 untitled=${3:-}
    e2e_check_parent "$box" "$owner" || return 1
    e2e_wm_running || return 0
    e2e_check_on_top "$box" "when it opened" || return 1
    # Openbox writes titles from the left, cut to what its bar leaves: its own choice,
    # and no desktop the programs are made for, so titles are read on GNOME's and KDE's.
    case "${E2E_DESKTOP:-bare}" in
        mutter* | kwin*) [ -n "$untitled" ] || e2e_check_title_whole "$box" || return 1 ;;
    esac
    e2e_click_beside "$box" "$owner" || return 1
    sleep 0.5
    local after="after a click on '$(e2e_title_of "$owner")' behind it"
    e2e_check_on_top "$box" "$after" || return 1
    e2e_check_active "$box" "$after"
}

# Fails unless BOX is the window the keyboard goes to: the active window.
e2e_check_active() {
    local box=$1 when=$2 active
    active=$(e2e_active_window)
    if [ "$active" != "$box" ]; then
        echo "FAIL: $when, the keyboard is not with '$(e2e_title_of "$box")':" \
            "the active window is '${active:+$(e2e_title_of "$active")}' (${active:-none})"
        return 1
    fi
    echo "'$(e2e_title_of "$box")' has the keyboard $when"
}

# X11 WM_TRANSIENT_FOR, or on Wayland the program's xdg_toplevel.set_parent, names OWNER.
e2e_check_parent() {
    local box=$1 owner=$2 title owner_title parent
    title=$(e2e_title_of "$box") owner_title=$(e2e_title_of "$owner")
    if $e2e_native_wayland; then
        parent=$(e2e_wayland_parents | awk -F'\t' -v t="$title" '$1 == t { p = $2 } END { print p }')
        if [ "$parent" != "$owner_title" ]; then
            echo "FAIL: '$title' gave '${parent:-no window}' as its parent (set_parent), not '$owner_title'"
            return 1
        fi
    fi
    parent=$(e2e_transient_for "$box")
    if [ "$parent" != "$owner" ]; then
        local shown=""
        if [ -n "$parent" ] && ! $e2e_native_wayland &&
            ! xwininfo -id "$parent" 2>/dev/null | grep -q IsViewable; then
            shown=", a window never shown"
        fi
        echo "FAIL: '$title' is transient for '${parent:+$(e2e_title_of "$parent")}' (${parent:-none}$shown)," \
            "not for '$owner_title' ($owner)"
        return 1
    fi
    echo "'$title' is transient for '$owner_title'"
}

# Prints "TITLE<tab>PARENT TITLE<tab>FRAMED<tab>OPEN" for each top-level window the
# programs made as Wayland clients, from their WAYLAND_DEBUG output: the title of the
# window its last set_parent named, empty for none; 1 where the program draws a frame
# around it (its window geometry leaves a margin of the surface for the frame's shadow,
# or it asked to be maximised, where the frame has no shadow);
# 1 while it is open. Those gone come first, as they went, then those still open. An
# object's number is used again once the window it named is gone, so each life of a
# number is a window of its own; each program numbers its objects itself. (libwayland
# writes an object as interface@N, and from 1.23 on as interface#N.)
e2e_wayland_parents() {
    touch "$e2e_program_errors" "$e2e_titled_errors"
    awk '
        function finish(n, open) {
            if (n in title) print title[n] "\t" parent[n] "\t" framed[n] "\t" open
            delete title[n]; delete parent[n]; delete framed[n]; delete maximised[n]
        }
        function number(text) { sub(/.*[@#]/, "", text); sub(/[^0-9].*/, "", text); return FILENAME SUBSEP text }
        match($0, /xdg_surface[@#][0-9]+\.get_toplevel\(new id xdg_toplevel[@#][0-9]+\)/) {
            call = substr($0, RSTART, RLENGTH); n = number(call); sub(/\.get_toplevel.*/, "", call)
            finish(n, 0); title[n] = ""; parent[n] = ""; framed[n] = 0; toplevel[number(call)] = n
        }
        match($0, /-> xdg_surface[@#][0-9]+\.set_window_geometry\([0-9-]+,/) {
            call = substr($0, RSTART + 3, RLENGTH - 3); sub(/\.set_window_geometry.*/, "", call)
            x = $0; sub(/.*set_window_geometry\(/, "", x); sub(/,.*/, "", x)
            if ((number(call) in toplevel) && (toplevel[number(call)] in title)) framed[toplevel[number(call)]] = (x + 0 > 0) || maximised[toplevel[number(call)]]
        }
        match($0, /-> xdg_toplevel[@#][0-9]+\./) {
            n = number(substr($0, RSTART, RLENGTH - 1))
            if ($0 ~ /\.set_title\("/) { t = $0; sub(/.*\.set_title\("/, "", t); sub(/"\)[^)]*$/, "", t); title[n] = t }
            else if ($0 ~ /\.set_parent\(nil\)/) parent[n] = ""
            else if ($0 ~ /\.set_parent\(xdg_toplevel[@#]/) { p = $0; sub(/.*set_parent\(/, "", p); p = number(p); parent[n] = (p in title) ? title[p] : "" }
            else if ($0 ~ /\.set_maximized\(\)/) { maximised[n] = 1; framed[n] = 1 }
            else if ($0 ~ /\.unset_maximized\(\)/) maximised[n] = 0
            else if ($0 ~ /\.destroy\(\)/) finish(n, 0)
        }
        END { for (n in title) finish(n, 1) }' "$e2e_program_errors" "$e2e_titled_errors"
}

# Fails unless BOX is the top of the windows the window manager stacks.
e2e_check_on_top() {
    local box=$1 when=$2 top
    top=$(e2e_stacking | tail -n 1)
    if [ "$top" != "$box" ]; then
        echo "FAIL: $when, '$(e2e_title_of "$box")' is not on top: '$(e2e_title_of "$top")' is"
        e2e_list_windows
        return 1
    fi
    echo "'$(e2e_title_of "$box")' is on top $when"
}

# Clicks OWNER where BOX leaves it bare: inside its client area near a corner, or in its
# title bar, whichever BOX does not cover, as a user clicks the window behind a dialog.
e2e_click_beside() {
    local box=$1 owner=$2 bx by bw bh ox oy ow oh cx cy cw ch point px py
    read -r bx by bw bh < <(e2e_outer_geometry "$box")
    read -r ox oy ow oh < <(e2e_outer_geometry "$owner")
    read -r cx cy cw ch < <(e2e_window_geometry "$owner")
    for point in "$((cx + 8)) $((cy + ch - 8))" "$((cx + cw - 8)) $((cy + ch - 8))" \
        "$((cx + 8)) $((cy + 8))" "$((cx + cw - 8)) $((cy + 8))" "$((ox + ow / 4)) $(((oy + cy) / 2))"; do
        read -r px py <<<"$point"
        if ((px < bx || px >= bx + bw || py < by || py >= by + bh)); then
            e2e_move_pointer "$px" "$py"
            e2e_on_screen xdotool click 1
            return 0
        fi
    done
    echo "FAIL: '$(e2e_title_of "$box")' covers the whole of '$(e2e_title_of "$owner")'"
    return 1
}

# Fails unless BOX's title bar shows its title whole, with no button over it: the title
# as the desktop writes it on a wide window (tests/e2e/titled.cpp, maximised) must be
# found, pixel for pixel but for a few, in BOX's title bar. Both are read as masks of
# what differs from their title bar's own colour, so that their colours may differ.
e2e_check_title_whole() {
    local box=$1 title x y w top ref="" lit found differing
    title=$(e2e_title_of "$box")
    read -r x y w _ < <(e2e_outer_geometry "$box")
    read -r _ _ top _ < <(e2e_frame_extents "$box")
    [ "$top" -gt 0 ] || { echo "FAIL: '$title' has no title bar"; return 1; }
    # Active, as it opened: a click near the top-left corner of its client area, where no
    # window here has a control.
    local cx cy
    read -r cx cy _ < <(e2e_window_geometry "$box")
    e2e_move_pointer $((cx + 10)) $((cy + 10))
    e2e_on_screen xdotool click 1
    e2e_park_pointer
    sleep 0.3
    e2e_on_screen import -window root -crop "${w}x${top}+${x}+${y}" +repage "$e2e_work/title-box.png"
    e2e_title_mask "$e2e_work/title-box.png" "$e2e_work/title-box-mask.png"

    if [ ! -x "${E2E_TITLED:-}" ]; then
        echo "FAIL: E2E_TITLED does not name the titled window program" >&2
        return 1
    fi
    # The wide window's title ends in a space and a bar, cut off again below: kwin numbers
    # windows that share a title ("Hey! <2>"), and leaves out what does not print.
    local platform=xcb reference_title="$title |"
    $e2e_native_wayland && platform=wayland
    # As a Wayland client its requests tell of its frame, as the programs' do.
    local titled_errors=/dev/null
    $e2e_native_wayland && titled_errors=$e2e_titled_errors
    env "${e2e_program_env[@]}" QT_QPA_PLATFORM=$platform "$E2E_TITLED" "$reference_title" >/dev/null 2>>"$titled_errors" &
    local titled=$!
    e2e_pids+=("$titled")
    local rx ry rw rtop
    # Shown once it is maximised, in a frame with its title drawn.
    reference_shown() {
        ref=$(e2e_find_windows "$reference_title" | head -n 1)
        [ -n "$ref" ] || return 1
        read -r rx ry rw _ < <(e2e_outer_geometry "$ref")
        read -r _ _ rtop _ < <(e2e_frame_extents "$ref")
        ((rw > 1000 && rtop > 0)) &&
            e2e_on_screen import -window root -crop "${rw}x${rtop}+${rx}+${ry}" +repage "$e2e_work/title-ref.png" &&
            [ "$(convert "$e2e_work/title-ref.png" -format %k info:)" -gt 1 ]
    }
    if ! e2e_until reference_shown; then
        echo "FAIL: the wide window titled '$title' did not show"
        e2e_list_windows
        return 1
    fi
    # Made active as the box was when its bar was read, by a click near its bottom-left
    # corner, where no program's window lies.
    local ch
    read -r cx cy _ ch < <(e2e_window_geometry "$ref")
    e2e_move_pointer $((cx + 20)) $((cy + ch - 20))
    e2e_on_screen xdotool click 1
    e2e_park_pointer
    sleep 0.5
    e2e_on_screen import -window root -crop "${rw}x${rtop}+${rx}+${ry}" +repage "$e2e_work/title-ref.png"
    # kwin keeps showing a Wayland window whose program was killed: it is closed first.
    if $e2e_native_wayland; then e2e_close "$ref"; fi
    kill "$titled" 2>/dev/null || true
    e2e_until e2e_none_titled "$reference_title" || true
    sleep 0.5 # the desktop gives the focus back
    e2e_title_mask "$e2e_work/title-ref.png" "$e2e_work/title-ref-mask.png"
    # The title lies in the middle of the wide bar, clear of its buttons and icon.
    convert "$e2e_work/title-ref-mask.png" -crop "$((rw - 400))x${rtop}+200+0" +repage -trim +repage \
        "$e2e_work/title-text.png"
    # The bar is the last run of lit columns; the title ends before the gap in front of it.
    local title_width
    title_width=$(convert "$e2e_work/title-text.png" -scale 'x1!' -threshold 0 -depth 8 txt:- | awk -F'[,:]' '
        NR > 1 { lit[$1 + 0] = $0 !~ /gray\(0\)|#000000/; if ($1 + 0 > last) last = $1 + 0 }
        END { x = last; while (x >= 0 && lit[x]) x--; while (x >= 0 && !lit[x]) x--; print x + 1 }')
    convert "$e2e_work/title-text.png" -crop "${title_width}x+0+0" +repage -trim +repage "$e2e_work/title-template.png"
    lit=$(convert "$e2e_work/title-template.png" -format '%[fx:round(w*h*mean)]' info:)
    if [ "$lit" -lt 10 ]; then
        echo "FAIL: no title to be read on the wide window titled '$title'"
        return 1
    fi
    # The best place of the title in the bar; there, the title's pixels that the bar lacks,
    # within a pixel (a desktop may place its text at a fraction of one).
    found=$(compare -metric RMSE -dissimilarity-threshold 1 -subimage-search "$e2e_work/title-box-mask.png" \
        "$e2e_work/title-template.png" null: 2>&1 || true)
    local at tw th
    at=$(sed -n 's/.* @ \([0-9]*\),\([0-9]*\).*/+\1+\2/p' <<<"$found")
    read -r tw th < <(identify -format '%w %h' "$e2e_work/title-template.png")
    # The missing pixels in each eighth of the title's width too: an ellipsis that stands
    # for a few letters at the end or in the middle leaves most of the title's pixels in
    # place, but not those of the part it stands for.
    local strips="" worst=0
    if [ -n "$at" ]; then
        convert "$e2e_work/title-template.png" \( "$e2e_work/title-box-mask.png" \
            -morphology Dilate Square:1 -crop "${tw}x${th}${at}" +repage -negate \) \
            -compose multiply -composite "$e2e_work/title-missing.png"
        differing=$(convert "$e2e_work/title-missing.png" -format '%[fx:round(w*h*mean)]' info:)
        strips=$(paste -d' ' \
            <(convert "$e2e_work/title-missing.png" -crop 8x1@ +repage -format '%[fx:round(w*h*mean)]\n' info:) \
            <(convert "$e2e_work/title-template.png" -crop 8x1@ +repage -format '%[fx:round(w*h*mean)]\n' info:))
        worst=$(awk '$2 >= 5 && $1 * 100 > $2 * 25 { n++ } END { print n + 0 }' <<<"$strips")
    fi
    if [ -z "$at" ] || ((differing * 100 > lit * 10)) || ((worst > 0)); then
        echo "FAIL: the title bar of '$title' does not show its title whole:" \
            "${differing:-all} of its $lit pixels are missing from the title on a wide window" \
            "${strips:+(missing and lit in each eighth of its width: $(tr '\n' ',' <<<"$strips"))}"
        return 1
    fi
    echo "the title bar of '$title' shows its title whole ($differing of $lit pixels missing)"
    case "${E2E_DESKTOP:-bare}" in mutter*) e2e_check_close_box_only "$title" "$at" "$tw" "$th" ;; esac
}

# Fails unless GNOME's title bar of TITLE (its mask, title-box-mask.png) shows one box
# right of the title, which lies at AT (+X+Y) and is WIDTH by HEIGHT: close, as GNOME's
# button layout has it, and neither minimise nor maximise beside it. The boxes are the
# runs of lit columns in the title's rows, clear of the bar's rounded corners, one apart
# from the next by a gap of 4 columns or more.
#   e2e_check_close_box_only TITLE AT WIDTH HEIGHT
e2e_check_close_box_only() {
    local title=$1 at=$2 width=$3 height=$4 x y bar start boxes
    IFS=+ read -r _ x y <<<"$at"
    bar=$(identify -format %w "$e2e_work/title-box-mask.png")
    start=$((x + width + 4))
    boxes=$(convert "$e2e_work/title-box-mask.png" -crop "$((bar - start - 4))x${height}+${start}+${y}" +repage \
        -scale 'x1!' -threshold 0 -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 {
            lit = $0 !~ /gray\(0\)|#000000/
            if (lit && gap >= 4) runs++
            else if (lit && !seen) runs++
            if (lit) { seen = 1; gap = 0 } else gap++
        } END { print runs + 0 }')
    if [ "$boxes" -ne 1 ]; then
        echo "FAIL: the title bar of '$title' shows $boxes boxes right of its title, not the close box alone"
        return 1
    fi
    echo "the title bar of '$title' shows the close box alone"
}

# Writes MASK: white where the picture FILE differs from its commonest colour by more than
# half the most it differs anywhere, so that dark text on an active title bar and grey
# text on an inactive one give the same mask.
e2e_title_mask() {
    local file=$1 mask=$2 background
    background=$(convert "$file" -format %c histogram:info:- | sort -rn | head -n 1 |
        sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p')
    convert "$file" \( +clone -fill "$background" -colorize 100 \) -compose difference -composite \
        -colorspace gray -auto-level -threshold 50% "$mask"
}
