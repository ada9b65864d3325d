// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as HTML: one page that needs nothing but itself (its style inline, its charts
// inline SVG, no script), and the same sections for the web page's results view. Every text
// that came from a results file is escaped.

#include <string>
#include <string_view>

#include "class_report.hpp"
#include "results_reader.hpp"

namespace report {

// The text with &, <, >, " and ' written as entities, safe inside an element or an attribute.
std::string html_escape(std::string_view text);

// The style of the report's sections (class names under .risultati).
std::string report_style();

// The sections: the pupils' table with a chart each, the class view, and the note of what was
// read and what was skipped.
std::string report_sections(const ClassReport& report, const ResultsReader& reader);

// The whole page, lang="it".
std::string report_page(const ClassReport& report, const ResultsReader& reader);

}  // namespace report
