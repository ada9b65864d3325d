// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "csv_record.hpp"
#include "local_time.hpp"
#include "spreadsheet_form.hpp"

namespace report {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The programs that write results; a row naming another is not one of ours.
constexpr std::string_view kPrograms[] = {"exercise_workshop", "level_path", "problem_modes",
                                          "whole_from_part", "tiler_problem"};

struct EndingName {
    std::string_view text;
    Ending ending;
};
constexpr EndingName kEndings[] = {{"completata", Ending::Completed},
                                   {"R", Ending::LeftWithR},
                                   {"F", Ending::LeftWithR},
                                   {"M", Ending::EndedWithM},
                                   {"chiusa", Ending::Closed}};

// A whole number as the programs write it: digits only, few enough that a float holds it
// exactly (below ten million).
std::optional<float> whole_number(std::string_view text) {
    if (text.empty() || text.size() > 7) return std::nullopt;
    float value = 0.0f;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10.0f + static_cast<float>(c - '0');
    }
    return value;
}

// Points: whole, and below zero where a program takes points away (the path and the set
// problems do for a wrong answer).
std::optional<float> signed_whole_number(std::string_view text) {
    if (!text.starts_with('-')) return whole_number(text);
    const auto size = whole_number(text.substr(1));
    if (!size) return std::nullopt;
    return -*size;
}

// Text that can be shown as it is: well-formed UTF-8 with no control characters but line ends
// (which a quoted field may hold). Bytes cut in the middle of a character, NULs left on the disk
// by a power failure and terminal escapes all fail here.
bool is_clean_text(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        const bool c1_control = code >= 0x80 && code <= 0x9F;
        if (overlong || surrogate || c1_control || code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

// The header of either form: with "classe" last, or the older one that ends at "fine".
bool is_header(const std::vector<std::string>& fields) {
    return (fields.size() == kColumnCount || fields.size() == kClass) &&
           std::equal(fields.begin(), fields.end(), kColumnNames.begin());
}

// The header as a spreadsheet saves it back in a country whose lists are split by ';'.
bool is_semicolon_header(std::string_view line) {
    std::vector<std::string_view> names;
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(line.find(';', at), line.size());
        names.push_back(line.substr(at, end - at));
        if (end == line.size()) break;
        at = end + 1;
    }
    return (names.size() == kColumnCount || names.size() == kClass) &&
           std::equal(names.begin(), names.end(), kColumnNames.begin());
}

}  // namespace

std::optional<ResultRow> row_from_fields(const std::vector<std::string>& fields) {
    SkipReason why{};
    return row_from_fields(fields, why);
}

std::optional<ResultRow> row_from_fields(const std::vector<std::string>& fields, SkipReason& why) {
    const auto no_row = [&](SkipReason reason) {
        why = reason;
        return std::nullopt;
    };
    // A row written before classes were kept has no class field; whatever header stands above
    // it, so that a file begun before and continued after reads whole.
    if (fields.size() != kColumnCount && fields.size() != kClass)
        return no_row(SkipReason::FieldCount);
    std::size_t length = 0;
    for (const std::string& f : fields) {
        if (!is_clean_text(f)) return no_row(SkipReason::Text);
        length += f.size();
    }
    // No row of results is anywhere near this long: such a line is something else.
    if (length > kLongestRow) return no_row(SkipReason::Text);
    const auto time = read_local_time(fields[kDate]);
    if (!time) return no_row(SkipReason::Date);
    if (std::find(std::begin(kPrograms), std::end(kPrograms), fields[kProgram]) ==
        std::end(kPrograms))
        return no_row(SkipReason::Program);
    if (fields[kActivity].empty()) return no_row(SkipReason::FieldCount);
    const auto right = whole_number(fields[kRight]);
    const auto wrong = whole_number(fields[kWrong]);
    const auto errors = whole_number(fields[kErrors]);
    const auto seconds = whole_number(fields[kSeconds]);
    const auto points = signed_whole_number(fields[kPoints]);
    if (!right || !wrong || !errors || !seconds || (!points && !fields[kPoints].empty()))
        return no_row(SkipReason::Number);
    const auto ending =
        std::find_if(std::begin(kEndings), std::end(kEndings),
                     [&](const EndingName& e) { return e.text == fields[kEnding]; });
    if (ending == std::end(kEndings)) return no_row(SkipReason::Ending);

    ResultRow row;
    row.instant = time->instant();
    row.right = *right;
    row.wrong = *wrong;
    row.errors = *errors;
    row.has_points = points.has_value();
    row.points = points.value_or(0.0f);
    row.seconds = *seconds;
    row.ending = ending->ending;
    row.text.reserve(length);
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        row.starts[c] = static_cast<std::uint32_t>(row.text.size());
        if (c < fields.size()) row.text += fields[c];
    }
    row.starts[kColumnCount] = static_cast<std::uint32_t>(row.text.size());
    return row;
}

std::string header_line() {
    std::string line;
    for (const std::string_view name : kColumnNames) {
        if (!line.empty()) line.push_back(',');
        line.append(name);
    }
    return line;
}

void ResultsReader::read(std::string_view text, std::string source_name) {
    begin_source(std::move(source_name));
    read_part(text);
}

void ResultsReader::begin_source(std::string source_name) {
    sources_.push_back(SourceTally{std::move(source_name)});
    source_start_ = true;
}

void ResultsReader::read_part(std::string_view text) {
    SourceTally& tally = sources_.back();
    if (source_start_ && text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (source_start_) {
        // A file saved back from a spreadsheet is read as it was before: its first line, the
        // header, tells how, for every part of it.
        form_ = text_form(text);
        tally.separator = form_.separator;
        tally.windows_1252 = form_.windows_1252;
    }
    source_start_ = false;
    std::string decoded;
    if (form_.windows_1252) {
        decoded = utf8_from_windows_1252(text);
        text = decoded;
    }
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n' || text.substr(at, 2) == "\r\n") {
            at = next_line(text, at);
            continue;
        }
        const RecordRead record = read_record(text, at, fields, form_.separator);
        if (record.well_formed && is_header(fields)) {
            at = record.next;
            continue;
        }
        std::optional<ResultRow> row;
        SkipReason why = SkipReason::Quotes;
        if (record.well_formed) {
            for (const std::size_t c : {kPupil, kProgram, kActivity, kClass}) {
                if (c < fields.size() && without_formula_mark(fields[c]).size() < fields[c].size())
                    fields[c].erase(0, 1);
            }
            row = row_from_fields(fields, why);
        }
        if (record.well_formed && !row && fields.size() == 1 && is_semicolon_header(fields[0]))
            why = SkipReason::Semicolons;
        if (row) {
            rows_.push_back(std::move(*row));
            ++tally.rows;
            at = record.next;
        } else {
            // Only this line is lost: a quote left open must not swallow the rows after it.
            ++tally.skipped;
            ++tally.skipped_for[static_cast<std::size_t>(why)];
            at = next_line(text, at);
        }
    }
}

std::vector<ResultRow> ResultsReader::take_rows() {
    // The order is found on (moment, place read) pairs; each row then moves once.
    std::vector<std::pair<std::int64_t, std::size_t>> order(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) order[i] = {rows_[i].instant, i};
    std::sort(order.begin(), order.end());
    // Identical rows have the same instant, so they sit in the same run of equal instants.
    std::vector<ResultRow> kept;
    kept.reserve(rows_.size());
    std::size_t run_start = 0;
    for (const auto& [instant, index] : order) {
        ResultRow& row = rows_[index];
        if (!kept.empty() && kept.back().instant != instant) run_start = kept.size();
        const bool seen =
            std::any_of(kept.begin() + static_cast<std::ptrdiff_t>(run_start), kept.end(),
                        [&](const ResultRow& k) { return k.same_fields(row); });
        if (seen) {
            ++duplicates_;
            continue;
        }
        kept.push_back(std::move(row));
    }
    rows_.clear();
    return kept;
}

void ResultsReader::note_unread(std::string source_name, InputProblem problem) {
    SourceTally tally{std::move(source_name)};
    tally.problem = problem;
    sources_.push_back(std::move(tally));
}

std::string_view skip_reason_text(SkipReason why) {
    switch (why) {
        case SkipReason::Quotes:
            return "virgolette non chiuse";
        case SkipReason::FieldCount:
            return "campi mancanti o in più";
        case SkipReason::Text:
            return "caratteri non validi";
        case SkipReason::Date:
            return "data non valida";
        case SkipReason::Program:
            return "programma sconosciuto";
        case SkipReason::Number:
            return "numero non valido";
        case SkipReason::Ending:
            return "fine sconosciuta";
        case SkipReason::Semicolons:
            return "salvato da un foglio di calcolo con il separatore ';'";
    }
    return "";
}

std::string_view input_problem_text(InputProblem problem) {
    switch (problem) {
        case InputProblem::None:
            return "";
        case InputProblem::NotFound:
            return "non trovato";
        case InputProblem::Unreadable:
            return "non leggibile";
        case InputProblem::EmptyFolder:
            return "cartella vuota";
    }
    return "";
}

std::size_t ResultsReader::skipped() const {
    std::size_t total = 0;
    for (const SourceTally& s : sources_) total += s.skipped;
    return total;
}

}  // namespace report
