// SPDX-License-Identifier: GPL-3.0-or-later
#include "merged_table.hpp"

#include "csv_record.hpp"
#include "results_reader.hpp"

namespace report {

// Rows come out in the order given: nothing is sorted or dropped here, so the caller passes them
// ready.
std::string merged_table(const std::vector<ResultRow>& rows) {
    std::string out = "\xEF\xBB\xBF" + header_line() + "\n";
    // Room for about 96 bytes a row, to spare repeated growth; longer rows still fit.
    out.reserve(out.size() + rows.size() * 96);
    for (const ResultRow& row : rows) {
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (i > 0) out.push_back(',');
            // These four columns go through the text writer, the others through the plain one.
            if (i == kPupil || i == kProgram || i == kActivity || i == kClass) {
                append_text_field(out, row.field(i));
            } else {
                append_field(out, row.field(i));
            }
        }
        out.push_back('\n');
    }
    return out;
}

}  // namespace report
