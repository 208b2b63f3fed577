// The names of months and days that the user's regional settings write in dates: full and
// abbreviated, and for months also the genitive forms that some languages use next to a day
// ("16 декабря"). Months are numbered from January, days from Monday (as Windows numbers its
// locale's day names). A name the locale does not have is empty.
#pragma once

#include <array>
#include <string>

namespace lumivane {

struct DateNames {
  std::array<std::string, 12> months;
  std::array<std::string, 12> abbreviatedMonths;
  std::array<std::string, 12> genitiveMonths;
  std::array<std::string, 12> abbreviatedGenitiveMonths;
  std::array<std::string, 7> days;
  std::array<std::string, 7> abbreviatedDays;
};

// The English names, genitive forms equal to the others.
const DateNames& EnglishDateNames();

}  // namespace lumivane
