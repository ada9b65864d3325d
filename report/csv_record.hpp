// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comma-separated form of the results files: fields quoted when they hold a comma, a quote,
// CR or LF, quotes inside doubled, records ended by "\n" (or "\r\n"). A file saved back from a
// spreadsheet set up for Italian has the same form with ';' between the fields.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// What reading one record found.
struct RecordRead {
    bool well_formed = false;  // quotes closed and nothing stray between fields
    std::size_t next = 0;      // where the following record starts
};

// Reads the record that starts at `at` into `fields`. A quoted field may run over line ends; a
// quote left open, a quote inside an unquoted field or text after a closing quote makes the
// record ill-formed. `at` must be below text.size(). The strings already in `fields` are
// reused, so that reading many records does not allocate for each.
RecordRead read_record(std::string_view text, std::size_t at, std::vector<std::string>& fields,
                       char separator = ',');

// Where the line after the one holding `at` starts (text.size() at the last line).
std::size_t next_line(std::string_view text, std::size_t at);

// Appends one field, quoted when it must be.
void append_field(std::string& out, std::string_view field);

// A text field (pupil, program, activity, class) that begins as a formula would ("=", "+", "-", "@",
// tab, CR) is kept in the files with a leading apostrophe, so that a spreadsheet shows it as
// text. The first takes that apostrophe away as a field is read; the second puts it back as a
// field is written.
std::string_view without_formula_mark(std::string_view field);
void append_text_field(std::string& out, std::string_view field);

}  // namespace report
