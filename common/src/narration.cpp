// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/narration.hpp"

#include <algorithm>

#include "grid_reading.hpp"
#include "utf8.hpp"

namespace cf {

namespace {

// A gap wide enough to part two phrases.
constexpr std::u32string_view kGap = U"    ";

void add_if_spoken(std::vector<std::string>& out, const ReadText& read) {
    std::string spoken = clean_for_speech(read.text, read.kinds);
    if (!spoken.empty()) out.push_back(std::move(spoken));
}

// A row with nothing printed in it, or only blanks, says nothing.
bool blank_row(const TextGrid& grid, int row) {
    const auto at = grid.cells.begin() + static_cast<std::ptrdiff_t>((row - 1) * grid.columns);
    return std::all_of(at, at + grid.columns, [](char32_t c) { return c == 0 || c == U' '; });
}

bool same_row(const TextGrid& a, const TextGrid& b, int row) {
    // A grid of another shape (or none yet) has nothing in common with this one.
    if (a.columns != b.columns || row > a.rows() || row > b.rows()) return false;
    const auto at = static_cast<std::size_t>((row - 1) * a.columns);
    const auto n = static_cast<std::size_t>(a.columns);
    return std::equal(a.cells.begin() + static_cast<std::ptrdiff_t>(at),
                      a.cells.begin() + static_cast<std::ptrdiff_t>(at + n),
                      b.cells.begin() + static_cast<std::ptrdiff_t>(at));
}

bool is_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x17F);
}

// Any letter of the program's or the pupil's is a word, but a lone x, which is a sign.
bool has_words(const ReadText& read) {
    const auto letter = [&](std::size_t i) {
        return i < read.text.size() && read.kinds[i] != CellKind::Said && is_letter(read.text[i]);
    };
    for (std::size_t i = 0; i < read.text.size(); ++i) {
        if (!letter(i)) continue;
        const bool lone = (i == 0 || !letter(i - 1)) && !letter(i + 1);
        if (!lone || (read.text[i] != U'x' && read.text[i] != U'X')) return true;
    }
    return false;
}

void append(ReadText& to, const ReadText& more) {
    to.text += more.text;
    to.kinds.insert(to.kinds.end(), more.kinds.begin(), more.kinds.end());
}

// Where the answer goes, between the question and what follows the cursor on its row: a pause,
// and a field for the signs around it ("[ ] : 4" is "diviso 4").
ReadText answer_place() {
    return {U" " + std::u32string(1, kSpokenPause) + U" ",
            {CellKind::Text, CellKind::Said, CellKind::Text}};
}

// What the pupil typed stays where it was typed, but the pupil knows it: not part of the question.
ReadText without_typing(ReadText read) {
    for (std::size_t i = 0; i < read.text.size(); ++i) {
        if (read.kinds[i] == CellKind::Typed) read.text[i] = U' ';
    }
    return read;
}

// The formula a field completes: the phrases of its row that end at the cursor, from the
// right, as long as they hold no words and stand less than a wide blank apart.
constexpr std::size_t kFarApart = 12;

ReadText formula_before(const ReadText& read) {
    std::size_t end = read.text.size();
    while (end > 0 && read.text[end - 1] == U' ') --end;
    std::size_t start = end;
    for (;;) {
        std::size_t phrase = start, blanks = 0;
        while (phrase > 0 && blanks < kGap.size()) {
            blanks = read.text[phrase - 1] == U' ' ? blanks + 1 : 0;
            --phrase;
        }
        if (blanks >= kGap.size()) phrase += blanks;
        const ReadText part{
            read.text.substr(phrase, start - phrase),
            std::vector<CellKind>(read.kinds.begin() + static_cast<std::ptrdiff_t>(phrase),
                                  read.kinds.begin() + static_cast<std::ptrdiff_t>(start))};
        if (start != end && has_words(part)) break;
        start = phrase;
        std::size_t gap_start = start;
        while (gap_start > 0 && read.text[gap_start - 1] == U' ') --gap_start;
        if (gap_start == 0 || start - gap_start >= kFarApart) break;
        start = gap_start;
    }
    // One formula: the blanks inside it are no pauses.
    ReadText formula;
    for (std::size_t i = start; i < end; ++i) {
        if (read.text[i] == U' ' && !formula.text.empty() && formula.text.back() == U' ') continue;
        formula.text += read.text[i];
        formula.kinds.push_back(read.kinds[i]);
    }
    return formula;
}

// Something for a field to complete: a number, a fraction or a sign, not only a question mark.
bool completes_something(const ReadText& read) {
    return std::any_of(read.text.begin(), read.text.end(),
                       [](char32_t c) { return c != U' ' && c != U'?'; });
}

bool ends_with(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A field without words completes the fraction or formula before it: "4 quarti uguale?",
// "36 diviso quanto?", or "quanto?" after anything else.
std::string completed(std::string formula) {
    while (!formula.empty() && (formula.back() == '?' || formula.back() == ' ')) formula.pop_back();
    if (formula.empty()) return "quanto?";
    if (ends_with(formula, "uguale")) return formula + "?";
    for (const std::string_view sign : {"diviso", "per", "meno", "più", "di"}) {
        if (ends_with(formula, " " + std::string(sign))) return formula + " quanto?";
    }
    return formula + ", quanto?";
}

}  // namespace

CellKind TextGrid::kind(int row, int col) const {
    const auto i = static_cast<std::size_t>((row - 1) * columns + (col - 1));
    return i < kinds.size() ? kinds[i] : CellKind::Text;
}

std::vector<std::string> question_rows(const TextGrid& now, const PromptPlace& prompt) {
    const GridReading reading(now);
    std::vector<std::string> out;
    const int first = std::max(1, std::min(prompt.prompt_row, prompt.cursor_row));
    bool words = false;
    for (int row = first; row < prompt.cursor_row && row <= now.rows(); ++row) {
        const ReadText read = reading.row(row);
        words = words || has_words(read);
        add_if_spoken(out, read);
    }
    if (prompt.cursor_row > now.rows()) return out;
    ReadText before = reading.row(prompt.cursor_row, 1, prompt.cursor_col);
    const ReadText after =
        without_typing(reading.row(prompt.cursor_row, prompt.cursor_col, now.columns + 1));
    const ReadText formula = formula_before(before);
    if (words || has_words(formula) || (!completes_something(formula) && has_words(before))) {
        // Text after the cursor belongs to a question of words ("prendiamo ... frazioni delle
        // 192"); beside a formula's field it is another matter (a panel, a legend).
        append(before, answer_place());
        append(before, after);
        std::string said = clean_for_speech(before.text, before.kinds);
        if (ends_with(said, "uguale")) said += '?';
        if (!said.empty()) out.push_back(std::move(said));
        return out;
    }
    if (!completes_something(formula) && has_words(after)) {
        // Nothing to complete on the left: the field is named by what follows it ("NUMERATORE").
        out.push_back(completed(clean_for_speech(after.text, after.kinds)));
        return out;
    }
    out.push_back(completed(clean_for_speech(formula.text, formula.kinds)));
    return out;
}

std::vector<std::string> picture_rows(std::string_view description) {
    std::vector<std::string> out;
    add_if_spoken(out, ReadText{decode_utf8(description), {}});
    return out;
}

std::vector<std::string> narration_rows(const TextGrid& before, const TextGrid& now,
                                        const PromptPlace& prompt, std::string_view picture) {
    const GridReading reading(now);
    std::vector<std::string> out;
    const int first = std::max(1, std::min(prompt.prompt_row, prompt.cursor_row));
    for (int row = 1; row <= now.rows(); ++row) {
        if (row >= first && row <= prompt.cursor_row) continue;  // the question, said last
        if (blank_row(now, row)) continue;
        // A fraction is new when any of its three rows is.
        bool changed = !same_row(before, now, row);
        for (const int other : reading.rows_read_on(row))
            changed = changed || !same_row(before, now, other);
        if (changed) add_if_spoken(out, reading.row(row));
    }
    if (!picture.empty()) add_if_spoken(out, ReadText{decode_utf8(picture), {}});
    for (std::string& q : question_rows(now, prompt)) out.push_back(std::move(q));
    return out;
}

std::vector<std::string> whole_screen_rows(const TextGrid& now) {
    const GridReading reading(now);
    std::vector<std::string> out;
    for (int row = 1; row <= now.rows(); ++row) {
        if (!blank_row(now, row)) add_if_spoken(out, reading.row(row));
    }
    return out;
}

}  // namespace cf
