// SPDX-License-Identifier: GPL-3.0-or-later
// fractions_report: the teacher's view of the class, from the results files the programs write.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "class_report.hpp"
#include "common_frame/messages.hpp"
#include "merged_table.hpp"
#include "report_html.hpp"
#include "results_files.hpp"
#include "results_reader.hpp"
#include "xlsx_workbook.hpp"

#ifndef CF_VERSION
#define CF_VERSION "0.0.0"
#endif

namespace {

namespace fs = std::filesystem;
using cf::message;
using cf::tr;

constexpr std::string_view kName = "fractions_report";

struct Options {
    std::vector<fs::path> places;
    std::optional<fs::path> output;
    std::optional<fs::path> workbook;
    bool csv = false;
    bool help = false;
    bool version = false;
};

void print_usage(std::FILE* to) {
    std::fputs(tr("Usage: fractions_report [OPTION]... [FILE|FOLDER]...\n"
                 "Reads the results files the programs write and makes one page that shows the\n"
                 "class at a glance: for each pupil and activity the attempts, the best and the\n"
                 "last result and the time spent, a chart of errors per attempt, and for each\n"
                 "activity how many pupils completed it and the median errors.\n"
                 "A FOLDER stands for every *.csv file in it (files collected from several\n"
                 "machines). Without FILE or FOLDER it reads the results of this computer:\n"
                 "  $XDG_STATE_HOME/fractions-suite/results.csv\n"
                 "  (~/.local/state/fractions-suite/results.csv when XDG_STATE_HOME is not set)\n"
                 "The page is written to $XDG_STATE_HOME/fractions-suite/report.html (or the\n"
                 "same place under ~/.local/state) and its path is printed.\n"
                 "  -o FILE, --output=FILE  write the page (or the table) to FILE instead\n"
                 "  --csv          write the merged table instead of the page: the same header,\n"
                 "                 every row of every file once, in time order; to standard\n"
                 "                 output unless -o is given\n"
                 "  --xlsx=FILE    write a spreadsheet workbook to FILE instead of the page:\n"
                 "                 the rows, the grid and the class view, one sheet each\n"
                 "  --help         show this help and end\n"
                 "  --version      show the version and end\n"
                 "Lines that are damaged or not results rows are skipped and counted at the foot\n"
                 "of the page. Exit status: 0 done, 1 nothing could be read or written, 2 wrong\n"
                 "options.\n"),
               to);
}

std::optional<Options> parse_options(int argc, char** argv) {
    Options o;
    bool only_places = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (only_places || !a.starts_with("-")) {
            o.places.emplace_back(std::string(a));
        } else if (a == "--") {
            only_places = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "-o" && i + 1 < argc) {
            o.output = fs::path(argv[++i]);
        } else if (a.starts_with("--output=") && a.size() > 9) {
            o.output = fs::path(std::string(a.substr(9)));
        } else if (a.starts_with("--xlsx=") && a.size() > 7) {
            o.workbook = fs::path(std::string(a.substr(7)));
        } else {
            return std::nullopt;
        }
    }
    return o;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kName.size()), kName.data(),
                 message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    cf::start_messages();
    auto options = parse_options(argc, argv);
    if (!options) {
        print_usage(stderr);
        return 2;
    }
    if (options->help) {
        print_usage(stdout);
        return 0;
    }
    if (options->version) {
        std::printf("%.*s %s\n", static_cast<int>(kName.size()), kName.data(), CF_VERSION);
        return 0;
    }

    const auto state_folder = report::suite_state_folder();
    if (options->places.empty()) {
        if (!state_folder)
            return fail(tr("no HOME or XDG_STATE_HOME: name the results files to read"));
        options->places.push_back(*state_folder / "results.csv");
    }

    report::ResultsReader reader;
    const report::Gathered gathered = report::gather_results(options->places, reader);
    for (const std::string& problem : gathered.problems) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kName.size()), kName.data(),
                     message("cannot read %s", problem.c_str()).c_str());
    }
    if (gathered.files_read == 0) return fail(tr("no results file could be read"));
    const std::vector<report::ResultRow> rows = reader.take_rows();
    if (rows.empty()) {
        return fail(message("no results rows in what was read (%zu lines skipped as damaged or of "
                            "another kind)",
                            reader.skipped()));
    }

    if (options->workbook) {
        std::string bytes;
        const std::string name = report::printable(options->workbook->string());
        if (const auto problem =
                report::make_workbook(rows, report::build_class_report(rows), bytes))
            return fail(message("cannot make the workbook %s: %s", name.c_str(), problem->c_str()));
        if (const auto problem = report::write_whole_file(*options->workbook, bytes))
            return fail(message("cannot write %s", problem->c_str()));
        std::printf("%s\n", name.c_str());
        if (!options->csv) return 0;
    }

    if (options->csv && !options->output) {
        const std::string table = report::merged_table(rows);
        if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() ||
            std::fflush(stdout) != 0)
            return fail(tr("cannot write the table to standard output"));
        return 0;
    }

    fs::path target;
    if (options->output) {
        target = *options->output;
    } else {
        if (!state_folder)
            return fail(tr("no HOME or XDG_STATE_HOME: give the page a place with -o"));
        std::error_code error;
        fs::create_directories(*state_folder, error);
        if (error)
            return fail(message("cannot make %s: %s", report::printable(state_folder->string()).c_str(),
                                error.message().c_str()));
        target = *state_folder / "report.html";
    }
    const std::string text = options->csv
                                 ? report::merged_table(rows)
                                 : report::report_page(report::build_class_report(rows), reader);
    if (const auto problem = report::write_whole_file(target, text))
        return fail(message("cannot write %s", problem->c_str()));
    std::printf("%s\n", report::printable(target.string()).c_str());
    return 0;
}
