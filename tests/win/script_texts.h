// Titles, file names and credits in the users' own languages, as the catalogue holds them (UTF-8)
// and as Windows must be given them (UTF-16): Latin with diacritics, Greek, Cyrillic, Chinese, and
// a character beyond the Basic Multilingual Plane (a surrogate pair in UTF-16).
#pragma once

namespace lumivane {

struct ScriptText {
  const char* what;
  const char* utf8;
  const wchar_t* utf16;
};

inline constexpr ScriptText kScriptTexts[] = {
    {"Czech title", "Tea čaj", L"Tea \u010Daj"},
    {"Czech file name", "Žabka", L"\u017Dabka"},
    {"Czech credits", "© 2023 Anna Nováková", L"\u00A9 2023 Anna Nov\u00E1kov\u00E1"},
    {"Greek", "Ακρόπολη", L"\u0391\u03BA\u03C1\u03CC\u03C0\u03BF\u03BB\u03B7"},
    {"Russian", "Красная площадь",
     L"\u041A\u0440\u0430\u0441\u043D\u0430\u044F \u043F\u043B\u043E\u0449\u0430\u0434\u044C"},
    {"Chinese", "长城", L"\u957F\u57CE"},
    {"emoji", "Sunset 🌅", L"Sunset \U0001F305"},
};
static_assert(sizeof(L"\U0001F305") / sizeof(wchar_t) == 3, "the emoji is a surrogate pair");

}  // namespace lumivane
