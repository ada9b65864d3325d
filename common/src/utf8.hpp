// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 to code points and back; malformed bytes become the replacement character.

#include <string>
#include <string_view>

namespace cf {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point whose bytes start at text[i] (i below text.size()), with their number; a
// length of 0 when the bytes there are not UTF-8.
struct CodePoint {
    char32_t c = 0;
    std::size_t length = 0;
};
CodePoint code_point_at(std::string_view text, std::size_t i);

std::u32string decode_utf8(std::string_view text);
// The text as valid UTF-8: each byte that is not part of UTF-8 is read as Latin-1.
std::string utf8_or_latin1(std::string_view text);
std::string encode_utf8(std::u32string_view text);
void append_utf8(std::string& out, char32_t c);

}  // namespace cf
