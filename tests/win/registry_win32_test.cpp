#include "store/registry_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/wide_text_win32.h"
#include "core/registry_contract.h"
#include "core/settings_store_tests.h"
#include "store/scr_registry.h"
#include "win/current_user_override.h"

namespace lumivane {
namespace {

bool IsText(RegKind kind) { return kind == RegKind::Sz || kind == RegKind::ExpandSz || kind == RegKind::MultiSz; }

class Win32UnderTest : public RegistryUnderTest {
 public:
  RegistryBackend& Backend() override { return registry_; }

  // Texts are UTF-8 in the tests and UTF-16 in the registry, as the store keeps them; every other
  // kind goes as its bytes are.
  void SetRaw(const std::string& path, const std::string& name, const RegValue& value) override {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    std::string bytes = value.data;
    if (IsText(value.kind)) {
      const std::wstring wide = WideFromUtf8(value.data);
      bytes.assign(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    }
    EXPECT_EQ(RegSetValueExW(key, WideFromUtf8(name).c_str(), 0, static_cast<DWORD>(value.kind),
                             reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  std::optional<RegValue> GetRaw(const std::string& path, const std::string& name) override {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    const std::wstring wideName = WideFromUtf8(name);
    DWORD type = 0;
    DWORD size = 0;
    std::optional<RegValue> result;
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      std::string data(size, '\0');
      if (RegQueryValueExW(key, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
          ERROR_SUCCESS) {
        data.resize(size);
        const auto kind = static_cast<RegKind>(type);
        if (IsText(kind)) {
          std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
          data.copy(reinterpret_cast<char*>(wide.data()), wide.size() * sizeof(wchar_t));
          data = Utf8FromWide(wide);
        }
        result = RegValue{kind, data};
      }
    }
    RegCloseKey(key);
    return result;
  }

  bool KeyExists(const std::string& path) override {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(key);
    return true;
  }

  void DeleteTree(const std::string& path) override {
    RegDeleteTreeW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str());
  }

 private:
  CurrentUserOverride override_;
  Win32Registry registry_;
};

const RegistryMaker kWin32{"Win32", [] { return std::make_unique<Win32UnderTest>(); }};
INSTANTIATE_TEST_SUITE_P(Backends, RegistryContract, ::testing::Values(kWin32), RegistryMakerName);
INSTANTIATE_TEST_SUITE_P(Backends, CatalogueOnStore, ::testing::Values(kWin32), RegistryMakerName);
INSTANTIATE_TEST_SUITE_P(Backends, SaverExtrasOnStore, ::testing::Values(kWin32), RegistryMakerName);

// Runs a command line and gives back what it printed.
std::string RunAndCapture(const std::string& commandLine) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &sa, 0)) return {};
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = writeEnd;
  si.hStdError = writeEnd;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION pi{};
  std::string line = commandLine;
  const BOOL started =
      CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(writeEnd);
  std::string out;
  if (started) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(readEnd);
  return out;
}

// The registry's own tool sees what the store wrote, with the kinds the other programs expect.
TEST(Win32Registry, RegQueryShowsTheKindsTheStoreWrote) {
  const std::string path =
      "Software\\LumivaneTests\\RegQuery-" + std::to_string(GetCurrentProcessId());
  {
    TScrRegistry reg(CurrentUserRegistry(), path);
    EXPECT_EQ(reg.ScrReadString("LastWallpaperChange", "01/01/2000"), "01/01/2000");
    EXPECT_EQ(reg.ScrReadInteger("NextPicNo", 0), 0);
    reg.ScrWriteInteger("ImageSpeed", 61);
    reg.WriteString("1", "Dunes*A. Berg=d\\dunes1");
    reg.ScrWriteInteger("WallpaperDelay", -1);
  }
  const std::string out = RunAndCapture("reg.exe query \"HKCU\\" + path + "\"");
  RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
  RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\LumivaneTests");

  auto has = [&](const std::string& name, const std::string& kind, const std::string& data) {
    for (std::size_t p = out.find(name); p != std::string::npos; p = out.find(name, p + 1)) {
      const std::size_t end = out.find('\n', p);
      const std::string row = out.substr(p, end == std::string::npos ? end : end - p);
      if (row.find(kind) != std::string::npos && row.find(data) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("LastWallpaperChange", "REG_SZ", "01/01/2000")) << out;
  EXPECT_TRUE(has("NextPicNo", "REG_DWORD", "0x0")) << out;
  EXPECT_TRUE(has("ImageSpeed", "REG_DWORD", "0x3d")) << out;
  EXPECT_TRUE(has("1", "REG_SZ", "Dunes*A. Berg=d\\dunes1")) << out;
  EXPECT_TRUE(has("WallpaperDelay", "REG_DWORD", "0xffffffff")) << out;
}

// The registry holds the store's texts in UTF-16: other programs (regedit, reg.exe, the shell) see
// each script as it is, whatever the system's code page. The wide literals are the oracle.
TEST(Win32Registry, TextsAndKeyNamesInEveryScriptAreUtf16InTheRegistry) {
  CurrentUserOverride override;
  Win32Registry registry;
  struct Case {
    const char* utf8;
    const wchar_t* utf16;
  } const cases[] = {
      {"Tea čaj", L"Tea \u010Daj"},
      {"Žabka", L"\u017Dabka"},
      {"© 2023 Anna Nováková", L"\u00A9 2023 Anna Nov\u00E1kov\u00E1"},
      {"Ακρόπολη", L"\u0391\u03BA\u03C1\u03CC\u03C0\u03BF\u03BB\u03B7"},
      {"Красная площадь", L"\u041A\u0440\u0430\u0441\u043D\u0430\u044F \u043F\u043B\u043E\u0449\u0430\u0434\u044C"},
      {"长城", L"\u957F\u57CE"},
      {"Sunset 🌅", L"Sunset \xD83C\xDF05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    {
      TScrRegistry reg(registry, std::string("Software\\Scripts\\") + c.utf8);
      reg.WriteString("Title", c.utf8);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (std::wstring(L"Software\\Scripts\\") + c.utf16).c_str(), 0, KEY_ALL_ACCESS,
                            &key),
              ERROR_SUCCESS);
    wchar_t data[64] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExW(key, L"Title", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, (wcslen(c.utf16) + 1) * sizeof(wchar_t));  // with its terminating zero
    EXPECT_TRUE(std::wstring(data) == c.utf16);
    // What another program writes in UTF-16 reads back through the store.
    ASSERT_EQ(RegSetValueExW(key, c.utf16, 0, REG_SZ, reinterpret_cast<const BYTE*>(c.utf16),
                             static_cast<DWORD>((wcslen(c.utf16) + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    RegCloseKey(key);
    TScrRegistry reg(registry, std::string("Software\\Scripts\\") + c.utf8);
    EXPECT_EQ(reg.ScrReadString(c.utf8, ""), c.utf8);
  }
}

// Values that earlier versions wrote through the ANSI functions read back as they did then.
TEST(Win32Registry, ValuesWrittenThroughTheAnsiFunctionsReadBackAsBefore) {
  CurrentUserOverride override;
  const char* const path = "Software\\Earlier\\General";
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const auto put = [&](const char* name, DWORD type, const std::string& bytes) {
    RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
  };
  put("Root", REG_SZ, std::string("C:\\Program Files\\Lumivane\\Pictures\\") + '\0');
  put("Expandable", REG_EXPAND_SZ, std::string("%WINDIR%\\Lumivane.bmp") + '\0');
  put("Unterminated", REG_SZ, "Shore");
  put("Binary", REG_BINARY, "abc");
  put("ImageSpeed", REG_DWORD, std::string("\x3d\0\0\0", 4));
  put("TextNumber", REG_SZ, std::string("61") + '\0');
  RegCloseKey(key);

  Win32Registry registry;
  TScrRegistry reg(registry, path);
  EXPECT_EQ(reg.ScrReadString("Root", ""), "C:\\Program Files\\Lumivane\\Pictures\\");
  EXPECT_EQ(reg.ScrReadString("Expandable", ""), "%WINDIR%\\Lumivane.bmp");
  EXPECT_EQ(reg.ScrReadString("Unterminated", ""), "Shore");
  EXPECT_EQ(reg.ScrReadString("Binary", "dflt"), "dflt");
  EXPECT_EQ(reg.ScrReadInteger("ImageSpeed", 0), 61);
  EXPECT_EQ(reg.ScrReadInteger("TextNumber", 7), 7);
  const auto binary = registry.ReadValue(path, "Binary");
  ASSERT_TRUE(binary);
  EXPECT_EQ(binary->kind, RegKind::Sz);  // the default was stored in its place, as before
}

}  // namespace
}  // namespace lumivane
