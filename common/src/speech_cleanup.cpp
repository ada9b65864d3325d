// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that turn a row of the screen into what a voice should read. One pass over the row:
// at each place the rules of the table are tried in order, and the first that matches says what
// the matched characters become; a character no rule takes is read as it stands.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "common_frame/narration.hpp"
#include "speech_words.hpp"
#include "utf8.hpp"

namespace cf {

namespace {

// Stands for a pause while the row is read; becomes a comma and a blank at the end, which every
// voice reads as a short breath.
constexpr char32_t kPause = kSpokenPause;

struct Match {
    std::size_t length;         // characters taken
    std::u32string becomes;     // what is read instead
};

// A row and the kind of each of its characters.
struct Row {
    std::u32string_view text;
    std::span<const CellKind> kinds;
    std::size_t size() const { return text.size(); }
    char32_t operator[](std::size_t i) const { return i < text.size() ? text[i] : 0; }
    CellKind kind(std::size_t i) const { return i < kinds.size() ? kinds[i] : CellKind::Text; }
};

using Matcher = std::optional<Match> (*)(const Row& row, std::size_t at);

struct SpeechRule {
    const char* what;
    Matcher match;
};

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}
bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }

std::size_t run_of(const Row& row, std::size_t at, char32_t c) {
    std::size_t n = 0;
    while (at + n < row.size() && row[at + n] == c) ++n;
    return n;
}
std::size_t digits_from(const Row& row, std::size_t at) {
    std::size_t n = 0;
    while (is_digit(row[at + n])) ++n;
    return n;
}
std::size_t blanks_from(const Row& row, std::size_t at) {
    std::size_t n = 0;
    while (is_blank(row[at + n])) ++n;
    return n;
}
// Where a number begins: a digit with no digit, point or comma just before it.
bool number_starts(const Row& row, std::size_t at) {
    if (!is_digit(row[at])) return false;
    if (at == 0) return true;
    const char32_t before = row[at - 1];
    return !is_digit(before) && before != U'.' && before != U',';
}
std::u32string text_of(const Row& row, std::size_t at, std::size_t n) {
    return std::u32string(row.text.substr(at, n));
}

std::optional<Match> said(const Row& row, std::size_t at) {
    if (row.kind(at) != CellKind::Said) return std::nullopt;
    std::size_t n = 0;
    while (at + n < row.size() && row.kind(at + n) == CellKind::Said) ++n;
    return Match{n, U" " + text_of(row, at, n) + U" "};
}

std::optional<Match> face(const Row& row, std::size_t at) {
    const char32_t c = row[at];
    if (c == 1 || c == 2 || c == U'\u263A' || c == U'\u263B') return Match{1, U""};
    return std::nullopt;
}

std::optional<Match> control(const Row& row, std::size_t at) {
    const char32_t c = row[at];
    if (c != U'\t' && (c < 0x20 || (c >= 0x7F && c < 0xA0))) return Match{1, U" "};
    return std::nullopt;
}

// A word of the words table, where the table allows it.
std::optional<Match> table_word(const Row& row, std::size_t at) {
    const char32_t first = row[at];
    if (at > 0 && (is_letter(row[at - 1]) || is_digit(row[at - 1])) &&
        (is_letter(first) || is_digit(first))) {
        return std::nullopt;
    }
    for (const SpokenWord& word : spoken_words()) {
        if (row.text.substr(at, word.shown.size()) != word.shown) continue;
        const std::size_t end = at + word.shown.size();
        const char32_t last = word.shown.back();
        if ((is_letter(last) || is_digit(last)) && (is_letter(row[end]) || is_digit(row[end])))
            continue;
        if (word.where == SpokenWord::Where::BeforeNumber &&
            !is_digit(row[end + blanks_from(row, end)]))
            continue;
        const std::u32string said = U" " + std::u32string(word.said) + U" ";
        // A pause at the start of a row is dropped with the others at its ends.
        if (word.where == SpokenWord::Where::OwnPhrase) return Match{word.shown.size(), kPause + said};
        return Match{word.shown.size(), said};
    }
    return std::nullopt;
}

// "R=FINE" is the key R and what it does: "R: fine."
std::optional<Match> legend_key(const Row& row, std::size_t at) {
    const char32_t key = row[at];
    if (!(is_digit(key) || (key >= U'A' && key <= U'Z'))) return std::nullopt;
    if (at > 0 && !is_blank(row[at - 1])) return std::nullopt;
    std::size_t equals = at + 1;  // some legends leave blanks before the sign: "F =FINE"
    while (is_blank(row[equals])) ++equals;
    if (row[equals] != U'=' || !is_letter(row[equals + 1])) return std::nullopt;
    std::size_t end = equals + 1;
    std::u32string meaning;
    while (end < row.size() && (is_letter(row[end]) || row[end] == U'\'')) {
        const char32_t c = row[end++];
        meaning += (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
    }
    return Match{end - at, std::u32string(1, key) + U": " + meaning + U"."};
}

// Three or more whole numbers joined by one sign, "-" or "/", and no "=" after them, are choices
// to pick from: "(1 - 2 - 3 -" is "1, 2, 3". A sign left over at the end is a pause too.
std::optional<Match> choice_list(const Row& row, std::size_t at) {
    if (!number_starts(row, at)) return std::nullopt;
    std::u32string read;
    std::size_t end = at, count = 0;
    char32_t sign = 0;
    for (;;) {
        const std::size_t n = digits_from(row, end);
        if (n == 0 || row[end + n] == U'.' || row[end + n] == U',') break;
        read += (count ? std::u32string(1, kPause) : U"") + text_of(row, end, n);
        ++count;
        end += n;
        std::size_t next = end + blanks_from(row, end);
        const char32_t c = row[next];
        if ((c != U'-' && c != U'/') || (sign != 0 && c != sign)) break;
        sign = c;
        next += 1;
        next += blanks_from(row, next);
        if (!is_digit(row[next])) {  // the sign ends the row's part of the list
            if (row[next] == 0 || row[next] == U')') end = next;
            break;
        }
        end = next;
    }
    if (count < 3) return std::nullopt;
    const std::size_t after = end + blanks_from(row, end);
    if (row[after] == U'=') return std::nullopt;
    return Match{end - at, read + kPause};
}

// A whole number, a slash and a whole number are a fraction: "3/4" and "3 / 4" are "3 quarti".
std::optional<Match> slash_fraction(const Row& row, std::size_t at) {
    if (!number_starts(row, at) || (at > 0 && row[at - 1] == U'/')) return std::nullopt;
    const std::size_t top = digits_from(row, at);
    std::size_t slash = at + top;
    slash += blanks_from(row, slash);
    if (row[slash] != U'/') return std::nullopt;
    const std::size_t bottom_at = slash + 1 + blanks_from(row, slash + 1);
    const std::size_t bottom = digits_from(row, bottom_at);
    if (bottom == 0 || top > 6 || bottom > 6) return std::nullopt;
    const std::size_t end = bottom_at + bottom;
    if (row[end] == U'.' || row[end] == U',' || row[end] == U'/') return std::nullopt;
    const auto value = [](std::u32string_view digits) {
        std::int64_t v = 0;
        for (const char32_t c : digits) v = v * 10 + (c - U'0');
        return v;
    };
    const std::string words =
        fraction_words(value(row.text.substr(at, top)), value(row.text.substr(bottom_at, bottom)));
    return Match{end - at, U" " + decode_utf8(words) + U" "};
}

// Stars around a number only frame it: "*  6 *" is "6".
std::optional<Match> framed_number(const Row& row, std::size_t at) {
    if (row[at] != U'*') return std::nullopt;
    std::size_t i = at + run_of(row, at, U'*');
    i += blanks_from(row, i);
    const std::size_t n = digits_from(row, i);
    if (n == 0) return std::nullopt;
    std::size_t end = i + n + blanks_from(row, i + n);
    if (row[end] != U'*') return std::nullopt;
    end += run_of(row, end, U'*');
    return Match{end - at, U" " + text_of(row, i, n) + U" "};
}

// In a program's own text a point between groups of three digits is a thousands point:
// "15.800" is the whole number 15800.
std::optional<Match> thousands(const Row& row, std::size_t at) {
    if (!number_starts(row, at) || row.kind(at) != CellKind::Text) return std::nullopt;
    std::size_t n = digits_from(row, at);
    if (n > 3 || row[at + n] != U'.') return std::nullopt;
    std::u32string read = text_of(row, at, n);
    std::size_t end = at + n;
    while (row[end] == U'.' && row.kind(end) == CellKind::Text && digits_from(row, end + 1) == 3) {
        read += text_of(row, end + 1, 3);
        end += 4;
    }
    if (end == at + n || is_digit(row[end]) || (row[end] == U'.' && is_digit(row[end + 1])))
        return std::nullopt;
    return Match{end - at, read};
}

// "1.5" is read "1,5"; a point before the first digit gets its zero: ".5" is "0,5".
std::optional<Match> decimal_point(const Row& row, std::size_t at) {
    if (row[at] != U'.' || !is_digit(row[at + 1])) return std::nullopt;
    const char32_t before = at > 0 ? row[at - 1] : 0;
    if (before == U'.') return std::nullopt;
    return Match{1, is_digit(before) ? U"," : U"0,"};
}

// Whole numbers joined by commas are a list, said with a pause after each comma.
std::optional<Match> number_list_comma(const Row& row, std::size_t at) {
    if (row[at] != U',' || row.kind(at) == CellKind::Typed) return std::nullopt;
    std::size_t before = at;
    while (before > 0 && is_blank(row[before - 1])) --before;
    if (before == 0 || !is_digit(row[before - 1])) return std::nullopt;
    const std::size_t blanks = blanks_from(row, at + 1);
    if (!is_digit(row[at + 1 + blanks])) return std::nullopt;
    return Match{1 + blanks, std::u32string(1, kPause)};
}

// Arrows ("-->", "<---", "->", "==>") and runs of drawing characters ("---", "***", "...",
// ". . .") are pauses, not words. A single '-' is a minus or a hyphen and stays.
std::optional<Match> drawing(const Row& row, std::size_t at) {
    const char32_t c = row[at];
    std::size_t n = 0;
    if (c == U'<' || c == U'-' || c == U'=') {
        const bool head = c == U'<';
        const std::size_t shaft_at = at + (head ? 1 : 0);
        const char32_t shaft = row[shaft_at];
        if (shaft != U'-' && shaft != U'=') return std::nullopt;
        const std::size_t shaft_length = run_of(row, shaft_at, shaft);
        const bool tip = row[shaft_at + shaft_length] == U'>';
        if (shaft_length < 2 && !head && !tip) return std::nullopt;
        n = (head ? 1 : 0) + shaft_length + (tip ? 1 : 0);
    } else if (c == U'*' || c == U'_' || c == U'~') {
        n = run_of(row, at, c);
        if (n < 2) return std::nullopt;
    } else if (c == U'.') {
        // Dots side by side or a blank apart: the blanks of a form the pupil fills in.
        std::size_t end = at + 1, dots = 1;
        for (;;) {
            if (row[end] == U'.') {
                ++end;
            } else if (is_blank(row[end]) && row[end + 1] == U'.') {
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

// What may stand on either side of a sign: a number, a fraction, a field to fill (dots or a
// question mark), a bracket; on its right also the end of the row, where the answer goes.
bool operand_before(const Row& row, std::size_t at) {
    while (at > 0 && is_blank(row[at - 1])) --at;
    if (at == 0) return false;
    const char32_t c = row[at - 1];
    return is_digit(c) || c == U'.' || c == U'?' || c == U')' || row.kind(at - 1) == CellKind::Said;
}
bool operand_after(const Row& row, std::size_t at) {
    at += blanks_from(row, at);
    const char32_t c = row[at];
    return c == 0 || is_digit(c) || c == U'.' || c == U'?' || c == U'(' ||
           row.kind(at) == CellKind::Said;
}

// Signs between numbers or fields are words: "18 : 6 =3 X 4 =" is "18 diviso 6 uguale 3 per 4
// uguale". "=" and "+" are always signs; the others only between two operands, so that a
// hyphen, a colon after a word or a letter x stay as they are.
std::optional<Match> sign(const Row& row, std::size_t at) {
    const char32_t c = row[at];
    if (c == U'=') return Match{1, U" uguale "};
    if (c == U'+') return Match{1, U" più "};
    const char32_t* word = c == U':'                               ? U" diviso "
                           : c == U'-'                             ? U" meno "
                           : c == U'<'                             ? U" minore di "
                           : c == U'>'                             ? U" maggiore di "
                           : (c == U'x' || c == U'X' || c == U'*') ? U" per "
                                                                   : nullptr;
    if (word == nullptr) return std::nullopt;
    if ((c == U'x' || c == U'X') &&
        (is_letter(row[at + 1]) || (at > 0 && is_letter(row[at - 1])))) {
        return std::nullopt;
    }
    if (!operand_before(row, at) || !operand_after(row, at + 1)) return std::nullopt;
    return Match{1, word};
}

// Texts on one row parted by four blanks or more are separate phrases.
std::optional<Match> phrase_gap(const Row& row, std::size_t at) {
    if (!is_blank(row[at]) || at == 0 || is_blank(row[at - 1])) return std::nullopt;
    const std::size_t n = blanks_from(row, at);
    if (n < 4) return std::nullopt;
    return Match{n, std::u32string(1, kPause)};
}

constexpr std::array kRules = {
    SpeechRule{"words the narration put in stay as they are", said},
    SpeechRule{"the two faces say nothing", face},
    SpeechRule{"control codes are blanks", control},
    SpeechRule{"spelled and shortened words are the words meant", table_word},
    SpeechRule{"a legend is each key and what it does", legend_key},
    SpeechRule{"choices joined by a sign are a list", choice_list},
    SpeechRule{"a whole number over a whole number is a fraction", slash_fraction},
    SpeechRule{"stars around a number only frame it", framed_number},
    SpeechRule{"a point between groups of three digits of a text is a thousands point", thousands},
    SpeechRule{"a decimal point inside a number is the decimal comma", decimal_point},
    SpeechRule{"whole numbers joined by commas are a list", number_list_comma},
    SpeechRule{"arrows and runs of drawing characters are pauses", drawing},
    SpeechRule{"signs between numbers or fields are words", sign},
    SpeechRule{"a wide gap parts two phrases", phrase_gap},
};

// Whether any rule can begin here; the inside of a word is read as it stands.
bool may_begin_a_rule(const Row& row, std::size_t at) {
    return !(is_letter(row[at]) && at > 0 && is_letter(row[at - 1]) &&
             row.kind(at) != CellKind::Said);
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
        if (blank && (pending || out.empty() || out.back() == U' ' || out.back() == U'(')) continue;
        // A mark that closes a phrase, or a bracket, leans on the word before it.
        if (c == U',' || c == U'.' || c == U')' || pending) {
            while (!out.empty() && out.back() == U' ') out.pop_back();
        }
        if (pending) {
            if (!out.empty() && !closes_a_phrase(c) && c != U')') {
                out += closes_a_phrase(out.back()) ? U" " : U", ";
            }
            pending = false;
        }
        out += blank ? U' ' : c;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

}  // namespace

std::string clean_for_speech(std::u32string_view text, std::span<const CellKind> kinds) {
    const Row row{text, kinds};
    std::u32string read;
    read.reserve(row.size());
    for (std::size_t at = 0; at < row.size();) {
        if (!may_begin_a_rule(row, at)) {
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
