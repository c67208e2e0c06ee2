; The installer of the three programs for 64-bit Windows. make_installer.sh stages the
; folder and passes it with the version and the output name:
;   makensis -DVERSION=... -DSTAGE=... -DFILES=... -DOUTFILE=... installer.nsi
; FILES is an include file that make_installer.sh writes from the staged folder: the
; macros InstallFiles and RemoveFiles, so that the uninstaller removes exactly what was
; installed and nothing a user put beside it.

Unicode true
; A 64-bit stub: the default 32-bit one cannot run where only 64-bit programs do.
Target amd64-unicode
SetCompressor /SOLID lzma
; The same folder gives the same installer: no file times are stored.
SetDateSave off

!include "MUI2.nsh"
!include "${FILES}"

!define PRODUCT "Classic Trio"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ClassicTrio"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails show
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tilora, Barnyx and Pixora setup"
VIAddVersionKey "CompanyName" "The Classic Trio developers"
VIAddVersionKey "LegalCopyright" "The Classic Trio developers"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Each program's shortcut starts it in the install folder, where its sounds and clip lie:
; the programs look for them in the working directory, which a shortcut sets from the
; current output path.
!macro Shortcut program description
  CreateShortcut "$SMPROGRAMS\${program}.lnk" "$INSTDIR\${program}.exe" "" "$INSTDIR\${program}.ico" 0 \
      SW_SHOWNORMAL "" "${description}"
!macroend

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetOutPath "$INSTDIR"
  !insertmacro Shortcut "Tilora" "Slide fifteen numbered tiles into one of fourteen named arrangements"
  !insertmacro Shortcut "Barnyx" "Noughts and crosses for two players, with farmyard sounds"
  !insertmacro Shortcut "Pixora" "A harmless prank: it takes your photo without a camera"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (Tilora, Barnyx, Pixora)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Classic Trio developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tilora.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tilora.lnk"
  Delete "$SMPROGRAMS\Barnyx.lnk"
  Delete "$SMPROGRAMS\Pixora.lnk"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever a user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
