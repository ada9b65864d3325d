// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of the results files, for the report program, the web page's results view
// and their tests alike. It takes the rows it can trust and counts the lines it cannot: a line
// cut short by a power failure, a wrong number of fields, a number that is not a whole number,
// a line of another file altogether.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results_row.hpp"

namespace report {

// What one file (or the browser's store) gave.
struct SourceTally {
    std::string name;
    std::size_t rows = 0;     // rows taken
    std::size_t skipped = 0;  // lines that were not rows of a results file
    // How the file was saved: ';' between the fields and the Windows code page are what a
    // spreadsheet set up for Italian saves.
    char separator = ',';
    bool windows_1252 = false;
};

// One row from its fields (eleven, or the ten of a row written before classes were kept), or
// nothing when a field is not what the column holds.
std::optional<ResultRow> row_from_fields(const std::vector<std::string>& fields);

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
};

}  // namespace report
