// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/program_frame.hpp"

#include <cmath>
#include <string>

namespace cf {

namespace {
constexpr float kSecondsPerDay = 86400.0f;
// How long the pupil sees each stroke of an animated drawing before the next one.
constexpr float kStrokeSeconds = 0.02f;
}  // namespace

Elapsed elapsed_between(float start_time, float now) {
    float t = std::floor(now - start_time);
    if (t < 0.0f) t += kSecondsPerDay;  // the clock passed midnight
    Elapsed e;
    e.minutes = std::floor(t / 60.0f);
    e.seconds = t - 60.0f * e.minutes;
    return e;
}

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
    if (style_.credits.checks_navigation) {
        answer.text = line;
        check_navigation();
    }
}

void ProgramFrame::show_legend() { say_at(screen, style_.legend.row, style_.legend.col, style_.legend.text); }

void ProgramFrame::check_navigation() { navigator_(answer.text); }

const std::string& ProgramFrame::ask_text(std::string_view prompt, bool question_mark) {
    answer.text = screen.read_answer(prompt, question_mark);
    check_navigation();
    return answer.text;
}

float ProgramFrame::ask_value(std::string_view prompt, bool question_mark) {
    return Screen::value_of(ask_text(prompt, question_mark));
}

const std::string& ProgramFrame::read_plain(std::string_view prompt, bool question_mark) {
    answer.text = screen.read_answer(prompt, question_mark);
    return answer.text;
}

void ProgramFrame::run_steps(std::span<const PanelStep> steps, const float* value,
                             std::string_view text) {
    std::optional<Elapsed> time;  // minutes and seconds come from one clock reading
    auto elapsed = [&] {
        if (!time) time = score.elapsed();
        return *time;
    };
    for (const PanelStep& step : steps) {
        if (step.row > 0) screen.locate(static_cast<float>(step.row), static_cast<float>(step.col));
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
            if (value) {
                screen.print_number(*value, step.end);
            } else {
                screen.print_text(text, step.end);
            }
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

void ProgramFrame::show_score(const PanelLayout& layout) {
    run_steps(layout.score, nullptr, {});
    if (layout.wait) {
        screen.locate(static_cast<float>(layout.wait->first), static_cast<float>(layout.wait->second));
        answer.text = screen.read_answer("invio", false);
        check_navigation();
        show_legend();
        run_steps(layout.clean_up, nullptr, {});
    }
}

void ProgramFrame::report_wrong_value(const PanelLayout& layout, float value) {
    run_steps(layout.message, &value, {});
    show_score(layout);
}

void ProgramFrame::report_wrong_text(const PanelLayout& layout, std::string_view text) {
    run_steps(layout.message, nullptr, text);
    show_score(layout);
}

void ProgramFrame::stroke_pause() {
    // The pause is a count from 1 to 1000 in the program's terms; on screen it is the short
    // time each stroke is seen before the next one appears.
    screen.pause(kStrokeSeconds);
}

bool is_letter_answer(const std::string& line, char upper) {
    return line.size() == 1 && (line[0] == upper || line[0] == upper - 'A' + 'a');
}

void end_on_m(Screen& screen, const std::string& line) {
    if (is_letter_answer(line, 'M')) {
        screen.clear();
        screen.end_program();
    }
}

void blank_at(Screen& screen, int row, int col, int n) {
    say_at(screen, row, col, std::string(static_cast<std::size_t>(n), ' '));
}

}  // namespace cf
