; Lumivane_user.exe, the installation's step for one account, made by the build
; (installer/CMakeLists.txt):
;   makensis -NOCD -DVERSION=0.1 -DVERSION4=0.1.0.0 -DARCH=x64|x86 -DICON=... -DSAMPLES=...
;            -DOUTFILE=... installer/Lumivane_user.nsi
; It lies beside the programs. Windows runs it once in every account, at the account's next logon
; after an install or an upgrade ("Lumivane_user.exe /logon", registered by the installer with
; Active Setup); the installer runs it for the installing account; the finish page starts it
; without arguments for the signed-in user, and then it starts the configuration program.
;
; In the account's settings store it writes what is missing and keeps what the user has:
; - "Root": this installation's pictures, unless it names the account's own picture root
;   ($LOCALAPPDATA\Morvanta\Lumivane\Pictures\, made by the configuration program when the user
;   makes a set from a folder of photos), while that folder is there: it reaches the installed
;   sets through links and holds the imported ones, which an upgrade keeps;
; - the catalogue key and each set's key while they hold no entries (so the user's ticks and
;   order stay), "CurrentImageSet" while it is empty;
; - "Virgin" 1 while it is missing (a new store: the configuration program's first run follows);
; - the General values that a new user should meet, each while it is missing: 8 seconds between
;   pictures, pan speed 80 (20 ms a one-pixel step), pictures stretched to the screen, captions on;
; - once, the desktop wallpaper and its style as the user had them before the suite, for the
;   uninstaller to put back (not when the desktop already names the suite's bitmap);
; - the installed version in the account's Active Setup entry, so that Windows runs the step
;   again only when the version changes.

!if "${ARCH}" == "x64"
  Target amd64-unicode
!else
  Target x86-unicode
!endif

!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define STORE "Software\Morvanta\Lumivane"
!define ACTIVE_SETUP "Software\Microsoft\Active Setup\Installed Components\{AC3F99A9-01E1-40A8-A78E-1793B051F16F}"
!define DESKTOP "Control Panel\Desktop"

Name "Lumivane"
Caption "Lumivane ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
RequestExecutionLevel user
SilentInstall silent
SetCompressor /SOLID lzma

VIProductVersion ${VERSION4}
VIFileVersion ${VERSION4}
VIAddVersionKey ProductName "Lumivane"
VIAddVersionKey CompanyName "Morvanta"
VIAddVersionKey FileDescription "Lumivane Account Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "Copyright (C) Morvanta"

; The catalogue of the sample sets: LumivaneWriteCatalogue.
!include "${SAMPLES}/sample_sets.nsh"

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

; A General number, written only while it is missing.
!macro LumivaneSeedNumber NAME VALUE
  ClearErrors
  ReadRegDWORD $0 HKCU "${STORE}\General" "${NAME}"
  ${If} ${Errors}
    WriteRegDWORD HKCU "${STORE}\General" "${NAME}" ${VALUE}
  ${EndIf}
!macroend

Section
  ; The system's own registry view: the Active Setup entry lies there for either kind.
  !insertmacro LumivaneSystemView

  ReadRegStr $0 HKCU "${STORE}\General" "Root"
  ${IfNot} $0 == "$LOCALAPPDATA\Morvanta\Lumivane\Pictures\"
  ${OrIfNot} ${FileExists} "$LOCALAPPDATA\Morvanta\Lumivane\Pictures\*.*"
    WriteRegStr HKCU "${STORE}\General" "Root" "$EXEDIR\Images\"
  ${EndIf}
  !insertmacro LumivaneSeedNumber "Virgin" 1
  !insertmacro LumivaneSeedNumber "ImageSpeed" 8
  !insertmacro LumivaneSeedNumber "PanSpeed" 80
  !insertmacro LumivaneSeedNumber "StretchScr" 1
  !insertmacro LumivaneSeedNumber "ShowCaptions" 1
  !insertmacro LumivaneWriteCatalogue

  ; The user's own wallpaper with its style and tiling, recorded once. A value the desktop does
  ; not have is not recorded, so that the uninstaller gives it the system's default.
  ClearErrors
  ReadRegStr $0 HKCU "${STORE}\Installation" "Wallpaper"
  ${If} ${Errors}
    ReadRegStr $0 HKCU "${DESKTOP}" "Wallpaper"
    StrCpy $1 $0 "" -13
    ${If} $1 != "\Lumivane.bmp"
      WriteRegStr HKCU "${STORE}\Installation" "Wallpaper" $0
      ClearErrors
      ReadRegStr $0 HKCU "${DESKTOP}" "WallpaperStyle"
      ${IfNot} ${Errors}
        WriteRegStr HKCU "${STORE}\Installation" "WallpaperStyle" $0
      ${EndIf}
      ClearErrors
      ReadRegStr $0 HKCU "${DESKTOP}" "TileWallpaper"
      ${IfNot} ${Errors}
        WriteRegStr HKCU "${STORE}\Installation" "TileWallpaper" $0
      ${EndIf}
    ${EndIf}
  ${EndIf}

  ReadRegStr $0 HKLM "${ACTIVE_SETUP}" "Version"
  ${If} $0 != ""
    WriteRegStr HKCU "${ACTIVE_SETUP}" "Version" $0
  ${EndIf}

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/logon" $1
  ${If} ${Errors}
    Exec '"$EXEDIR\Lumivane_cfg.exe"'
  ${EndIf}
SectionEnd
