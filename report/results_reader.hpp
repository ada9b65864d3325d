// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of the results files, for the report program, the web page's results view
// and their tests alike. It takes the rows it can trust and counts the lines it cannot: a line
// cut short by a power failure, a wrong number of fields, a number that is not a whole number,
// a line of another file altogether.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results_row.hpp"
#include "spreadsheet_form.hpp"

namespace report {

// Why a line was no row of a results file.
enum class SkipReason {
    Quotes,      // a quote left open, or text stuck to a quoted field
    FieldCount,  // too few or too many fields, or no activity
    Text,        // bytes that are no UTF-8 text, control characters, a line far too long
    Date,        // no date of the form the programs write
    Program,     // a program that is not one of the suite
    Number,      // a count, the points or the seconds not a whole number
    Ending,      // an ending the programs do not write
    Semicolons,  // the header as a spreadsheet saves it with ';' between the fields
};
inline constexpr std::size_t kSkipReasonCount = 8;
// In a few Italian words, for the foot of the page and the messages.
std::string_view skip_reason_text(SkipReason why);

// Why an input gave nothing at all.
enum class InputProblem { None, NotFound, Unreadable, EmptyFolder };
// "non trovato", "non leggibile", "cartella vuota" (empty for None).
std::string_view input_problem_text(InputProblem problem);

// What one file (or the browser's store) gave.
struct SourceTally {
    std::string name;
    std::size_t rows = 0;     // rows taken
    std::size_t skipped = 0;  // lines that were not rows of a results file
    std::array<std::size_t, kSkipReasonCount> skipped_for{};  // the skipped lines by reason
    InputProblem problem = InputProblem::None;                // an input that could not be read
    // How the file was saved: ';' between the fields and the Windows code page are what a
    // spreadsheet set up for Italian saves.
    char separator = ',';
    bool windows_1252 = false;
};

// One row from its fields (eleven, or the ten of a row written before classes were kept), or
// nothing when a field is not what the column holds.
std::optional<ResultRow> row_from_fields(const std::vector<std::string>& fields);
// The same, saying why when it is no row.
std::optional<ResultRow> row_from_fields(const std::vector<std::string>& fields, SkipReason& why);

// The header line, as the files start.
std::string header_line();

class ResultsReader {
public:
    // Reads one file's text: an optional byte order mark, the header line, the rows. A header
    // with ';' between its names, or in the Windows code page, reads the file so. Header
    // lines met again (files joined one after the other) and empty lines are passed over without
    // being counted; every other line that is no row is counted as skipped, and reading goes on
    // with the next line.
    void read(std::string_view text, std::string source_name);
    // An input that gave nothing: a path not there, a file or folder that cannot be read, a
    // folder with no results file in it. It stays in the list of sources with its reason.
    void note_unread(std::string source_name, InputProblem problem);

    // The same, for a file read in parts: begin the source, then give each part, every part
    // ending where a record ends; lines dropped before they reached the reader are counted in.
    void begin_source(std::string source_name);
    void read_part(std::string_view text);
    // (Such a line is far too long for a row, a fault of its text.)
    void count_skipped(std::size_t lines) {
        sources_.back().skipped += lines;
        sources_.back().skipped_for[static_cast<std::size_t>(SkipReason::Text)] += lines;
    }

    // All rows of every text read, in time order (rows of the same second in the order read),
    // each row that appears more than once (the same file collected twice) kept once.
    std::vector<ResultRow> take_rows();

    const std::vector<SourceTally>& sources() const { return sources_; }
    std::size_t skipped() const;
    // Rows dropped by take_rows because an identical row was already there.
    std::size_t duplicates() const { return duplicates_; }

private:
    std::vector<ResultRow> rows_;
    std::vector<SourceTally> sources_;
    std::size_t duplicates_ = 0;
    bool source_start_ = false;  // the next part is the first of its source
    TextForm form_;              // how the source being read was saved
};

// The longest line a results file can hold as a row; a longer one is something else.
inline constexpr std::size_t kLongestRow = 64 * 1024;

}  // namespace report
