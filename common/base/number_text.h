// Decimal numbers in texts, as the class library converts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumivane {

// An optional sign and decimal digits that fit a 32-bit signed integer; nothing otherwise.
std::optional<std::int32_t> TryStrToInt(const std::string& text);

// The same, raising EConvertError ("'x' is not a valid integer value") for anything else.
std::int32_t StrToInt(const std::string& text);

}  // namespace lumivane
