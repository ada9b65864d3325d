// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of many results files as one results file: the same header, every row once, in
// time order, each field as it was read.

#include <string>
#include <vector>

#include "results_row.hpp"

namespace report {

std::string merged_table(const std::vector<ResultRow>& rows);

}  // namespace report
