// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_display.hpp"

#include <cmath>

namespace soak {

namespace {
// Far more display calls than any animation makes between two questions.
constexpr std::uint64_t kWorkPerRead = 200000;

// Bytes as keys: UTF-8 sequences become their characters, anything broken one key per byte.
std::u32string keys_of(const std::string& line) {
    std::u32string keys;
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        // The lead byte tells how many bytes follow. ASCII and stray continuation bytes get 0 and
        // become a key of their own.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = b;
        // A sequence cut off by the end of the line is not joined; its lead byte becomes one key
        // and the rest are looked at again.
        if (extra > 0 && i + static_cast<std::size_t>(extra) < line.size()) {
            // The mask keeps the lead byte's own bits, and each following byte adds six. For C3
            // A0, C3 gives 3, and 3 × 64 + 32 is E0, the letter à.
            c = b & (0x3F >> extra);
            for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]) & 0x3F);
        } else {
            extra = 0;
        }
        keys += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return keys;
}
}  // namespace

SoakDisplay::SoakDisplay(Mischief& mischief, std::uint64_t lines, float clock_start, float clock_step)
    : mischief_(mischief), budget_(lines), clock_(clock_start), clock_step_(clock_step) {}

void SoakDisplay::work() {
    // Keys, beeps, pauses and spoken rows all count here, and only line_wanted() sets the count
    // back. A program that loops without asking anything therefore ends in an exception that names
    // the last line.
    if (++work_since_read_ > kWorkPerRead) {
        throw Broken("no question reached after " + std::to_string(kWorkPerRead) +
                     " screen updates; last line typed: \"" + line_ + "\"");
    }
}

void SoakDisplay::check(const cf::ScreenImage& image) const {
    const bool colour = image.mode == cf::GraphicsMode::Colour320;
    const bool mono = image.mode == cf::GraphicsMode::Mono640;
    if (!colour && !mono) throw Broken("unknown screen mode");
    if (image.columns != (colour ? 40 : 80) || image.width != (colour ? 320 : 640) ||
        image.height != 200) {
        throw Broken("screen size does not match its mode");
    }
    // In colour mode that is 25 × 40 = 1000 cells and 320 × 200 = 64000 pixels.
    if (image.cells.size() != static_cast<std::size_t>(25 * image.columns) ||
        image.pixels.size() != static_cast<std::size_t>(image.width * image.height)) {
        throw Broken("screen buffers do not match the mode");
    }
    if (image.cursor_row < 1 || image.cursor_row > 25 || image.cursor_col < 1 ||
        image.cursor_col > image.columns) {
        throw Broken("cursor outside the grid at " + std::to_string(image.cursor_row) + "," +
                     std::to_string(image.cursor_col));
    }
    const int colours = colour ? 4 : 2;
    for (auto p : image.pixels) {
        if (p >= colours) throw Broken("a pixel holds a colour the mode does not have");
    }
}

void SoakDisplay::line_wanted(const cf::ScreenImage& image) {
    // The check comes first, so a broken screen throws before it counts as a question reached.
    check(image);
    ++reads_;
    work_since_read_ = 0;
    // Relaxed order is enough, because the watchdog only looks at whether the number changes.
    heartbeat.fetch_add(1, std::memory_order_relaxed);
}

cf::Key SoakDisplay::next_key(const cf::ScreenImage& image) {
    work();
    if (!in_line_) {
        // The budget is tested only between lines, so a line once begun is typed through to its
        // Enter.
        if (typed_ >= budget_) return {cf::Key::Kind::Closed, 0};
        line_ = mischief_.next_line();
        keys_ = keys_of(line_);
        position_ = 0;
        in_line_ = true;
        ++typed_;
    }
    if (image.cursor_row < 1 || image.cursor_row > 25) throw Broken("echo outside the grid");
    if (position_ < keys_.size()) {
        const char32_t c = keys_[position_++];
        if (c == U'\b' || c == 0x7F) return {cf::Key::Kind::Backspace, 0};
        if (c == 0x11) return {cf::Key::Kind::RepeatAll, 0};
        if (c == 0x12) return {cf::Key::Kind::RepeatQuestion, 0};
        if (c == 0x13) return {cf::Key::Kind::DescribePicture, 0};
        return {cf::Key::Kind::Character, c};
    }
    // An empty line comes here at once and is a bare Enter; the next call draws a new line.
    in_line_ = false;
    return {cf::Key::Kind::Enter, 0};
}

void SoakDisplay::say(const std::vector<std::string>& rows, cf::Utterance) {
    work();
    for (const std::string& row : rows) {
        if (row.empty()) throw Broken("an empty row was said");
        // front() and back() need a row that is not empty, hence the test before this one.
        if (row.front() == ' ' || row.back() == ' ') throw Broken("a row was said with blanks at an end");
        for (const char c : row) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes from 0x80 up pass, so accented letters in UTF-8 may be said.
            if (byte < 0x20 || byte == 0x7F) throw Broken("a control code was said");
        }
    }
}

void SoakDisplay::line_read() {
    // Starting at 86340 with steps of 7 s, the ninth line reaches 86403, which wraps to 3 s past
    // midnight.
    clock_ = std::fmod(clock_ + clock_step_, 86400.0f);  // the clock goes past midnight
}

void SoakDisplay::pause(const cf::ScreenImage& image, float seconds) {
    work();
    // Written as a negation so that NaN is caught too, since it fails every comparison. No time is
    // really waited.
    if (!(seconds >= 0.0f) || seconds > 10.0f) throw Broken("a pause of " + std::to_string(seconds) + " s");
    (void)image;
}

float SoakDisplay::clock_seconds() { return clock_; }

}  // namespace soak
