// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class in a workbook a spreadsheet opens with a double click, in any language it is set
// up for: the rows with real dates and numbers, the grid of pupils and activities, and the class
// view, one sheet each, the programs under their Italian names.

#include <optional>
#include <string>
#include <vector>

#include "class_report.hpp"
#include "results_row.hpp"

namespace report {

// The sheets' names, in their order.
inline constexpr const char* kSheetRows = "Righe";
inline constexpr const char* kSheetGrid = "Griglia";
inline constexpr const char* kSheetClass = "La classe";

// The bytes of the workbook, in `bytes`: `rows` in time order, `report` built over them (the
// rows sheet holds those of the report's period). The
// workbook is put together in a private temporary file, gone when this returns. Gives the
// reason when it cannot.
std::optional<std::string> make_workbook(const std::vector<ResultRow>& rows,
                                         const ClassReport& report, std::string& bytes);

}  // namespace report
