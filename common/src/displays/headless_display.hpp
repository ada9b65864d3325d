// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for scripts: typed lines come from standard input, and before each read the text
// grid is written to standard output as one block, so a script can follow every screen.

#include <cstdio>
#include <optional>
#include <string>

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

private:
    bool fetch_line();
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
};

// The block written before a read: header and the 25 rows of the text grid.
std::string text_block(const ScreenImage& image, int number);
// Writes the pixel plane as a PNG at native size in the mode's colours; false on failure.
bool write_png(const ScreenImage& image, const std::string& path);
// Seconds since local midnight.
float time_of_day_seconds();

}  // namespace cf
