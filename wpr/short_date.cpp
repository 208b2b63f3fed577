#include "wpr/short_date.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace lumivane {

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

std::string Padded(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// A format is read once into its parts: fields with the length of their letter run, and the
// literal text between them.
struct Part {
  char field = '\0';  // 'd', 'M', 'y', 'g'; '\0' for literal text
  std::size_t run = 0;
  std::string text;
};

std::vector<Part> PartsOf(const std::string& format) {
  std::vector<Part> parts;
  auto literal = [&parts](char c) {
    if (parts.empty() || parts.back().field != '\0') parts.push_back(Part{});
    parts.back().text += c;
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\'' && i + 1 < format.size() && format[i + 1] == '\'') {
      literal('\'');  // '' is a quote itself
      ++i;
      continue;
    }
    if (c == '\'') {
      // Quoted text up to the closing quote (or the end); '' is a quote itself.
      for (++i; i < format.size(); ++i) {
        if (format[i] != '\'') {
          literal(format[i]);
        } else if (i + 1 < format.size() && format[i + 1] == '\'') {
          literal('\'');
          ++i;
        } else {
          break;
        }
      }
      continue;
    }
    const char field = c == 'd' ? 'd' : c == 'M' ? 'M' : (c == 'y' || c == 'Y') ? 'y' : c == 'g' ? 'g' : '\0';
    if (field == '\0') {
      literal(c);
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    i += run - 1;
    parts.push_back(Part{field, run, {}});
  }
  return parts;
}

bool HasDayNumber(const std::vector<Part>& parts) {
  for (const Part& p : parts) {
    if (p.field == 'd' && p.run <= 2) return true;
  }
  return false;
}

bool IsNumber(const Part& p) { return (p.field == 'd' || p.field == 'M') ? p.run <= 2 : p.field == 'y'; }

// Monday is 0; 1 January 1970 was a Thursday.
int Weekday(const CivilDate& date) {
  const long long days = DaysFromCivil(date);
  return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

const std::string& NonEmpty(const std::string& preferred, const std::string& other) {
  return preferred.empty() ? other : preferred;
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
 public:
  explicit Scanner(const std::string& text) : text_(text) {}
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Up to maxDigits digits; false when there is none, or when more digits follow and the
  // number may not be followed by another straight away.
  bool Number(int& value, int& digits, int maxDigits = 9, bool digitMayFollow = false) {
    SkipBlanks();
    value = 0;
    digits = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && digits < maxDigits) {
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    return digits > 0 && (digitMayFollow || pos_ >= text_.size() || !IsDigit(text_[pos_]));
  }
  // Literal text, letter case aside; a blank in it stands for any number of blanks, and blanks
  // may come before any of its characters.
  bool Literal(const std::string& s) {
    for (char c : s) {
      SkipBlanks();
      if (c == ' ') continue;
      if (pos_ >= text_.size() || Upper(text_[pos_]) != Upper(c)) return false;
      ++pos_;
    }
    return true;
  }
  // The longest of the names that the text goes on with, letter case aside; its index, or -1.
  template <std::size_t N>
  int LongestName(const std::array<std::string, N>* const* lists, std::size_t listCount) {
    SkipBlanks();
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t l = 0; l < listCount; ++l) {
      for (std::size_t i = 0; i < N; ++i) {
        const std::string& name = (*lists[l])[i];
        if (name.size() > bestLength && Follows(name)) {
          best = static_cast<int>(i);
          bestLength = name.size();
        }
      }
    }
    pos_ += bestLength;
    return best;
  }
  bool Word(const char* word) {
    SkipBlanks();
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i) {
      if (pos_ + i >= text_.size() || Upper(text_[pos_ + i]) != word[i]) return false;
    }
    pos_ += i;
    return true;
  }

 private:
  bool Follows(const std::string& name) const {
    if (name.size() > text_.size() - pos_) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (Upper(text_[pos_ + i]) != Upper(name[i])) return false;
    }
    return true;
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

// h[:mm[:ss[.zzz]]] [AM|PM], as a fraction of a day.
std::optional<double> ParseTime(Scanner& in) {
  int hour = 0, minute = 0, second = 0, millis = 0, digits = 0;
  if (!in.Number(hour, digits)) return std::nullopt;
  if (in.Literal(":")) {
    if (!in.Number(minute, digits)) return std::nullopt;
    if (in.Literal(":")) {
      if (!in.Number(second, digits)) return std::nullopt;
      if (in.Literal(".") && !in.Number(millis, digits)) return std::nullopt;
    }
  }
  if (in.Word("AM") || in.Word("A")) {
    if (hour == 0 || hour > 12) return std::nullopt;
    if (hour == 12) hour = 0;
  } else if (in.Word("PM") || in.Word("P")) {
    if (hour == 0 || hour > 12) return std::nullopt;
    if (hour != 12) hour += 12;
  }
  in.SkipBlanks();
  if (!in.AtEnd() || hour > 23 || minute > 59 || second > 59 || millis > 999) return std::nullopt;
  return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millis) / 86400000.0;
}

}  // namespace
long long DaysFromCivil(const CivilDate& date) {
  // Howard Hinnant's days_from_civil.
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (date.month + 9) % 12;
  const long long doy = (153 * mp + 2) / 5 + date.day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

bool IsValidDate(const CivilDate& date) {
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

std::string FormatShortDate(const CivilDate& date, const std::string& format) {
  return FormatShortDate(date, format, EnglishDateNames());
}

std::string FormatShortDate(const CivilDate& date, const std::string& format, const DateNames& names) {
  const std::vector<Part> parts = PartsOf(format);
  const bool genitive = HasDayNumber(parts);
  const auto month = static_cast<std::size_t>(date.month - 1);
  std::string out;
  for (const Part& p : parts) {
    switch (p.field) {
      case 'd':
        if (p.run <= 2) {
          out += p.run == 1 ? std::to_string(date.day) : Padded(date.day, 2);
        } else {
          const auto day = static_cast<std::size_t>(Weekday(date));
          out += p.run == 3 ? names.abbreviatedDays[day] : names.days[day];
        }
        break;
      case 'M':
        if (p.run <= 2) {
          out += p.run == 1 ? std::to_string(date.month) : Padded(date.month, 2);
        } else if (p.run == 3) {
          out += genitive ? NonEmpty(names.abbreviatedGenitiveMonths[month], names.abbreviatedMonths[month])
                          : names.abbreviatedMonths[month];
        } else {
          out += genitive ? NonEmpty(names.genitiveMonths[month], names.months[month]) : names.months[month];
        }
        break;
      case 'y':
        if (p.run <= 2) {
          out += p.run == 1 ? std::to_string(date.year % 100) : Padded(date.year % 100, 2);
        } else {
          out += Padded(date.year, 4);
        }
        break;
      case 'g':
        break;
      default:
        out += p.text;
        break;
    }
  }
  return out;
}

std::optional<double> ParseShortDateTime(const std::string& text, const std::string& format,
                                         int currentYear) {
  return ParseShortDateTime(text, format, currentYear, EnglishDateNames());
}

std::optional<double> ParseShortDateTime(const std::string& text, const std::string& format,
                                         int currentYear, const DateNames& names) {
  const std::vector<Part> parts = PartsOf(format);
  const std::array<std::string, 12>* const monthLists[] = {
      &names.months, &names.abbreviatedMonths, &names.genitiveMonths, &names.abbreviatedGenitiveMonths};
  const std::array<std::string, 7>* const dayLists[] = {&names.days, &names.abbreviatedDays};

  Scanner in(text);
  CivilDate date;
  bool seen[3] = {};  // day, month, year
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& p = parts[i];
    // Numbers written side by side with no text between them take their written widths.
    const bool packed = i + 1 < parts.size() && IsNumber(parts[i + 1]);
    int value = 0;
    int digits = 0;
    switch (p.field) {
      case 'd':
        if (p.run <= 2) {
          if (!in.Number(value, digits, 2, packed)) return std::nullopt;
          date.day = value;
          seen[0] = true;
        } else if (in.LongestName(dayLists, 2) < 0) {
          return std::nullopt;
        }
        break;
      case 'M':
        if (p.run <= 2) {
          if (!in.Number(value, digits, 2, packed)) return std::nullopt;
          date.month = value;
        } else {
          const int month = in.LongestName(monthLists, 4);
          if (month < 0) return std::nullopt;
          date.month = month + 1;
        }
        seen[1] = true;
        break;
      case 'y':
        if (!in.Number(value, digits, packed && p.run <= 2 ? 2 : 4, packed)) return std::nullopt;
        date.year = digits <= 2 ? value + currentYear - currentYear % 100 : value;
        seen[2] = true;
        break;
      case 'g':
        break;
      default:
        if (!in.Literal(p.text)) return std::nullopt;
        break;
    }
  }
  if (!seen[0] || !seen[1] || !seen[2] || !IsValidDate(date)) return std::nullopt;
  double time = 0;
  in.SkipBlanks();
  if (!in.AtEnd()) {
    const auto t = ParseTime(in);
    if (!t) return std::nullopt;
    time = *t;
  }
  return static_cast<double>(DaysFromCivil(date)) + time;
}

}  // namespace lumivane
