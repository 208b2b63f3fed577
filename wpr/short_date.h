// Dates in the user's short date format ("dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd", ...), as the
// regional settings give it: written as the date alone, read back with a time of day accepted
// after the date. Dates are counted in days, the time of day as a fraction of a day.
#pragma once

#include <optional>
#include <string>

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

// The date in the format: d, dd, M, MM, MMM, MMMM, y, yy, yyyy, and text in single quotes;
// other characters stand for themselves.
std::string FormatShortDate(const CivilDate& date, const std::string& format);

// The text read in the format's order of day, month and year, with the format's separator,
// optionally followed by a time of day (h[:mm[:ss]] with an optional AM or PM). A year of one or
// two digits falls in currentYear's century. Days since 1 January 1970 plus the time as a
// fraction; nothing when the text is not such a date.
std::optional<double> ParseShortDateTime(const std::string& text, const std::string& format,
                                         int currentYear);

}  // namespace lumivane
