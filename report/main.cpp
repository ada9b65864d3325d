// SPDX-License-Identifier: GPL-3.0-or-later
// fractions_report: the teacher's view of the class, from the results files the programs write.
#include <cstdio>
#include <ctime>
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
// Used when the build defines no version of its own.
#define CF_VERSION "0.0.0"
#endif

namespace {

namespace fs = std::filesystem;
using cf::message;
using cf::tr;

constexpr std::string_view kName = "fractions_report";

// What the command line asked for. An empty `places` or a missing `output` is filled in by main
// with the suite's state folder, so that parsing touches no file.
struct Options {
    std::vector<fs::path> places;
    std::optional<fs::path> output;
    std::optional<fs::path> workbook;
    bool csv = false;
    report::Period period;
    int days = 0;  // the last N days, today included; 0 for no such limit
    bool help = false;
    bool version = false;
};

// Goes to standard output when asked for with --help, and to standard error after a wrong option,
// where it must not mix with a table or a path.
void print_usage(std::FILE* to) {
    std::fputs(
        tr("Usage: fractions_report [OPTION]... [FILE|FOLDER]...\n"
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
           "                 output unless -o is given; skipped lines are told on\n"
           "                 standard error\n"
           "  --from=DATE    only the days from DATE on (2026-10-01 or 01/10/2026)\n"
           "  --to=DATE      only the days up to DATE, DATE included\n"
           "  --days=N       only the last N days, today included\n"
           "  --xlsx=FILE    write a spreadsheet workbook to FILE instead of the page (also\n"
           "                 the page or the table when -o or --csv asks for it): the rows,\n"
           "                 the grid and the class view, one sheet each\n"
           "  --help         show this help and end\n"
           "  --version      show the version and end\n"
           "Lines that are damaged or not results rows are skipped and counted at the foot\n"
           "of the page. Exit status: 0 done, 1 nothing could be read or written, 2 wrong\n"
           "options.\n"),
        to);
}

// Empty text is refused too, so that std::stoi is never given a text without digits. A sign or a
// space also fails.
bool is_digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A day as YYYY-MM-DD, from that form or from DD/MM/YYYY as Italians write it; nothing when it
// is neither or no day of the calendar.
std::optional<std::string> day_of(std::string_view text) {
    std::string day;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        day = std::string(text);
    } else if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        // The Italian order is turned round: 23/12/2026 gives "2026", "12" and "23", joined as
        // 2026-12-23. From here on both forms take the same checks.
        day = std::string(text.substr(6, 4)) + "-" + std::string(text.substr(3, 2)) + "-" +
              std::string(text.substr(0, 2));
    } else {
        return std::nullopt;
    }
    const std::string_view d = day;
    // Must come before the std::stoi calls, which throw on text that holds no number.
    if (!is_digits(d.substr(0, 4)) || !is_digits(d.substr(5, 2)) || !is_digits(d.substr(8, 2)))
        return std::nullopt;
    const int year = std::stoi(day.substr(0, 4)), month = std::stoi(day.substr(5, 2)),
              dom = std::stoi(day.substr(8, 2));
    // February is allowed 29 here, and the leap test below refuses that day in other years:
    // 2028-02-29 passes, 2026-02-29 does not.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || dom < 1 || dom > kDays[month - 1]) return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && dom == 29 && !leap) return std::nullopt;
    return day;
}

// The local day N - 1 days before today, so that the last N days include today.
std::string first_of_last_days(int days) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The day may fall to zero or below, and std::mktime carries it back into earlier months. With
    // 7 days on 3 March 2026 it is 3 - 6 = -3, which becomes 25 February.
    local.tm_mday -= days - 1;
    local.tm_hour = 12;  // away from the hour a change of summer time moves
    // Called for its effect on `local`, which it brings back to a real date; std::strftime below
    // needs that.
    std::mktime(&local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// The options, or nothing with `problem` saying which option or value is wrong.
std::optional<Options> parse_options(int argc, char** argv, std::string& problem) {
    Options o;
    bool only_places = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // After "--" even an argument that begins with a dash is a place, so a file called -x.csv
        // can be named. Before it, a lone "-" is refused as an unknown option.
        if (only_places || !a.starts_with("-")) {
            o.places.emplace_back(std::string(a));
        } else if (a == "--") {
            only_places = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (a.starts_with("--from=") || a.starts_with("--to=")) {
            const auto day = day_of(a.substr(a.find('=') + 1));
            if (!day) {
                problem = cf::message("%s: %s is not a day (2026-10-01 or 01/10/2026)",
                                      std::string(a.substr(0, a.find('='))).c_str(),
                                      std::string(a.substr(a.find('=') + 1)).c_str());
                return std::nullopt;
            }
            (a.starts_with("--from=") ? o.period.from : o.period.to) = *day;
        } else if (a.starts_with("--days=")) {
            const std::string_view n = a.substr(7);
            // The length is tested before std::stoi, so a long run of digits cannot overflow it:
            // 99999 passes, 100000 has six digits and is refused, and so is 0.
            if (!is_digits(n) || n.size() > 5 || std::stoi(std::string(n)) < 1) {
                problem = cf::message("--days: %s is not a number of days from 1 to 99999",
                                      std::string(n).c_str());
                return std::nullopt;
            }
            o.days = std::stoi(std::string(n));
        } else if (a == "--help") {
            // Only noted, since parsing goes on: a wrong option later on the line still ends in an
            // error rather than in the help.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "-o" && i + 1 < argc) {
            // Takes the next argument whatever it looks like, even one with a dash, and steps past
            // it so that it isn't read again as a place.
            o.output = fs::path(argv[++i]);
        } else if (a == "-o") {
            problem = cf::message("%s: no file given", "-o");
            return std::nullopt;
        } else if (a.starts_with("--output=") && a.size() > 9) {
            // The prefix is 9 characters long, so an empty value fails the size test and ends up
            // as an unknown option. --xlsx= below does the same with its 7.
            o.output = fs::path(std::string(a.substr(9)));
        } else if (a.starts_with("--xlsx=") && a.size() > 7) {
            o.workbook = fs::path(std::string(a.substr(7)));
        } else {
            problem = cf::message("unknown option %s", std::string(a).c_str());
            return std::nullopt;
        }
    }
    return o;
}

// The skipped lines of each input, for standard error: the merged table has no foot.
void tell_skipped(const report::ResultsReader& reader) {
    using cf::to_translate;
    // Indexed by the same number as `skipped_for`, so the order here must follow the reader's
    // reasons. The assertion below checks only how many there are, not their order.
    static constexpr const char* kReasons[] = {
        to_translate("a quote left open"),
        to_translate("too few or too many fields"),
        to_translate("not UTF-8 text or control characters"),
        to_translate("no date of the programs' form"),
        to_translate("an unknown program"),
        to_translate("a number that is not whole"),
        to_translate("an unknown ending"),
        to_translate("saved by a spreadsheet with ';' between the fields")};
    static_assert(std::size(kReasons) == report::kSkipReasonCount);
    for (const report::SourceTally& s : reader.sources()) {
        if (s.skipped == 0) continue;
        std::string why;
        for (std::size_t r = 0; r < report::kSkipReasonCount; ++r) {
            if (s.skipped_for[r] == 0) continue;
            if (!why.empty()) why += ", ";
            why += std::string(tr(kReasons[r])) + " (" + std::to_string(s.skipped_for[r]) + ")";
        }
        // One line for each input, such as "a.csv: 3 lines skipped: too few or too many fields
        // (2), an unknown ending (1)". The count is passed twice, once to choose singular or
        // plural and once to be printed.
        std::fprintf(stderr,
                     cf::tr_n("%.*s: %s: %zu line skipped: %s\n",
                              "%.*s: %s: %zu lines skipped: %s\n", s.skipped),
                     static_cast<int>(kName.size()), kName.data(),
                     report::printable(s.name).c_str(), s.skipped, why.c_str());
    }
}

// The rows of the period, for the merged table.
std::vector<report::ResultRow> rows_in(std::vector<report::ResultRow> rows,
                                       const report::Period& period) {
    // `rows` is a copy of the caller's, so main's own list stays whole. What remains keeps its
    // order.
    std::erase_if(rows, [&](const report::ResultRow& row) { return !period.contains(row.date()); });
    return rows;
}

// The page or the workbook written over a results file would take the pupils' work with it:
// says so when `target` is one of the files read.
bool is_an_input(const fs::path& target, const report::Gathered& gathered) {
    // Tells the user itself, so main only has to return 2 when this is true.
    if (!report::is_one_read(target, gathered)) return false;
    std::fprintf(stderr, tr("%.*s: %s is one of the results files read: it is not written over\n"),
                 static_cast<int>(kName.size()), kName.data(),
                 report::printable(target.string()).c_str());
    return true;
}

// Returns the exit status 1, so that a caller can tell the problem and end in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kName.size()), kName.data(),
                 message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    cf::start_messages();
    std::string problem;
    auto options = parse_options(argc, argv, problem);
    if (!options) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kName.size()), kName.data(),
                     problem.c_str());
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

    // May be nothing when the environment names no home. That is an error only where the folder is
    // needed: for the default input here, or for the default page further down.
    const auto state_folder = report::suite_state_folder();
    if (options->places.empty()) {
        if (!state_folder)
            return fail(tr("no HOME or XDG_STATE_HOME: name the results files to read"));
        options->places.push_back(*state_folder / "results.csv");
    }

    report::ResultsReader reader;
    // An input that cannot be read is told and passed over. The run ends only when not one file
    // was read, so a damaged copy doesn't hide the rest of the class.
    const report::Gathered gathered = report::gather_results(options->places, reader);
    for (const std::string& problem : gathered.problems) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kName.size()), kName.data(),
                     message("cannot read %s", problem.c_str()).c_str());
    }
    if (gathered.files_read == 0) return fail(tr("no results file could be read"));
    if (options->days > 0) {
        const std::string first = first_of_last_days(options->days);
        // Days written YYYY-MM-DD sort as text in the order of the calendar, so this keeps the
        // later of --from and --days. With --from=2026-10-01 and a first day of 2026-12-17, the
        // second wins.
        if (first > options->period.from) options->period.from = first;
    }
    const std::vector<report::ResultRow> rows = reader.take_rows();
    // Told before the test for no rows, so that a run that ends there still says why each line was
    // passed over.
    if (options->csv || options->workbook) tell_skipped(reader);
    // Looks at all the rows read, before the period is applied. A period that holds none of them
    // does not stop here.
    if (rows.empty()) {
        return fail(
            message("no results rows in what was read (%zu lines skipped as damaged or of "
                    "another kind)",
                    reader.skipped()));
    }

    if (options->workbook) {
        // Tested before anything is built or written, because the write would replace the file's
        // contents.
        if (is_an_input(*options->workbook, gathered)) return 2;
        std::string bytes;
        const std::string name = report::printable(options->workbook->string());
        // Both calls return a problem, or nothing when they succeed. The workbook is made whole in
        // memory first, so a failure to make it leaves the target untouched.
        if (const auto problem = report::make_workbook(
                rows, report::build_class_report(rows, options->period), bytes))
            return fail(message("cannot make the workbook %s: %s", name.c_str(), problem->c_str()));
        if (const auto problem = report::write_whole_file(*options->workbook, bytes))
            return fail(message("cannot write %s", problem->c_str()));
        std::printf("%s\n", name.c_str());
        // The workbook stands in place of the page. Only --csv or -o asks for a second output, and
        // then the run goes on below.
        if (!options->csv && !options->output) return 0;
    }

    if (options->csv && !options->output) {
        const std::string table = report::merged_table(rows_in(rows, options->period));
        // Output is buffered, so a full disk or a closed pipe may show only at the flush. Both
        // results are tested before the run reports success.
        if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() ||
            std::fflush(stdout) != 0)
            return fail(tr("cannot write the table to standard output"));
        return 0;
    }

    fs::path target;
    if (options->output) {
        target = *options->output;
    } else {
        // Reached without a folder when the inputs were named on the command line, so the test
        // above for the default input did not cover it.
        if (!state_folder)
            return fail(tr("no HOME or XDG_STATE_HOME: give the page a place with -o"));
        std::error_code error;
        // A folder that already exists gives no error here, only a false result, so `error` is
        // what has to be looked at.
        fs::create_directories(*state_folder, error);
        if (error)
            return fail(message("cannot make %s: %s",
                                report::printable(state_folder->string()).c_str(),
                                error.message().c_str()));
        target = *state_folder / "report.html";
    }
    // Covers the table as well as the page: -o may name one of the files that were just read.
    if (is_an_input(target, gathered)) return 2;
    // The table is cut to the period here, while the page gets all the rows with the period beside
    // them. The reader goes along to the page, but not to the table.
    const std::string text =
        options->csv
            ? report::merged_table(rows_in(rows, options->period))
            : report::report_page(report::build_class_report(rows, options->period), reader);
    if (const auto problem = report::write_whole_file(target, text))
        return fail(message("cannot write %s", problem->c_str()));
    // Printed only after the write has succeeded, so a script can take the line as the path of a
    // finished file.
    std::printf("%s\n", report::printable(target.string()).c_str());
    return 0;
}
