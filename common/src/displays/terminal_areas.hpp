// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour each small area of a picture shows in a text terminal, where a character cell can
// show only a few areas of one or two colours (its quadrants, its halves or the whole cell).
//
// An area does not simply take its most common colour. Each pixel belongs to a stroke of its
// colour, as thin as the shorter of the runs of that colour through it, across and down; a
// stroke is thin when such a run fills no whole area. An area that holds part of a thin stroke
// takes the colour of its thinnest one, any other area its most common colour. So a one-pixel line
// or gap across a filled shape wins over the fill, whichever colour it is: the outlines between the
// boxes of a bar, the joints between tiles and the ticks of a scale stay where the pupil can count
// them, and a single pixel of ink on the background still shows. Pure: pixels in, colours out.

#include <cstdint>
#include <span>
#include <vector>

#include "common_frame/display.hpp"

namespace cf {

class PictureAreas {
public:
    // The picture split into a grid of columns x rows areas of equal size; both must divide the
    // picture's width and height. `shows_text` tells, for each text cell of the image (25 rows
    // of image.columns, row by row), whether the terminal shows it as a character: its pixels
    // then count as background, since the terminal draws the character on it instead.
    PictureAreas(const ScreenImage& image, int columns, int rows, std::span<const bool> shows_text);

    // The colour index (0 to 3) an area shows; areas are counted from 0 at the top left.
    int colour(int column, int row) const {
        return colours_[static_cast<std::size_t>(row * columns_ + column)];
    }

private:
    int columns_;
    std::vector<std::uint8_t> colours_;
};

}  // namespace cf
