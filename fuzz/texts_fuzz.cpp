// The texts of the store: entry splitting (any text; composed entries split back into their
// fields), number text (against the C library), and the short-date reader against the writer
// for random formats, dates and languages.
#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/number_text.h"
#include "fuzz/fuzz_check.h"
#include "store/entries.h"
#include "wpr/short_date.h"

namespace {

using namespace lumivane;

// Reads the input byte by byte; zeros once it runs out.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string Rest() {
    std::string rest(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
    at_ = size_;
    return rest;
  }
  // A text of up to 12 bytes, none of the excluded characters.
  std::string Text(const char* excluded) {
    std::string text;
    const int length = Byte() % 13;
    for (int i = 0; i < length; ++i) {
      char c = static_cast<char>(Byte());
      if (c == '\0' || std::string(excluded).find(c) != std::string::npos) c = 'x';
      text += c;
    }
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Entries(Input& in) {
  const std::string any = in.Rest();
  const PicEntryFields pic = SplitPicEntry(any);
  const SetEntryFields set = SplitSetEntry(any);
  FUZZ_CHECK(pic.title == set.name && pic.credits == set.secondText);
  FUZZ_CHECK(pic.flag.size() == (any.empty() ? 0u : 1u));
  // Each field is a part of the entry (fields may overlap when a "*" follows the "=").
  for (const std::string* field : {&pic.title, &pic.credits, &pic.filePart, &set.creditsPicture}) {
    FUZZ_CHECK(any.find(*field) != std::string::npos);
  }
  FUZZ_CHECK(any.rfind(pic.title, 0) == 0);
  FUZZ_CHECK(SaverTakesEntry(any) == (!any.empty() && any.back() == '1'));
  if (WallpaperTakesEntry(any)) FUZZ_CHECK(SaverTakesEntry(any));
}

void ComposedEntries(Input& in) {
  // Titles hold neither "*" nor "="; credits no "="; file names no "*" (Windows has none).
  const std::string title = in.Text("*=");
  const std::string credits = in.Text("=");
  const std::string file = in.Text("*");
  const bool enabled = in.Byte() & 1;
  const std::string entry = ComposePicEntry(title, credits, file, enabled);
  const PicEntryFields fields = SplitPicEntry(entry);
  FUZZ_CHECK(fields.title == title);
  FUZZ_CHECK(fields.credits == credits);
  FUZZ_CHECK(fields.filePart == file);
  FUZZ_CHECK(fields.flag == (enabled ? "1" : "0"));
  FUZZ_CHECK(CfgEntryTicked(entry) == enabled);
  FUZZ_CHECK(ComposePicEntry(fields.title, fields.credits, fields.filePart, enabled) == entry);
}

void Numbers(Input& in) {
  const std::string text = in.Rest();
  const auto value = TryStrToInt(text);
  // The reference: an optional sign and decimal digits only, within 32 bits.
  bool wellFormed = !text.empty();
  std::size_t i = 0;
  if (wellFormed && (text[0] == '+' || text[0] == '-')) i = 1;
  wellFormed = wellFormed && i < text.size();
  for (std::size_t j = i; wellFormed && j < text.size(); ++j) wellFormed = text[j] >= '0' && text[j] <= '9';
  if (!wellFormed) {
    FUZZ_CHECK(!value);
    return;
  }
  errno = 0;
  const long long reference = std::strtoll(text.c_str(), nullptr, 10);
  const bool fits = errno == 0 && reference >= INT32_MIN && reference <= INT32_MAX;
  FUZZ_CHECK(value.has_value() == fits);
  if (value) FUZZ_CHECK(*value == reference);
}

DateNames Russian() {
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

// A format of the three fields in any order, with separators between them (none between two
// fields of fixed width), perhaps a day name and text before or after. Texts hold no letters or
// digits that could be taken for a field.
void Dates(Input& in) {
  static const char* const days[] = {"d", "dd"};
  static const char* const months[] = {"M", "MM", "MMM", "MMMM"};
  static const char* const years[] = {"y", "yy", "yyyy"};
  static const char* const separators[] = {".", "/", "-", " ", ". ", ", ", "'年'", "'月'", "' г. '", "''", ":"};
  static const char* const leading[] = {"", "dddd, ", "ddd ", "'Le' ", "gg ", "'' "};
  static const char* const trailing[] = {"", " dddd", ", ddd", " 'h'", " gg", " ''"};
  const char* field[3] = {days[in.Byte() % 2], months[in.Byte() % 4], years[in.Byte() % 3]};
  static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  const int* order = orders[in.Byte() % 6];
  auto fixedWidth = [](const std::string& f) { return f == "dd" || f == "MM" || f == "yy" || f == "yyyy" || f.size() >= 3; };
  std::string format = leading[in.Byte() % 6];
  for (int i = 0; i < 3; ++i) {
    const std::string f = field[order[i]];
    if (i > 0) {
      const std::string before = field[order[i - 1]];
      const bool none = (in.Byte() & 3) == 0 && fixedWidth(before) && fixedWidth(f) &&
                        !(before.size() >= 3 && f.size() >= 3);
      if (!none) format += separators[in.Byte() % 11];
    }
    format += f;
  }
  format += trailing[in.Byte() % 6] + std::string(in.Byte() & 1 ? "'.'" : "");
  const bool fullYear = std::string(field[2]) == "yyyy";
  const int year = fullYear ? 1601 + (in.Byte() << 8 | in.Byte()) % 8399 : 2000 + in.Byte() % 100;
  const int month = 1 + in.Byte() % 12;
  const CivilDate date{year, month, 1 + in.Byte() % 28};
  const DateNames names = (in.Byte() & 1) ? Russian() : EnglishDateNames();

  const std::string text = FormatShortDate(date, format, names);
  const auto day = ParseShortDateTime(text, format, 2026, names);
  if (!day || *day != static_cast<double>(DaysFromCivil(date))) {
    std::fprintf(stderr, "format \"%s\" wrote \"%s\"\n", format.c_str(), text.c_str());
    FUZZ_CHECK(false);
  }
  // Whatever follows the date is a time of day, or the text is no date.
  ParseShortDateTime(text + in.Rest(), format, 2026, names);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  switch (in.Byte() % 5) {
    case 0: Entries(in); break;
    case 1: ComposedEntries(in); break;
    case 2: Numbers(in); break;
    default: Dates(in); break;
  }
  return 0;
}
