// Dates in the user's short date format ("dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd", ...), as the
// regional settings give it: written as the date alone, read back with a time of day accepted
// after the date. Dates are counted in days, the time of day as a fraction of a day.
#pragma once

#include <optional>
#include <string>

#include "base/date_names.h"

namespace lumivane {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const CivilDate&) const = default;
};

// Days since 1 January 1970 (negative before).
long long DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(long long days);
bool IsValidDate(const CivilDate& date);

// The date in the format, as Windows writes it: d and dd the day, ddd and dddd the day's name
// (abbreviated, full); M and MM the month, MMM and MMMM its name (abbreviated, full; the
// genitive forms when the format also holds the day as a number); y and yy the year in its
// century, yyyy all of it; g, the era, is left out; text in single quotes ('' a quote itself)
// and every other character stand for themselves. Names from the names given, English unless
// told.
std::string FormatShortDate(const CivilDate& date, const std::string& format);
std::string FormatShortDate(const CivilDate& date, const std::string& format, const DateNames& names);

// Reads back whatever FormatShortDate writes in the format: the day, month and year where the
// format has them, a month name of any of its four forms (letter case aside), any day name
// (which is not checked against the date), and the literal text; blanks around the parts may
// differ. A time of day may follow (h[:mm[:ss]] with an optional AM or PM). A year of one or two
// digits falls in currentYear's century. Days since 1 January 1970 plus the time as a fraction;
// nothing when the text is not such a date, or the format lacks a day, month or year.
std::optional<double> ParseShortDateTime(const std::string& text, const std::string& format,
                                         int currentYear);
std::optional<double> ParseShortDateTime(const std::string& text, const std::string& format,
                                         int currentYear, const DateNames& names);

}  // namespace lumivane
