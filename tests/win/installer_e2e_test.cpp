// The built x64 installer, run silently as a user's script would: install into a chosen folder,
// reinstall over it, uninstall; the installed screen saver and wallpaper changer on the installed
// sets; the step that Windows runs in every other account; one installation at a time; the
// user's wallpaper given back; a Windows directory that cannot be written; programs of the suite
// still running (silently, and in the wizard by real input); an upgrade from an earlier version;
// one version everywhere. Checked against Wine's
// real file system, registry, system.ini, screen and Start menu. The expected catalogue is the
// one the sample sets were made with (catalogue.tsv).
#include <windows.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <fstream>
#include <map>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/wide_text_win32.h"
#include "cfg/image_set_list.h"
#include "import/folder_link.h"
#include "import/image_set_import.h"
#include "import/imported_sets.h"
#include "import/photo_files.h"
#include "import/picture_root.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "win/message_wait.h"
#include "win/run_program.h"
#include "win/unwritable_folder.h"
#include "win/wait_scale.h"

namespace lumivane {
namespace {

const std::wstring kInstallFolder = L"C:\\Lumivane Test\\Morvanta\\Lumivane";
const std::wstring kStore = L"Software\\Morvanta\\Lumivane";
const std::wstring kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumivane";
const std::wstring kActiveSetupKey =
    L"Software\\Microsoft\\Active Setup\\Installed Components\\{AC3F99A9-01E1-40A8-A78E-1793B051F16F}";
const std::wstring kOtherFolder = L"C:\\Lumivane Test\\Other";
const DWORD kLongestRunMs = 300000;  // a run that takes longer has hung

std::wstring Wide(const std::string& utf8) {
  std::wstring text(utf8.size(), L'\0');
  text.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                                  static_cast<int>(text.size())));
  return text;
}

std::string Narrow(const std::wstring& text) {
  std::string utf8(text.size() * 3, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                                  static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

std::wstring WindowsDir() {
  wchar_t dir[MAX_PATH] = {};
  GetWindowsDirectoryW(dir, MAX_PATH);
  return dir;
}

// The Start menu of all users.
std::wstring ProgramsMenu() {
  wchar_t dir[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, dir);
  return std::wstring(dir) + L"\\Lumivane";
}

std::wstring UsersProgramsMenu() {
  wchar_t dir[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, dir);
  return std::wstring(dir) + L"\\Lumivane";
}

// The user's own place of the wallpaper bitmap, for when the Windows directory cannot take it.
std::wstring UsersBitmapFolder() {
  wchar_t dir[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, dir);
  return std::wstring(dir) + L"\\Morvanta\\Lumivane";
}
std::wstring UsersBitmap() { return UsersBitmapFolder() + L"\\Lumivane.bmp"; }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Runs a command line and waits until it and every process that it started have ended: the
// uninstaller hands its work to a copy of itself and ends at once. The first process's exit
// code, or -1 when it could not start or did not end.
long RunToTheEnd(const std::wstring& commandLine) {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::wstring line = commandLine;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                      &si, &pi)) {
    CloseHandle(job);
    return -1;
  }
  AssignProcessToJobObject(job, pi.hProcess);
  ResumeThread(pi.hThread);
  CloseHandle(pi.hThread);
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(pi.hProcess, Scaled(kLongestRunMs)) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  for (DWORD waited = 0;; waited += 50) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr) ||
        info.ActiveProcesses == 0) {
      break;
    }
    if (waited >= Scaled(kLongestRunMs)) {
      TerminateJobObject(job, 99);
      code = static_cast<DWORD>(-1);
      break;
    }
    Sleep(50);
  }
  CloseHandle(job);
  return static_cast<long>(code);
}

long Install(const std::wstring& folder = kInstallFolder) {
  return RunToTheEnd(L"\"" + Wide(LUMIVANE_INSTALLER) + L"\" /S /D=" + folder);
}

long Uninstall(const std::wstring& folder = kInstallFolder) {
  return RunToTheEnd(L"\"" + folder + L"\\Uninstall.exe\" /S");
}

void RemoveTree(const std::wstring& folder) {
  if (Exists(folder)) RunToTheEnd(L"cmd /c rmdir /s /q \"" + folder + L"\"");
}

// A registry value: its kind (0 when missing), its text or its number.
struct Stored {
  DWORD type = 0;
  std::wstring text;
  DWORD number = 0;
};

Stored Read(HKEY root, const std::wstring& path, const std::wstring& name) {
  Stored value;
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return value;
  BYTE data[4096] = {};
  DWORD size = sizeof data - sizeof(wchar_t);
  if (RegQueryValueExW(key, name.c_str(), nullptr, &value.type, data, &size) == ERROR_SUCCESS) {
    if (value.type == REG_DWORD) value.number = *reinterpret_cast<DWORD*>(data);
    if (value.type == REG_SZ) value.text = reinterpret_cast<wchar_t*>(data);
  }
  RegCloseKey(key);
  return value;
}

bool KeyExists(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

void WriteText(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& text) {
  RegSetKeyValueW(root, path.c_str(), name.c_str(), REG_SZ, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void WriteNumber(HKEY root, const std::wstring& path, const std::wstring& name, DWORD number) {
  RegSetKeyValueW(root, path.c_str(), name.c_str(), REG_DWORD, &number, sizeof number);
}

// One value that the catalogue of the sample sets puts into the store.
struct CatalogueValue {
  std::wstring key;
  std::wstring name;
  bool number;
  std::wstring data;
};

std::vector<CatalogueValue> Catalogue() {
  std::vector<CatalogueValue> values;
  std::ifstream in(LUMIVANE_CATALOGUE);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    if (fields.size() == 4) values.push_back({Wide(fields[0]), Wide(fields[1]), fields[2] == "dword", Wide(fields[3])});
  }
  return values;
}

// The files that the catalogue names: each entry's file part after its "=", without a picture
// entry's final flag, below the pictures' folder.
std::vector<std::wstring> CataloguePictures(const std::wstring& root) {
  std::vector<std::wstring> files;
  for (const CatalogueValue& v : Catalogue()) {
    const size_t eq = v.data.find(L'=');
    if (v.number || v.name == L"CurrentImageSet" || eq == std::wstring::npos) continue;
    const bool setEntry = v.key == kStore + L"\\ImageSets";
    std::wstring part = v.data.substr(eq + 1);
    if (!setEntry) part.pop_back();
    files.push_back(root + part + L".jpg");
  }
  return files;
}

std::wstring LinkTarget(const std::wstring& link) {
  std::wstring target;
  IShellLinkW* shellLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shellLink)))) {
    return target;
  }
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(link.c_str(), STGM_READ))) {
      wchar_t path[MAX_PATH] = {};
      if (SUCCEEDED(shellLink->GetPath(path, MAX_PATH, nullptr, 0))) target = path;
    }
    file->Release();
  }
  shellLink->Release();
  return target;
}

// A version text of a program's version resource, in its first language.
std::wstring VersionText(const std::wstring& file, const std::wstring& name) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return L"";
  std::vector<BYTE> info(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, info.data())) return L"";
  struct Translation {
    WORD language;
    WORD codePage;
  }* translation = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation) {
    return L"";
  }
  wchar_t block[64];
  swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
  wchar_t* text = nullptr;
  if (!VerQueryValueW(info.data(), (block + name).c_str(), reinterpret_cast<void**>(&text), &length)) return L"";
  return text;
}

// Keeps the first icon group's name (its text, or "#" and its number) and ends the enumeration.
BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  auto& text = *reinterpret_cast<std::wstring*>(found);
  text = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
  return FALSE;
}

// The images of a program's first icon, each as its bytes, sorted.
std::vector<std::string> IconImages(const std::wstring& program) {
  std::vector<std::string> images;
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return images;
  std::wstring group;
  EnumResourceNamesW(
      module, MAKEINTRESOURCEW(14),  // RT_GROUP_ICON
      KeepFirstName, reinterpret_cast<LONG_PTR>(&group));
  const auto bytes = [&](LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return std::string();
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(data, SizeofResource(module, found));
  };
  const std::string directory = group.empty() ? std::string() : bytes(group.c_str(), MAKEINTRESOURCEW(14));
  if (directory.size() >= 6) {
    const int count = *reinterpret_cast<const WORD*>(directory.data() + 4);
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(directory.size()); ++i) {
      const WORD id = *reinterpret_cast<const WORD*>(directory.data() + 6 + 14 * i + 12);
      images.push_back(bytes(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)));
    }
  }
  FreeLibrary(module);
  std::sort(images.begin(), images.end());
  return images;
}

// The images of an icon file, each as its bytes, sorted.
std::vector<std::string> IconFileImages(const std::wstring& file) {
  std::vector<std::string> images;
  std::ifstream in(Narrow(file), std::ios::binary);
  const std::string ico((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (ico.size() < 6) return images;
  const int count = *reinterpret_cast<const WORD*>(ico.data() + 4);
  for (int i = 0; i < count && 6 + 16 * (i + 1) <= static_cast<int>(ico.size()); ++i) {
    const DWORD size = *reinterpret_cast<const DWORD*>(ico.data() + 6 + 16 * i + 8);
    const DWORD offset = *reinterpret_cast<const DWORD*>(ico.data() + 6 + 16 * i + 12);
    if (offset + size <= ico.size()) images.push_back(ico.substr(offset, size));
  }
  std::sort(images.begin(), images.end());
  return images;
}

std::wstring SystemScreenSaver() {
  wchar_t saver[MAX_PATH] = {};
  GetPrivateProfileStringW(L"boot", L"SCRNSAVE.EXE", L"", saver, MAX_PATH, L"system.ini");
  return saver;
}

void SetSystemScreenSaver(const std::wstring& path) {
  WritePrivateProfileStringW(L"boot", L"SCRNSAVE.EXE", path.empty() ? nullptr : path.c_str(), L"system.ini");
}

std::wstring Wallpaper() {
  wchar_t value[MAX_PATH] = {};
  GetProfileStringW(L"Desktop", L"Wallpaper", L"(None)", value, MAX_PATH);
  return value;
}

void SetWallpaper(const std::wstring& path) {
  std::wstring buffer = path;
  SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, buffer.data(), SPIF_UPDATEINIFILE);
}

// The screen saver that Windows since NT starts: the user's own choice.
const std::wstring kDesktopKey = L"Control Panel\\Desktop";

std::wstring UsersScreenSaver() { return Read(HKEY_CURRENT_USER, kDesktopKey, L"SCRNSAVE.EXE").text; }

// A desktop value; an empty text removes it.
void SetDesktopValue(const wchar_t* name, const std::wstring& text) {
  if (text.empty()) {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey.c_str(), name);
  } else {
    WriteText(HKEY_CURRENT_USER, kDesktopKey, name, text);
  }
}

// Read where the system keeps it: this process's own system parameters do not see another
// process's change under Wine.
bool ScreenSaverActive() {
  return Read(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"ScreenSaveActive").text == L"1";
}

void SetScreenSaverActive(bool active) {
  SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, active ? 1 : 0, nullptr, SPIF_UPDATEINIFILE);
}

class Installer : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitialize(nullptr);
    oldSaver_ = SystemScreenSaver();
    for (const wchar_t* name : kDesktopValuesKept) oldDesktop_.push_back(Read(HKEY_CURRENT_USER, kDesktopKey, name).text);
    oldActive_ = ScreenSaverActive();
    oldWallpaper_ = Wallpaper();
    RemoveEverything();
  }
  void TearDown() override {
    RemoveEverything();
    SetSystemScreenSaver(oldSaver_);
    for (std::size_t i = 0; i < oldDesktop_.size(); ++i) SetDesktopValue(kDesktopValuesKept[i], oldDesktop_[i]);
    SetScreenSaverActive(oldActive_);
    SetWallpaper(oldWallpaper_);
    CoUninitialize();
  }

  // What an earlier run may have left: the suite, its keys and the test's own plantings.
  static void RemoveEverything() {
    // The user's picture root, its links as links, while what they point to is still there.
    RemoveFolderTree(Narrow(UsersBitmapFolder() + L"\\Pictures"));
    RemoveTree(L"C:\\Lumivane Test");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Morvanta");
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Morvanta");
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      RegDeleteKeyValueW(root, kRunKey.c_str(), L"Lumivane");
      RegDeleteTreeW(root, kActiveSetupKey.c_str());
      RegDeleteKeyW(root, kActiveSetupKey.c_str());
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey.c_str(), L"Lumivane Test Other");
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey.c_str(), KEY_WOW64_32KEY, 0);
    DeleteFileW((WindowsDir() + L"\\Lumivane.scr").c_str());
    DeleteFileW((WindowsDir() + L"\\Lumivane.bmp").c_str());
    DeleteFileW(UsersBitmap().c_str());
    RemoveDirectoryW(UsersBitmapFolder().c_str());
    RemoveDirectoryW(UsersBitmapFolder().substr(0, UsersBitmapFolder().rfind(L'\\')).c_str());  // when empty
    RemoveTree(ProgramsMenu());
    RemoveTree(UsersProgramsMenu());
  }

  // Everything the installer puts in place for an install into the folder.
  static std::vector<std::wstring> InstalledFiles(const std::wstring& folder = kInstallFolder) {
    std::vector<std::wstring> files = {WindowsDir() + L"\\Lumivane.scr", folder + L"\\Lumivane_cfg.exe",
                                       folder + L"\\Lumivane_wpr.exe", folder + L"\\Lumivane_user.exe",
                                       folder + L"\\Lumivane.chm", folder + L"\\LICENSE",
                                       folder + L"\\THIRD-PARTY-NOTICES.txt",
                                       folder + L"\\Uninstall.exe"};
    for (const std::wstring& picture : CataloguePictures(folder + L"\\Images\\")) files.push_back(picture);
    return files;
  }

  static void ExpectNothingOfOursLeft(const std::wstring& folder = kInstallFolder) {
    for (const std::wstring& file : InstalledFiles(folder)) EXPECT_FALSE(Exists(file)) << Narrow(file);
    EXPECT_FALSE(Exists(WindowsDir() + L"\\Lumivane.bmp"));
    EXPECT_FALSE(Exists(UsersBitmap()));
    EXPECT_FALSE(Exists(ProgramsMenu()));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kStore));
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      EXPECT_EQ(Read(root, kRunKey, L"Lumivane").type, 0u);
      EXPECT_FALSE(KeyExists(root, kActiveSetupKey));
    }
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
  }

  // Runs the registered per-account step as Windows runs it at an account's logon: its command
  // line from the machine's Active Setup entry.
  static long RunAccountStep() {
    const std::wstring stub = Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"StubPath").text;
    if (stub.empty()) return -2;
    return RunToTheEnd(stub);
  }

  static constexpr const wchar_t* kDesktopValuesKept[] = {L"SCRNSAVE.EXE", L"WallpaperStyle", L"TileWallpaper"};
  std::wstring oldSaver_;
  std::vector<std::wstring> oldDesktop_;
  bool oldActive_ = false;
  std::wstring oldWallpaper_;
};

TEST_F(Installer, SilentInstallPutsTheSuiteInPlace) {
  ASSERT_EQ(Install(), 0);

  for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
  ASSERT_GT(CataloguePictures(L"").size(), 14u);

  // The settings store: "Root", "Virgin" and the catalogue of the sample sets.
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"Root").text, kInstallFolder + L"\\Images\\");
  const Stored virgin = Read(HKEY_CURRENT_USER, kStore + L"\\General", L"Virgin");
  EXPECT_EQ(virgin.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(virgin.number, 1u);
  for (const CatalogueValue& v : Catalogue()) {
    const Stored stored = Read(HKEY_CURRENT_USER, v.key, v.name);
    EXPECT_EQ(stored.type, static_cast<DWORD>(v.number ? REG_DWORD : REG_SZ)) << Narrow(v.key + L" " + v.name);
    if (v.number) {
      EXPECT_EQ(std::to_wstring(stored.number), v.data) << Narrow(v.key + L" " + v.name);
    } else {
      EXPECT_EQ(Narrow(stored.text), Narrow(v.data)) << Narrow(v.key + L" " + v.name);
    }
  }
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\ImageSets", L"3").text.rfind(L"All Image Sets*", 0), 0u);

  // The General values that a new user meets: 8 seconds between pictures, pan speed 80,
  // pictures stretched, captions on.
  for (const auto& [name, number] : {std::pair<const wchar_t*, DWORD>{L"ImageSpeed", 8}, {L"PanSpeed", 80},
                                     {L"StretchScr", 1}, {L"ShowCaptions", 1}}) {
    const Stored value = Read(HKEY_CURRENT_USER, kStore + L"\\General", name);
    EXPECT_EQ(value.type, static_cast<DWORD>(REG_DWORD)) << Narrow(name);
    EXPECT_EQ(value.number, number) << Narrow(name);
  }

  // The wallpaper changer at every logon of every account.
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\"");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kRunKey, L"Lumivane").type, 0u);

  // Every account's step, done for this one.
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"StubPath").text,
            L"\"" + kInstallFolder + L"\\Lumivane_user.exe\" /logon");
  const std::wstring version = Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"Version").text;
  std::wstring commas = Wide(LUMIVANE_VERSION);
  std::replace(commas.begin(), commas.end(), L'.', L',');
  EXPECT_EQ(version.rfind(commas + L",", 0), 0u) << Narrow(version);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"IsInstalled").number, 1u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kActiveSetupKey, L"Version").text, version);

  // The uninstall entry.
  const auto entry = [](const wchar_t* name) { return Read(HKEY_LOCAL_MACHINE, kUninstallKey, name); };
  EXPECT_EQ(entry(L"DisplayName").text, L"Lumivane");
  EXPECT_EQ(entry(L"Publisher").text, L"Morvanta");
  EXPECT_EQ(entry(L"DisplayVersion").text, Wide(LUMIVANE_VERSION));
  EXPECT_EQ(entry(L"DisplayIcon").text, kInstallFolder + L"\\Lumivane_cfg.exe,0");
  EXPECT_EQ(entry(L"UninstallString").text, L"\"" + kInstallFolder + L"\\Uninstall.exe\"");
  EXPECT_EQ(entry(L"EstimatedSize").type, static_cast<DWORD>(REG_DWORD));
  EXPECT_GT(entry(L"EstimatedSize").number, 1000u);  // kilobytes: the pictures alone are megabytes

  // The uninstaller carries our icon.
  EXPECT_EQ(IconImages(kInstallFolder + L"\\Uninstall.exe"), IconFileImages(Wide(LUMIVANE_ICON)));

  // The Start-menu shortcuts, for all users.
  EXPECT_EQ(LinkTarget(ProgramsMenu() + L"\\Lumivane Configuration.lnk"), kInstallFolder + L"\\Lumivane_cfg.exe");
  EXPECT_EQ(LinkTarget(ProgramsMenu() + L"\\Uninstall Lumivane.lnk"), kInstallFolder + L"\\Uninstall.exe");

  // The programs carry the build's version.
  for (const std::wstring& program : {WindowsDir() + L"\\Lumivane.scr", kInstallFolder + L"\\Lumivane_cfg.exe",
                                      kInstallFolder + L"\\Lumivane_wpr.exe"}) {
    EXPECT_EQ(VersionText(program, L"ProductName"), L"Lumivane") << Narrow(program);
    EXPECT_EQ(VersionText(program, L"CompanyName"), L"Morvanta") << Narrow(program);
    EXPECT_EQ(VersionText(program, L"ProductVersion"), Wide(LUMIVANE_VERSION)) << Narrow(program);
  }
}

TEST_F(Installer, ReinstallKeepsTheUsersTicksOrderAndChoices) {
  ASSERT_EQ(Install(), 0);
  // The user's edits, as the configuration program stores them: the first two pictures of the
  // first set swapped and the second one unticked, another set chosen, the first run done.
  const std::wstring sets = kStore + L"\\ImageSets\\";
  const std::wstring set = sets + L"Grass, Leaves and Weather";
  const std::wstring first = Read(HKEY_CURRENT_USER, set, L"1").text;
  std::wstring second = Read(HKEY_CURRENT_USER, set, L"2").text;
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  second.back() = L'0';
  WriteText(HKEY_CURRENT_USER, set, L"1", second);
  WriteText(HKEY_CURRENT_USER, set, L"2", first);
  WriteText(HKEY_CURRENT_USER, kStore + L"\\General", L"CurrentImageSet", L"Blossoms and Small Wonders");
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"Virgin", 0);
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"ImageSpeed", 61);

  ASSERT_EQ(Install(), 0);

  EXPECT_EQ(Read(HKEY_CURRENT_USER, set, L"1").text, second);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, set, L"2").text, first);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"CurrentImageSet").text, L"Blossoms and Small Wonders");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"Virgin").number, 0u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"ImageSpeed").number, 61u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\ImageSets", L"count").number, 3u);
  for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\"");

  // A set that a program read before it was installed holds no entries: it gets the set's own.
  WriteNumber(HKEY_CURRENT_USER, sets + L"Blossoms and Small Wonders", L"count", 0);
  ASSERT_EQ(Install(), 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, sets + L"Blossoms and Small Wonders", L"count").number, 6u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, set, L"1").text, second);
}

// The width and height in a bitmap file's header.
std::pair<std::int32_t, std::int32_t> BitmapSize(const std::wstring& path) {
  std::ifstream bmp(Narrow(path), std::ios::binary);
  char header[26] = {};
  if (!bmp.read(header, sizeof header)) return {0, 0};
  return {*reinterpret_cast<const std::int32_t*>(header + 18), *reinterpret_cast<const std::int32_t*>(header + 22)};
}

// "Dune Grass by the Sea", the first picture of "All Image Sets", is the only one of its size.
const std::pair<std::int32_t, std::int32_t> kFirstPictureSize{1680, 1050};

bool SameFile(const std::wstring& a, const std::wstring& b) {
  wchar_t longA[MAX_PATH] = {};
  wchar_t longB[MAX_PATH] = {};
  GetLongPathNameW(a.c_str(), longA, MAX_PATH);
  GetLongPathNameW(b.c_str(), longB, MAX_PATH);
  return longA[0] != L'\0' && lstrcmpiW(longA, longB) == 0;
}

TEST_F(Installer, FirstStartOfTheConfigurationProgramThenUninstall) {
  ASSERT_EQ(Install(), 0);
  SetWallpaper(L"(None)");
  SetScreenSaverActive(false);
  SetSystemScreenSaver(L"");

  // The first start does the first-run steps before its window shows: the first picture of
  // "All Image Sets" as the wallpaper, the screen saver ours and on, "Virgin" 0.
  ChildProcess cfg(Narrow(L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\""));
  ASSERT_TRUE(cfg.Started());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        window = static_cast<HWND>(cfg.VisibleWindow());
        return window != nullptr;
      },
      30000));
  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);
  EXPECT_STREQ(caption, L"Lumivane Configuration");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"Virgin").number, 0u);
  EXPECT_EQ(Wallpaper(), WindowsDir() + L"\\Lumivane.bmp");
  EXPECT_EQ(BitmapSize(WindowsDir() + L"\\Lumivane.bmp"), kFirstPictureSize);
  EXPECT_TRUE(ScreenSaverActive());
  EXPECT_TRUE(SameFile(SystemScreenSaver(), WindowsDir() + L"\\Lumivane.scr")) << Narrow(SystemScreenSaver());
  EXPECT_TRUE(SameFile(UsersScreenSaver(), WindowsDir() + L"\\Lumivane.scr")) << Narrow(UsersScreenSaver());
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(cfg.WaitForExit(20000));

  // Uninstalling takes back what the first start chose.
  ASSERT_EQ(Uninstall(), 0);
  ExpectNothingOfOursLeft();
  EXPECT_EQ(SystemScreenSaver(), L"");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kDesktopKey, L"SCRNSAVE.EXE").type, 0u);
  EXPECT_FALSE(ScreenSaverActive());
}

bool IsBlack(COLORREF c) { return GetRValue(c) < 24 && GetGValue(c) < 24 && GetBValue(c) < 24; }

COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

TEST_F(Installer, InstalledScreenSaverShowsTheCurrentSetsFirstEnabledPicture) {
  ASSERT_EQ(Install(), 0);
  // The user unticks the first picture of "All Image Sets"; the next one, "Green Meadow"
  // (1280 x 1024), is then the first enabled one, and the only one of its shape: stretched to
  // the screen's height it stands between two black bars.
  const std::wstring set = kStore + L"\\ImageSets\\All Image Sets";
  std::wstring first = Read(HKEY_CURRENT_USER, set, L"1").text;
  ASSERT_FALSE(first.empty());
  first.back() = L'0';
  WriteText(HKEY_CURRENT_USER, set, L"1", first);
  ASSERT_EQ(Read(HKEY_CURRENT_USER, set, L"2").text.rfind(L"Green Meadow*", 0), 0u);
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"ImageSpeed", 59);
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"StretchScr", 1);

  ChildProcess saver(Narrow(L"\"" + WindowsDir() + L"\\Lumivane.scr\" /s"));
  ASSERT_TRUE(saver.Started());
  const int cx = GetSystemMetrics(SM_CXSCREEN);
  const int cy = GetSystemMetrics(SM_CYSCREEN);
  const double scale = std::min(cx / 1280.0, cy / 1024.0);
  const int left = (cx - static_cast<int>(1280 * scale + 0.5)) / 2;
  ASSERT_GE(left, 8);
  // Wait until the picture is on the screen from top to bottom and from bar to bar (the screen
  // may show it drawn in part for a moment).
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        window = static_cast<HWND>(saver.VisibleWindow());
        return window != nullptr && !IsBlack(ScreenPixel(cx / 2, 2)) && !IsBlack(ScreenPixel(cx / 2, cy - 3)) &&
               !IsBlack(ScreenPixel(left + 4, cy / 2)) && !IsBlack(ScreenPixel(cx - left - 5, cy / 2));
      },
      30000));
  EXPECT_TRUE(IsBlack(ScreenPixel(left / 2, cy / 2)));
  EXPECT_TRUE(IsBlack(ScreenPixel(cx - left / 2, cy / 2)));
  PostMessageA(window, WM_KEYDOWN, VK_CONTROL, 0);
  EXPECT_TRUE(saver.WaitForExit(20000));
}

TEST_F(Installer, UninstallRemovesWhatItWroteAndLeavesTheUsersOwn) {
  ASSERT_EQ(Install(), 0);
  // What the suite's programs add while they run. The installed wallpaper changer, run as at a
  // logon, takes the first picture of the current set ("All Image Sets") as the wallpaper and
  // moves the rotation on.
  SetWallpaper(L"C:\\users\\Public\\photo.bmp");
  ASSERT_EQ(RunToTheEnd(L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\""), 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"NextPicNo").number, 2u);
  EXPECT_EQ(Wallpaper(), WindowsDir() + L"\\Lumivane.bmp");
  EXPECT_EQ(BitmapSize(WindowsDir() + L"\\Lumivane.bmp"), kFirstPictureSize);
  // Our screen saver as the system's, in the short form that the configuration program writes.
  const std::wstring saver = WindowsDir() + L"\\Lumivane.scr";
  wchar_t shortSaver[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameW(saver.c_str(), shortSaver, MAX_PATH), 0u);
  SetSystemScreenSaver(shortSaver);
  SetScreenSaverActive(true);
  // The user's own things beside ours.
  WriteText(HKEY_CURRENT_USER, kRunKey, L"Lumivane Test Other", L"C:\\other.exe");
  WriteText(HKEY_CURRENT_USER, L"Software\\Morvanta\\Other", L"Kept", L"yes");
  const std::wstring mine = kInstallFolder + L"\\Images\\mine";
  ASSERT_TRUE(CreateDirectoryW(mine.c_str(), nullptr));
  ASSERT_TRUE(CopyFileW((kInstallFolder + L"\\Images\\weather\\Dune.jpg").c_str(), (mine + L"\\Mine.jpg").c_str(), TRUE));

  ASSERT_EQ(Uninstall(), 0);

  ExpectNothingOfOursLeft();
  EXPECT_EQ(SystemScreenSaver(), L"");
  EXPECT_FALSE(ScreenSaverActive());
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kRunKey, L"Lumivane Test Other").text, L"C:\\other.exe");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, L"Software\\Morvanta\\Other", L"Kept").text, L"yes");
  EXPECT_TRUE(Exists(mine + L"\\Mine.jpg"));
}

// The user's picture root holds links into the user's photo folders: the uninstaller removes it
// and each link in it as a link, and every photo stays as it was, a read-only one read-only.
TEST_F(Installer, UninstallRemovesThePictureRootAndLeavesEveryPhotoItsLinksReach) {
  ASSERT_EQ(Install(), 0);
  const std::string photos = "C:\\Lumivane Test Photos";
  RemoveTree(WideFromUtf8(photos));
  ASSERT_TRUE(MakeFolderTree(photos + "\\sub"));
  const std::vector<std::pair<std::string, std::string>> kept = {
      {"a.jpg", "photo a"}, {"sub\\b.jpeg", "photo b"}, {"ro.jpeg", "read-only photo"}};
  for (const auto& [name, bytes] : kept) {
    std::ofstream(photos + "\\" + name, std::ios::binary) << bytes;
  }
  const std::wstring readOnly = WideFromUtf8(photos + "\\ro.jpeg");
  ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

  // The root as imports make it: links to the installed sets' folders, a link to the folder,
  // file links of single photos, a copy.
  const std::string root = EnsureUserPictureRoot(Narrow(kInstallFolder) + "\\Images\\");
  ASSERT_EQ(LinkImportedFolder(root, photos), "Folders\\1");
  ASSERT_TRUE(MakeFolderTree(root + "Linked\\1\\sub"));
  EXPECT_NE(MakeFileLink(root + "Linked\\1\\sub\\b.jpeg.jpg", photos + "\\sub\\b.jpeg"), FileLinkResult::Failed);
  EXPECT_NE(MakeFileLink(root + "Linked\\1\\ro.jpeg.jpg", photos + "\\ro.jpeg"), FileLinkResult::Failed);
  std::ofstream(root + "Linked\\1\\copy.jpg", std::ios::binary) << "copy";

  ASSERT_EQ(Uninstall(), 0);

  for (const auto& [name, bytes] : kept) {
    std::ifstream in(photos + "\\" + name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
  }
  const DWORD attributes = GetFileAttributesW(readOnly.c_str());
  EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u) << "the read-only photo is read-only still";
  EXPECT_FALSE(Exists(WideFromUtf8(root + "Folders\\1")));
  EXPECT_FALSE(Exists(WideFromUtf8(root + "Linked\\1\\copy.jpg")));
  EXPECT_FALSE(Exists(WideFromUtf8(root + "Linked\\1\\sub\\b.jpeg.jpg")));
  // The read-only photo's own link goes where the system removes a name without changing the
  // file (Windows 10 1809 on): elsewhere (Wine 8) it stays, and the folders that hold it.
  const bool readOnlyLinkLeft = Exists(WideFromUtf8(root + "Linked\\1\\ro.jpeg.jpg"));
  EXPECT_EQ(Exists(WideFromUtf8(root)), readOnlyLinkLeft) << "the picture root goes with what it holds";

  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveFolderTree(root.substr(0, root.size() - 1));
  RemoveTree(WideFromUtf8(photos));
}

// An account's picture root made under an installation that is gone (an x86 installation replaced
// by an x64 one in another folder): its links to the installed sets' folders point at the old
// folder. The installed configuration program makes them again, to the folders beside it, when
// it starts, and a set that the installation brings gets its link too.
TEST_F(Installer, TheConfigurationProgramLinksTheUsersRootToTheInstallationItBelongsTo) {
  ASSERT_EQ(Install(), 0);
  const std::wstring oldImages = L"C:\\Lumivane Test\\Program Files (x86)\\Lumivane\\Images";
  RemoveTree(L"C:\\Lumivane Test\\Program Files (x86)");
  ASSERT_TRUE(MakeFolderTree(Narrow(oldImages + L"\\weather")));
  RemoveUserPictureRoot();
  const std::string root = EnsureUserPictureRoot(Narrow(oldImages) + "\\");
  RemoveTree(L"C:\\Lumivane Test\\Program Files (x86)");
  ASSERT_FALSE(FolderLinkNames(root + "weather", Narrow(kInstallFolder + L"\\Images\\weather")));
  WriteText(HKEY_CURRENT_USER, kStore + L"\\General", L"Root", Wide(root));
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"Virgin", 0);
  {
    ChildProcess cfg(Narrow(L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\""));
    ASSERT_TRUE(cfg.Started());
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (window = static_cast<HWND>(cfg.VisibleWindow())) != nullptr; }, 30000));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  EXPECT_TRUE(FolderLinkNames(root + "weather", Narrow(kInstallFolder + L"\\Images\\weather")));
  TImageSetList catalogue(CurrentUserRegistry());
  ASSERT_FALSE(catalogue.Sets.empty());
  for (int s = 0; s < static_cast<int>(catalogue.Sets.size()); ++s) {
    for (int p = 0; p < catalogue.PictureCount(s); ++p) {
      const std::string file = catalogue.PictureFile(s, p);
      EXPECT_TRUE(Exists(Wide(root + file + ".jpg"))) << catalogue.SetName(s) << " " << file;
    }
  }
  EXPECT_TRUE(RemoveUserPictureRoot());
  EXPECT_TRUE(Exists(kInstallFolder + L"\\Images\\weather\\Dune.jpg"));
}

// The system's screen saver at uninstall, in the user's registry and in system.ini: cleared (and
// switched off) only when it is ours.
struct SaverCase {
  const char* name;
  const wchar_t* saver;  // what both name; "*" our screen saver's long path in capitals, "~" its short one
  bool cleared;
};

class UninstallScreenSaver : public Installer, public ::testing::WithParamInterface<SaverCase> {};

TEST_P(UninstallScreenSaver, IsClearedOnlyWhenItIsOurs) {
  ASSERT_EQ(Install(), 0);
  std::wstring saver = GetParam().saver;
  if (saver == L"*") {
    saver = WindowsDir() + L"\\Lumivane.scr";
    CharUpperBuffW(saver.data(), static_cast<DWORD>(saver.size()));
  } else if (saver == L"~") {
    wchar_t shortSaver[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW((WindowsDir() + L"\\Lumivane.scr").c_str(), shortSaver, MAX_PATH), 0u);
    saver = shortSaver;
  }
  SetSystemScreenSaver(saver);
  SetDesktopValue(L"SCRNSAVE.EXE", saver);
  SetScreenSaverActive(true);

  ASSERT_EQ(Uninstall(), 0);

  ExpectNothingOfOursLeft();
  // With nothing of the user's beside ours, the maker's folder and key go as well.
  EXPECT_FALSE(Exists(L"C:\\Lumivane Test\\Morvanta"));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\Morvanta"));
  EXPECT_EQ(SystemScreenSaver(), GetParam().cleared ? L"" : saver);
  EXPECT_EQ(UsersScreenSaver(), GetParam().cleared ? L"" : saver);
  EXPECT_EQ(ScreenSaverActive(), !GetParam().cleared);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UninstallScreenSaver,
    ::testing::Values(SaverCase{"OursLongPathInCapitals", L"*", true}, SaverCase{"OursShortPath", L"~", true},
                      SaverCase{"AnotherSaver", L"C:\\windows\\system32\\Mystify.scr", false},
                      SaverCase{"NoSaver", L"", false}),
    [](const ::testing::TestParamInfo<SaverCase>& info) { return std::string(info.param.name); });

// Another account on the same PC, as Windows sets it up at its next logon: the registered step
// runs in it, then the configuration program starts. A second Wine user is not available, so the
// account is this one with its store as the other account's would be.
TEST_F(Installer, EveryAccountGetsTheSuiteAndKeepsItsOwn) {
  ASSERT_EQ(Install(), 0);
  const std::wstring general = kStore + L"\\General";
  const std::wstring set = kStore + L"\\ImageSets\\Grass, Leaves and Weather";

  // A new account: nothing of the suite in its store, nor in its Active Setup entry.
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Morvanta");
  RegDeleteTreeW(HKEY_CURRENT_USER, kActiveSetupKey.c_str());
  SetWallpaper(L"C:\\users\\Public\\mine.bmp");
  ASSERT_EQ(RunAccountStep(), 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"Root").text, kInstallFolder + L"\\Images\\");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"Virgin").number, 1u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"ImageSpeed").number, 8u);
  for (const CatalogueValue& v : Catalogue()) {
    const Stored stored = Read(HKEY_CURRENT_USER, v.key, v.name);
    EXPECT_EQ(v.number ? std::to_wstring(stored.number) : stored.text, v.data) << Narrow(v.key + L" " + v.name);
  }
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kActiveSetupKey, L"Version").text,
            Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"Version").text);
  // Its first start: the first-run steps.
  {
    ChildProcess cfg(Narrow(L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\""));
    ASSERT_TRUE(cfg.Started());
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (window = static_cast<HWND>(cfg.VisibleWindow())) != nullptr; }, 30000));
    EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"Virgin").number, 0u);
    EXPECT_EQ(Wallpaper(), WindowsDir() + L"\\Lumivane.bmp");
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }

  // An account with its own ticks, order and choices, after an upgrade (the step runs again).
  const std::wstring first = Read(HKEY_CURRENT_USER, set, L"1").text;
  std::wstring second = Read(HKEY_CURRENT_USER, set, L"2").text;
  second.back() = L'0';
  WriteText(HKEY_CURRENT_USER, set, L"1", second);
  WriteText(HKEY_CURRENT_USER, set, L"2", first);
  WriteText(HKEY_CURRENT_USER, general, L"CurrentImageSet", L"Blossoms and Small Wonders");
  WriteNumber(HKEY_CURRENT_USER, general, L"ImageSpeed", 61);
  WriteNumber(HKEY_CURRENT_USER, general, L"ShowCaptions", 0);
  SetWallpaper(L"C:\\users\\Public\\later.bmp");
  // The account made a set from its photos: "Root" names its own picture root.
  PWSTR localAppData = nullptr;
  ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData)));
  const std::wstring maker = std::wstring(localAppData) + L"\\Morvanta";
  CoTaskMemFree(localAppData);
  const std::wstring pictureRoot = maker + L"\\Lumivane\\Pictures\\";
  const bool hadMaker = Exists(maker);
  SHCreateDirectoryExW(nullptr, pictureRoot.c_str(), nullptr);
  ASSERT_TRUE(Exists(pictureRoot));
  WriteText(HKEY_CURRENT_USER, general, L"Root", pictureRoot);
  RegDeleteTreeW(HKEY_CURRENT_USER, kActiveSetupKey.c_str());
  ASSERT_EQ(RunAccountStep(), 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"Root").text, pictureRoot);
  RemoveDirectoryW(pictureRoot.c_str());
  RemoveDirectoryW((maker + L"\\Lumivane").c_str());
  if (!hadMaker) RemoveDirectoryW(maker.c_str());
  // Without that folder, the installation's pictures again.
  RegDeleteTreeW(HKEY_CURRENT_USER, kActiveSetupKey.c_str());
  ASSERT_EQ(RunAccountStep(), 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"Root").text, kInstallFolder + L"\\Images\\");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, set, L"1").text, second);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, set, L"2").text, first);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"CurrentImageSet").text, L"Blossoms and Small Wonders");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"ImageSpeed").number, 61u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"ShowCaptions").number, 0u);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"Virgin").number, 0u);
  // Its start: no first run, nothing lost.
  {
    ChildProcess cfg(Narrow(L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\""));
    ASSERT_TRUE(cfg.Started());
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (window = static_cast<HWND>(cfg.VisibleWindow())) != nullptr; }, 30000));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  EXPECT_EQ(Wallpaper(), L"C:\\users\\Public\\later.bmp");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, set, L"1").text, second);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, general, L"ImageSpeed").number, 61u);

  // Uninstalling as this account gives back the wallpaper it had before the suite took over.
  SetWallpaper(WindowsDir() + L"\\Lumivane.bmp");
  ASSERT_EQ(Uninstall(), 0);
  ExpectNothingOfOursLeft();
  EXPECT_EQ(Wallpaper(), L"C:\\users\\Public\\mine.bmp");
}

// The desktop after uninstalling: the user's wallpaper from before the suite, with its style and
// tiling, when the desktop shows the suite's bitmap; none, with the system's default style, when
// nothing was recorded; the user's later choice left alone.
struct WallpaperCase {
  const char* name;
  const wchar_t* before;    // the wallpaper at install time (style "6", tiled); nullptr: nothing recorded
  const wchar_t* atTheEnd;  // when uninstalling (style "2", not tiled, as the suite sets it); "*" the suite's bitmap
  const wchar_t* after;
  const wchar_t* styleAfter;
  const wchar_t* tileAfter;
};

class UninstallWallpaper : public Installer, public ::testing::WithParamInterface<WallpaperCase> {};

TEST_P(UninstallWallpaper, IsTheUsersAgain) {
  SetWallpaper(GetParam().before != nullptr ? GetParam().before : L"");
  SetDesktopValue(L"WallpaperStyle", L"6");
  SetDesktopValue(L"TileWallpaper", L"1");
  ASSERT_EQ(Install(), 0);
  SetDesktopValue(L"WallpaperStyle", L"2");
  SetDesktopValue(L"TileWallpaper", L"0");
  if (GetParam().before == nullptr) RegDeleteTreeW(HKEY_CURRENT_USER, (kStore + L"\\Installation").c_str());
  const std::wstring atTheEnd = GetParam().atTheEnd;
  if (atTheEnd == L"*") {
    ASSERT_EQ(RunToTheEnd(L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\""), 0);
    ASSERT_EQ(Wallpaper(), WindowsDir() + L"\\Lumivane.bmp");
  } else {
    SetWallpaper(atTheEnd);
  }
  ASSERT_EQ(Uninstall(), 0);
  ExpectNothingOfOursLeft();
  EXPECT_EQ(Wallpaper(), GetParam().after);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kDesktopKey, L"WallpaperStyle").text, GetParam().styleAfter);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kDesktopKey, L"TileWallpaper").text, GetParam().tileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UninstallWallpaper,
    ::testing::Values(WallpaperCase{"OursGivesBackTheUsers", L"C:\\users\\Public\\mine.bmp", L"*",
                                    L"C:\\users\\Public\\mine.bmp", L"6", L"1"},
                      WallpaperCase{"OursWithNothingRecordedIsCleared", nullptr, L"*", L"", L"10", L"0"},
                      WallpaperCase{"TheUsersLaterChoiceStays", L"C:\\users\\Public\\mine.bmp",
                                    L"C:\\users\\Public\\other.bmp", L"C:\\users\\Public\\other.bmp", L"2", L"0"}),
    [](const ::testing::TestParamInfo<WallpaperCase>& info) { return std::string(info.param.name); });

// One installation at a time: another folder is refused while one is installed, an upgrade goes
// into the installed folder, and the other kind's installation is refused as well.
TEST_F(Installer, OneInstallationAtATime) {
  ASSERT_EQ(Install(), 0);
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"ImageSpeed", 61);

  EXPECT_EQ(Install(kOtherFolder), 4);
  EXPECT_FALSE(Exists(kOtherFolder));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kUninstallKey, L"InstallLocation").text, kInstallFolder);

  // Without a folder, an upgrade finds its own.
  ASSERT_EQ(RunToTheEnd(L"\"" + Wide(LUMIVANE_INSTALLER) + L"\" /S"), 0);
  for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"ImageSpeed").number, 61u);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kUninstallKey, L"InstallLocation").text, kInstallFolder);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"StubPath").text,
            L"\"" + kInstallFolder + L"\\Lumivane_user.exe\" /logon");

  ASSERT_EQ(Uninstall(), 0);
  ExpectNothingOfOursLeft();

  // The 32-bit suite installed (its uninstall entry in the 32-bit registry view). A 32-bit
  // Windows has no other kind: there the x86 installer is the only one.
  if (sizeof(void*) == 4) return;
  const std::wstring other = kOtherFolder + L"\\Uninstall.exe";
  ASSERT_TRUE(CreateDirectoryW(L"C:\\Lumivane Test", nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CreateDirectoryW(kOtherFolder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileW(Wide(LUMIVANE_INSTALLER).c_str(), other.c_str(), FALSE));
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey.c_str(), 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(key, L"InstallLocation", 0, REG_SZ, reinterpret_cast<const BYTE*>(kOtherFolder.c_str()),
                 static_cast<DWORD>((kOtherFolder.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  EXPECT_EQ(Install(), 3);
  EXPECT_FALSE(Exists(kInstallFolder));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
}

// Under User Account Control the Windows directory cannot be written: the configuration
// program's first run and the wallpaper changer put the bitmap into the user's own place and name
// it there; the uninstaller removes it and gives the user's wallpaper back.
TEST_F(Installer, UnwritableWindowsDirectory) {
  SetWallpaper(L"C:\\users\\Public\\mine.bmp");
  ASSERT_EQ(Install(), 0);
  {
    UnwritableFolder windows(Narrow(WindowsDir()), "Lumivane.bmp");
    ASSERT_TRUE(windows.Held());
    ChildProcess cfg(Narrow(L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\""));
    ASSERT_TRUE(cfg.Started());
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (window = static_cast<HWND>(cfg.VisibleWindow())) != nullptr; }, 30000));
    EXPECT_EQ(Wallpaper(), UsersBitmap());
    EXPECT_EQ(BitmapSize(UsersBitmap()), kFirstPictureSize);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));

    // The changer, at the next logon, writes its first picture into the same place.
    ASSERT_TRUE(DeleteFileW(UsersBitmap().c_str()));
    SetWallpaper(L"C:\\users\\Public\\mine.bmp");
    ASSERT_EQ(RunToTheEnd(L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\""), 0);
    EXPECT_EQ(Wallpaper(), UsersBitmap());
    EXPECT_EQ(BitmapSize(UsersBitmap()), kFirstPictureSize);
    EXPECT_FALSE(Exists(WindowsDir() + L"\\Lumivane.bmp") && windows.Immutable());
  }
  ASSERT_EQ(Uninstall(), 0);
  ExpectNothingOfOursLeft();
  EXPECT_EQ(Wallpaper(), L"C:\\users\\Public\\mine.bmp");
}

// A folder whose name the ANSI code page cannot hold. The programs name their files through the
// UTF-16 functions, so it works on every Windows: on 10 (version 1903 and later, for Wine the
// installer is told it runs there) and on an older one (Wine's own default is Windows 7, code
// page 1252), where an ANSI program could not name it. The installed wallpaper changer finds its
// pictures there.
struct ScriptCase {
  const char* name;
  const wchar_t* folder;
  bool windows10;
};

class FolderName : public Installer, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, AppDefaults().c_str());
    Installer::TearDown();
  }
  static std::wstring AppDefaults() {
    std::wstring installer = Wide(LUMIVANE_INSTALLER);
    return L"Software\\Wine\\AppDefaults\\" + installer.substr(installer.find_last_of(L"/\\") + 1);
  }
};

TEST_P(FolderName, InstallsWhereTheProgramsCanNameIt) {
  const std::wstring folder = GetParam().folder;
  if (GetParam().windows10) WriteText(HKEY_CURRENT_USER, AppDefaults(), L"Version", L"win10");
  SetWallpaper(L"C:\\users\\Public\\mine.bmp");
  ASSERT_EQ(Install(folder), 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"Root").text, folder + L"\\Images\\");
  ASSERT_EQ(RunToTheEnd(L"\"" + folder + L"\\Lumivane_wpr.exe\""), 0);
  EXPECT_EQ(Wallpaper(), WindowsDir() + L"\\Lumivane.bmp");
  EXPECT_EQ(BitmapSize(WindowsDir() + L"\\Lumivane.bmp"), kFirstPictureSize);
  ASSERT_EQ(Uninstall(folder), 0);
  ExpectNothingOfOursLeft(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderName,
    ::testing::Values(ScriptCase{"AnyScriptOnWindows10", L"C:\\Lumivane Test\\\u01B5\u0416\u03A9", true},
                      ScriptCase{"AnyScriptOnWindows7", L"C:\\Lumivane Test\\\u01B5\u0416\u03A9\u957F", false},
                      ScriptCase{"TheCodePagesOwnOnWindows7", L"C:\\Lumivane Test\\Caf\u00E9", false}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The installer's window: its title, and our icon for the installer and the uninstaller.
TEST_F(Installer, WindowTitleAndIcon) {
  ChildProcess setup(Narrow(L"\"" + Wide(LUMIVANE_INSTALLER) + L"\""));
  ASSERT_TRUE(setup.Started());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (window = static_cast<HWND>(setup.VisibleWindow())) != nullptr; }, 30000));
  wchar_t title[128] = {};
  GetWindowTextW(window, title, 128);
  EXPECT_EQ(std::wstring(title), L"Lumivane " + Wide(LUMIVANE_VERSION) + L" Setup");
  EXPECT_EQ(IconImages(Wide(LUMIVANE_INSTALLER)), IconFileImages(Wide(LUMIVANE_ICON)));
}

// A click of the mouse through the X server (xdotool), at the middle of a window. Wine starts
// the Linux program without a handle to wait on: callers wait for the click's effect.
void ClickThroughTheScreen(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::string line = "/usr/bin/xdotool mousemove " + std::to_string((r.left + r.right) / 2) + " " +
                     std::to_string((r.top + r.bottom) / 2) + " click 1";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    if (pi.hThread != nullptr) CloseHandle(pi.hThread);
    if (pi.hProcess != nullptr) CloseHandle(pi.hProcess);
  }
}

// A click on a message box's button, as a user gives it, and again while the box stays: Wine can
// show a box to Windows' calls before the X server has mapped it (most of all under emulation),
// and a click that comes first falls on the disabled window below it. True once the box is gone.
bool ClickBoxButton(HWND box, int item) {
  const HWND button = GetDlgItem(box, item);
  if (button == nullptr) return false;
  const auto gone = [&] { return !IsWindow(box) || !IsWindowVisible(box); };
  for (int click = 0; click < 5; ++click) {
    ClickThroughTheScreen(button);
    if (PumpUntil(gone, 5000)) return true;
  }
  return false;
}

std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// Whether a control below the window (of another process: its text comes by WM_GETTEXT) holds
// the text.
struct TextSearch {
  const std::wstring& text;
  bool found = false;
};

BOOL CALLBACK SearchChildText(HWND child, LPARAM lParam) {
  auto& s = *reinterpret_cast<TextSearch*>(lParam);
  std::wstring shown(4096, L'\0');
  DWORD_PTR n = 0;
  if (SendMessageTimeoutW(child, WM_GETTEXT, shown.size(), reinterpret_cast<LPARAM>(shown.data()), SMTO_ABORTIFHUNG,
                          5000, &n) != 0) {
    shown.resize(n);
    if (shown.find(s.text) != std::wstring::npos) s.found = true;
  }
  return !s.found;
}

bool ShowsText(HWND window, const std::wstring& text) {
  TextSearch search{text};
  EnumChildWindows(window, SearchChildText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The window's child (of this process or another) whose whole text is the text, or nullptr.
struct ChildSearch {
  const wchar_t* text;
  HWND found = nullptr;
};

BOOL CALLBACK FindChildWithText(HWND child, LPARAM lParam) {
  auto& s = *reinterpret_cast<ChildSearch*>(lParam);
  if (Text(child) != s.text) return TRUE;
  s.found = child;
  return FALSE;
}

HWND ChildWithText(HWND window, const wchar_t* text) {
  ChildSearch search{text};
  EnumChildWindows(window, FindChildWithText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A running process's parent and program name.
struct ProcessInfo {
  DWORD parent = 0;
  std::wstring program;
};
ProcessInfo Process(DWORD id) {
  ProcessInfo info;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == id) info = {entry.th32ParentProcessID, entry.szExeFile};
  }
  CloseHandle(snapshot);
  return info;
}

// The finish page starts the configuration program as the signed-in user, through the desktop's
// shell, after that account's step: not as a child of the (elevated) installer.
TEST_F(Installer, FinishPageStartsTheConfigurationProgramThroughTheShell) {
  ASSERT_EQ(Install(), 0);  // so that the wizard goes to the installed folder
  ChildProcess setup(Narrow(L"\"" + Wide(LUMIVANE_INSTALLER) + L"\""));
  ASSERT_TRUE(setup.Started());
  HWND wizard = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (wizard = static_cast<HWND>(setup.VisibleWindow())) != nullptr; }, 30000));
  const HWND next = GetDlgItem(wizard, 1);  // the wizard's Next, Install and Finish button
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(next) && IsWindowEnabled(next); }, 30000));
  ClickThroughTheScreen(next);  // Welcome: Next
  // The licence page, with the suite's licence, and its "I Agree"; then straight to the installing.
  ASSERT_TRUE(PumpUntil([&] { return Text(next) == L"I &Agree" && IsWindowEnabled(next); }, 30000)) << Narrow(Text(next));
  EXPECT_TRUE(PumpUntil([&] { return ShowsText(wizard, L"Copyright (c) 2026 Morvanta"); }, 10000));
  ClickThroughTheScreen(next);
  ASSERT_TRUE(PumpUntil([&] { return Text(next) == L"&Finish" && IsWindowEnabled(next); }, 60000)) << Narrow(Text(next));
  ClickThroughTheScreen(next);  // Finish, with "Start Lumivane Configuration" ticked

  HWND cfg = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        cfg = FindWindowW(nullptr, L"Lumivane Configuration");
        return cfg != nullptr && IsWindowVisible(cfg);
      },
      30000));
  DWORD cfgId = 0;
  GetWindowThreadProcessId(cfg, &cfgId);
  const ProcessInfo started = Process(cfgId);
  EXPECT_NE(started.parent, setup.Id());
  const ProcessInfo starter = Process(started.parent);
  if (!starter.program.empty()) {
    EXPECT_EQ(lstrcmpiW(starter.program.c_str(), L"Lumivane_user.exe"), 0) << Narrow(starter.program);
  }
  EXPECT_TRUE(setup.WaitForExit(20000));
  PostMessageW(cfg, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(cfg); }, 20000));
}

// The installed configuration program, started as its Start-menu shortcut starts it, and its main
// window; when modified, the user has chosen another set and not applied it, so that a close asks
// "Save Changes?".
HWND StartInstalledConfiguration(ChildProcess& cfg, bool modified) {
  HWND main = nullptr;
  if (!PumpUntil([&] { return (main = static_cast<HWND>(VisibleTopLevelWindow(cfg.Id(), "TMain"))) != nullptr; },
                 30000)) {
    return nullptr;
  }
  if (modified) {
    const HWND setBox = FindWindowExW(main, nullptr, L"ComboBox", nullptr);
    if (setBox == nullptr) return nullptr;
    SendMessageW(setBox, CB_SETCURSEL, 1, 0);
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(setBox), CBN_SELCHANGE), reinterpret_cast<LPARAM>(setBox));
  }
  return main;
}

std::string InstalledConfiguration() { return Narrow(L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\""); }

// A visible message box of the process (its text is the child 0xFFFF) with a button of that id,
// or nullptr.
HWND MessageBoxWith(DWORD process, int item) {
  for (HWND w = FindWindowExW(nullptr, nullptr, nullptr, nullptr); w != nullptr;
       w = FindWindowExW(nullptr, w, nullptr, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == process && IsWindowVisible(w) && GetDlgItem(w, item) != nullptr && GetDlgItem(w, 0xFFFF) != nullptr) {
      return w;
    }
  }
  return nullptr;
}

// The exit code of a silent run that finds programs of the suite still running.
constexpr long kProgramsRunning = 5;

// A silent install over a running program of the suite closes it as a user would; one that asks
// "Save Changes?" and gets no answer leaves the installation as it was and ends with its own
// exit code, the program still asking.
TEST_F(Installer, SilentInstallClosesTheRunningProgramsOrChangesNothing) {
  ASSERT_EQ(Install(), 0);
  // The configuration program without changes, and the screen saver running full screen.
  for (const std::wstring& program :
       {L"\"" + kInstallFolder + L"\\Lumivane_cfg.exe\"", L"\"" + WindowsDir() + L"\\Lumivane.scr\" /s"}) {
    ChildProcess run(Narrow(program));
    ASSERT_TRUE(PumpUntil([&] { return run.VisibleWindow() != nullptr; }, 30000)) << Narrow(program);
    ASSERT_EQ(Install(), 0) << Narrow(program);
    EXPECT_TRUE(run.WaitForExit(1000)) << Narrow(program);
    EXPECT_EQ(run.ExitCode(), 0u) << Narrow(program);
    for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
  }

  // A value that the installer writes: still the test's own after a run that changed nothing.
  const std::wstring marker = L"\"C:\\marker.exe\"";
  WriteText(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane", marker);
  ChildProcess cfg(InstalledConfiguration());
  ASSERT_NE(StartInstalledConfiguration(cfg, true), nullptr);
  EXPECT_EQ(Install(), kProgramsRunning);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, marker);
  for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
  EXPECT_FALSE(cfg.WaitForExit(0));
  const HWND question = MessageBoxWith(cfg.Id(), IDCANCEL);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(Text(question), L"Confirm");
  PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_TRUE(cfg.WaitForExit(10000));

  ASSERT_EQ(Install(), 0);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\"");
}

// The uninstaller, the same: nothing removed while a program cannot be closed; a program that
// closes is closed, then everything goes.
TEST_F(Installer, UninstallWithTheConfigurationProgramRunning) {
  ASSERT_EQ(Install(), 0);
  {
    ChildProcess cfg(InstalledConfiguration());
    ASSERT_NE(StartInstalledConfiguration(cfg, true), nullptr);
    // In place ("_?="), so that its own exit code is the run's.
    EXPECT_EQ(RunToTheEnd(L"\"" + kInstallFolder + L"\\Uninstall.exe\" /S _?=" + kInstallFolder), kProgramsRunning);
    for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kStore));
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    const HWND question = MessageBoxWith(cfg.Id(), IDCANCEL);
    ASSERT_NE(question, nullptr);
    PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(cfg.WaitForExit(10000));
  }
  ChildProcess cfg(InstalledConfiguration());
  ASSERT_NE(StartInstalledConfiguration(cfg, false), nullptr);
  ASSERT_EQ(Uninstall(), 0);
  EXPECT_TRUE(cfg.WaitForExit(1000));
  ExpectNothingOfOursLeft();
}

// The installer with its window, by real input: it names the running configuration program and
// offers to close it; Retry closes it, the program asks "Save Changes?", the installer waits for
// the answer (OK saves), then installs.
TEST_F(Installer, InteractiveInstallOffersToCloseTheRunningConfigurationProgram) {
  ASSERT_EQ(Install(), 0);
  ChildProcess cfg(InstalledConfiguration());
  const HWND main = StartInstalledConfiguration(cfg, true);
  ASSERT_NE(main, nullptr);
  // Apart, so that each one's box comes up where a click reaches it.
  SetWindowPos(main, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The set box's second set, as the catalogue lists it ("name*...").
  const std::wstring second = Read(HKEY_CURRENT_USER, kStore + L"\\ImageSets", L"2").text;
  const std::wstring chosen = second.substr(0, second.find(L'*'));
  ASSERT_FALSE(chosen.empty());
  ASSERT_NE(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"CurrentImageSet").text, chosen);
  WriteText(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane", L"\"C:\\marker.exe\"");

  ChildProcess setup(Narrow(L"\"" + Wide(LUMIVANE_INSTALLER) + L"\""));
  ASSERT_TRUE(setup.Started());
  HWND wizard = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (wizard = static_cast<HWND>(setup.VisibleWindow())) != nullptr; }, 30000));
  const HWND next = GetDlgItem(wizard, 1);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(next) && IsWindowEnabled(next); }, 30000));
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  RECT r{};
  GetWindowRect(wizard, &r);
  SetWindowPos(wizard, nullptr, area.right - (r.right - r.left), area.bottom - (r.bottom - r.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  PumpFor(500);
  ClickThroughTheScreen(next);  // Welcome: Next
  ASSERT_TRUE(PumpUntil([&] { return Text(next) == L"I &Agree" && IsWindowEnabled(next); }, 30000)) << Narrow(Text(next));
  ClickThroughTheScreen(next);  // the licence: I Agree, then straight to the installing

  HWND offer = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (offer = MessageBoxWith(setup.Id(), IDRETRY)) != nullptr; }, 30000));
  const HWND text = GetDlgItem(offer, 0xFFFF);
  EXPECT_NE(Text(text).find(L"Lumivane Configuration (Lumivane_cfg.exe)"), std::wstring::npos) << Narrow(Text(text));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, L"\"C:\\marker.exe\"");  // nothing done yet
  ASSERT_TRUE(ClickBoxButton(offer, IDRETRY)) << "the offer stayed after clicks on Retry";

  HWND question = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (question = MessageBoxWith(cfg.Id(), IDOK)) != nullptr; }, 30000))
      << "after Retry: the configuration program " << (cfg.WaitForExit(0) ? "ended" : "runs") << ", Setup "
      << (setup.WaitForExit(0) ? "ended" : "runs") << ", an offer "
      << (MessageBoxWith(setup.Id(), IDRETRY) != nullptr ? "shows" : "does not show");
  EXPECT_EQ(Text(question), L"Confirm");
  EXPECT_FALSE(setup.WaitForExit(0));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, L"\"C:\\marker.exe\"");  // waiting for the answer
  EXPECT_TRUE(ClickBoxButton(question, IDOK)) << "the question stayed after clicks on OK";
  EXPECT_TRUE(cfg.WaitForExit(20000));
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\General", L"CurrentImageSet").text, chosen);  // OK saved the choice

  ASSERT_TRUE(PumpUntil([&] { return Text(next) == L"&Finish" && IsWindowEnabled(next); }, 60000)) << Narrow(Text(next));
  EXPECT_EQ(MessageBoxWith(setup.Id(), IDRETRY), nullptr);  // no second offer
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kRunKey, L"Lumivane").text, L"\"" + kInstallFolder + L"\\Lumivane_wpr.exe\"");
  for (const std::wstring& file : InstalledFiles()) EXPECT_TRUE(Exists(file)) << Narrow(file);
  // Finish, without starting the configuration program again.
  HWND start = nullptr;
  const auto findStart = [&] {
    start = ChildWithText(wizard, L"Start Lumivane Configuration");
    return start != nullptr;
  };
  EXPECT_TRUE(PumpUntil(findStart, 30000));
  ASSERT_NE(start, nullptr);
  SendMessageW(start, BM_SETCHECK, BST_UNCHECKED, 0);
  ClickThroughTheScreen(next);
  EXPECT_TRUE(setup.WaitForExit(20000));
  EXPECT_EQ(setup.ExitCode(), 0u);
}

// Every value below a key and its sub-keys, as "sub-key\name" to its kind and data.
std::map<std::wstring, std::pair<DWORD, std::wstring>> AllValues(HKEY root, const std::wstring& path) {
  std::map<std::wstring, std::pair<DWORD, std::wstring>> values;
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    wchar_t name[512];
    DWORD nameSize = 512;
    BYTE data[8192];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    if (RegEnumValueW(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    values[path + L"\\" + name] = {type, std::wstring(reinterpret_cast<wchar_t*>(data), dataSize / sizeof(wchar_t))};
  }
  std::vector<std::wstring> subKeys;
  for (DWORD i = 0;; ++i) {
    wchar_t name[512];
    DWORD nameSize = 512;
    if (RegEnumKeyExW(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    subKeys.push_back(name);
  }
  RegCloseKey(key);
  for (const std::wstring& sub : subKeys) values.merge(AllValues(root, path + L"\\" + sub));
  return values;
}

// An install over the earlier release: the user's catalogue, ticks, order, chosen set, imported
// set and picture root come through whole, and the account step runs again for the new version.
TEST_F(Installer, UpgradeFromTheEarlierReleaseKeepsTheUsersCatalogueAndImportedSets) {
  const std::wstring older = Wide(LUMIVANE_OLDER_INSTALLER);
  ASSERT_EQ(RunToTheEnd(L"\"" + older + L"\" /S /D=" + kInstallFolder), 0);
  std::wstring olderCommas = Wide(LUMIVANE_OLDER_VERSION);
  std::replace(olderCommas.begin(), olderCommas.end(), L'.', L',');
  ASSERT_EQ(Read(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayVersion").text, Wide(LUMIVANE_OLDER_VERSION));
  ASSERT_EQ(Read(HKEY_CURRENT_USER, kActiveSetupKey, L"Version").text.rfind(olderCommas + L",", 0), 0u);

  // The user's work, done by the configuration program's own code: the first set's first two
  // pictures swapped and one of them unticked, a folder of photos made a set (its picture root
  // in the user's folder), that set chosen, all applied.
  const std::wstring photos = L"C:\\Lumivane Test\\Photos";
  ASSERT_TRUE(CreateDirectoryW(photos.c_str(), nullptr));
  for (const wchar_t* name : {L"Dune", L"GreenMeadow"}) {
    ASSERT_TRUE(CopyFileW((kInstallFolder + L"\\Images\\weather\\" + name + L".jpg").c_str(),
                          (photos + L"\\" + name + L".jpg").c_str(), TRUE));
  }
  RegistryBackend& registry = CurrentUserRegistry();
  const std::string installedRoot = Narrow(kInstallFolder + L"\\Images\\");
  const std::string root = EnsureUserPictureRoot(installedRoot);
  ImportedSetRecord record{Narrow(photos), false, "Photo: Me", ""};
  record.link = LinkImportedFolder(root, record.folder);
  const std::atomic<bool> cancel{false};
  const ImportResult result =
      ImportFolder(ImportRequest{record.folder, false, record.credits, record.link}, root, cancel, [](const ImportProgress&) {});
  ASSERT_EQ(result.pictures.size(), 2u);
  {
    TImageSetList catalogue(registry);
    catalogue.MovePicture(0, 0, 1);
    catalogue.SetPictureEnabled(0, 1, false);
    auto set = std::make_unique<ImageSet>();
    set->Name = "My Photos";
    set->Imported = record;
    for (const ImportedPicture& p : result.pictures) {
      set->Pics.push_back(std::make_unique<Pic>(Pic{p.title, p.credits, p.filePart, true}));
    }
    catalogue.AddSet(std::move(set));
    catalogue.Save();
  }
  WriteText(HKEY_CURRENT_USER, kStore + L"\\General", L"Root", Wide(root));
  WriteText(HKEY_CURRENT_USER, kStore + L"\\General", L"CurrentImageSet", L"My Photos");
  WriteNumber(HKEY_CURRENT_USER, kStore + L"\\General", L"Virgin", 0);
  ASSERT_TRUE(ReadImportedSet(registry, "My Photos").has_value());
  const auto before = AllValues(HKEY_CURRENT_USER, kStore);
  ASSERT_EQ(Read(HKEY_CURRENT_USER, kStore + L"\\ImageSets", L"count").number, 4u);

  ASSERT_EQ(Install(), 0);

  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayVersion").text, Wide(LUMIVANE_VERSION));
  const std::wstring version = Read(HKEY_LOCAL_MACHINE, kActiveSetupKey, L"Version").text;
  EXPECT_NE(version.rfind(olderCommas + L",", 0), 0u) << Narrow(version);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kActiveSetupKey, L"Version").text, version);  // the account step ran again
  // The whole store as the user left it: catalogue, ticks, order, the imported set's entries
  // and record, the chosen set and the picture root.
  const auto after = AllValues(HKEY_CURRENT_USER, kStore);
  for (const auto& [name, value] : before) {
    const auto found = after.find(name);
    ASSERT_NE(found, after.end()) << Narrow(name);
    EXPECT_EQ(found->second, value) << Narrow(name);
  }
  // And the pictures are reached through the user's root: the installed sets' and the imported.
  {
    TImageSetList catalogue(registry);
    ASSERT_EQ(catalogue.Sets.size(), 4u);
    for (int s = 0; s < 4; ++s) {
      for (int p = 0; p < catalogue.PictureCount(s); ++p) {
        const std::string file = catalogue.PictureFile(s, p);
        EXPECT_TRUE(Exists(Wide(root + file + ".jpg"))) << catalogue.SetName(s) << " " << file;
      }
    }
  }
}

// A file's bytes.
std::string FileBytes(const std::wstring& file) {
  std::ifstream in(Narrow(file), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The fixed part of a program's version resource as "a.b.c.d" (its file and product numbers,
// which must agree).
std::wstring FixedVersion(const std::wstring& file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  std::vector<BYTE> info(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, info.data()) ||
      !VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr ||
      fixed->dwFileVersionMS != fixed->dwProductVersionMS || fixed->dwFileVersionLS != fixed->dwProductVersionLS) {
    return L"";
  }
  return std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionMS)) +
         L"." + std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." + std::to_wstring(LOWORD(fixed->dwFileVersionLS));
}

// One version everywhere, the build's: the installer's name and version resource, each installed
// program's version resource (texts and numbers), the uninstall entry, the window title and the
// about box's picture, which the configuration program carries as made with "Version x.y".
TEST_F(Installer, EveryPlaceNamesTheBuildsOneVersion) {
  const std::wstring version = Wide(LUMIVANE_VERSION);
  std::wstring four = version;
  for (std::size_t dots = std::count(four.begin(), four.end(), L'.'); dots < 3; ++dots) four += L".0";

  const std::wstring installer = Wide(LUMIVANE_INSTALLER);
  const std::wstring name = L"Lumivane-" + version + (sizeof(void*) == 8 ? L"-setup-x64.exe" : L"-setup-x86.exe");
  EXPECT_EQ(installer.substr(installer.find_last_of(L"\\/") + 1), name);
  EXPECT_EQ(Wide(LUMIVANE_INSTALLER_NAME), name);
  EXPECT_EQ(VersionText(installer, L"ProductVersion"), version);
  EXPECT_EQ(FixedVersion(installer), four);

  ASSERT_EQ(Install(), 0);
  for (const std::wstring& program : {WindowsDir() + L"\\Lumivane.scr", kInstallFolder + L"\\Lumivane_cfg.exe",
                                      kInstallFolder + L"\\Lumivane_wpr.exe", kInstallFolder + L"\\Lumivane_user.exe",
                                      kInstallFolder + L"\\Uninstall.exe"}) {
    EXPECT_EQ(VersionText(program, L"ProductVersion"), version) << Narrow(program);
    EXPECT_EQ(VersionText(program, L"FileVersion"), version) << Narrow(program);
    EXPECT_EQ(FixedVersion(program), four) << Narrow(program);
  }
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayVersion").text, version);

  // The about box: its picture's text, and that picture inside the installed program (a bitmap
  // resource is the bitmap file without its 14-byte file header).
  const std::string picture = FileBytes(Wide(LUMIVANE_ABOUT_PICTURE));
  EXPECT_NE(picture.find("Version " + std::string(LUMIVANE_VERSION) + "<"), std::string::npos);
  std::wstring bitmapFile = Wide(LUMIVANE_ABOUT_PICTURE);
  bitmapFile.replace(bitmapFile.size() - 3, 3, L"bmp");
  const std::string bitmap = FileBytes(bitmapFile);
  ASSERT_GT(bitmap.size(), 14u);
  HMODULE cfg = LoadLibraryExW((kInstallFolder + L"\\Lumivane_cfg.exe").c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(cfg, nullptr);
  HRSRC found = FindResourceW(cfg, L"ABOUT", MAKEINTRESOURCEW(2));  // RT_BITMAP
  ASSERT_NE(found, nullptr);
  const std::string resource(static_cast<const char*>(LockResource(LoadResource(cfg, found))), SizeofResource(cfg, found));
  FreeLibrary(cfg);
  EXPECT_TRUE(resource == bitmap.substr(14));
}

}  // namespace
}  // namespace lumivane
