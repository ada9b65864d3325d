// SPDX-License-Identifier: GPL-3.0-or-later
#include "xlsx_workbook.hpp"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "common_frame/messages.hpp"
#include "local_time.hpp"

namespace report {

namespace {

// A cell holds at most 32,767 characters; a longer text is cut there, with an ellipsis.
constexpr std::size_t kLongestCell = 32767;

// A text as a cell holds it: a line break inside is LF alone (a CR would show as a code).
std::string cell_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t characters = 0;
    for (const char c : text) {
        // A CR is skipped before it is counted, so CR LF becomes a plain LF and takes up one
        // character of the limit.
        if (c == '\r') continue;
        // A UTF-8 byte of the form 10xxxxxx carries on the character before it, so only the other
        // bytes count, and the cut cannot fall inside a character. At the 32,767th character the
        // ellipsis takes its place: 32,766 characters are kept and the ellipsis fills the last
        // one.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters == kLongestCell)
            return out + "…";
        out.push_back(c);
    }
    return out;
}

// A program without an entry in the table is shown under its own name. The view points into the
// table or into the caller's text, so it is good only as long as that text lives.
std::string_view program_title(std::string_view program) {
    for (const ProgramTitle& p : kProgramTitles)
        if (p.program == program) return p.title;
    return program;
}

// What a grid cell shows: its mark stands for how far the pupil got, the number after it is
// the attempts. The marks differ by shape as well as by colour, so that the grid prints in
// black and white and reads without colour vision. An activity that never ends shows the share
// of right answers instead, after its own mark.
struct MarkStyle {
    Mark mark;
    // The quoted part is literal text and the 0 is where the number goes, so the cell stays a
    // number that can be sorted and summed. A 3 in the first format shows as "○ 3", and 0.75 in
    // the last as "◇ 75%".
    const char* number_format;  // the mark as text before the number
    lxw_color_t fill;
    const char* meaning;
};
// A row's index here is also the index of its format in Workbook::marks_, and the key under the
// grid lists the rows in this order.
constexpr std::array<MarkStyle, 4> kMarks = {{
    {Mark::NotFinished, "\"○ \"0", 0xFFE0B2, "provata, non finita (il numero: i tentativi)"},
    {Mark::FinishedWithErrors, "\"◐ \"0", 0xFFF59D, "finita con errori (il numero: i tentativi)"},
    {Mark::FinishedWithoutErrors, "\"● \"0", 0xC8E6C9,
     "finita senza errori (il numero: i tentativi)"},
    {Mark::NotTried, "\"◇ \"0%", 0xE3F2FD, "attività che non finisce: la parte di risposte giuste"},
}};
// The index of the percentage row in kMarks; it has to follow that row if the table is reordered.
constexpr std::size_t kShareStyle = 3;

// Gives an index good for both kMarks and Workbook::marks_. A mark with no row of its own gets
// index 0, so the result can be used without a check.
std::size_t style_of(Mark mark) {
    for (std::size_t m = 0; m < kMarks.size(); ++m)
        if (kMarks[m].mark == mark) return m;
    return 0;
}

// Owns one libxlsxwriter workbook. Its sheets and formats belong to the library's workbook and are
// freed with it, so no pointer taken from here may be used after close().
class Workbook {
public:
    // When the library gives no workbook, the formats stay null and opened() is false; the caller
    // has to ask before adding a sheet.
    explicit Workbook(const std::string& file) : book_(workbook_new(file.c_str())) {
        if (!book_) return;
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        heading_ = workbook_add_format(book_);
        format_set_bold(heading_);
        format_set_text_wrap(heading_);
        format_set_align(heading_, LXW_ALIGN_VERTICAL_TOP);
        date_ = workbook_add_format(book_);
        // A spreadsheet keeps a date as a plain number; this format is what makes it read as day
        // and time.
        format_set_num_format(date_, "dd/mm/yyyy hh:mm:ss");
        whole_ = workbook_add_format(book_);
        format_set_num_format(whole_, "0");
        median_ = workbook_add_format(book_);
        format_set_num_format(median_, "0.0");
        percent_ = workbook_add_format(book_);
        format_set_num_format(percent_, "0%");
        for (std::size_t m = 0; m < kMarks.size(); ++m) {
            marks_[m] = workbook_add_format(book_);
            format_set_num_format(marks_[m], kMarks[m].number_format);
            format_set_bg_color(marks_[m], kMarks[m].fill);
            format_set_align(marks_[m], LXW_ALIGN_CENTER);
            format_set_border(marks_[m], LXW_BORDER_THIN);
        }
    }
    ~Workbook() {
        // Reached with a workbook still open only when close() was not called, for instance when
        // an exception leaves the block. The result is dropped here, because a destructor has
        // nobody to tell.
        if (book_) workbook_close(book_);
    }
    // A copy would hold the same pointer and close the workbook a second time.
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool opened() const { return book_ != nullptr; }
    // Sheets appear in the order they are added, so the order of the write_ calls is the order of
    // the tabs.
    lxw_worksheet* sheet(const char* name) { return workbook_add_worksheet(book_, name); }

    // Every write goes through these, and the first failure is kept.
    void text(lxw_worksheet* s, lxw_row_t r, lxw_col_t c, std::string_view t,
              lxw_format* f = nullptr) {
        // The cleaned copy lives until the whole call is over, which is as long as the pointer
        // from c_str() is needed. A null format means the default one.
        note(worksheet_write_string(s, r, c, cell_text(t).c_str(), f));
    }
    void number(lxw_worksheet* s, lxw_row_t r, lxw_col_t c, double n, lxw_format* f) {
        note(worksheet_write_number(s, r, c, n, f));
    }
    void date(lxw_worksheet* s, lxw_row_t r, lxw_col_t c, const LocalTime& t) {
        lxw_datetime d{t.year, t.month, t.day, t.hour, t.minute, static_cast<double>(t.second)};
        note(worksheet_write_datetime(s, r, c, &d, date_));
    }
    void note(lxw_error e) {
        // Later failures do not replace the first, so a bad write is still reported when the
        // closing itself goes well.
        if (e != LXW_NO_ERROR && error_ == LXW_NO_ERROR) error_ = e;
    }

    // Closes the workbook, which writes it; the reason when something failed.
    std::optional<std::string> close() {
        // The library frees the workbook even when writing it fails, so the pointer is cleared
        // straight away and the destructor does not close it again.
        const lxw_error closed = workbook_close(book_);
        book_ = nullptr;
        note(closed);
        if (error_ == LXW_NO_ERROR) return std::nullopt;
        return std::string(lxw_strerror(error_));
    }

    lxw_format* bold_ = nullptr;
    lxw_format* heading_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* whole_ = nullptr;
    lxw_format* median_ = nullptr;
    lxw_format* percent_ = nullptr;
    std::array<lxw_format*, kMarks.size()> marks_{};

private:
    lxw_workbook* book_;
    lxw_error error_ = LXW_NO_ERROR;
};

// One line per row of the files, with the date as a date and the counts as numbers.
void write_rows(Workbook& book, const std::vector<ResultRow>& rows, const Period& period) {
    lxw_worksheet* s = book.sheet(kSheetRows);
    constexpr std::array<const char*, 11> kHeads = {"Data",     "Alunno",  "Classe",    "Programma",
                                                    "Attività", "Giuste",  "Sbagliate", "Errori",
                                                    "Punti",    "Secondi", "Fine"};
    for (std::size_t c = 0; c < kHeads.size(); ++c)
        book.text(s, 0, static_cast<lxw_col_t>(c), kHeads[c], book.bold_);
    // The next free row, since row 0 holds the headings. It moves on only for rows that are
    // written, so those outside the period leave no gaps.
    lxw_row_t r = 1;
    for (const ResultRow& row : rows) {
        if (!period.contains(row.date())) continue;
        // The file's rows all hold a time that reads (the reader takes no other).
        if (const auto time = read_local_time(row.date())) book.date(s, r, 0, *time);
        book.text(s, r, 1, row.pupil());
        if (!row.class_name().empty()) book.text(s, r, 2, row.class_name());
        book.text(s, r, 3, program_title(row.program()));
        book.text(s, r, 4, row.activity());
        book.number(s, r, 5, row.right, book.whole_);
        book.number(s, r, 6, row.wrong, book.whole_);
        book.number(s, r, 7, row.errors, book.whole_);
        // A row without points leaves the cell blank, so that it cannot be taken for a score of 0.
        if (row.has_points) book.number(s, r, 8, row.points, book.whole_);
        book.number(s, r, 9, row.seconds, book.whole_);
        book.text(s, r, 10, row.field(kEnding));
        ++r;
    }
    // Widths are in characters: 19 is just the length of "dd/mm/yyyy hh:mm:ss".
    worksheet_set_column(s, 0, 0, 19, nullptr);
    worksheet_set_column(s, 1, 1, 24, nullptr);
    worksheet_set_column(s, 3, 4, 28, nullptr);
    worksheet_freeze_panes(s, 1, 0);
    // The filter covers the headings and the rows written: after three rows r is 4 and the range
    // ends at row 3. With no row in the period r is still 1, and the range is the heading row
    // alone.
    book.note(worksheet_autofilter(s, 0, 0, r - 1, 10));
}

// Pupils down, activities across under their program; each cell the mark and the attempts.
void write_grid(Workbook& book, const ClassReport& report) {
    lxw_worksheet* s = book.sheet(kSheetGrid);
    book.text(s, 0, 0, "Alunno", book.bold_);
    book.text(s, 0, 1, "Classe", book.bold_);
    constexpr lxw_col_t kFirst = 2;
    for (std::size_t a = 0; a < report.activities.size(); ++a) {
        const Activity& activity = report.activities[a];
        const auto c = static_cast<lxw_col_t>(kFirst + a);
        // A program's title is written once, where its run of neighbouring activities starts. This
        // needs the activities of one program to stand together; a program split in two would get
        // two titles.
        if (a == 0 || report.activities[a - 1].program != activity.program) {
            std::size_t last = a;
            // Finds the end of the run. For programs 0, 0, 0, 1 the first activity gives last = 2,
            // and the title spans columns 2 to 4; the fourth activity has column 5 to itself.
            while (last + 1 < report.activities.size() &&
                   report.activities[last + 1].program == activity.program)
                ++last;
            // Here the program is an index into kProgramTitles, while the rows sheet looks the
            // title up by the program's name.
            const std::string title(kProgramTitles[activity.program].title);
            // The library refuses to merge a single cell, so a program with one activity gets its
            // title as plain text.
            if (last > a) {
                book.note(worksheet_merge_range(s, 0, c, 0, static_cast<lxw_col_t>(kFirst + last),
                                                title.c_str(), book.bold_));
            } else {
                book.text(s, 0, c, title, book.bold_);
            }
        }
        book.text(s, 1, c, activity.name, book.heading_);
    }
    lxw_row_t r = 2;
    for (const Pupil& pupil : report.pupils) {
        book.text(s, r, 0, pupil.name);
        book.text(s, r, 1, pupil.class_name);
        // A pupil's cells run parallel to report.activities: the same index gives the activity
        // and, with kFirst added, the column.
        for (std::size_t a = 0; a < pupil.cells.size(); ++a) {
            const Cell& cell = pupil.cells[a];
            if (cell.attempts == 0) continue;
            const auto c = static_cast<lxw_col_t>(kFirst + a);
            const Activity& activity = report.activities[a];
            // The share needs at least one answer, which also keeps the division away from zero: 6
            // right and 2 wrong give 0.75, shown as "◇ 75%". An endless activity without judged
            // answers falls to the other branch and shows its mark and attempts.
            if (!activity.can_finish && activity.judges && cell.right + cell.wrong > 0.0f) {
                book.number(s, r, c, cell.right / (cell.right + cell.wrong),
                            book.marks_[kShareStyle]);
            } else {
                book.number(s, r, c, static_cast<double>(cell.attempts),
                            book.marks_[style_of(cell.mark)]);
            }
        }
        ++r;
    }
    // The key under the grid.
    ++r;
    // One row stays empty above the key. With two pupils in rows 2 and 3, the key's title is in
    // row 5, the marks in rows 6 to 9 and the note on empty cells in row 10.
    book.text(s, r++, 0, "Legenda", book.bold_);
    for (std::size_t m = 0; m < kMarks.size(); ++m, ++r) {
        // Sample values, so that each mark is drawn by the same format as in the grid: "◇ 75%" for
        // the share and a 1 for the attempts.
        book.number(s, r, 0, m == kShareStyle ? 0.75 : 1.0, book.marks_[m]);
        book.text(s, r, 1, kMarks[m].meaning);
    }
    book.text(s, r, 1, "cella vuota: non provata");
    worksheet_set_column(s, 0, 0, 24, nullptr);
    // Counting at least one activity keeps the last column from falling before the first: with
    // none, the range is column 2 alone; with five, columns 2 to 6.
    worksheet_set_column(
        s, kFirst,
        static_cast<lxw_col_t>(kFirst + std::max<std::size_t>(report.activities.size(), 1) - 1), 14,
        nullptr);
    // A taller row leaves room for the activity names, which wrap in the heading format.
    worksheet_set_row(s, 1, 45, nullptr);
    // Both heading rows and the columns with name and class stay in sight while the grid scrolls.
    worksheet_freeze_panes(s, 2, kFirst);
    worksheet_set_landscape(s);
    worksheet_set_paper(s, 9);  // A4
    // One page wide and as many pages long as the pupils need; 0 sets no limit.
    worksheet_fit_to_pages(s, 1, 0);
}

// For each activity: who tried it, who completed it, the share of right answers, the median
// errors per attempt, as the page's class view has them.
void write_class_view(Workbook& book, const ClassReport& report) {
    lxw_worksheet* s = book.sheet(kSheetClass);
    constexpr std::array<const char*, 6> kHeads = {"Programma",
                                                   "Attività",
                                                   "Alunni che l'hanno provata",
                                                   "Alunni che l'hanno completata",
                                                   "Risposte giuste",
                                                   "Errori per tentativo (mediana)"};
    for (std::size_t c = 0; c < kHeads.size(); ++c)
        book.text(s, 0, static_cast<lxw_col_t>(c), kHeads[c], book.heading_);
    for (std::size_t a = 0; a < report.activities.size(); ++a) {
        const auto r = static_cast<lxw_row_t>(a + 1);
        const Activity& activity = report.activities[a];
        // The summaries run parallel to the activities, so both are read with the same index.
        const ActivitySummary& summary = report.summaries[a];
        book.text(s, r, 0, kProgramTitles[activity.program].title);
        book.text(s, r, 1, activity.name);
        book.number(s, r, 2, static_cast<double>(summary.pupils_tried), book.whole_);
        // An activity that goes on until it is left is never completed: no count that reads
        // as "nobody finished".
        if (activity.can_finish) {
            book.number(s, r, 3, static_cast<double>(summary.pupils_completed), book.whole_);
        } else {
            book.text(s, r, 3, "non finisce");
        }
        // Without judged answers the cell stays blank: there is nothing to divide by, and 0% would
        // read as all wrong.
        if (activity.judges && summary.right + summary.wrong > 0.0f)
            book.number(s, r, 4, summary.right / (summary.right + summary.wrong), book.percent_);
        // When nobody tried the activity there is no median to show, and a 0 would look like
        // faultless work.
        if (summary.pupils_tried > 0) book.number(s, r, 5, summary.median_errors, book.median_);
    }
    worksheet_set_column(s, 0, 1, 28, nullptr);
    worksheet_set_column(s, 2, 5, 16, nullptr);
    worksheet_freeze_panes(s, 1, 0);
}

}  // namespace

std::optional<std::string> make_workbook(const std::vector<ResultRow>& rows,
                                         const ClassReport& report, std::string& bytes) {
    std::error_code error;
    // With an error_code the call does not throw; a failure leads to /tmp instead.
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    std::string file =
        ((error ? std::filesystem::path("/tmp") : folder) / "workbook-XXXXXX").string();
    // mkstemp creates the file under a name not yet in use and writes that name over the X's in
    // place, so `file` holds the real path from here on.
    const int fd = mkstemp(file.data());
    if (fd < 0) return std::string(std::strerror(errno));
    // Only the reserved name is needed, because the library opens the file itself by its path.
    close(fd);
    std::optional<std::string> problem;
    {
        // The block ends the workbook's life before the file is read back or removed. The explicit
        // close() is what writes the file and gives the reason for a failure, which the destructor
        // could not.
        Workbook book(file);
        if (!book.opened()) {
            problem = cf::tr("cannot start the workbook");
        } else {
            write_rows(book, rows, report.period);
            write_grid(book, report);
            write_class_view(book, report);
            problem = book.close();
        }
    }
    // `bytes` is left untouched when the workbook could not be made. A file that cannot be opened
    // or read leaves the content empty, and that counts as a failure too.
    if (!problem) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        if (in) content << in.rdbuf();
        bytes = std::move(content).str();
        if (bytes.empty()) problem = cf::tr("cannot read the workbook back");
    }
    // Reached after success and after a reported problem alike, so neither leaves the temporary
    // file behind.
    std::remove(file.c_str());
    return problem;
}

}  // namespace report
