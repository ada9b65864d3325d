// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wiping whole rows of the 80-column screen, as the equality and tank exercises do between
// their steps: 80 blanks from column 1 of each row erase its text and the picture under it.

#include "common_frame/program_frame.hpp"

namespace workshop {

inline constexpr int kWideRow = 80;

inline void wipe_rows(cf::Screen& screen, int first, int last) {
    for (int row = first; row <= last; ++row) cf::blank_at(screen, row, 1, kWideRow);
}

}  // namespace workshop
