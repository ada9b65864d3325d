// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_text.hpp"

#include <charconv>
#include <cmath>

namespace report {

// Builds the pieces of text in an HTML page: names, numbers, days, durations and endings. Each
// function appends to the caller's string and none clears it. Text from the rows goes through
// put_escaped, which replaces quotes too, so it fits inside a quoted attribute as well as between
// tags. Numbers end up in put_count, floats after rounding, and its output does not depend on the
// locale.
void put_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

void put_count(std::string& out, long long n) {
    // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room.
    // It writes no ending zero, hence the append by range.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, n).ptr;
    out.append(text, end);
}

void put_whole(std::string& out, float v) {
    // By default halves go to the even number: 2.5 gives 2, 3.5 gives 4. The value must be finite
    // and fit a long long.
    put_count(out, static_cast<long long>(std::nearbyint(v)));
}

namespace {

void put_tenths(std::string& out, float v, char point, bool drop_zero) {
    const long long tenths = static_cast<long long>(std::nearbyint(v * 10.0f));
    // The sign is written apart because the whole part may be 0: -0.34 becomes -3 tenths, then
    // "-0,3".
    if (tenths < 0) out += '-';
    const long long size = tenths < 0 ? -tenths : tenths;
    put_count(out, size / 10);
    if (drop_zero && size % 10 == 0) return;
    out += point;
    out += static_cast<char>('0' + size % 10);
}

}  // namespace

void put_decimal(std::string& out, float v) { put_tenths(out, v, ',', true); }

void put_coordinate(std::string& out, float v) { put_tenths(out, v, '.', true); }

void put_counted(std::string& out, long long n, std::string_view one, std::string_view many) {
    put_count(out, n);
    out += ' ';
    out.append(n == 1 ? one : many);
}

void put_counted(std::string& out, float n, std::string_view one, std::string_view many) {
    // Rounded before the wording is chosen, so 1.2 reads as 1 with the singular.
    put_counted(out, static_cast<long long>(std::nearbyint(n)), one, many);
}

void put_percent(std::string& out, float right, float wrong) {
    // Needs at least one answer, since 0 / 0 has no whole value; 3 right and 1 wrong give 75.
    put_whole(out, 100.0f * right / (right + wrong));
    out += '%';
}

void put_iso_day(std::string& out, std::string_view d) {
    // 2026-12-23 becomes 23/12/2026. substr throws if the text has fewer than 8 characters.
    put_escaped(out, d.substr(8, 2));
    out += '/';
    put_escaped(out, d.substr(5, 2));
    out += '/';
    put_escaped(out, d.substr(0, 4));
}

// The reader took only dates of the form 2026-12-23T14:05:09+01:00.
void put_day(std::string& out, const ResultRow& row) { put_iso_day(out, row.date()); }

void put_time(std::string& out, const ResultRow& row) {
    put_day(out, row);
    out += ' ';
    // The hour and minute as written in the row, with no shift for the UTC offset.
    put_escaped(out, row.date().substr(11, 5));
}

void put_duration(std::string& out, float seconds) {
    // Rounded before it is split, so 59.6 gives "1 min 00 s" and not "60 s".
    const long long total = static_cast<long long>(std::nearbyint(seconds));
    // 3725 seconds are 1 h, 2 min, 5 s, shown as "1 h 02 min": from an hour up the seconds are
    // left out.
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    const auto two_digits = [&](long long n) {
        out += static_cast<char>('0' + n / 10);
        out += static_cast<char>('0' + n % 10);
    };
    if (h > 0) {
        put_count(out, h);
        out += " h ";
        two_digits(m);
        out += " min";
    } else if (m > 0) {
        put_count(out, m);
        out += " min ";
        two_digits(s);
        out += " s";
    } else {
        put_count(out, s);
        out += " s";
    }
}

void put_ending(std::string& out, const ResultRow& row) {
    switch (row.ending) {
        case Ending::Completed:
            out += "completata";
            return;
        case Ending::LeftWithR:
            // The answer the pupil typed: "F" in the problems (rows written before they said
            // so have "R"), "R" elsewhere.
            out += row.program() == "problem_modes" ? "lasciata con F" : "lasciata con R";
            return;
        case Ending::EndedWithM:
            out += "finita con M";
            return;
        case Ending::Closed:
            out += "chiusa";
            return;
    }
}

void put_pupil_name(std::string& out, std::string_view name) {
    if (name.empty()) {
        out += "<bdi class=\"senza-nome\">senza nome</bdi>";
        return;
    }
    // bdi keeps a name written right to left from reordering the text around it.
    out += "<bdi>";
    put_escaped(out, name);
    out += "</bdi>";
}

void put_pupil_label(std::string& out, std::string_view name) {
    // Has no tags, so it can stand where an element cannot, as in an attribute.
    if (name.empty())
        out += "senza nome";
    else
        put_escaped(out, name);
}

}  // namespace report
