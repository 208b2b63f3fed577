; The installer of Lumivane, made by the build (installer/CMakeLists.txt):
;   makensis -NOCD -DVERSION=0.1 -DVERSION4=0.1.0.0 -DARCH=x64|x86 -DSCR=... -DWPR=... -DCFG=...
;            -DCHM=... -DSAMPLES=<sample sets folder> -DOUTFILE=... installer/Lumivane.nsi
; It puts Lumivane.scr into the Windows directory, the configuration program, the wallpaper changer,
; the help file and the sample image sets into the chosen folder (Program Files\Morvanta\Lumivane),
; seeds the installing user's settings store with "Root", the catalogue and "Virgin" 1, starts the
; wallpaper changer at each logon, and adds Start-menu shortcuts and an uninstall entry.
; Silent: Setup.exe /S [/D=FOLDER]; Uninstall.exe /S.
;
; A reinstall keeps the user's catalogue: the catalogue key and each set's key are written only
; while they hold no entries (so the user's ticks and order stay), "CurrentImageSet" only while
; it is empty and "Virgin" only while it is missing. "Root" always names this install's pictures.
;
; The uninstaller removes what the installer wrote, the suite's settings key, the wallpaper bitmap
; Lumivane.bmp and, when system.ini names our screen saver, that choice (the screen saver is then
; switched off). It leaves whatever else the user put beside them.

!if "${ARCH}" == "x64"
  Target amd64-unicode
!else
  Target x86-unicode
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define STORE "Software\Morvanta\Lumivane"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivane"
!define MENU_FOLDER "$SMPROGRAMS\Lumivane"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATEINIFILE 1

Name "Lumivane"
Caption "Lumivane ${VERSION} Setup"
UninstallCaption "Lumivane ${VERSION} Uninstall"
BrandingText "Lumivane ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true
!if "${ARCH}" == "x64"
  InstallDir "$PROGRAMFILES64\Morvanta\Lumivane"
!else
  InstallDir "$PROGRAMFILES\Morvanta\Lumivane"
!endif

VIProductVersion ${VERSION4}
VIFileVersion ${VERSION4}
VIAddVersionKey ProductName "Lumivane"
VIAddVersionKey CompanyName "Morvanta"
VIAddVersionKey FileDescription "Lumivane Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Copyright (C) Morvanta"

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Lumivane_cfg.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Lumivane Configuration"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The sample image sets: LumivaneWriteCatalogue, LumivaneInstallImages, LumivaneRemoveImages.
!include "${SAMPLES}/sample_sets.nsh"

!macro LumivaneViews
  ; The uninstall entry belongs to the registry view of the programs' kind; the user's
  ; settings and shortcuts are the installing user's.
  !if "${ARCH}" == "x64"
    SetRegView 64
  !endif
  SetShellVarContext current
!macroend

Function .onInit
  !insertmacro LumivaneViews
FunctionEnd

Function un.onInit
  !insertmacro LumivaneViews
FunctionEnd

Section "Lumivane"
  SetOutPath "$WINDIR"
  File "/oname=Lumivane.scr" "${SCR}"
  SetOutPath "$INSTDIR"
  File "/oname=Lumivane_cfg.exe" "${CFG}"
  File "/oname=Lumivane_wpr.exe" "${WPR}"
  File "/oname=Lumivane.chm" "${CHM}"
  !insertmacro LumivaneInstallImages
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The settings store of the installing user.
  WriteRegStr HKCU "${STORE}\General" "Root" "$INSTDIR\Images\"
  ClearErrors
  ReadRegDWORD $0 HKCU "${STORE}\General" "Virgin"
  ${If} ${Errors}
    WriteRegDWORD HKCU "${STORE}\General" "Virgin" 1
  ${EndIf}
  !insertmacro LumivaneWriteCatalogue

  ; The wallpaper changer runs at every logon of the user.
  WriteRegStr HKCU "${RUN_KEY}" "Lumivane" '"$INSTDIR\Lumivane_wpr.exe"'

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\Lumivane Configuration.lnk" "$INSTDIR\Lumivane_cfg.exe"
  CreateShortcut "${MENU_FOLDER}\Uninstall Lumivane.lnk" "$INSTDIR\Uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Lumivane"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Morvanta"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Lumivane_cfg.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In kilobytes: the program folder and the screen saver.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  ${GetSize} "$WINDIR" "/M=Lumivane.scr /S=0K /G=0" $1 $2 $3
  IntOp $0 $0 + $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; The system's screen saver, when it is ours: system.ini [boot] "SCRNSAVE.EXE" names
  ; Lumivane.scr in the Windows directory, in its long or its short form.
  System::Call 'kernel32::GetPrivateProfileString(t "boot", t "SCRNSAVE.EXE", t "", t .r0, i ${NSIS_MAX_STRLEN}, t "system.ini") i'
  System::Call 'kernel32::GetLongPathName(t r0, t .r1, i ${NSIS_MAX_STRLEN}) i .r2'
  ${If} $2 = 0
    StrCpy $1 $0
  ${EndIf}
  GetFullPathName /SHORT $3 "$WINDIR\Lumivane.scr"
  ${If} $3 == ""
    StrCpy $3 "$WINDIR\Lumivane.scr"
  ${EndIf}
  ${If} $0 != ""
    ${If} $1 == "$WINDIR\Lumivane.scr"
    ${OrIf} $0 == $3
      System::Call 'kernel32::WritePrivateProfileString(t "boot", t "SCRNSAVE.EXE", p 0, t "system.ini") i'
      System::Call 'user32::SystemParametersInfo(i ${SPI_SETSCREENSAVEACTIVE}, i 0, p 0, i ${SPIF_UPDATEINIFILE}) i'
    ${EndIf}
  ${EndIf}

  Delete "$WINDIR\Lumivane.scr"
  Delete "$WINDIR\Lumivane.bmp"
  Delete "$INSTDIR\Lumivane_cfg.exe"
  Delete "$INSTDIR\Lumivane_wpr.exe"
  Delete "$INSTDIR\Lumivane.chm"
  !insertmacro LumivaneRemoveImages
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ; The maker's folder above it, when it is ours by name and nothing else is in it.
  ${GetParent} "$INSTDIR" $0
  ${GetFileName} $0 $1
  ${If} $1 == "Morvanta"
    RMDir $0
  ${EndIf}

  Delete "${MENU_FOLDER}\Lumivane Configuration.lnk"
  Delete "${MENU_FOLDER}\Uninstall Lumivane.lnk"
  RMDir "${MENU_FOLDER}"

  DeleteRegValue HKCU "${RUN_KEY}" "Lumivane"
  DeleteRegKey HKCU "${STORE}"
  DeleteRegKey /ifempty HKCU "Software\Morvanta"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
