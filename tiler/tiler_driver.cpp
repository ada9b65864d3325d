// SPDX-License-Identifier: GPL-3.0-or-later
// The program's spine: the credits, the statement of the problem, the pupil's two choices, the
// random tiles per day, both stages of the solution and the replay.
#include <cmath>
#include <string>
#include <string_view>

#include "common_frame/number_text.hpp"
#include "terrace_picture.hpp"
#include "tiler_problem.hpp"

namespace tiler {

using namespace picture;

namespace {
constexpr float kFewestDaysToFinish = 3.0f;
constexpr float kMostDaysToFinish = 6.0f;
constexpr float kFewestDaysWorked = 2.0f;
constexpr float kFewestTilesPerDay = 10.0f;
// The title of the statement, which names the turn in the results.
constexpr std::string_view kTitle = "II PIASTRELLISTA";
}  // namespace

cf::FrameStyle tiler_style() {
    cf::FrameStyle style;
    style.legend = {22, 50, "R=FINE   M=MENU "};
    style.credits.distributor_label = "DISTRIBUTORE:";
    style.answers = cf::AnswerJudge::Routine;
    return style;
}

TilerProblem::TilerProblem(cf::Screen& s)
    : screen(s), frame(s, tiler_style(), [this](const std::string& line) {
          if (cf::is_letter_answer(line, 'R')) throw RestartAfterCredits{};
          cf::end_on_m(screen, line);
      }) {}

void TilerProblem::run() {
    frame.show_credits();
    for (;;) {
        try {
            start_up();
            for (;;) turn();
        } catch (const RestartAfterCredits&) {
            // A new start: mode, cleared screen, errors at 0, a new turn.
        }
    }
}

void TilerProblem::start_up() {
    screen.set_mode(cf::GraphicsMode::Mono640);
    screen.clear();
    screen.hide_key_line();
    frame.score.reset_errors();
}

void TilerProblem::turn() {
    // Each turn is one activity, named by the title of its statement; it is done when the last
    // question of the solution is answered.
    frame.activity(kTitle, [this] { solve_turn(); });
    cf::say_at(screen, 23, 40, "fine    ");
    frame.show_legend();
    screen.locate(23.0f, 1.0f);
    frame.ask_text(" I N V I O  per RICOMINCIARE ", false);
    // The next turn keeps the errors counted so far.
}

void TilerProblem::solve_turn() {
    // The statement, with dots where the tiles and the fraction will be written.
    screen.clear();
    cf::say_at(screen, 11, 1, "        ** II PIASTRELLISTA **");
    cf::say_at(screen, 12, 1, "Il piastrellista ha usato  ..... piastrelle per coprire i ");
    cf::say_at(screen, 11, 58, "    ...         ");
    cf::say_at(screen, 12, 58, "  -----        ");
    cf::say_at(screen, 13, 58, "    ...         ");
    cf::say_at(screen, 14, 1, "del terrazzo. ");
    cf::say_at(screen, 15, 1, " Quante piastrelle  servono per tutto il terrazzo ?");

    unit = "piastrelle";
    draw_set();
    cf::say_at(screen, 2, 63, "INSIEME ", unit);
    cf::blank_at(screen, 1, 1, 57);

    choose_days_to_finish();
    choose_days_worked();

    frame.show_legend();
    screen.locate(22.0f, 1.0f);
    frame.ask_text(" I N V I O ", false);
    draw_tiles_per_day();
    cf::blank_at(screen, 22, 1, 17);

    first_stage();
    second_stage();
}

void TilerProblem::choose_days_to_finish() {
    frame.show_legend();
    screen.locate(1.0f, 1.0f);
    const float days =
        frame.ask_value("In quanti giorni termina il lavoro ? (min. 3/ max 6) ", false);
    // Too few or too many days (an empty line or a word is 0) start the program again.
    if (days < kFewestDaysToFinish || days > kMostDaysToFinish) throw RestartAfterCredits{};
    numbers.days_to_finish = days;
    numbers.day_width = kDaysWidth / days;

    // The denominator replaces the lower dots of the statement.
    screen.locate(13.0f, 60.0f);
    cf::say(screen, days, "  ");
    // One short line at the foot of the rectangle between two days, then the ticks of the ruler.
    draw_day_lines(1.0f, days * numbers.day_width, kMarkTop, kBottom, 1.0f, true);
    draw_day_lines(1.0f, days * numbers.day_width, kRulerY, kTickTop, 1.0f, true);
    describe_terrace(0.0f, "", "");
    cf::say_at(screen, 9, 65, days);
}

void TilerProblem::choose_days_worked() {
    float days = 0.0f;
    do {
        clear_row_1();
        frame.show_legend();
        screen.locate(1.0f, 1.0f);
        days = frame.ask_value("Quanti giorni ha lavorato ? (min. 2) ", false);
    } while (days < kFewestDaysWorked || days > numbers.days_to_finish - 1.0f);
    numbers.days_worked = days;

    // The numerator replaces the upper dots.
    screen.locate(11.0f, 60.0f);
    cf::say(screen, days, "  ");
    cf::say_at(screen, 1, 1, " Consideriamo ", days, " frazioni                     ");
}

void TilerProblem::draw_tiles_per_day() {
    screen.seed_random(screen.clock_seconds());
    float tiles = 0.0f;
    do {
        tiles = std::floor(screen.random() * 100.0f);
    } while (tiles < kFewestTilesPerDay);
    numbers.tiles_per_day = tiles;
    numbers.tiles_laid = numbers.days_worked * tiles;
}

void TilerProblem::describe_terrace(float shown, std::string_view one, std::string_view many,
                                    const std::string& more) {
    std::string words = "Il terrazzo è diviso in " +
                        cf::counted(numbers.days_to_finish, "parte uguale", "parti uguali") +
                        ", una per giorno";
    if (shown > 0.0f) {
        words += shown == 1.0f
                     ? "; la prima è " + std::string(one)
                     : "; le prime " + cf::plain_number(shown) + " sono " + std::string(many);
    }
    frame.describe_picture(words + "." + (more.empty() ? "" : " " + more));
}

void TilerProblem::draw_set() {
    screen.draw_box(kLeft, kTop, kRight, kBottom, 1.0f);
    screen.draw_line(kLeft, kRulerY, kRight, kRulerY, 1.0f);
    frame.describe_picture("Il terrazzo non è ancora diviso.");
}

void TilerProblem::clear_row_1() { cf::blank_at(screen, 1, 1, 80); }

void TilerProblem::draw_day_lines(float first, float limit, float y_from, float y_to, float colour,
                                  bool animated) {
    for (float k = first;; k += 1.0f) {
        const float x = kLeft + k * numbers.day_width;
        if (x > limit) break;
        screen.draw_line(x, y_from, x, y_to, colour);
        if (animated) frame.stroke_pause();
    }
}

}  // namespace tiler
