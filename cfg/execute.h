// Starting other things: the screen saver as a process, web addresses and the third parties'
// notices through the shell, and the help file in the system's HTML Help viewer. A failure is reported in a warning box that quotes
// what was being opened and the system's own text for the error.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

// The window that owns the boxes and the shell requests: the application's main window.
HWND ApplicationWindow();

// ShellExecuteExW with the process handle asked for; empty texts go as none. A success only when
// the call returns true and the instance value is above 32; then the new process's handle, or
// nullptr when no new process was started. A failure is reported and gives nullptr.
HANDLE ShellLaunch(HWND owner, const std::string& verb, const std::string& target, const std::string& parameters,
                   const std::string& folder, int show, const std::string& errorTitle);

// "Trying to open \"target\"\r\n" and the system's text for the code (empty when it has none).
std::string LaunchErrorText(const std::string& target, DWORD code);
// The warning box with that text, under the error title.
void ReportLaunchError(HWND owner, const std::string& errorTitle, const std::string& target, DWORD code);

HANDLE StartWebPage(const std::string& address);
void ShowWebPage(const std::string& address);
// CreateProcessW with the command line as it is; nothing waits for the process.
HANDLE StartCommandLine(const std::string& commandLine);
void RunCommandLine(const std::string& commandLine);

// A file beside the program.
std::string BesideTheProgram(const std::string& fileName);
// The help file beside the program.
std::string HelpFilePath();
// The third parties' notices, installed beside the program.
std::string NoticesFilePath();
// Opens the notices in the system's program for text files, through the shell; a missing file
// is reported as a failed launch naming it.
void ShowNotices(HWND owner);
// Opens the help file's contents in the HTML Help viewer, owned by the window. A missing help file
// is reported as a failed launch naming the file.
void ShowHelpContents(HWND owner);
// F1 alone, without Ctrl, Shift or Alt: the key that opens the help.
bool IsHelpKey(WORD key);
// Opens one page of the help file, "page.htm" or "page.htm#anchor", in the viewer, the same way.
void ShowHelpTopic(HWND owner, const std::string& topic);

// The viewer's entry point, with HtmlHelpW's arguments. By default HtmlHelpW of the system's
// hhctrl.ocx; another one set here (a test's recorder) gets the very requests the viewer would.
using HtmlHelpEntry = HWND(WINAPI*)(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data);
// Puts entry in the viewer's place (nullptr: the system's viewer again); gives the one before.
HtmlHelpEntry ReplaceHtmlHelpEntry(HtmlHelpEntry entry);

}  // namespace lumivane
