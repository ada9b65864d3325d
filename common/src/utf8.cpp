// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.hpp"

namespace cf {

// Converts between UTF-8 and code points. Both readers walk the text through one strict decoder,
// which reports bad bytes with length 0, and differ only in what they put in place of such a byte;
// both writers of single characters go through append_utf8.
CodePoint code_point_at(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
        return {b, 1};
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        return {};
    }
    // i + extra is the index of the last byte needed, so this check must come before the loop
    // reads ahead.
    if (i + extra >= text.size()) return {};  // cut short
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(text[i + k]);
        if ((n & 0xC0) != 0x80) return {};
        // Each following byte adds six bits: C3 A8 gives 0x03, then 0x03 << 6 | 0x28 = 0xE8.
        c = (c << 6) | (n & 0x3F);
    }
    // Least value that needs each number of extra bytes: C0 80 would decode to 0, below 0x80, and
    // is refused as an overlong form.
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, extra + 1};
}

namespace {

// Walks the text: `valid` is given each code point and its bytes, `invalid` each byte that is
// not part of UTF-8.
template <class Valid, class Invalid>
void walk_utf8(std::string_view text, Valid valid, Invalid invalid) {
    std::size_t i = 0;
    while (i < text.size()) {
        const CodePoint point = code_point_at(text, i);
        if (point.length == 0) {
            invalid(static_cast<unsigned char>(text[i]));
            // One byte only, so a good character after a broken start is kept: E2 41 gives one
            // invalid byte, then 'A'.
            ++i;
            continue;
        }
        valid(point.c, text.substr(i, point.length));
        i += point.length;
    }
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    walk_utf8(
        text, [&](char32_t c, std::string_view) { out += c; },
        [&](unsigned char) { out += kReplacement; });
    return out;
}

std::string utf8_or_latin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Latin-1 values equal their code points, so a stray E8 can go straight to append_utf8 and
    // comes out as C3 A8.
    walk_utf8(
        text, [&](char32_t, std::string_view bytes) { out.append(bytes); },
        [&](unsigned char byte) { append_utf8(out, byte); });
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    // Surrogates and values past the last code point have no UTF-8 form; replacing them here keeps
    // the output valid.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) append_utf8(out, c);
    return out;
}

}  // namespace cf
