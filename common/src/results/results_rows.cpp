// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a results row: the fields in their fixed order, quoted as CSV wants them.
#include <cmath>
#include <cstdio>
#include <string>

#include "common_frame/results_log.hpp"

namespace cf {

namespace {

// A count or an amount of points as a whole number.
std::string whole(float x) {
    if (!std::isfinite(x)) return "0";
    return std::to_string(std::llround(x));
}

}  // namespace

std::string_view end_word(ActivityEnd end) {
    switch (end) {
        case ActivityEnd::Completed:
            return "completata";
        case ActivityEnd::Back:
            return "R";
        case ActivityEnd::Ended:
            return "M";
        case ActivityEnd::Closed:
            return "chiusa";
    }
    return "chiusa";
}

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string as_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            least = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            least = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            least = 0x10000;
        }
        bool whole = length > 0 && i + length <= text.size();
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        if (whole && code >= least && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Not UTF-8: the byte is read as Latin-1, the usual older encoding of such names.
            out += static_cast<char>(0xc0 | (lead >> 6));
            out += static_cast<char>(0x80 | (lead & 0x3f));
            ++i;
        }
    }
    return out;
}

std::string csv_text_field(std::string_view text) {
    std::string field = as_utf8(text);
    // A spreadsheet would take a field beginning so as a formula and run it when the file is
    // opened: the apostrophe keeps it text, and the report takes it away when it reads.
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    return csv_field(field);
}

std::string results_line(const ResultRow& row) {
    const ActivityResult& r = row.result;
    std::string line;
    for (const std::string& field :
         {csv_field(row.date), csv_text_field(row.pupil), csv_text_field(row.program),
          csv_text_field(r.activity),
          whole(r.right), whole(r.wrong), whole(r.errors), r.points ? whole(*r.points) : "",
          whole(r.seconds)}) {
        line += field;
        line += ',';
    }
    line += r.end == ActivityEnd::Back ? r.back_word : end_word(r.end);
    line += ',';
    line += csv_text_field(row.class_name);
    line += '\n';
    return line;
}

std::string iso_local_time(std::time_t moment) {
    std::tm local{};
    if (!localtime_r(&moment, &local)) return {};
    char text[40];
    if (std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local) == 0) return {};
    // strftime writes the offset as +0100; ISO 8601 in its extended form wants +01:00.
    std::string iso = text;
    if (iso.size() >= 5) iso.insert(iso.size() - 2, ":");
    return iso;
}

std::string clean_pupil_name(std::string_view given, std::string_view when_empty) {
    const std::string name = as_utf8(given);
    std::string clean;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7f) continue;
        // U+0080 to U+009F, the second set of control characters, as UTF-8.
        if (byte == 0xc2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9f) {
                ++i;
                continue;
            }
        }
        clean += name[i];
    }
    const auto first = clean.find_first_not_of(' ');
    if (first == std::string::npos) return std::string(when_empty);
    return clean.substr(first, clean.find_last_not_of(' ') - first + 1);
}

}  // namespace cf
