; Programs of the suite that are still running, found and closed before the installer or the
; uninstaller touches their files: a running program's file can be neither replaced nor removed,
; and a half-replaced suite would mix two versions.
;
; A program is ours when its process's image is one of our files: Lumivane.scr in the Windows
; directory, Lumivane_cfg.exe, Lumivane_wpr.exe or Lumivane_user.exe in the installation folder
; (compared in their long form and without regard to case). Closing one is what a user's own
; close would be: WM_CLOSE to each of its visible, enabled top-level windows without an owner (the
; configuration program then asks "Save Changes?" when the user has unsaved changes, and the
; installer waits for the answer). A window that is disabled has a question of its own open and
; is left to the user.
;
; Interactive: a box names the running programs with Retry (Setup closes them, waits for them,
; and looks again) and Cancel. Silent (/S): the programs are closed the same way and given a
; short while; when one still runs, the installer ends with exit code 5 and changes nothing.
;
; The script that includes this file inserts LumivaneRunningProgramsFunctions "" for the
; installer and "un." for the uninstaller, then calls ${UN}LumivaneCloseRunningPrograms first
; thing in its section.

!define LUMIVANE_EXIT_PROGRAMS_RUNNING 5
!define LUMIVANE_SILENT_CLOSE_MS 10000
!define LUMIVANE_INTERACTIVE_CLOSE_MS 10000

!macro LumivaneRunningProgramsFunctions UN

; Pushes the name of the program of ours that the process runs, or "".
; In: the process id on the stack.
Function ${UN}LumivaneProgramOfProcess
  Exch $0
  Push $1
  Push $2
  Push $3
  StrCpy $3 ""
  ; PROCESS_QUERY_LIMITED_INFORMATION: granted for other accounts' processes too.
  System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r0) p .r1'
  ${If} $1 P<> 0
    StrCpy $2 ${NSIS_MAX_STRLEN}
    System::Call 'kernel32::QueryFullProcessImageNameW(p r1, i 0, w .r0, *i r2r2) i .r2'
    System::Call 'kernel32::CloseHandle(p r1)'
    ${If} $2 <> 0
      System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i .r2'
      ${If} $2 <> 0
        StrCpy $0 $1
      ${EndIf}
      ${If} $0 == "$WINDIR\Lumivane.scr"
        StrCpy $3 "Lumivane Screensaver (Lumivane.scr)"
      ${ElseIf} $0 == "$INSTDIR\Lumivane_cfg.exe"
        StrCpy $3 "Lumivane Configuration (Lumivane_cfg.exe)"
      ${ElseIf} $0 == "$INSTDIR\Lumivane_wpr.exe"
        StrCpy $3 "Lumivane Wallpaper Changer (Lumivane_wpr.exe)"
      ${ElseIf} $0 == "$INSTDIR\Lumivane_user.exe"
        StrCpy $3 "Lumivane account setup (Lumivane_user.exe)"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  StrCpy $0 $3
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Pushes the names of our running programs, each on its own line, or "" when none runs.
Function ${UN}LumivaneRunningPrograms
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  StrCpy $5 ""
  ; Room for 4096 process ids.
  System::Alloc 16384
  Pop $0
  System::Call 'psapi::EnumProcesses(p r0, i 16384, *i .r1) i .r2'
  ${If} $2 <> 0
    IntOp $1 $1 / 4
    StrCpy $2 0
    ${While} $2 < $1
      IntOp $3 $2 * 4
      IntPtrOp $3 $0 + $3
      System::Call '*$3(i .r4)'
      Push $4
      Call ${UN}LumivaneProgramOfProcess
      Pop $4
      ${If} $4 != ""
        StrCpy $5 "$5$\r$\n    $4"
      ${EndIf}
      IntOp $2 $2 + 1
    ${EndWhile}
  ${EndIf}
  System::Free $0
  StrCpy $0 $5
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Walks the top-level windows of our running programs. In: "close" posts WM_CLOSE to each
; visible, enabled window without an owner; "look" only looks. Pushes 1 when one of them is
; visible and disabled (a question of the program is open), else 0.
Function ${UN}LumivaneWindowsOfOurPrograms
  Exch $0
  Push $1
  Push $2
  Push $3
  Push $4
  StrCpy $4 0
  StrCpy $1 0
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p r1, p 0, p 0) p .r1'
    ${If} $1 P= 0
      ${Break}
    ${EndIf}
    System::Call 'user32::IsWindowVisible(p r1) i .r2'
    ${If} $2 = 0
      ${Continue}
    ${EndIf}
    System::Call 'user32::GetWindow(p r1, i 4) p .r2'  ; GW_OWNER
    ${If} $2 P<> 0
      ${Continue}
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r2) i'
    Push $2
    Call ${UN}LumivaneProgramOfProcess
    Pop $2
    ${If} $2 == ""
      ${Continue}
    ${EndIf}
    System::Call 'user32::IsWindowEnabled(p r1) i .r3'
    ${If} $3 = 0
      StrCpy $4 1
    ${ElseIf} $0 == "close"
      System::Call 'user32::PostMessageW(p r1, i 0x0010, p 0, p 0) i'  ; WM_CLOSE
    ${EndIf}
  ${Loop}
  StrCpy $0 $4
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; Closes our running programs' windows and waits until the programs have ended, the time is up
; or, when Setup runs with a window, for as long as one of them asks its user something. Pushes
; the names of those still running, or "".
Function ${UN}LumivaneCloseAndWait
  Push $0
  Push $1
  Push "close"
  Call ${UN}LumivaneWindowsOfOurPrograms
  Pop $0
  StrCpy $1 0
  ${Do}
    Call ${UN}LumivaneRunningPrograms
    Pop $0
    ${If} $0 == ""
      ${Break}
    ${EndIf}
    ${If} $1 >= ${LUMIVANE_SILENT_CLOSE_MS}
      ${If} ${Silent}
        ${Break}
      ${EndIf}
      Push "look"
      Call ${UN}LumivaneWindowsOfOurPrograms
      Pop $0
      ${If} $0 = 0
      ${AndIf} $1 >= ${LUMIVANE_INTERACTIVE_CLOSE_MS}
        Call ${UN}LumivaneRunningPrograms
        Pop $0
        ${Break}
      ${EndIf}
    ${EndIf}
    Sleep 250
    IntOp $1 $1 + 250
  ${Loop}
  Pop $1
  Exch $0
FunctionEnd

; Goes on only when none of our programs runs; otherwise ends Setup with exit code 5, having
; changed nothing.
Function ${UN}LumivaneCloseRunningPrograms
  Push $0
  Call ${UN}LumivaneRunningPrograms
  Pop $0
  ${If} $0 != ""
  ${AndIf} ${Silent}
    DetailPrint "Closing the running programs of Lumivane:$0"
    Call ${UN}LumivaneCloseAndWait
    Pop $0
  ${EndIf}
  ${DoWhile} $0 != ""
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "These programs of Lumivane are running:$0$\r$\n$\r$\nThey must end before Setup goes on. Click Retry to have Setup close them (a program with unsaved changes asks you first), or close them yourself and click Retry. Click Cancel to leave Lumivane as it is." /SD IDCANCEL IDRETRY retry
      DetailPrint "Lumivane is left as it was: its programs are running:$0"
      SetErrorLevel ${LUMIVANE_EXIT_PROGRAMS_RUNNING}
      Quit
    retry:
    Call ${UN}LumivaneCloseAndWait
    Pop $0
  ${Loop}
  Pop $0
FunctionEnd

!macroend
