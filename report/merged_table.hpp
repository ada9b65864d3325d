// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of many results files as one results file: the same header, every row once, in
// time order, each field as it was read. It starts with the byte order mark, so that a
// spreadsheet opened on it with a double click reads its accents as UTF-8 whatever the
// machine's own code page; the reader passes over the mark.

#include <string>
#include <vector>

#include "results_row.hpp"

namespace report {

std::string merged_table(const std::vector<ResultRow>& rows);

}  // namespace report
