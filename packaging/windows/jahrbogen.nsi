; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of Jahrbogen for 64-bit Windows. ./jb windows passes
; VERSION, QUELLE (the install folder), DATEIEN (its files for the uninstaller),
; GROESSE (their size in KiB), AUSGABE (the setup.exe), ICON and LIZENZ (the text
; of the GNU GPL version 3, the build machine's copy).
Unicode true
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Jahrbogen"

Name "Jahrbogen ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\Jahrbogen"
InstallDirRegKey HKLM "${UNINST_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "Jahrbogen ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No "start the program" on the finish page: it would run with the installer's
; administrator rights and keep its settings under the administrator.

!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Jahrbogen ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version."
!insertmacro MUI_PAGE_LICENSE "${LIZENZ}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "Jahrbogen"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "Ostrelin"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "Jahrbogen ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Jahrbogen braucht ein 64-Bit-Windows."
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Jahrbogen"
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetShellVarContext all
  CreateShortCut "$SMPROGRAMS\Jahrbogen.lnk" "$INSTDIR\jahrbogen.exe"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "Jahrbogen ${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "Ostrelin"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\jahrbogen.exe"
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" ${GROESSE}
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer brought; the user's settings (the registry key under
; HKEY_CURRENT_USER\Software\Ostrelin and any mirror files) stay.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Jahrbogen.lnk"
  !include "${DATEIEN}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd
