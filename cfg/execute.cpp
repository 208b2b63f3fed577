#include "cfg/execute.h"

#include <shellapi.h>

#include "base/wide_text_win32.h"

#include "ui/application.h"
#include "ui/form.h"

namespace lumivane {

HWND ApplicationWindow() { return Application.MainForm != nullptr ? Application.MainForm->Handle() : nullptr; }

namespace {
const wchar_t* NoneIfEmpty(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }
}  // namespace

HANDLE ShellLaunch(HWND owner, const std::string& verb, const std::string& target, const std::string& parameters,
                   const std::string& folder, int show, const std::string& errorTitle) {
  const std::wstring wideVerb = WideFromUtf8(verb);
  const std::wstring wideTarget = WideFromUtf8(target);
  const std::wstring wideParameters = WideFromUtf8(parameters);
  const std::wstring wideFolder = WideFromUtf8(folder);
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_NOCLOSEPROCESS;
  request.hwnd = owner;
  request.lpVerb = NoneIfEmpty(wideVerb);
  request.lpFile = NoneIfEmpty(wideTarget);
  request.lpParameters = NoneIfEmpty(wideParameters);
  request.lpDirectory = NoneIfEmpty(wideFolder);
  request.nShow = show;
  if (ShellExecuteExW(&request) && reinterpret_cast<INT_PTR>(request.hInstApp) > 32) return request.hProcess;
  const DWORD code = GetLastError();
  ReportLaunchError(owner, errorTitle, target, code);
  return nullptr;
}

std::string LaunchErrorText(const std::string& target, DWORD code) {
  wchar_t* system = nullptr;
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code, 0x0400,
                 reinterpret_cast<wchar_t*>(&system), 0, nullptr);
  std::string text = "Trying to open \"" + target + "\"\r\n" + (system != nullptr ? Utf8FromWide(system) : "");
  if (system != nullptr) LocalFree(system);
  return text;
}

void ReportLaunchError(HWND owner, const std::string& errorTitle, const std::string& target, DWORD code) {
  MessageBoxW(owner, WideFromUtf8(LaunchErrorText(target, code)).c_str(), WideFromUtf8(errorTitle).c_str(),
              MB_ICONWARNING | MB_OK);
}

HANDLE StartWebPage(const std::string& address) {
  return ShellLaunch(ApplicationWindow(), "open", address, "", "", SW_SHOW, "Error opening URL");
}

void ShowWebPage(const std::string& address) {
  if (HANDLE process = StartWebPage(address)) CloseHandle(process);
}

HANDLE StartCommandLine(const std::string& commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_FORCEONFEEDBACK;
  PROCESS_INFORMATION process{};
  std::wstring line = WideFromUtf8(commandLine);  // CreateProcessW may write into its command line
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    const DWORD code = GetLastError();
    ReportLaunchError(ApplicationWindow(), "Error executing command", commandLine, code);
    return nullptr;
  }
  CloseHandle(process.hThread);
  return process.hProcess;
}

void RunCommandLine(const std::string& commandLine) {
  if (HANDLE process = StartCommandLine(commandLine)) CloseHandle(process);
}

std::string BesideTheProgram(const std::string& fileName) {
  wchar_t module[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(nullptr, module, MAX_PATH);
  const std::string path = Utf8FromWide(std::wstring(module, n < MAX_PATH ? n : MAX_PATH));
  return path.substr(0, path.find_last_of("\\/") + 1) + fileName;
}

std::string HelpFilePath() { return BesideTheProgram(Application.HelpFile); }

std::string NoticesFilePath() { return BesideTheProgram("THIRD-PARTY-NOTICES.txt"); }

void ShowNotices(HWND owner) {
  const std::string file = NoticesFilePath();
  if (GetFileAttributesW(WideFromUtf8(file).c_str()) == INVALID_FILE_ATTRIBUTES) {
    ReportLaunchError(owner, "Error opening file", file, ERROR_FILE_NOT_FOUND);
    return;
  }
  if (HANDLE process = ShellLaunch(owner, "open", file, "", "", SW_SHOWNORMAL, "Error opening file")) {
    CloseHandle(process);
  }
}

namespace {

HtmlHelpEntry replacedViewer = nullptr;

// Hands the request to the viewer: "file" alone, or "file::/topic".
void AskHelpViewer(HWND owner, const std::string& topic, UINT command) {
  const std::string file = HelpFilePath();
  if (GetFileAttributesW(WideFromUtf8(file).c_str()) == INVALID_FILE_ATTRIBUTES) {
    ReportLaunchError(owner, "Error executing command", file, ERROR_FILE_NOT_FOUND);
    return;
  }
  HtmlHelpEntry htmlHelp = replacedViewer;
  if (htmlHelp == nullptr) {
    static HMODULE viewer = LoadLibraryW(L"hhctrl.ocx");
    if (viewer != nullptr) {
      htmlHelp = reinterpret_cast<HtmlHelpEntry>(reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpW")));
    }
  }
  if (htmlHelp == nullptr) {
    ReportLaunchError(owner, "Error executing command", file, ERROR_MOD_NOT_FOUND);
    return;
  }
  const std::wstring request = WideFromUtf8(topic.empty() ? file : file + "::/" + topic);
  htmlHelp(owner, request.c_str(), command, 0);
}

}  // namespace

bool IsHelpKey(WORD key) {
  return key == VK_F1 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0;
}

void ShowHelpContents(HWND owner) {
  constexpr UINT kDisplayToc = 0x0001;  // HH_DISPLAY_TOC
  AskHelpViewer(owner, "", kDisplayToc);
}

void ShowHelpTopic(HWND owner, const std::string& topic) {
  constexpr UINT kDisplayTopic = 0x0000;  // HH_DISPLAY_TOPIC
  AskHelpViewer(owner, topic, kDisplayTopic);
}

HtmlHelpEntry ReplaceHtmlHelpEntry(HtmlHelpEntry entry) {
  const HtmlHelpEntry before = replacedViewer;
  replacedViewer = entry;
  return before;
}

}  // namespace lumivane
