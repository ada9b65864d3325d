// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a results row: the fields in their fixed order, quoted as CSV wants them.
#include <cmath>
#include <cstdio>
#include <string>

#include "../utf8.hpp"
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

std::string csv_text_field(std::string_view text) {
    // Not UTF-8: read as Latin-1, the usual older encoding of such names.
    std::string field = utf8_or_latin1(text);
    // A spreadsheet would take a field beginning so as a formula and run it when the file is
    // opened: the apostrophe keeps it text, and the report takes it away when it reads.
    if (!field.empty() &&
        std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    return csv_field(field);
}

std::string results_line(const ResultRow& row) {
    const ActivityResult& r = row.result;
    std::string line;
    for (const std::string& field :
         {csv_field(row.date), csv_text_field(row.pupil), csv_text_field(row.program),
          csv_text_field(r.activity), whole(r.right), whole(r.wrong), whole(r.errors),
          r.points ? whole(*r.points) : "", whole(r.seconds)}) {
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
    const std::string name = utf8_or_latin1(given);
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
