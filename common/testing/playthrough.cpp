// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/testing/playthrough.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "../src/utf8.hpp"

namespace cf::testing {

// Plays a program without a real screen, keyboard, voice or chance, and keeps what it showed.
// Scripted lines are handed out key by key; when a line is wanted, the screen is copied into a
// snapshot together with the narration waiting at that moment, so narration has to be said before
// the line is asked for. The way the program stops becomes an outcome. In snapshots, rows and
// columns count from 1, and a cell outside the screen or holding 0 reads as a space.
std::string Snapshot::text(int row, int col, int length) const {
    std::u32string out;
    for (int c = col; c < col + length; ++c) {
        char32_t code = 0;
        if (row >= 1 && row <= kRows && c >= 1 && c <= columns) {
            code = cells[static_cast<std::size_t>((row - 1) * columns + (c - 1))];
        }
        out += code == 0 ? U' ' : code;
    }
    return encode_utf8(out);
}

std::string Snapshot::row(int r) const {
    std::string line = text(r, 1, columns);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

int Snapshot::pixel(int x, int y) const {
    // Pixels count from 0, unlike rows and columns, and lie row after row: at width 640, x 3 and y
    // 2 is index 1283.
    if (x < 0 || y < 0 || x >= width || y >= 200) return -1;
    return pixels[static_cast<std::size_t>(y * width + x)];
}

bool Snapshot::shows(const std::string& wanted) const {
    for (int r = 1; r <= kRows; ++r) {
        // Looks at one row at a time, so words that wrap onto the next row are not found.
        if (text(r, 1, columns).find(wanted) != std::string::npos) return true;
    }
    return false;
}

ScriptedDisplay::ScriptedDisplay(std::vector<std::string> lines, float clock_start, float clock_step)
    : clock_(clock_start), clock_step_(clock_step) {
    for (const auto& line : lines) lines_.push_back(decode_utf8(line));
}

void ScriptedDisplay::line_wanted(const ScreenImage& image) {
    Snapshot s;
    s.mode = image.mode;
    s.columns = image.columns;
    s.width = image.width;
    s.background = image.background;
    s.cells.assign(image.cells.begin(), image.cells.end());
    s.pixels.assign(image.pixels.begin(), image.pixels.end());
    s.cursor_row = image.cursor_row;
    s.cursor_col = image.cursor_col;
    s.beeps = beeps_;
    s.said = std::move(narration_);
    // A moved-from vector has no promised content; the clear makes a read without new narration
    // get an empty list.
    narration_.clear();
    snapshots.push_back(std::move(s));
}

void ScriptedDisplay::say(const std::vector<std::string>& rows, Utterance why) {
    // Narration waits for the next snapshot and replaces any still waiting. Repeats belong to no
    // read, so they are kept apart, in the order they came.
    if (why == Utterance::Narration) narration_ = rows;
    else repeats.push_back({why, rows});
}

Key ScriptedDisplay::next_key(const ScreenImage&) {
    if (!in_line_) {
        // Only a missing line closes the input; an empty line still gives its Enter.
        if (lines_.empty()) return {Key::Kind::Closed, 0};
        current_ = std::move(lines_.front());
        lines_.pop_front();
        position_ = 0;
        in_line_ = true;
    }
    if (position_ < current_.size()) {
        const char32_t c = current_[position_++];
        if (c == U'\b') return {Key::Kind::Backspace, 0};
        if (c == U'\x11') return {Key::Kind::RepeatAll, 0};
        if (c == U'\x12') return {Key::Kind::RepeatQuestion, 0};
        return {Key::Kind::Character, c};
    }
    in_line_ = false;
    return {Key::Kind::Enter, 0};
}

void ScriptedDisplay::line_read() { clock_ += clock_step_; }

void RecordedResults::record(const ActivityResult& result) {
    rows.push_back(result);
    const char* file = std::getenv("FRACTIONS_PLAYTHROUGH_ROWS");
    const char* program = std::getenv("FRACTIONS_PLAYTHROUGH_PROGRAM");
    // The row is already kept in memory; the file is written only when both variables are set and
    // the file name is not empty.
    if (!file || !*file || !program) return;
    // One clock for every playthrough of the test program: no two rows it writes are the same
    // row (the report keeps a row found twice once).
    static std::time_t moment = 1798000000;
    const std::string line = results_line({iso_local_time(moment++), "alunno", program, result});
    if (std::FILE* out = std::fopen(file, "a")) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
}

float ScriptedRandom::next() {
    if (values_.empty()) return 0.0f;
    // Values come round again: with two of them, the third call gives the first. The check above
    // also keeps the modulo from dividing by zero.
    const float v = values_[next_ % values_.size()];
    ++next_;
    return v;
}

Playthrough::Playthrough(std::vector<std::string> lines, float clock_start, float clock_step)
    : display_(std::move(lines), clock_start, clock_step), screen_(display_) {
    // The same display is picture and voice, which is how the words said end up in the snapshot of
    // their read.
    screen_.set_speech(&display_);
    screen_.set_results_log(&results_);
}

void Playthrough::fix_random(std::vector<float> values) {
    screen_.set_random_source(std::make_unique<ScriptedRandom>(std::move(values)));
}

Outcome Playthrough::run(const std::function<void()>& program) {
    // Only these two exceptions become outcomes; others go on to the caller.
    try {
        program();
    } catch (const ProgramEnded&) {
        return Outcome::Ended;
    } catch (const InputEnded&) {
        return Outcome::InputEnded;
    }
    return Outcome::Returned;
}

const Snapshot& Playthrough::at_read(std::size_t n) const {
    if (n < 1 || n > display_.snapshots.size()) throw std::out_of_range("no such read");
    return display_.snapshots[n - 1];
}

const Snapshot& Playthrough::last() const {
    if (display_.snapshots.empty()) throw std::out_of_range("no read happened");
    return display_.snapshots.back();
}

}  // namespace cf::testing
