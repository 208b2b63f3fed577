#include "wpr/short_date.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/wide_text_win32.h"
#include "store/system_settings_win32.h"

namespace lumivane {
namespace {

// Our dates are written as Windows writes them in the user's format, with the locale's names, and
// what Windows writes reads back as the same day.
TEST(ShortDateWin32, WindowsDatesInEveryFormatOnOfferReadBack) {
  wchar_t old[80] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, old, 80);
  const char* const formats[] = {
      "dd.MM.yyyy", "M/d/yyyy",  "yyyy-MM-dd", "d/M/yy",        "dd-MMM-yyyy",   "dd-MMM-yy",
      "MM/dd/yy",   "yy/MM/dd",  "d.M.yyyy",   "d.M.yyyy 'г.'", "yyyy'年'M'月'd'日'", "yyyy. MM. dd.",
      "d. M. yyyy", "dddd, MMMM d, yyyy",      "ddd d MMM yyyy", "d MMMM yyyy",  "yyyyMMdd",
  };
  const CivilDate dates[] = {{2026, 12, 16}, {2000, 1, 1}, {2024, 2, 9}, {2031, 11, 29}};
  SystemSettingsWin32 system;
  for (const char* format : formats) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, WideFromUtf8(format).c_str()));
    ASSERT_EQ(system.ShortDateFormat(), format);
    const DateNames names = system.ShortDateNames();
    for (const CivilDate& date : dates) {
      SYSTEMTIME st{};
      st.wYear = static_cast<WORD>(date.year);
      st.wMonth = static_cast<WORD>(date.month);
      st.wDay = static_cast<WORD>(date.day);
      wchar_t wide[80] = {};
      GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, wide, 80);
      const std::string windows = Utf8FromWide(wide);
      SCOPED_TRACE(std::string(format) + ": " + windows);
      EXPECT_EQ(FormatShortDate(date, format, names), windows);
      const auto day = ParseShortDateTime(windows, format, 2026, names);
      ASSERT_TRUE(day);
      EXPECT_EQ(*day, static_cast<double>(DaysFromCivil(date)));
    }
  }
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, old);
}

}  // namespace
}  // namespace lumivane
