// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wall that the two tiled-wall exercises share: six columns of 40 pixels between x 10 and
// 250, y 20 and 95, its scale of six numbered columns below it, the columns the pupil tiles, the
// questions on the tiled and untiled fractions, and the sums and differences of sixths. Every
// number question on the wall asks again, silently, when the pupil only presses Enter.

#include <functional>
#include <string_view>

#include "common_frame/program_frame.hpp"

namespace workshop {

class Workshop;

inline constexpr float kWallParts = 6.0f;

// One sum or difference of sixths: first/6 sign second/6 = result/6, the pupil typing the
// result's numerator and denominator.
struct SixthsSum {
    float first;
    std::string_view sign;  // " +" or " -"
    float second;
    float result;
};

class TiledWall {
public:
    // Wrong answers show `panel` and wait there for Enter.
    TiledWall(Workshop& w, const cf::PanelLayout& panel);

    // The opening of both exercises: the clock restarted and the title shown in `mode`, until
    // the pupil presses Enter.
    void open(cf::GraphicsMode mode, std::string_view title);

    // The wall's outline and the line of its scale.
    void draw_outline();
    // The dividing lines of all six columns at once.
    void draw_columns();
    // The lines between three rows of tiles, with the wall's top and bottom edges.
    void draw_tile_rows();
    // The ticks of the scale with the number of each column under it; the rows of the panel
    // emptied.
    void show_scale();

    // "Clear the top": rows 1 and 2 blanked by 80 blanks from row 1.
    void clear_top();
    void clear_rows(int first, int last);

    // A number asked at (row, col); Enter alone asks again at the same place, after `before`
    // when given, with no error counted.
    float ask_value_at(int row, int col, std::string_view prompt, bool question_mark,
                       const std::function<void()>& before = {});

    // The columns the pupil tiles: their dividing lines one at a time, their number, 6 over 6
    // (with `bar` as the fraction bar) and, after Enter, the tiled columns in red.
    void tile_columns(float tiled, std::string_view bar);
    // The wall named as fractions: how many parts, how many tiled, how many without tiles; the
    // tiled fraction is written at column 4 and the untiled one at column 29.
    void name_fractions(float tiled);
    // A sum or difference of sixths written in rows 14 to 16, its result asked term by term.
    void complete(const SixthsSum& sum);

private:
    void ask_parts();
    void ask_count(std::string_view what, float expected);

    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    const cf::PanelLayout& panel_;
    float tiled_ = 0.0f;  // the columns tiled, once the pupil has chosen them
};

}  // namespace workshop
