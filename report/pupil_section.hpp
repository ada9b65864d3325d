// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil on a page of its own (for a meeting with the family): a chart of the errors of each
// attempt over the days of the report, on the scale of the whole class, and each activity with
// its dates, answers, errors, points, time and how it ended.

#include <cstddef>
#include <string>

#include "class_report.hpp"

namespace report {

// What every pupil's chart shares, once before the first: the axes with the days and the scale,
// and the sentence that says how to read them.
void put_chart_scale(std::string& out, const ClassReport& report);

void put_pupil_section(std::string& out, const ClassReport& report, std::size_t pupil);

}  // namespace report
