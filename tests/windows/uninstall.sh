#!/usr/bin/env bash
# The uninstaller that Windows lists, run silently as its quiet uninstall string says: it
# leaves nothing of the programs behind, neither files nor shortcuts nor registry keys.
# Whatever the prefix held before the install stays.
#   uninstall.sh
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=wine.sh
. "$(dirname "$0")/wine.sh"

windows_stop
quiet=$("$wine" reg query "$windows_uninstall_key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
[ -n "$quiet" ] || { echo "FAIL: Windows lists no quiet uninstaller"; exit 1; }
echo "quiet uninstall: $quiet"
# The uninstaller copies itself out of the folder it removes and runs from there, so its
# first process ends at once: wait for the prefix to fall quiet.
uninstaller=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$quiet")
"$wine" "$uninstaller" /S
windows_wait

failures=0
[ ! -e "$windows_install_dir" ] || { echo "FAIL: left behind: $(find "$windows_install_dir" | head)"; failures=1; }
for program in "${windows_programs[@]}"; do
    [ ! -e "$windows_start_menu/$program.lnk" ] || { echo "FAIL: $program.lnk is left"; failures=1; }
done
if "$wine" reg query "$windows_uninstall_key" >/dev/null 2>&1; then
    echo "FAIL: the uninstall key is still registered"
    failures=1
fi
# Nothing new in the prefix that names the programs (the registry's files included, once
# its server has written them); files Wine makes for itself are not ours.
left=$(comm -13 "$WINEPREFIX.before" <(find "$WINEPREFIX" -mindepth 1 -printf '%P\n' | LC_ALL=C sort) |
    grep -iE 'tilora|barnyx|pixora|classic' || true)
[ -z "$left" ] || { echo "FAIL: left in the prefix:"; echo "$left"; failures=1; }
named=$(grep -ilE 'ClassicTrio|Classic Trio|Tilora|Barnyx|Pixora' "$WINEPREFIX"/*.reg || true)
[ -z "$named" ] || { echo "FAIL: the registry still names the programs in: $named"; grep -iE 'ClassicTrio|Classic Trio|Tilora|Barnyx|Pixora' "$WINEPREFIX"/*.reg | head; failures=1; }
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
