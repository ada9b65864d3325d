// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/program_frame.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common_frame/number_text.hpp"
#include "utf8.hpp"

namespace cf {

namespace {
// Runs the dialogue between a program and its pupil: it asks questions, judges the answers, draws
// the panels around them and records how each activity went. A read passes through the place of
// its prompt, the judging of the previous answer and, for most reads, the navigator. Judging is
// delayed: an answer waits until the next read shows whether the same question came back, or until
// a wrong-answer panel settles it. Panels are lists of steps that share one record of where the
// answer was printed, so later texts can make room for it. An activity compares the score before
// and after its body and logs the difference however the body ends.
constexpr float kSecondsPerDay = 86400.0f;
// How long the pupil sees each stroke of an animated drawing before the next one.
constexpr float kStrokeSeconds = 0.02f;
// The prompt of a panel's wait for Enter.
constexpr std::string_view kWaitPrompt = "invio";
}  // namespace

// Counts decoded characters, not bytes: "è" takes two bytes in UTF-8 but one cell on the screen.
int cells_of(std::string_view text) { return static_cast<int>(decode_utf8(text).size()); }

// Moves a text only when it would start inside the answer, on the answer's row. With an answer in
// columns 10 to 15 (end 16) on a 40-column screen, a 5-cell text meant for column 12 goes to 16.
// If end were 38, it would go to 36 so that it still fits the row. It never moves left of its own
// column.
int ShownAnswer::column_for(int r, int col, int width) const {
    if (r != row || col < first || col >= end) return col;
    return std::max(col, std::min(end, columns - width + 1));
}

ShownAnswer show_answer(Screen& screen, std::string_view text, End end) {
    const std::u32string cells = decode_utf8(text);
    std::size_t visible = cells.size();
    while (visible > 0 && cells[visible - 1] == U' ') --visible;
    // Printed to its last cell first: the cursor then tells the row it stands on and where it
    // ends, even when it did not fit in what was left of the row it started on.
    screen.print_text(text, End::Stay);
    ShownAnswer shown;
    shown.row = screen.cursor_row();
    shown.columns = screen.columns();
    // Trailing spaces do not count as part of the answer: six cells printed from column 10 leave
    // the cursor at 16, and with one trailing space end is 15.
    shown.end = screen.cursor_col() - static_cast<int>(cells.size() - visible);
    // An answer that wrapped has more cells than the cursor's column can account for, so its part
    // on this last row starts at column 1.
    shown.first = std::max(1, screen.cursor_col() - static_cast<int>(cells.size()));
    // The line ending asked for is applied only now, because it could move the cursor that was
    // just measured.
    screen.print_text("", end);
    return shown;
}

ShownAnswer show_answer(Screen& screen, float value, End end) {
    return show_answer(screen, format_number(value), end);
}

// Whole seconds, split into minutes and the rest: 125.7 gives 2 and 5. From 86390 to 20 the
// difference is -86370, and adding a day makes it 30.
Elapsed elapsed_between(float start_time, float now) {
    float t = std::floor(now - start_time);
    if (t < 0.0f) t += kSecondsPerDay;  // the clock passed midnight
    Elapsed e;
    e.minutes = std::floor(t / 60.0f);
    e.seconds = t - 60.0f * e.minutes;
    return e;
}

// This is the clock the panels show. An activity keeps its own start time, so restarting this one
// does not change the seconds in the log.
void ScoreBoard::start_clock() { start_time = screen_.clock_seconds(); }

Elapsed ScoreBoard::elapsed() const { return elapsed_between(start_time, screen_.clock_seconds()); }

ProgramFrame::ProgramFrame(Screen& s, FrameStyle style, Navigator navigator)
    : screen(s), score(s), style_(style), navigator_(std::move(navigator)) {}

void ProgramFrame::show_credits() {
    screen.hide_key_line();
    screen.clear();
    screen.set_mode(GraphicsMode::Colour320);
    screen.set_background(1);
    screen.fill_box(50, 10, 250, 50, 2);
    screen.fill_box(50, 85, 250, 100, 1);
    screen.fill_box(50, 125, 250, 140, 1);
    const TextPlace texts[] = {
        {4, 12, "PROGETTO  TALVO"},   {8, 8, "DIDATTICA DELLA MATEMATICA"},
        {10, 1, "AUTORE :"},          {12, 10, kAuthorLine},
        {15, 1, style_.credits.distributor_label}, {17, 10, kDistributorLine},
    };
    for (const auto& t : texts) say_at(screen, t.row, t.col, t.text);
    if (const auto& legend = style_.credits.legend_before_read) {
        say_at(screen, legend->row, legend->col, legend->text);
    }
    screen.locate(21, 25);
    const std::string line = screen.read_answer(style_.credits.prompt, false);
    // Without this style flag the line only ends the wait: it is not stored in answer and the
    // navigator does not see it.
    if (style_.credits.checks_navigation) {
        answer.text = line;
        check_navigation();
    }
}

void ProgramFrame::show_legend() { say_at(screen, style_.legend.row, style_.legend.col, style_.legend.text); }

void ProgramFrame::check_navigation() { navigator_(answer.text); }

// The previous answer is judged before the navigator runs, since a navigator that throws leaves
// this method. The new line is then never marked as waiting, so a navigation word is not counted
// as an answer. The returned reference is to answer.text, which the next read overwrites.
const std::string& ProgramFrame::ask_text(std::string_view prompt, bool question_mark) {
    // Taken before the read, which moves the cursor away from the prompt.
    const ReadPlace place = place_of(prompt);
    answer.text = screen.read_answer(prompt, question_mark);
    line_read(place);
    check_navigation();
    answer_given(place);
    return answer.text;
}

float ProgramFrame::ask_value(std::string_view prompt, bool question_mark) {
    return Screen::value_of(ask_text(prompt, question_mark));
}

// Like ask_text but without the navigator; the line still takes part in the judging.
const std::string& ProgramFrame::read_plain(std::string_view prompt, bool question_mark) {
    const ReadPlace place = place_of(prompt);
    answer.text = screen.read_answer(prompt, question_mark);
    line_read(place);
    answer_given(place);
    return answer.text;
}

// Carries out the steps in order, so a Count placed before an Errors step is included in the
// number shown. An Answer step prints the value when the pointer is set, otherwise the text, and
// updates shown for the steps after it.
void ProgramFrame::run_steps(std::span<const PanelStep> steps, const float* value,
                             std::string_view text, ShownAnswer& shown) {
    std::optional<Elapsed> time;  // minutes and seconds come from one clock reading
    auto elapsed = [&] {
        // Two readings could straddle a minute: 1 from 1:59 and 0 from 2:00 would show as 1:00.
        if (!time) time = score.elapsed();
        return *time;
    };
    // The cells a labelled number takes, as say prints it.
    auto labelled = [](std::string_view label, float x) {
        return cells_of(label) + cells_of(format_number(x));
    };
    for (const PanelStep& step : steps) {
        // A step without a positive row prints wherever the step before left the cursor.
        if (step.row > 0) {
            int width = 0;  // Blank and Answer steps keep their own column
            switch (step.op) {
            case PanelStep::Op::Text:
                width = cells_of(step.text);
                break;
            case PanelStep::Op::Errors:
                width = labelled(step.text, score.errors);
                break;
            case PanelStep::Op::Minutes:
                width = labelled(step.text, elapsed().minutes);
                break;
            case PanelStep::Op::Seconds:
                width = labelled(step.text, elapsed().seconds);
                break;
            default:
                break;
            }
            const int col = width > 0 ? shown.column_for(step.row, step.col, width) : step.col;
            screen.locate(static_cast<float>(step.row), static_cast<float>(col));
        }
        switch (step.op) {
        case PanelStep::Op::Beep:
            screen.beep();
            break;
        case PanelStep::Op::Count:
            score.count_error();
            break;
        case PanelStep::Op::Text:
            screen.print_text(step.text, step.end);
            break;
        case PanelStep::Op::Blank:
            screen.print_text(std::string(static_cast<std::size_t>(step.blanks), ' '), step.end);
            break;
        case PanelStep::Op::Answer:
            shown = value ? show_answer(screen, *value, step.end)
                          : show_answer(screen, text, step.end);
            break;
        case PanelStep::Op::Errors:
            say(screen, step.text, score.errors);
            break;
        case PanelStep::Op::Minutes:
            say(screen, step.text, elapsed().minutes);
            break;
        case PanelStep::Op::Seconds:
            say(screen, step.text, elapsed().seconds);
            break;
        }
    }
}

// The shown answer comes from the message steps, so the score and the prompt can also avoid it. A
// layout without a wait stops after the score, and its clean-up steps are not run.
void ProgramFrame::finish_panel(const PanelLayout& layout, ShownAnswer& shown) {
    run_steps(layout.score, nullptr, {}, shown);
    if (!layout.wait) return;
    const auto [row, fixed_col] = *layout.wait;
    const int col = shown.column_for(row, fixed_col, cells_of(kWaitPrompt));
    screen.locate(static_cast<float>(row), static_cast<float>(col));
    // Read directly from the screen, so this Enter neither judges the waiting answer nor becomes
    // one. It does replace the pupil's answer in answer.text.
    answer.text = screen.read_answer(kWaitPrompt, false);
    check_navigation();
    show_legend();
    // Blanks that wipe the wait's prompt follow it where a long answer pushed it.
    std::vector<PanelStep> clean_up(layout.clean_up.begin(), layout.clean_up.end());
    for (PanelStep& step : clean_up) {
        // True when the blanks cover the prompt's fixed column: 10 blanks from column 20 cover 20
        // to 29.
        const bool wipes_wait = step.op == PanelStep::Op::Blank && step.row == row &&
                                step.col <= fixed_col && fixed_col < step.col + step.blanks;
        if (wipes_wait && col > fixed_col) {
            const int room = screen.columns() - step.col + 1;  // never onto the next row
            // With the prompt moved from 20 to 26, 10 blanks from column 20 become 16 and reach
            // its new place. Moved to 36 on a 40-column row, they stop at 21. The outer max keeps
            // a step from getting shorter than its layout says.
            step.blanks = std::max(step.blanks, std::min(step.blanks + col - fixed_col, room));
        }
    }
    ShownAnswer none;
    run_steps(clean_up, nullptr, {}, none);
}

void ProgramFrame::show_score(const PanelLayout& layout) {
    ShownAnswer none;
    finish_panel(layout, none);
}

// The answer is counted wrong here and no longer waits; otherwise asking the same question again
// would count it a second time.
void ProgramFrame::report_wrong_value(const PanelLayout& layout, float value) {
    score.count_wrong();
    waiting_answer_.reset();
    ShownAnswer shown;
    run_steps(layout.message, &value, {}, shown);
    finish_panel(layout, shown);
}

// The text may be a view of answer.text: the message steps print it before the wait in
// finish_panel overwrites that string.
void ProgramFrame::report_wrong_text(const PanelLayout& layout, std::string_view text) {
    score.count_wrong();
    waiting_answer_.reset();
    ShownAnswer shown;
    run_steps(layout.message, nullptr, text, shown);
    finish_panel(layout, shown);
}

void ProgramFrame::stroke_pause() {
    // The pause is a count from 1 to 1000 in the program's terms; on screen it is the short
    // time each stroke is seen before the next one appears.
    screen.pause(kStrokeSeconds);
}

ProgramFrame::ReadPlace ProgramFrame::place_of(std::string_view prompt) const {
    return {screen.cursor_row(), screen.cursor_col(), std::string(prompt)};
}

// Settles the answer given before this read. A second read with the same prompt at the same row
// and column counts it wrong; a different prompt or position counts it right.
void ProgramFrame::line_read(const ReadPlace& place) {
    if (!judges_answers() || !waiting_answer_) return;
    // The same question again means the answer before was not taken.
    if (*waiting_answer_ == place) {
        score.count_wrong();
    } else {
        score.count_right();
    }
    waiting_answer_.reset();
}

// An empty line does not wait for judgement, so pressing Enter alone is counted neither right nor
// wrong.
void ProgramFrame::answer_given(const ReadPlace& place) {
    if (judges_answers() && !answer.text.empty()) waiting_answer_ = place;
}

// Every way out of the body records one result and passes the exception on. Handlers are tried in
// order, so the specific ones must stay ahead of the general ones. An answer still waiting when an
// exception leaves the body is dropped uncounted.
void ProgramFrame::activity(std::string_view name, const std::function<void()>& body) {
    const AnswerTally before = score.tally();
    const float points_before = score.points;
    const float start = screen.clock_seconds();
    in_activity_ = true;
    judging_ = true;
    waiting_answer_.reset();
    try {
        body();
    } catch (const ProgramEnded&) {
        finish_activity(name, before, points_before, start, ActivityEnd::Ended);
        throw;
    } catch (const InputEnded&) {
        finish_activity(name, before, points_before, start, ActivityEnd::Closed);
        throw;
    } catch (const std::exception&) {
        // A failure ends the program: for the pupil the activity closed.
        finish_activity(name, before, points_before, start, ActivityEnd::Closed);
        throw;
    } catch (...) {
        // The program's own way back (to the menu, the path, the problem) unwinds through here.
        finish_activity(name, before, points_before, start, ActivityEnd::Back);
        throw;
    }
    // The last answer was taken: the activity went on to its end.
    if (judges_answers() && waiting_answer_) score.count_right();
    finish_activity(name, before, points_before, start, ActivityEnd::Completed);
}

void ProgramFrame::finish_activity(std::string_view name, const AnswerTally& before,
                                   float points_before, float start, ActivityEnd end) {
    // The activity's state is cleared before the log is looked for, so it is also reset when no
    // results are kept.
    in_activity_ = false;
    waiting_answer_.reset();
    ResultsLog* log = screen.results_log();
    if (!log) return;
    const AnswerTally& now = score.tally();
    const Elapsed spent = elapsed_between(start, screen.clock_seconds());
    ActivityResult result;
    result.activity = std::string(name);
    // The score runs on across activities, so only what was added since the start belongs to this
    // one.
    result.right = now.right - before.right;
    result.wrong = now.wrong - before.wrong;
    result.errors = now.errors - before.errors;
    // Left unset when the style keeps no points, which gives an empty field in the row instead of
    // 0.
    if (style_.keeps_points) result.points = score.points - points_before;
    result.seconds = spent.minutes * 60.0f + spent.seconds;
    result.end = end;
    result.back_word = style_.back_word;
    log->record(result);
}

// The line must be exactly one character, and upper must be a capital ASCII letter: for 'M', 77 -
// 65 + 97 is 109, 'm'. "MM" or "M " does not match.
bool is_letter_answer(const std::string& line, char upper) {
    return line.size() == 1 && (line[0] == upper || line[0] == upper - 'A' + 'a');
}

void end_on_m(Screen& screen, const std::string& line) {
    if (is_letter_answer(line, 'M')) {
        screen.clear();
        screen.end_program();
    }
}

// n must not be negative, since the cast would turn it into a huge length.
void blank_at(Screen& screen, int row, int col, int n) {
    say_at(screen, row, col, std::string(static_cast<std::size_t>(n), ' '));
}

}  // namespace cf
