// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen every program draws, prints and asks through: a text grid of 25 rows laid over a
// graphics plane, in one of two modes. Each text cell is an 8x8 block of the plane. Printing a
// character paints its whole cell, background included, and records it in the grid; drawing
// paints pixels only. The screen does no input or output of its own: it hands images to a
// Display and takes keys, pauses, beeps and the time from it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common_frame/display.hpp"
#include "common_frame/narration.hpp"
#include "common_frame/random_source.hpp"
#include "common_frame/speech.hpp"

namespace cf {

class ResultsLog;

enum class End { Stay, NewLine, NextZone };

// Thrown by end_program; only the launcher catches it.
struct ProgramEnded {};
// Thrown when the keyboard will deliver no more keys; only the launcher catches it.
struct InputEnded {};

inline constexpr int kRows = 25;
inline constexpr int kMaxTypedLength = 255;
// The two faces of the PC character set, as printable texts.
inline constexpr std::string_view kHollowFace = "\x01";
inline constexpr std::string_view kFilledFace = "\x02";

class Screen {
public:
    explicit Screen(Display& display);

    // Modes and whole-screen operations.
    void set_mode(GraphicsMode mode);
    GraphicsMode mode() const { return mode_; }
    int columns() const { return columns_; }
    int width() const { return width_; }
    int height() const { return kHeight; }
    void set_background(float colour);
    int background() const { return background_; }
    void clear();
    void hide_key_line();

    // Text.
    void locate(float row, float col);
    int cursor_row() const { return row_; }
    int cursor_col() const { return col_; }
    void print_text(std::string_view text, End end = End::NewLine);
    void print_number(float x, End end = End::NewLine);
    void print_using(std::string_view picture, float x, End end = End::NewLine);

    // Typed lines.
    std::string read_answer(std::string_view prompt, bool question_mark);
    float read_number(std::string_view prompt, bool question_mark);
    static float value_of(std::string_view text);

    // Drawing; positions and colours are rounded, halves to even, and clipped to the plane.
    void draw_line(float x1, float y1, float x2, float y2, float colour);
    void draw_box(float x1, float y1, float x2, float y2, float colour);
    void fill_box(float x1, float y1, float x2, float y2, float colour);
    void plot(float x, float y, float colour);

    // Sound, time, chance, the end.
    void beep();
    float clock_seconds();
    void seed_random(float seed);
    float random();
    void set_random_source(std::unique_ptr<RandomSource> source);
    [[noreturn]] void end_program();
    // Let the pupil see the picture as it is for about this long (animations).
    void pause(float seconds);
    // What the picture shows, in the program's words: said at the next read when it is new, and
    // whenever the pupil asks (F3). It stays until another description, a clear or a change of
    // mode.
    void describe_picture(std::string_view description);
    const std::string& picture_description() const { return picture_; }
    // Where each read's narration is said; none (the default) keeps the screen silent.
    void set_speech(Speech* speech) { speech_ = speech; }
    // Where the frame keeps the row of each finished activity; none (the default) keeps nothing.
    void set_results_log(ResultsLog* log) { results_log_ = log; }
    ResultsLog* results_log() const { return results_log_; }

    // What is on the screen now.
    ScreenImage image() const;
    char32_t cell(int row, int col) const;
    CellKind cell_kind(int row, int col) const;
    // The text of a row from a column, as many cells as asked (blanks for empty cells).
    std::string text(int row, int col, int length) const;
    std::uint8_t pixel(int x, int y) const;

private:
    static constexpr int kHeight = 200;

    void put_char(char32_t c);
    void print_item(std::u32string_view item, End end);
    void wrap_if_pending();
    void new_line();
    void scroll_up();
    void paint_cell(int row, int col, char32_t c);
    void set_pixel(int x, int y, int colour);
    int colour_index(float colour) const;
    std::string read_line(std::string_view prompt, bool question_mark, bool want_number);
    void touch() { ++version_; }
    // Speech: what this read says, and what F1 and F2 say again.
    void narrate(int prompt_row);
    void repeat(Utterance why);
    void forget_spoken_grid();

    Display& display_;
    Speech* speech_ = nullptr;
    ResultsLog* results_log_ = nullptr;
    std::unique_ptr<RandomSource> random_;
    GraphicsMode mode_ = GraphicsMode::Colour320;
    int columns_ = 40;
    int width_ = 320;
    int background_ = 0;
    int row_ = 1;
    int col_ = 1;  // columns_ + 1 means the row is full and the next character wraps
    bool reading_ = false;
    std::uint64_t version_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::vector<char32_t> cells_;
    // What wrote each cell, beside it: a text, a printed number or the pupil's typing.
    std::vector<CellKind> kinds_;
    CellKind writing_ = CellKind::Text;
    std::vector<std::pair<int, int>> echo_cells_;  // where each typed character was echoed
    int scrolls_ = 0;  // rows scrolled off the top so far
    // With speech: the grid as the last read left it (scrolled along with the screen, emptied by
    // a clear or a change of mode), and the question of the read in progress.
    std::vector<char32_t> spoken_cells_;
    std::vector<std::string> question_;
    std::string picture_;       // the description of the picture now on the screen
    std::string said_picture_;  // the description the last narration knew
};

}  // namespace cf
