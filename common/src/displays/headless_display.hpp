// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for scripts: typed lines come from standard input, and before each read the text
// grid is written to standard output as one block, so a script can follow every screen.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common_frame/display.hpp"

namespace cf {

struct HeadlessOptions {
    std::optional<float> clock_start;  // a fixed clock reading instead of the time of day
    float clock_step = 0.0f;           // seconds the fixed clock moves on after each line read
    std::string png_dir;               // where to write the pixel plane of each block, if set
};

class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(HeadlessOptions options, std::FILE* in, std::FILE* out);
    void line_wanted(const ScreenImage& image) override;
    Key next_key(const ScreenImage& image) override;
    void line_read() override;
    void pause(const ScreenImage&, float) override {}
    void beep() override;
    float clock_seconds() override;
    void program_ended() override;
    int input_ended() override;
    std::string output_failure() const override { return output_failure_; }

private:
    bool fetch_line();
    // The next byte of standard input; -1 at its end, or once a signal asks the program to end.
    int next_byte();
    // Writes text to standard output at once. After a failure nothing more is written and the
    // program is given no more lines: no one reads what it shows.
    bool write_out(std::string_view text);
    // The picture of the current block as DIR/screen-NNNN.png.
    void write_screen_png(const ScreenImage& image) const;

    HeadlessOptions options_;
    std::FILE* in_;
    std::FILE* out_;
    int blocks_ = 0;
    float clock_ = 0.0f;
    std::u32string line_;
    std::size_t position_ = 0;
    bool have_line_ = false;
    int in_fd_ = -1;  // standard input read directly, so that a signal can wake the wait
    std::string in_buffer_;
    std::size_t in_position_ = 0;
    std::string output_failure_;
};

// The longest typed line kept, in bytes: every character past the longest answer already only
// beeps, and what lies beyond this is dropped as it is read, so a line of any length costs the
// same time and memory as this one.
inline constexpr std::size_t kLongestHeadlessLine = 4096;

// The block written before a read: header and the 25 rows of the text grid.
std::string text_block(const ScreenImage& image, int number);
// Writes the pixel plane as a PNG at native size in the mode's colours. Returns why it could not
// (the system's reason), empty when it was written.
std::string write_png(const ScreenImage& image, const std::string& path);
// Seconds since local midnight.
float time_of_day_seconds();

}  // namespace cf
