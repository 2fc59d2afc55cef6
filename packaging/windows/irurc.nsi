; The Windows installer: irurc.exe, irurc-cli.exe and the sample table in one
; folder, a Start menu shortcut, an entry in Apps & features and an
; uninstaller that takes away all of it. For everyone under Program Files when
; run by an administrator, otherwise for the user alone in their own folder.
; Its pages speak the user's language: English, German or French; the last
; offers to start irurc, ticked. The first says what irurc is, the second
; shows its licence (MIT, to read, nothing to agree to); the installer wears
; irurc's icon and picture, and names no tool of its own.
;   makensis -DVERSION=1.0.1 -DSTAGE=folder -DOUTFILE=setup.exe -DICON=irurc.ico -DWELCOME=welcome.bmp irurc.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel highest
ManifestDPIAware true
!include LogicLib.nsh
!include MUI2.nsh

!define PRODUCT "irurc"
!define PUBLISHER "the irurc developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\irurc"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
InstallDir ""
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}. MIT License."

; The last page: Run irurc, ticked. A silent install shows no page and
; starts nothing.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(RunProgram)"
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
; the MIT licence asks for no consent: Next goes on
!define MUI_PAGE_HEADER_TEXT "$(LicenceHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenceSubheader)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages in English, German or French: NSIS starts in the language of
; Windows' own display language where it is one of these, else in the first.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
LangString RunProgram ${LANG_ENGLISH} "&Run ${PRODUCT}"
LangString RunProgram ${LANG_GERMAN} "${PRODUCT} &starten"
LangString RunProgram ${LANG_FRENCH} "&Lancer ${PRODUCT}"
LangString WelcomeTitle ${LANG_ENGLISH} "${PRODUCT} ${VERSION}"
LangString WelcomeTitle ${LANG_GERMAN} "${PRODUCT} ${VERSION}"
LangString WelcomeTitle ${LANG_FRENCH} "${PRODUCT} ${VERSION}"
LangString WelcomeText ${LANG_ENGLISH} "${PRODUCT} is for people who program universal remote controls: it converts a device's IR codes (hex 00-FF or decimal 0-255) into the code numbers a universal remote expects (URC 0-255), and back, through a table of code pairs you can see, mend and save.$\r$\n$\r$\nIt installs the window program irurc, the command-line program irurc-cli and a sample table."
LangString WelcomeText ${LANG_GERMAN} "${PRODUCT} ist für alle, die Universalfernbedienungen programmieren: Es wandelt die IR-Codes eines Geräts (hex 00-FF oder dezimal 0-255) in die Codenummern um, die eine Universalfernbedienung erwartet (URC 0-255), und zurück, über eine Tabelle von Codepaaren, die Sie ansehen, korrigieren und speichern können.$\r$\n$\r$\nInstalliert werden das Fensterprogramm irurc, das Befehlszeilenprogramm irurc-cli und eine Beispieltabelle."
LangString WelcomeText ${LANG_FRENCH} "${PRODUCT} s’adresse à qui programme des télécommandes universelles : il convertit les codes IR d’un appareil (hexadécimal 00-FF ou décimal 0-255) en numéros de code qu’attend une télécommande universelle (URC 0-255), et inversement, grâce à une table de paires de codes que vous pouvez voir, corriger et enregistrer.$\r$\n$\r$\nSont installés le programme à fenêtre irurc, le programme en ligne de commande irurc-cli et une table d’exemple."
LangString LicenceHeader ${LANG_ENGLISH} "Licence"
LangString LicenceHeader ${LANG_GERMAN} "Lizenz"
LangString LicenceHeader ${LANG_FRENCH} "Licence"
LangString LicenceSubheader ${LANG_ENGLISH} "What you may do with ${PRODUCT}"
LangString LicenceSubheader ${LANG_GERMAN} "Was Sie mit ${PRODUCT} tun dürfen"
LangString LicenceSubheader ${LANG_FRENCH} "Ce que vous pouvez faire d’${PRODUCT}"
LangString LicenceTop ${LANG_ENGLISH} "${PRODUCT} is free software under the MIT License:"
LangString LicenceTop ${LANG_GERMAN} "${PRODUCT} ist freie Software unter der MIT-Lizenz:"
LangString LicenceTop ${LANG_FRENCH} "${PRODUCT} est un logiciel libre sous licence MIT :"
LangString LicenceBottom ${LANG_ENGLISH} "You may use, copy and change it freely; nothing here needs to be agreed to. Next goes on."
LangString LicenceBottom ${LANG_GERMAN} "Sie dürfen es frei nutzen, kopieren und ändern; hier muss nichts bestätigt werden. Weiter setzt fort."
LangString LicenceBottom ${LANG_FRENCH} "Vous pouvez l’utiliser, le copier et le modifier librement ; rien n’est à accepter ici. Suivant continue."

; Started by the desktop's shell, so that it runs as the user who is logged
; on, never with the rights an administrator's install was given.
Function RunProgram
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\irurc.exe"'
FunctionEnd

; An administrator installs for everyone, anyone else for themselves.
!macro ChooseScope
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  !insertmacro ChooseScope
  ${If} $INSTDIR == ""
    ${If} $0 == "Admin"
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "irurc"
  SetOutPath "$INSTDIR"
  File "${STAGE}\irurc.exe"
  File "${STAGE}\irurc-cli.exe"
  File "${STAGE}\_urc.dat"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\irurc.exe" "" "$INSTDIR\irurc.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\irurc.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Function un.onInit
  !insertmacro ChooseScope
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\irurc.exe"
  Delete "$INSTDIR\irurc-cli.exe"
  Delete "$INSTDIR\_urc.dat"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
