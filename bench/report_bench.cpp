// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's report over a school year of a large school: 100,000 rows from 1,000 pupils in
// 30 activities, read, gathered into the class report, written as the page and as the merged
// table. The whole report should take well under a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "class_report.hpp"
#include "merged_table.hpp"
#include "report_html.hpp"
#include "results_reader.hpp"

namespace {

// Builds one synthetic results text in memory and times the stages of the report on it. The text
// is made once, on the first call of year_text, and shared by each benchmark. Reading, gathering
// and page writing are timed alone by preparing their input before the loop; the whole report and
// the merged table are timed from the text onwards, reading included.
constexpr int kRows = 100000;
constexpr int kPupils = 1000;

// When points is false the row's points column is left empty.
struct Program {
    const char* name;
    const char* activity_prefix;
    int activities;
    bool points;
};
// 9 + 13 + 4 + 4 gives the 30 activities. The row generator picks an entry with i % 4, so a change
// in the number of entries must change that too.
constexpr Program kPrograms[] = {{"exercise_workshop", "ESERCIZIO ", 9, false},
                                 {"level_path", "Livello ", 13, false},
                                 {"problem_modes", "MODO ", 4, false},
                                 {"whole_from_part", "Problema ", 4, true}};

// The results file of the year: attempts a few minutes apart from September to June, each
// pupil and activity in turn, errors and endings varied.
std::string school_year() {
    std::string text = report::header_line() + "\n";
    text.reserve(static_cast<std::size_t>(kRows) * 110);
    const char* endings[] = {"completata", "completata", "R", "completata", "M", "chiusa"};
    char line[256];
    for (int i = 0; i < kRows; ++i) {
        // Rows step three minutes through eight-hour days and 28-day months, so each day number
        // exists in any month. Row 10000 has minute 30000: day 1 + 62 % 28 = 7, month 1 + (8 + 2)
        // % 12 = 11, hour 8 + 500 % 8 = 12.
        const int minute = i * 3;
        const int day = 1 + minute / (60 * 8) % 28;
        const int month = 1 + (8 + minute / (60 * 8 * 28)) % 12;
        const int year = month >= 9 ? 2026 : 2027;
        const int hour = 8 + minute / 60 % 8;
        const Program& p = kPrograms[i % 4];
        // i / 4 moves on only after all four programs had a row, so each program walks through its
        // own activities in turn.
        const int activity = 1 + (i / 4) % p.activities;
        const int errors = (i * 7) % 6;
        // 37 shares no factor with 1000, so any 1000 consecutive rows name each pupil once. The
        // class comes from the pupil's number, which keeps a pupil in one class: 37 is always in 1
        // + 37 % 5 = 3.
        std::snprintf(line, sizeof line,
                      "%04d-%02d-%02dT%02d:%02d:%02d+01:00,Alunno %04d della %dª,%s,%s%d,%d,%d,%d,"
                      "%s,%d,%s\n",
                      year, month, day, hour, minute % 60, i % 60, (i * 37) % kPupils,
                      1 + (i * 37) % kPupils % 5, p.name, p.activity_prefix, activity, 10 - errors,
                      errors, errors, p.points ? std::to_string(10 * (10 - errors)).c_str() : "",
                      60 + (i * 13) % 900, endings[i % 6]);
        text += line;
    }
    return text;
}

const std::string& year_text() {
    static const std::string text = school_year();
    return text;
}

void BM_ReadRows(benchmark::State& state) {
    // Builds the text before the clock starts; otherwise the first iteration would pay for it.
    year_text();
    for (auto _ : state) {
        report::ResultsReader reader;
        reader.read(year_text(), "anno.csv");
        auto rows = reader.take_rows();
        benchmark::DoNotOptimize(rows.data());
        // A reader that drops rows would look fast, so a wrong count is reported as an error.
        if (rows.size() != static_cast<std::size_t>(kRows)) state.SkipWithError("rows lost");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

void BM_ClassReport(benchmark::State& state) {
    report::ResultsReader reader;
    reader.read(year_text(), "anno.csv");
    const auto rows = reader.take_rows();
    for (auto _ : state) {
        auto r = report::build_class_report(rows);
        benchmark::DoNotOptimize(r.pupils.data());
    }
}
BENCHMARK(BM_ClassReport)->Unit(benchmark::kMillisecond);

void BM_Page(benchmark::State& state) {
    report::ResultsReader reader;
    reader.read(year_text(), "anno.csv");
    const auto rows = reader.take_rows();
    const auto r = report::build_class_report(rows);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = report::report_page(r, reader);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    // Size of the last page, in millions of bytes.
    state.counters["page_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Page)->Unit(benchmark::kMillisecond);

// What the program does between reading the file and writing the page.
void BM_WholeReport(benchmark::State& state) {
    year_text();
    for (auto _ : state) {
        report::ResultsReader reader;
        reader.read(year_text(), "anno.csv");
        const auto rows = reader.take_rows();
        const std::string page = report::report_page(report::build_class_report(rows), reader);
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);

void BM_MergedTable(benchmark::State& state) {
    year_text();
    for (auto _ : state) {
        report::ResultsReader reader;
        reader.read(year_text(), "anno.csv");
        // The time includes reading; compare with BM_ReadRows to judge the table's own share.
        const std::string table = report::merged_table(reader.take_rows());
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_MergedTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
