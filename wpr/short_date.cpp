#include "short_date.h"

#include <cctype>
#include <cstdio>

namespace lumivane {

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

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

// The order of day, month and year in the format, and the separator between the first two.
struct Layout {
  char order[3] = {};
  int fields = 0;
  std::string separator;  // blanks left out; empty when fields are parted by blanks only
  bool parted = false;    // anything at all between the first two fields
};

Layout LayoutOf(const std::string& format) {
  Layout layout;
  bool inQuote = false;
  bool afterField = false;
  std::string between;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\'') {
      inQuote = !inQuote;
      continue;
    }
    const char field = inQuote ? '\0' : (c == 'd' ? 'd' : c == 'M' ? 'M' : (c == 'y' || c == 'Y') ? 'y' : '\0');
    if (field == '\0') {
      if (afterField && layout.fields == 1 && c != 'g') between += c;
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    i += run - 1;
    if (field == 'd' && run > 2) continue;  // a day name, not a number
    bool seen = false;
    for (int f = 0; f < layout.fields; ++f) seen = seen || layout.order[f] == field;
    if (!seen && layout.fields < 3) layout.order[layout.fields++] = field;
    afterField = true;
  }
  // Blanks around the separator are skipped when reading.
  for (char c : between) {
    if (c != ' ') layout.separator += c;
  }
  layout.parted = !between.empty();
  return layout;
}

class Scanner {
 public:
  explicit Scanner(const std::string& text) : text_(text) {}
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Number(int& value, int& digits) {
    SkipBlanks();
    value = 0;
    digits = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])) && digits < 9) {
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    return digits > 0;
  }
  bool Literal(const std::string& s) {
    SkipBlanks();
    if (text_.compare(pos_, s.size(), s) != 0) return false;
    pos_ += s.size();
    return true;
  }
  bool Word(const char* word) {
    SkipBlanks();
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i) {
      if (pos_ + i >= text_.size() ||
          std::toupper(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) {
        return false;
      }
    }
    pos_ += i;
    return true;
  }

 private:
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
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\'') {
      const std::size_t end = format.find('\'', i + 1);
      out += format.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      if (end == std::string::npos) break;
      i = end;
      continue;
    }
    if (c != 'd' && c != 'M' && c != 'y' && c != 'Y') {
      out += c;
      continue;
    }
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    i += run - 1;
    if (c == 'd') {
      out += run == 1 ? std::to_string(date.day) : Padded(date.day, 2);
    } else if (c == 'M') {
      if (run >= 3) {
        const std::string name = kMonthNames[date.month - 1];
        out += run == 3 ? name.substr(0, 3) : name;
      } else {
        out += run == 1 ? std::to_string(date.month) : Padded(date.month, 2);
      }
    } else if (run <= 2) {
      out += run == 1 ? std::to_string(date.year % 100) : Padded(date.year % 100, 2);
    } else {
      out += Padded(date.year, 4);
    }
  }
  return out;
}

std::optional<double> ParseShortDateTime(const std::string& text, const std::string& format,
                                         int currentYear) {
  const Layout layout = LayoutOf(format);
  if (layout.fields != 3 || !layout.parted) return std::nullopt;
  Scanner in(text);
  int values[3] = {};
  int digits[3] = {};
  for (int f = 0; f < 3; ++f) {
    if (f > 0 && !in.Literal(layout.separator)) return std::nullopt;
    if (!in.Number(values[f], digits[f])) return std::nullopt;
  }
  CivilDate date;
  for (int f = 0; f < 3; ++f) {
    switch (layout.order[f]) {
      case 'd': date.day = values[f]; break;
      case 'M': date.month = values[f]; break;
      default:
        date.year = values[f];
        if (digits[f] <= 2) date.year += currentYear - currentYear % 100;
        break;
    }
  }
  if (!IsValidDate(date)) return std::nullopt;
  // A separator may also end the date ("2026. 12. 16.").
  if (!layout.separator.empty()) in.Literal(layout.separator);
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
