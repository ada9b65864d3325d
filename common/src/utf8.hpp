// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 to code points and back; malformed bytes become the replacement character.

#include <string>
#include <string_view>

namespace cf {

inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
void append_utf8(std::string& out, char32_t c);

}  // namespace cf
