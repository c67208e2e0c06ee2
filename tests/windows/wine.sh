# shellcheck shell=bash
# Sourced by the Windows tests: Wine quiet and on its own, in the private prefix WINEPREFIX
# (which the test gives), and where the installer puts the programs and their shortcuts.
# TRIO_WINE names the wine program (Debian's wine64).

: "${WINEPREFIX:?the Windows tests need WINEPREFIX}" "${TRIO_WINE:?the Windows tests need TRIO_WINE}"
export WINEPREFIX
export WINEDEBUG=-all
# Neither Mono nor Gecko is offered for a new prefix (the programs need neither), and Wine
# writes no desktop launchers for the shortcuts into the user's home.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
wine=$TRIO_WINE
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
[ -x "$wineserver" ] || wineserver=wineserver

# shellcheck disable=SC2034 # read by the scripts that source this one
windows_install_dir="$WINEPREFIX/drive_c/Program Files/Classic Trio"
# shellcheck disable=SC2034
windows_start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# shellcheck disable=SC2034
windows_uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ClassicTrio'
# shellcheck disable=SC2034
windows_programs=(Tilora Barnyx Pixora)

# Ends every Windows process of the prefix and waits until its server has gone.
windows_stop() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
}

# Waits until every Windows process of the prefix has ended on its own.
windows_wait() {
    "$wineserver" -w
}
