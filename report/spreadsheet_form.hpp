// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Results files saved back from a spreadsheet. A spreadsheet set up for Italian saves CSV with
// ';' between the fields (',' is the decimal comma there) and, unless told otherwise, in the
// Windows code page 1252 instead of UTF-8. The header line tells both: its names are known, and
// "attività" holds the one letter outside ASCII.

#include <string>
#include <string_view>

namespace report {

struct TextForm {
    char separator = ',';
    bool windows_1252 = false;
};

// The form of a results text (past its byte order mark), as its first line shows it. A text
// whose first line is no header of either form is taken as the programs write it.
TextForm text_form(std::string_view text);

// The text in UTF-8, from the Windows code page 1252. The five bytes that code page leaves
// unused become the control characters of the same number, which no row accepts.
std::string utf8_from_windows_1252(std::string_view text);

}  // namespace report
