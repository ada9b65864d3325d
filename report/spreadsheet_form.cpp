// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet_form.hpp"

#include <array>
#include <cstdint>

#include "results_row.hpp"

namespace report {

namespace {

// The header of either form, when its names come in this encoding and with this separator.
bool is_header_in(std::string_view line, char separator, std::string_view accented) {
    // The header is rebuilt name by name and compared whole, so a missing, extra or reordered
    // column fails. The separator goes in before each name but the first, which leaves none
    // trailing when the ten older names are compared at kClass.
    std::string expected;
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        std::string_view name = kColumnNames[c];
        if (c == kClass && line == expected) return true;  // the older header ends at "fine"
        if (c > 0) expected.push_back(separator);
        if (name == "attività") {
            expected.append("attivit");
            expected.append(accented);
        } else {
            expected.append(name);
        }
    }
    return line == expected;
}

// Windows-1252 from 0x80 to 0x9F; zero where the code page has no character.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are the longest form written, enough because the codes come from single bytes or
// from kHighControls, all below 0x10000. For example 0x20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

TextForm text_form(std::string_view text) {
    // With no line end in the text, find gives npos and substr takes the whole text as the line.
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    for (const char separator : {',', ';'}) {
        // The accented letter is two bytes in UTF-8 and the single byte E0 in the code page, so
        // one header cannot match both encodings.
        if (is_header_in(line, separator, "à")) return {separator, false};
        if (is_header_in(line, separator, "\xE0")) return {separator, true};
    }
    return {};
}

std::string utf8_from_windows_1252(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        char32_t code = byte;
        // From 0xA0 up the byte is already the code point, so E0 becomes U+00E0 and is written C3
        // A0. A zero entry leaves the byte's own number in place.
        if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
            code = kHighControls[byte - 0x80];
        append_utf8(out, code);
    }
    return out;
}

}  // namespace report
