// SPDX-License-Identifier: GPL-3.0-or-later
// The results view of the web index page: the rows the program pages keep in the browser, read
// and shown by the same code as fractions_report, compiled to WebAssembly inside the page.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "class_report.hpp"
#include "report_html.hpp"
#include "results_reader.hpp"
#include "xlsx_workbook.hpp"

namespace {

// A copy the page reads and then frees.
char* handed_over(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

extern "C" {

// The report's sections (the class grid, each pupil, the class view, what was read and
// skipped) over `length` bytes of results text, for the days from `from` to `to` (YYYY-MM-DD,
// both included; an empty text for no limit).
EMSCRIPTEN_KEEPALIVE char* results_view_sections(const char* text, std::size_t length,
                                                 const char* from, const char* to) {
    report::ResultsReader reader;
    reader.read(std::string_view(text, length), "questo browser");
    const auto rows = reader.take_rows();
    const report::Period period{from, to};
    return handed_over(report::report_sections(report::build_class_report(rows, period), reader));
}

// The style of those sections.
EMSCRIPTEN_KEEPALIVE char* results_view_style() { return handed_over(report::report_style()); }

// The workbook of fractions_report --xlsx over the same text and days: its bytes, `*size` of
// them, for the page to download; nothing (and no size) when it cannot be made.
EMSCRIPTEN_KEEPALIVE char* results_view_workbook(const char* text, std::size_t length,
                                                 const char* from, const char* to,
                                                 std::size_t* size) {
    *size = 0;
    report::ResultsReader reader;
    reader.read(std::string_view(text, length), "questo browser");
    const auto rows = reader.take_rows();
    const report::Period period{from, to};
    std::string bytes;
    if (report::make_workbook(rows, report::build_class_report(rows, period), bytes))
        return nullptr;
    char* copy = static_cast<char*>(std::malloc(bytes.size()));
    if (!copy) return nullptr;
    std::memcpy(copy, bytes.data(), bytes.size());
    *size = bytes.size();
    return copy;
}

}  // extern "C"
