; SPDX-FileCopyrightText: 2026 Caldrina developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The 64-bit Windows installer, made with Debian's makensis by
; scripts/windows-package.sh, which defines VERSION, FILES (the folder of
; the files to install, the same as the portable zip's: caldrina.exe,
; LICENSE.txt, README.txt, SOURCE.txt and the licenses folder), ICON and
; OUTFILE.
; Installs for every user of the machine into Program Files\Caldrina, with a
; Start-menu shortcut and an uninstaller in Apps & features; /S installs and
; uninstalls without a question, for a lab's machines.

Unicode true
; 64-bit: the default 32-bit stub would not run under a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Caldrina"

Name "Caldrina ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Caldrina"
BrandingText "Caldrina ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1040 "ProductName" "Caldrina"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di Caldrina ${VERSION}"
VIAddVersionKey /LANG=1040 "CompanyName" "Caldrina developers"
VIAddVersionKey /LANG=1040 "LegalCopyright" "2026 Caldrina developers, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\caldrina.exe"
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Function .onInit
  ; Program Files and the registry's 64-bit view, not their 32-bit copies.
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Caldrina"
  SetOutPath "$INSTDIR"
  File /r "${FILES}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Caldrina.lnk" "$INSTDIR\caldrina.exe" "" "$INSTDIR\caldrina.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Caldrina"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Caldrina developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\caldrina.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, as Apps & features shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Caldrina.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; What the installer put there, by name (the folder may have been chosen
  ; by hand), then the folder if that leaves it empty.
  Delete "$INSTDIR\caldrina.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\SOURCE.txt"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
