#include "short_date.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Our dates read and write as Windows writes them in the user's format.
TEST(ShortDateWin32, MatchesWhatWindowsWritesInTheUsersFormat) {
  char old[80] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, old, sizeof old);
  for (const char* format : {"dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd", "d/M/yy", "dd-MMM-yyyy"}) {
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format));
    for (const CivilDate date : {CivilDate{2026, 12, 16}, CivilDate{2000, 1, 1}, CivilDate{2024, 2, 9}}) {
      SYSTEMTIME st{};
      st.wYear = static_cast<WORD>(date.year);
      st.wMonth = static_cast<WORD>(date.month);
      st.wDay = static_cast<WORD>(date.day);
      char windows[80] = {};
      GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, windows, sizeof windows);
      EXPECT_EQ(FormatShortDate(date, format), windows) << format;
    }
  }
  SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, old);
}

}  // namespace
}  // namespace lumivane
