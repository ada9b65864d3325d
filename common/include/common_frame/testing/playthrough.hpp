// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program in-process against a scripted display: the test gives the lines a pupil
// types, then looks at the screen as it was at any read.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_frame/display.hpp"
#include "common_frame/random_source.hpp"
#include "common_frame/results_log.hpp"
#include "common_frame/screen.hpp"
#include "common_frame/speech.hpp"

namespace cf::testing {

// The screen as it was when a read began waiting for a line.
struct Snapshot {
    GraphicsMode mode = GraphicsMode::Colour320;
    int columns = 40;
    int width = 320;
    int background = 0;
    std::vector<char32_t> cells;
    std::vector<std::uint8_t> pixels;
    int cursor_row = 1;
    int cursor_col = 1;
    int beeps = 0;  // beeps heard before this read
    std::vector<std::string> said;  // what this read said aloud, in order

    // The text of `length` cells from (row, col); blanks for empty cells.
    std::string text(int row, int col, int length) const;
    // A whole row with trailing blanks removed.
    std::string row(int r) const;
    int pixel(int x, int y) const;
    // True when the text stands anywhere on the screen.
    bool shows(const std::string& text) const;
};

// What the pupil asked to hear again, and what they heard.
struct Repeat {
    Utterance why = Utterance::RepeatAll;
    std::vector<std::string> said;
};

// The keyboard, the picture and the voice of a playthrough. In the typed lines, '\b' is the
// Backspace key, '\x11' is F1 (the whole screen again) and '\x12' is F2 (the question again).
class ScriptedDisplay final : public Display, public Speech {
public:
    ScriptedDisplay(std::vector<std::string> lines, float clock_start, float clock_step);
    void line_wanted(const ScreenImage& image) override;
    void say(const std::vector<std::string>& rows, Utterance why) override;
    Key next_key(const ScreenImage& image) override;
    void line_read() override;
    void pause(const ScreenImage&, float seconds) override { paused_ += seconds; }
    void beep() override { ++beeps_; }
    float clock_seconds() override { return clock_; }
    void set_clock(float seconds) { clock_ = seconds; }

    std::vector<Snapshot> snapshots;
    std::vector<Repeat> repeats;
    int beeps() const { return beeps_; }
    std::size_t lines_left() const { return lines_.size(); }
    float paused() const { return paused_; }

private:
    std::deque<std::u32string> lines_;
    std::u32string current_;
    std::size_t position_ = 0;
    bool in_line_ = false;
    float clock_;
    float clock_step_;
    int beeps_ = 0;
    float paused_ = 0.0f;
    std::vector<std::string> narration_;  // said at the read about to begin
};

// Values handed out in order by Screen::random, for tests that fix the random numbers.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    void seed(float) override {}
    float next() override;

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// The rows of the activities that ended, kept in memory in the order they came. When the
// environment names a file in FRACTIONS_PLAYTHROUGH_ROWS, each row is also added to it as a
// results file holds it (under the program named in FRACTIONS_PLAYTHROUGH_PROGRAM, each a second
// after the one before), so that the report can be shown every row the playthroughs made.
class RecordedResults final : public ResultsLog {
public:
    void record(const ActivityResult& result) override;
    std::vector<ActivityResult> rows;
};

// How a run stopped: the program ended, the typed lines ran out, or the code under test returned.
enum class Outcome { Ended, InputEnded, Returned };

class Playthrough {
public:
    // The lines the pupil types, in order (see ScriptedDisplay for the keys that are not
    // characters); the clock starts at clock_start and moves on by clock_step after each line
    // read. The screen speaks: each snapshot holds what its read said.
    explicit Playthrough(std::vector<std::string> lines, float clock_start = 36000.0f,
                         float clock_step = 0.0f);

    Screen& screen() { return screen_; }
    ScriptedDisplay& display() { return display_; }
    // Random numbers in this order from now on.
    void fix_random(std::vector<float> values);

    // Runs until the program ends or the lines run out.
    Outcome run(const std::function<void()>& program);

    // The screen at the n-th read, counted from 1; last() is the read at which the lines ran out.
    const Snapshot& at_read(std::size_t n) const;
    const Snapshot& last() const;
    std::size_t reads() const { return display_.snapshots.size(); }
    int beeps() const { return display_.beeps(); }
    // The row of every activity that ended so far.
    const std::vector<ActivityResult>& results() const { return results_.rows; }

private:
    ScriptedDisplay display_;
    Screen screen_;
    RecordedResults results_;
};

}  // namespace cf::testing
