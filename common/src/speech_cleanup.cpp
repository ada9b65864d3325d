// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that turn a row of the screen into what a voice should read. One pass over the row:
// at each place the rules of the table are tried in order, and the first that matches says what
// the matched characters become; a character no rule takes is read as it stands.

#include <array>
#include <optional>
#include <string>

#include "common_frame/narration.hpp"
#include "utf8.hpp"

namespace cf {

namespace {

// Stands for a pause while the row is read; becomes a comma and a blank at the end, which every
// voice reads as a short breath. A control code, so no printed character can be mistaken for it.
constexpr char32_t kPause = 0x1F;

struct Match {
    std::size_t length;         // characters taken
    std::u32string becomes;     // what is read instead
};

using Matcher = std::optional<Match> (*)(std::u32string_view row, std::size_t at);

struct SpeechRule {
    const char* what;
    Matcher match;
};

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_letter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }
char32_t at_or_nul(std::u32string_view row, std::size_t i) { return i < row.size() ? row[i] : 0; }

std::size_t run_of(std::u32string_view row, std::size_t at, char32_t c) {
    std::size_t n = 0;
    while (at + n < row.size() && row[at + n] == c) ++n;
    return n;
}

std::optional<Match> face(std::u32string_view row, std::size_t at) {
    const char32_t c = row[at];
    if (c == 1 || c == 2 || c == U'\u263A' || c == U'\u263B') return Match{1, U""};
    return std::nullopt;
}

std::optional<Match> control(std::u32string_view row, std::size_t at) {
    const char32_t c = row[at];
    if (c != U'\t' && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return Match{1, U" "};
    return std::nullopt;
}

// "R=FINE" is the key R and what it does: "R: fine."
std::optional<Match> legend_key(std::u32string_view row, std::size_t at) {
    const char32_t key = row[at];
    if (!(is_digit(key) || (key >= U'A' && key <= U'Z'))) return std::nullopt;
    if (at > 0 && !is_blank(row[at - 1])) return std::nullopt;
    std::size_t equals = at + 1;  // some legends leave blanks before the sign: "F =FINE"
    while (is_blank(at_or_nul(row, equals))) ++equals;
    if (at_or_nul(row, equals) != U'=' || !is_letter(at_or_nul(row, equals + 1))) return std::nullopt;
    std::size_t end = equals + 1;
    std::u32string meaning;
    while (end < row.size() && (is_letter(row[end]) || row[end] == U'\'')) {
        const char32_t c = row[end++];
        meaning += (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
    }
    return Match{end - at, std::u32string(1, key) + U": " + meaning + U"."};
}

// "1.5" is read "1,5"; a point before the first digit gets its zero: ".5" is "0,5".
std::optional<Match> decimal_point(std::u32string_view row, std::size_t at) {
    if (row[at] != U'.' || !is_digit(at_or_nul(row, at + 1))) return std::nullopt;
    const char32_t before = at > 0 ? row[at - 1] : 0;
    if (before == U'.') return std::nullopt;
    return Match{1, is_digit(before) ? U"," : U"0,"};
}

// Arrows ("-->", "<---", "->", "==>") and runs of drawing characters ("---", "***", "...",
// ". . .") are pauses, not words. A single '-' is a minus or a hyphen and stays.
std::optional<Match> drawing(std::u32string_view row, std::size_t at) {
    const char32_t c = row[at];
    std::size_t n = 0;
    if (c == U'<' || c == U'-' || c == U'=') {
        const bool head = c == U'<';
        const std::size_t shaft_at = at + (head ? 1 : 0);
        const char32_t shaft = at_or_nul(row, shaft_at);
        if (shaft != U'-' && shaft != U'=') return std::nullopt;
        const std::size_t shaft_length = run_of(row, shaft_at, shaft);
        const bool tip = at_or_nul(row, shaft_at + shaft_length) == U'>';
        if (shaft_length < 2 && !head && !tip) return std::nullopt;
        n = (head ? 1 : 0) + shaft_length + (tip ? 1 : 0);
    } else if (c == U'*' || c == U'_' || c == U'~') {
        n = run_of(row, at, c);
        if (n < 2) return std::nullopt;
    } else if (c == U'.') {
        // Dots side by side or a blank apart: the blanks of a form the pupil fills in.
        std::size_t end = at + 1, dots = 1;
        for (;;) {
            if (at_or_nul(row, end) == U'.') {
                ++end;
            } else if (is_blank(at_or_nul(row, end)) && at_or_nul(row, end + 1) == U'.') {
                end += 2;
            } else {
                break;
            }
            ++dots;
        }
        if (dots < 2) return std::nullopt;
        n = end - at;
    } else {
        return std::nullopt;
    }
    return Match{n, std::u32string(1, kPause)};
}

constexpr std::array kRules = {
    SpeechRule{"the two faces say nothing", face},
    SpeechRule{"control codes are blanks", control},
    SpeechRule{"a legend is each key and what it does", legend_key},
    SpeechRule{"a decimal point inside a number is the decimal comma", decimal_point},
    SpeechRule{"arrows and runs of drawing characters are pauses", drawing},
};

// Whether any rule can begin at this character; most characters of a row are read as they stand.
bool may_begin_a_rule(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == U'\u263A' || c == U'\u263B' || is_digit(c) ||
           (c >= U'A' && c <= U'Z') || c == U'<' || c == U'-' || c == U'=' || c == U'*' ||
           c == U'_' || c == U'~' || c == U'.';
}

bool closes_a_phrase(char32_t c) {
    return c == U'?' || c == U'.' || c == U'!' || c == U':' || c == U';' || c == U',';
}

// Blanks collapse to one; pauses side by side are one; none at the ends of a row or before a
// mark that closes a phrase (the mark is its own pause). Blanks around a pause go with it.
std::u32string settle_blanks_and_pauses(std::u32string_view text) {
    std::u32string out;
    bool pending = false;
    for (const char32_t c : text) {
        if (c == kPause) {
            pending = true;
            continue;
        }
        const bool blank = is_blank(c);
        if (blank && (pending || out.empty() || out.back() == U' ')) continue;
        if (pending) {
            while (!out.empty() && out.back() == U' ') out.pop_back();
            if (!out.empty() && !closes_a_phrase(c)) out += U", ";
            pending = false;
        }
        out += blank ? U' ' : c;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

}  // namespace

std::string clean_for_speech(std::u32string_view row) {
    std::u32string read;
    read.reserve(row.size());
    for (std::size_t at = 0; at < row.size();) {
        if (!may_begin_a_rule(row[at])) {
            read += row[at++];
            continue;
        }
        std::optional<Match> taken;
        for (const SpeechRule& rule : kRules) {
            if ((taken = rule.match(row, at))) break;
        }
        if (taken) {
            read += taken->becomes;
            at += taken->length;
        } else {
            read += row[at++];
        }
    }
    return encode_utf8(settle_blanks_and_pauses(read));
}

}  // namespace cf
