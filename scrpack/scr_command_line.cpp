#include "scrpack/scr_command_line.h"

#include <cctype>

namespace lumivane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A number as "%i" reads it: optional sign, then "0x" hexadecimal, "0" octal or decimal digits.
bool ReadNumber(const std::string& s, std::size_t pos, std::uint64_t& value) {
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
  int base = 10;
  if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X') &&
      pos + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[pos + 2]))) {
    base = 16;
    pos += 2;
  } else if (pos < s.size() && s[pos] == '0') {
    base = 8;
  }
  std::uint64_t v = 0;
  int digits = 0;
  for (; pos < s.size(); ++pos, ++digits) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[pos])));
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else break;
    if (d >= base) break;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
  }
  if (digits == 0) return false;
  value = negative ? (~v + 1) : v;
  return true;
}

bool SameLetters(const std::string& s, std::size_t pos, const char* word) {
  for (std::size_t i = 0; word[i] != '\0'; ++i) {
    if (pos + i >= s.size() || std::tolower(static_cast<unsigned char>(s[pos + i])) != word[i]) return false;
  }
  return true;
}

}  // namespace

std::string ArgumentsOf(const std::string& commandLine) {
  std::size_t pos = 0;
  while (pos < commandLine.size() && IsBlank(commandLine[pos])) ++pos;
  if (pos < commandLine.size() && commandLine[pos] == '"') {
    const std::size_t end = commandLine.find('"', pos + 1);
    pos = end == std::string::npos ? commandLine.size() : end + 1;
  } else {
    while (pos < commandLine.size() && !IsBlank(commandLine[pos])) ++pos;
  }
  return commandLine.substr(pos);
}

ScrCommand ParseScrCommandLine(const std::string& arguments) {
  std::size_t pos = 0;
  while (pos < arguments.size() && IsBlank(arguments[pos])) ++pos;
  if (pos == arguments.size()) return {smCRegular, ScrWindowArg::None, 0};

  if (arguments[pos] == '-') ++pos;
  if (pos < arguments.size() && arguments[pos] == '/') ++pos;
  if (pos == arguments.size()) return {};
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(arguments[pos++])));

  // What may follow the letter: blanks or colons, then a handle.
  std::size_t after = pos;
  while (after < arguments.size() && (IsBlank(arguments[after]) || arguments[after] == ':')) ++after;
  std::uint64_t handle = 0;
  const bool hasHandle = ReadNumber(arguments, after, handle);

  switch (letter) {
    case 's':
      return {smSFull, ScrWindowArg::None, 0};
    case 'p':
    case 'l':
      if (SameLetters(arguments, after, "scrprev")) return {smSPMain, ScrWindowArg::ScrPrev, 0};
      if (hasHandle) return {smSPMain, ScrWindowArg::Handle, handle};
      return {};
    case 'c':
      // The system's display settings start "/c:HWND": the dialog belongs to that window.
      if (hasHandle) return {smCRegular, ScrWindowArg::HandleOrForeground, handle};
      return {smCRegular, ScrWindowArg::Foreground, 0};
    case 'a':
      if (hasHandle) return {smPasswordChange, ScrWindowArg::HandleOrForeground, handle};
      return {smPasswordChange, ScrWindowArg::Foreground, 0};
    default:
      return {};
  }
}

}  // namespace lumivane
