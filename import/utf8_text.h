// UTF-8 text out of the bytes that photos carry: texts that claim ASCII but hold UTF-8 or Latin-1,
// UCS-2/UTF-16 little-endian texts, and cutting a text to a number of bytes without splitting a
// character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivane {

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes themselves when they are valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF); otherwise every byte as a Latin-1 character.
std::string Utf8FromBytes(std::string_view bytes);

// UTF-16 little-endian (UCS-2 being its subset) up to the first zero character; a surrogate
// without its partner becomes U+FFFD, an odd last byte is dropped.
std::string Utf8FromUtf16Le(const std::uint8_t* data, std::size_t size);

// The longest start of a UTF-8 text that is at most maxBytes long and ends on a character
// boundary.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

// Without the spaces, tabs, line breaks and zero bytes at either end.
std::string TrimmedText(std::string_view text);

}  // namespace lumivane
