// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equal divisions of a road or a wall: positions first, first + step, first + 2 step, ...
// up to a last position. Each position is computed from its count, not by adding the step again
// and again, so that a step such as 6.4 still reaches the end of the road exactly.

namespace workshop {

// Calls draw(x) for x = first, first + step, first + 2 step, ... while x <= last. The step is
// always positive: a road step is at least 2, a wall column 40 pixels.
template <typename Draw>
void each_division(float first, float step, float last, Draw&& draw) {
    for (float i = 0.0f;; i += 1.0f) {
        const float x = first + i * step;
        if (x > last) break;
        draw(x);
    }
}

}  // namespace workshop
