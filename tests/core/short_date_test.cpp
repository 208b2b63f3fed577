#include "wpr/short_date.h"

#include <gtest/gtest.h>

#include "wpr/due_test.h"

namespace lumivane {
namespace {

TEST(ShortDate, DaysCountFromTheCivilCalendar) {
  EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 0);
  EXPECT_EQ(DaysFromCivil({2000, 1, 1}), 10957);
  EXPECT_EQ(DaysFromCivil({2000, 3, 1}) - DaysFromCivil({2000, 2, 28}), 2);  // leap day
  EXPECT_EQ(DaysFromCivil({1900, 3, 1}) - DaysFromCivil({1900, 2, 28}), 1);
  for (long long d : {-1000000LL, -1LL, 0LL, 10957LL, 20803LL, 2932896LL}) {
    EXPECT_EQ(DaysFromCivil(CivilFromDays(d)), d);
  }
  EXPECT_FALSE(IsValidDate({2026, 2, 29}));
  EXPECT_TRUE(IsValidDate({2024, 2, 29}));
  EXPECT_FALSE(IsValidDate({2026, 13, 1}));
}

TEST(ShortDate, FormatsInTheUsersFormat) {
  const CivilDate date{2026, 3, 7};
  struct Case {
    const char* format;
    const char* text;
  } const cases[] = {
      {"dd.MM.yyyy", "07.03.2026"}, {"M/d/yyyy", "3/7/2026"},   {"yyyy-MM-dd", "2026-03-07"},
      {"dd/MM/yy", "07/03/26"},     {"d-MMM-yy", "7-Mar-26"},   {"yyyy'年'M'月'd'日'", "2026年3月7日"},
      {"yyyy. MM. dd.", "2026. 03. 07."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatShortDate(date, c.format), c.text) << c.format;
  }
}

TEST(ShortDate, ReadsDatesInTheFormatsOrderWithATimeAccepted) {
  const double march7 = static_cast<double>(DaysFromCivil({2026, 3, 7}));
  struct Case {
    const char* text;
    const char* format;
    std::optional<double> day;
  } const cases[] = {
      {"07.03.2026", "dd.MM.yyyy", march7},
      {"7.3.2026", "dd.MM.yyyy", march7},
      {"3/7/2026", "M/d/yyyy", march7},
      {"03/07/2026", "M/d/yyyy", march7},
      {"2026-03-07", "yyyy-MM-dd", march7},
      {"07/03/26", "dd/MM/yy", march7},
      {"2026. 03. 07.", "yyyy. MM. dd.", march7},
      {" 07.03.2026 ", "dd.MM.yyyy", march7},
      {"07.03.2026 18:00", "dd.MM.yyyy", march7 + 0.75},
      {"3/7/2026 6:00:00 PM", "M/d/yyyy", march7 + 0.75},
      {"3/7/2026 12:00 AM", "M/d/yyyy", march7},
      // The default of the stored value, in the two formats it was meant for.
      {"01/01/2000", "dd/MM/yyyy", 10957.0},
      {"01/01/2000", "MM/dd/yyyy", 10957.0},
      // Not dates in the format.
      {"01/01/2000", "yyyy/MM/dd", std::nullopt},
      {"01/01/2000", "dd.MM.yyyy", std::nullopt},
      {"garbage", "dd.MM.yyyy", std::nullopt},
      {"", "dd.MM.yyyy", std::nullopt},
      {"31.02.2026", "dd.MM.yyyy", std::nullopt},
      {"07.13.2026", "dd.MM.yyyy", std::nullopt},
      {"07.03", "dd.MM.yyyy", std::nullopt},
      {"07.03.2026 25:00", "dd.MM.yyyy", std::nullopt},
      {"07.03.2026 noon", "dd.MM.yyyy", std::nullopt},
      {"07.03.2026", "ddMMyyyy", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + c.format);
    const auto day = ParseShortDateTime(c.text, c.format, 2026);
    ASSERT_EQ(day.has_value(), c.day.has_value());
    if (day) {
      EXPECT_DOUBLE_EQ(*day, *c.day);
    }
  }
}

TEST(ShortDate, WrittenDatesReadBack) {
  for (const char* format : {"dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd", "d/M/yy", "yyyy. MM. dd."}) {
    for (const CivilDate date : {CivilDate{2026, 12, 16}, CivilDate{2000, 1, 1}, CivilDate{2024, 2, 29}}) {
      const std::string text = FormatShortDate(date, format);
      const auto day = ParseShortDateTime(text, format, 2026);
      ASSERT_TRUE(day) << text;
      EXPECT_EQ(*day, static_cast<double>(DaysFromCivil(date))) << text;
    }
  }
}

// Russian names (UTF-8 here; the programs get the user's code page, which changes nothing):
// genitive months next to a day number, abbreviations that begin other names.
DateNames RussianNames() {
  DateNames n;
  n.months = {"январь", "февраль", "март", "апрель", "май", "июнь",
              "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};
  n.genitiveMonths = {"января", "февраля", "марта", "апреля", "мая", "июня",
                      "июля", "августа", "сентября", "октября", "ноября", "декабря"};
  n.abbreviatedMonths = {"янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};
  n.abbreviatedGenitiveMonths = {"янв", "фев", "мар", "апр", "мая", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};
  n.days = {"понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"};
  n.abbreviatedDays = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
  return n;
}

TEST(ShortDate, EveryFormatOnOfferReadsBackWhatItWrote) {
  // Short date formats that Windows offers in its regional settings, and some users make.
  const char* const formats[] = {
      "M/d/yyyy",  "M/d/yy",     "MM/dd/yy",        "MM/dd/yyyy",           "yy/MM/dd",
      "yyyy-MM-dd", "dd-MMM-yy", "dd/MM/yyyy",      "dd/MM/yy",             "d/M/yyyy",
      "dd.MM.yyyy", "d.M.yyyy",  "dd.MM.yy",        "d.M.yyyy 'г.'",        "yyyy'年'M'月'd'日'",
      "yyyy. MM. dd.", "d. M. yyyy", "yyyy/M/d",    "dd MMM yyyy",          "dddd, MMMM d, yyyy",
      "ddd d MMMM yyyy", "d MMMM yyyy", "MMMM d, yyyy", "d-MMM-yyyy",       "yyyyMMdd",
      "yyMMdd",     "dd.MM.yyyy'r.'", "'Day' d 'of' MMMM yyyy", "gg yyyy/MM/dd", "dd''MM''yyyy",
  };
  // Days and months above 12 where they could be taken for one another; single digits; a leap day.
  const CivilDate dates[] = {{2026, 12, 16}, {2000, 1, 1}, {2024, 2, 29}, {2031, 11, 9}, {2099, 5, 31}};
  const std::pair<const char*, DateNames> nameSets[] = {{"English", EnglishDateNames()}, {"Russian", RussianNames()}};
  for (const auto& [language, names] : nameSets) {
    for (const char* format : formats) {
      for (const CivilDate& date : dates) {
        const std::string text = FormatShortDate(date, format, names);
        SCOPED_TRACE(std::string(language) + " " + format + ": " + text);
        const auto day = ParseShortDateTime(text, format, 2026, names);
        ASSERT_TRUE(day);
        EXPECT_EQ(*day, static_cast<double>(DaysFromCivil(date)));
        // A time of day after it.
        const auto later = ParseShortDateTime(text + " 18:00", format, 2026, names);
        ASSERT_TRUE(later);
        EXPECT_DOUBLE_EQ(*later, static_cast<double>(DaysFromCivil(date)) + 0.75);
      }
    }
  }
}

TEST(ShortDate, NamesAreWrittenInTheUsersLanguage) {
  struct Case {
    const char* format;
    const char* english;
    const char* russian;
  } const cases[] = {
      {"dd-MMM-yy", "16-Dec-26", "16-дек-26"},
      {"d MMMM yyyy", "16 December 2026", "16 декабря 2026"},
      {"MMMM yyyy, d", "December 2026, 16", "декабря 2026, 16"},
      {"dddd, d.M.yyyy", "Wednesday, 16.12.2026", "среда, 16.12.2026"},
      {"ddd d MMM", "Wed 16 Dec", "Ср 16 дек"},
      {"d.M.yyyy 'г.'", "16.12.2026 г.", "16.12.2026 г."},
      {"dd''MM", "16'12", "16'12"},
      {"gg yyyy", " 2026", " 2026"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatShortDate({2026, 12, 16}, c.format), c.english) << c.format;
    EXPECT_EQ(FormatShortDate({2026, 12, 16}, c.format, RussianNames()), c.russian) << c.format;
  }
}

TEST(ShortDate, TextThatIsNoDateInTheFormatIsRefused) {
  struct Case {
    const char* text;
    const char* format;
  } const cases[] = {
      {"16-Dez-26", "dd-MMM-yy"},          // a name the user's language does not have
      {"16-12-26", "dd-MMM-yy"},
      {"32-Dec-26", "dd-MMM-yy"},
      {"Dec-16-26", "dd-MMM-yy"},
      {"16.12.2026 y.", "d.M.yyyy 'г.'"},
      {"Someday, 16.12.2026", "dddd, d.M.yyyy"},
      {"2026年12月16", "yyyy'年'M'月'd'日'"},
      {"16 December", "d MMMM"},           // a format without a year reads nothing
      {"20261316", "yyyyMMdd"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseShortDateTime(c.text, c.format, 2026)) << c.text << " in " << c.format;
  }
  // Names compare without regard to letter case.
  EXPECT_TRUE(ParseShortDateTime("16-DEC-26", "dd-MMM-yy", 2026));
}

TEST(DueTest, CountsDaysAsTheChangerDoes) {
  const long long today = DaysFromCivil({2026, 12, 16});
  struct Case {
    double last;
    int period;
    bool due;
  } const cases[] = {
      {static_cast<double>(today), 0, true},    // at every run
      {today + 0.5, 0, false},                  // later today, by its time of day
      {today + 1.0, 0, false},                  // a day in the future
      {static_cast<double>(today), 1, false},   // changed today
      {today - 1.0, 1, true},                   // changed yesterday
      {today - 6.0, 7, false},
      {today - 7.0, 7, true},
      {today - 27.0, 28, false},
      {today - 28.0, 28, true},
      {today - 0.25, 1, false},                 // yesterday evening counts as one day
      {today - 1.25, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WallpaperDue(today, c.last, c.period), c.due) << c.last - today << " " << c.period;
  }
}

}  // namespace
}  // namespace lumivane
