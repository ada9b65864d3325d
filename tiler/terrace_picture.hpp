// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the terrace is drawn: a rectangle with a ruler under it, one fraction per day, each day
// W = 490 / D pixels wide counted from the left edge. The right edge of the rectangle is at 490,
// so the last day comes out 10 pixels narrower than the others.

namespace tiler::picture {

inline constexpr float kLeft = 10.0f;
inline constexpr float kRight = 490.0f;
inline constexpr float kTop = 10.0f;
inline constexpr float kBottom = 50.0f;
inline constexpr float kRulerY = 70.0f;
inline constexpr float kTickTop = 60.0f;     // the ticks rise from the ruler to here
inline constexpr float kMarkTop = 40.0f;     // the short marks at the foot of the rectangle
inline constexpr float kDaysWidth = 490.0f;  // W × D

}  // namespace tiler::picture
