; The installer of Lumivane, made by the build (installer/CMakeLists.txt):
;   makensis -NOCD -DVERSION=0.1 -DVERSION4=0.1.0.0 -DVERSION_COMMAS=0,1,0,0 -DARCH=x64|x86
;            -DSCR=... -DWPR=... -DCFG=... -DUSER=... -DCHM=... -DICON=...
;            -DLICENSE=... -DNOTICES=...
;            -DSAMPLES=<sample sets folder> -DOUTFILE=... installer/Lumivane.nsi
; It puts Lumivane.scr into the Windows directory, the configuration program, the wallpaper changer,
; the account step Lumivane_user.exe, the help file, the licence (LICENSE), the third parties'
; notices (THIRD-PARTY-NOTICES.txt) and the sample image sets into the chosen
; folder (Program Files\Morvanta\Lumivane), and adds Start-menu shortcuts for all users and an
; uninstall entry. Silent: Setup.exe /S [/D=FOLDER]; Uninstall.exe /S.
;
; Every account gets the suite: the installer registers Lumivane_user.exe with Active Setup, so
; that Windows runs it once in each account at its next logon and again after each upgrade; it
; runs it for the installing account at once. The step seeds the account's settings store and
; keeps the user's catalogue (Lumivane_user.nsi). The wallpaper changer starts at the logon of
; every account (the machine's Run key).
;
; One installation at a time: the installer remembers its folder in the uninstall entry; an
; upgrade or a reinstall goes there. A request for another folder, or an installation of the other
; kind (x86 beside x64), is refused with a message that says what to do.
;
; The uninstaller removes what the installer wrote, the uninstalling user's settings store and
; wallpaper bitmaps (in the Windows directory and in the user's own folder), puts back the
; wallpaper that the user had before the suite when the desktop shows the suite's bitmap (or
; clears it when none was recorded) with its style and tiling, and, when the user's "SCRNSAVE.EXE"
; (or, on old systems, system.ini's) names our screen saver, that choice (the screen saver is then
; switched off). It leaves whatever else the user put beside them. Other
; accounts keep their stores: the uninstaller cannot reach them.

!if "${ARCH}" == "x64"
  Target amd64-unicode
!else
  Target x86-unicode
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinVer.nsh
!include x64.nsh

!define STORE "Software\Morvanta\Lumivane"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define ACTIVE_SETUP "Software\Microsoft\Active Setup\Installed Components\{AC3F99A9-01E1-40A8-A78E-1793B051F16F}"
!define DESKTOP "Control Panel\Desktop"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivane"
!define MENU_FOLDER "$SMPROGRAMS\Lumivane"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPI_SETDESKWALLPAPER 20
!define SPIF_UPDATEINIFILE 1
!define SPIF_SENDCHANGE 2
; A new account's desktop on Windows 7 and later: the picture fills the screen, not tiled.
!define DEFAULT_WALLPAPER_STYLE "10"
!define DEFAULT_TILE_WALLPAPER "0"

Name "Lumivane"
Caption "Lumivane ${VERSION} Setup"
UninstallCaption "Lumivane ${VERSION} Uninstall"
; The pages add nothing to the window's title (the default would leave a trailing blank).
SubCaption 0 ""
SubCaption 1 ""
SubCaption 2 ""
SubCaption 3 ""
SubCaption 4 ""
BrandingText "Lumivane ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ManifestDPIAware true
!if "${ARCH}" == "x64"
  !define DEFAULT_FOLDER "$PROGRAMFILES64\Morvanta\Lumivane"
!else
  !define DEFAULT_FOLDER "$PROGRAMFILES\Morvanta\Lumivane"
!endif
InstallDir "${DEFAULT_FOLDER}"


VIProductVersion ${VERSION4}
VIFileVersion ${VERSION4}
VIAddVersionKey ProductName "Lumivane"
VIAddVersionKey CompanyName "Morvanta"
VIAddVersionKey FileDescription "Lumivane Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Copyright (C) Morvanta"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Lumivane Configuration"
!define MUI_FINISHPAGE_RUN_FUNCTION LumivaneStartForTheSignedInUser
!insertmacro MUI_PAGE_WELCOME
; The suite's licence, to be agreed to before the folder is chosen; a silent install accepts it.
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_PRE LumivaneDirectoryPre
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The sample image sets: LumivaneWriteCatalogue, LumivaneInstallImages, LumivaneRemoveImages.
!include "${SAMPLES}/sample_sets.nsh"

; Programs of the suite still running: closed, or Setup ends with exit code 5 and changes nothing.
!include "${__FILEDIR__}/running_programs.nsh"
!insertmacro LumivaneRunningProgramsFunctions ""
!insertmacro LumivaneRunningProgramsFunctions "un."

!macro LumivaneViews
  ; The uninstall entry, the Run entry and the Active Setup entry belong to the registry view of
  ; the programs' kind; the shortcuts are for all users.
  !if "${ARCH}" == "x64"
    SetRegView 64
  !endif
  SetShellVarContext all
!macroend

!if "${ARCH}" == "x64"
  !define OTHER_VIEW 32
  !define OTHER_KIND "32-bit (x86)"
!else
  !define OTHER_VIEW 64
  !define OTHER_KIND "64-bit (x64)"
!endif

Var Installed  ; the folder of the installation of this kind, or empty

Function .onInit
  !insertmacro LumivaneViews
  ; An installation of the other kind: one saver and one store cannot serve two.
  !if "${ARCH}" == "x86"
    ${If} ${RunningX64}
  !endif
      SetRegView ${OTHER_VIEW}
      ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      !insertmacro LumivaneViews
      ${If} $0 != ""
      ${AndIf} ${FileExists} "$0\Uninstall.exe"
        MessageBox MB_OK|MB_ICONSTOP "The ${OTHER_KIND} Lumivane is installed in $\"$0$\".$\r$\n$\r$\nUninstall it first (its Uninstall.exe, or Apps in the Settings), then run this installer again." /SD IDOK
        SetErrorLevel 3
        Quit
      ${EndIf}
  !if "${ARCH}" == "x86"
    ${EndIf}
  !endif

  ; An installation of this kind: an upgrade or a reinstall goes into its folder.
  ReadRegStr $Installed HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${IfNot} ${FileExists} "$Installed\Uninstall.exe"
    StrCpy $Installed ""
  ${EndIf}
  ; A folder other than the default was asked for (/D=, which NSIS takes off the command line).
  ${If} $Installed != ""
    ${If} $INSTDIR != "${DEFAULT_FOLDER}"
    ${AndIf} $INSTDIR != $Installed
      MessageBox MB_OK|MB_ICONSTOP "Lumivane is installed in $\"$Installed$\". An upgrade goes into the same folder.$\r$\n$\r$\nTo install it elsewhere, uninstall it first." /SD IDOK
      SetErrorLevel 4
      Quit
    ${EndIf}
    StrCpy $INSTDIR $Installed
  ${EndIf}
FunctionEnd

Function LumivaneDirectoryPre
  ; An upgrade keeps its folder.
  ${If} $Installed != ""
    Abort
  ${EndIf}
FunctionEnd

; The finish page's start: through the desktop's shell, so that the account step and then the
; configuration program run as the signed-in user and without elevation, not as the installer.
Function LumivaneStartForTheSignedInUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\Lumivane_user.exe"'
FunctionEnd

Function un.onInit
  !insertmacro LumivaneViews
FunctionEnd

; The system's own registry view (64-bit on a 64-bit Windows, for either kind).
!macro LumivaneSystemView
  !if "${ARCH}" == "x64"
    SetRegView 64
  !else
    ${If} ${RunningX64}
      SetRegView 64
    ${EndIf}
  !endif
!macroend

Section "Lumivane"
  Call LumivaneCloseRunningPrograms

  ; The Windows directory: the system's Screen Saver Settings lists the screen savers found there,
  ; in System32 and, on 64-bit Windows, in SysWOW64. It is the same folder for either installer
  ; (only System32 is redirected for a 32-bit installer on 64-bit Windows), and the one that the
  ; configuration program names and starts the screen saver from.
  SetOutPath "$WINDIR"
  File "/oname=Lumivane.scr" "${SCR}"
  SetOutPath "$INSTDIR"
  File "/oname=Lumivane_cfg.exe" "${CFG}"
  File "/oname=Lumivane_wpr.exe" "${WPR}"
  File "/oname=Lumivane_user.exe" "${USER}"
  File "/oname=Lumivane.chm" "${CHM}"
  File "/oname=LICENSE" "${LICENSE}"
  File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
  !insertmacro LumivaneInstallImages
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Every account's step, run by Windows at each account's next logon and again when the version
  ; changes; the installing account's at once. The entry lies in the system's own registry view,
  ; for either kind, where Windows keeps each account's record of it under the same name.
  !insertmacro LumivaneSystemView
  WriteRegStr HKLM "${ACTIVE_SETUP}" "" "Lumivane"
  WriteRegStr HKLM "${ACTIVE_SETUP}" "ComponentID" "Lumivane"
  WriteRegStr HKLM "${ACTIVE_SETUP}" "StubPath" '"$INSTDIR\Lumivane_user.exe" /logon'
  WriteRegStr HKLM "${ACTIVE_SETUP}" "Version" "${VERSION_COMMAS}"
  WriteRegDWORD HKLM "${ACTIVE_SETUP}" "IsInstalled" 1
  !insertmacro LumivaneViews
  ExecWait '"$INSTDIR\Lumivane_user.exe" /logon'

  ; The wallpaper changer runs at every logon of every account (an earlier version started it for
  ; the installing user alone).
  WriteRegStr HKLM "${RUN_KEY}" "Lumivane" '"$INSTDIR\Lumivane_wpr.exe"'
  DeleteRegValue HKCU "${RUN_KEY}" "Lumivane"

  ; An earlier version's shortcuts were the installing user's.
  SetShellVarContext current
  Delete "${MENU_FOLDER}\Lumivane Configuration.lnk"
  Delete "${MENU_FOLDER}\Uninstall Lumivane.lnk"
  RMDir "${MENU_FOLDER}"
  SetShellVarContext all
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
  Call un.LumivaneCloseRunningPrograms

  ; The desktop, when it shows the suite's bitmap: the user's wallpaper from before the suite, or
  ; none (its colour) when none was recorded.
  SetShellVarContext current
  StrCpy $4 "$LOCALAPPDATA\Morvanta\Lumivane"
  SetShellVarContext all
  ReadRegStr $0 HKCU "${DESKTOP}" "Wallpaper"
  ${If} $0 == "$WINDIR\Lumivane.bmp"
  ${OrIf} $0 == "$4\Lumivane.bmp"
    ReadRegStr $1 HKCU "${STORE}\Installation" "Wallpaper"
    ; Its style and tiling as they were, or the system's defaults (fill, not tiled) when none
    ; was recorded: the suite's "stretch" is not the user's.
    ReadRegStr $2 HKCU "${STORE}\Installation" "WallpaperStyle"
    ${If} $2 == ""
      StrCpy $2 "${DEFAULT_WALLPAPER_STYLE}"
    ${EndIf}
    WriteRegStr HKCU "${DESKTOP}" "WallpaperStyle" $2
    ReadRegStr $2 HKCU "${STORE}\Installation" "TileWallpaper"
    ${If} $2 == ""
      StrCpy $2 "${DEFAULT_TILE_WALLPAPER}"
    ${EndIf}
    WriteRegStr HKCU "${DESKTOP}" "TileWallpaper" $2
    System::Call 'user32::SystemParametersInfo(i ${SPI_SETDESKWALLPAPER}, i 0, t r1, i ${SPIF_UPDATEINIFILE}|${SPIF_SENDCHANGE}) i'
  ${EndIf}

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

  ; Since Windows NT the system's screen saver is the user's "SCRNSAVE.EXE" (the long or the
  ; short path); it goes when it names ours. NSIS compares without regard to case.
  ReadRegStr $0 HKCU "${DESKTOP}" "SCRNSAVE.EXE"
  ${If} $0 != ""
    System::Call 'kernel32::GetLongPathName(t r0, t .r1, i ${NSIS_MAX_STRLEN}) i .r2'
    ${If} $2 = 0
      StrCpy $1 $0
    ${EndIf}
    ${If} $1 == "$WINDIR\Lumivane.scr"
    ${OrIf} $0 == $3
      DeleteRegValue HKCU "${DESKTOP}" "SCRNSAVE.EXE"
      System::Call 'user32::SystemParametersInfo(i ${SPI_SETSCREENSAVEACTIVE}, i 0, p 0, i ${SPIF_UPDATEINIFILE}) i'
    ${EndIf}
  ${EndIf}

  Delete "$WINDIR\Lumivane.scr"
  Delete "$WINDIR\Lumivane.bmp"
  Delete "$4\Lumivane.bmp"
  Delete "$4\Lumivane.bmp.*.tmp"
  ; The user's own picture root holds links to the user's photos: the configuration program
  ; removes each as a link, never entering one, and changes no photo (RMDir /r would not do).
  ExecWait '"$INSTDIR\Lumivane_cfg.exe" /uninstall'
  RMDir "$4"
  ${GetParent} "$4" $0
  RMDir $0
  Delete "$INSTDIR\Lumivane_cfg.exe"
  Delete "$INSTDIR\Lumivane_wpr.exe"
  Delete "$INSTDIR\Lumivane_user.exe"
  Delete "$INSTDIR\Lumivane.chm"
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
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

  DeleteRegValue HKLM "${RUN_KEY}" "Lumivane"
  DeleteRegValue HKCU "${RUN_KEY}" "Lumivane"
  !insertmacro LumivaneSystemView
  DeleteRegKey HKLM "${ACTIVE_SETUP}"
  DeleteRegKey HKCU "${ACTIVE_SETUP}"
  !insertmacro LumivaneViews
  DeleteRegKey HKCU "${STORE}"
  DeleteRegKey /ifempty HKCU "Software\Morvanta"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
