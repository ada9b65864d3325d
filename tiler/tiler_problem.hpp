// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One word problem, replayed with new numbers: a tiler has laid some tiles over a fraction N/D of
// a terrace; how many tiles does the whole terrace need? The pupil chooses the days to finish
// (D) and the days worked (N), the tiles laid per day come at random, and the solution is worked
// through on a picture of the terrace as a set divided into one fraction per day.

#include <string>
#include <string_view>

#include "common_frame/program_frame.hpp"
#include "common_frame/screen.hpp"
#include "number_question.hpp"

namespace tiler {

// "R" at a prompt with the navigation check, or days to finish out of range: the program starts
// again after its credits, on a cleared screen with the errors at 0.
struct RestartAfterCredits {};

// The numbers of one turn.
struct TilerNumbers {
    float days_to_finish = 0.0f;  // D, 3 to 6: the fractions of the whole
    float days_worked = 0.0f;     // N, 2 to D − 1: the fractions done
    float tiles_per_day = 0.0f;   // K, drawn at random, 10 to 99
    float tiles_laid = 0.0f;      // T = N × K
    float day_worth = 0.0f;       // K′ = floor(T / N), the tiles of one day as worked out
    float whole = 0.0f;           // the tiles for the whole terrace, K′ × D
    float day_width = 0.0f;       // W = 490 / D, the pixels of one day on the picture
};

class TilerProblem {
public:
    explicit TilerProblem(cf::Screen& screen);
    // The navigator keeps a reference to this object: it stays where it was made.
    TilerProblem(const TilerProblem&) = delete;
    TilerProblem& operator=(const TilerProblem&) = delete;

    // The whole program: credits, then turns until "M".
    [[noreturn]] void run();
    // The display in its mode, a cleared screen and the errors at 0.
    void start_up();
    // Statement, choices, random draw, both stages, "fine" and the replay prompt.
    void turn();
    // The turn up to the last question of the second stage.
    void solve_turn();

    // The worth of the days worked, of one day and of the whole.
    void first_stage();
    // The part tiled, the part still to tile, and the table of four fractions.
    void second_stage();

    // Asks until the answer is right.
    void ask_number(const NumberQuestion& question);
    void wrong_answer_screen(float right, float value);

    // The terrace as a set: the rectangle and the ruler under it.
    void draw_set();
    // What a listener hears of the terrace: its parts, one per day, and how the first `shown`
    // of them look ("segnata" for one, "segnate" for more); `more` follows.
    void describe_terrace(float shown, std::string_view one, std::string_view many,
                          const std::string& more = "");
    void clear_row_1();
    // Vertical lines at the day boundaries x = 10 + kW, k = first, first + 1, … while x ≤ limit,
    // from y_from to y_to; with a stroke pause after each when animated.
    void draw_day_lines(float first, float limit, float y_from, float y_to, float colour,
                        bool animated);
    // T blinks into the statement, over the dots.
    void blink_tiles_laid();

    float amount(Amount a) const;

    cf::Screen& screen;
    cf::ProgramFrame frame;
    TilerNumbers numbers;
    std::string unit;

private:
    void print_lead_line(const LeadLine& line);
    void choose_days_to_finish();
    void choose_days_worked();
    void draw_tiles_per_day();
};

// The frame of this program: the legend at the right of row 22, the credits' distributor label
// with its colon.
cf::FrameStyle tiler_style();

}  // namespace tiler
