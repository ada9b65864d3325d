// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/raster.hpp"

#include <gtest/gtest.h>

namespace {

// Checks the steps from real coordinates to pixels: rounding, clipping to the plane and walking
// along a segment. Halves go to the even neighbour, so 132.5 gives 132 and 377.5 gives 378, and
// huge values stop at 1000000000 either way.
TEST(Rounding, GoesToTheNearestWithHalvesToEven) {
    const std::pair<float, long long> cases[] = {
        {132.5f, 132}, {377.5f, 378}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
        {14.4f, 14},   {14.6f, 15},   {0.0f, 0}, {1e30f, 1000000000}, {-1e30f, -1000000000},
    };
    for (const auto& [value, whole] : cases) EXPECT_EQ(cf::to_whole(value), whole) << value;
}

TEST(Clipping, KeepsOnlyThePartOnThePlane) {
    const auto inside = cf::clip_segment({10, 10, 100, 50}, 320, 200);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->x1, 10);
    EXPECT_EQ(inside->y2, 50);

    // Ends as far out as rounding allows are cut to the edge columns, 0 and 319, and the row is
    // kept.
    const auto far = cf::clip_segment({-1000000000, 100, 1000000000, 100}, 320, 200);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->x1, 0);
    EXPECT_EQ(far->x2, 319);
    EXPECT_EQ(far->y1, 100);

    EXPECT_FALSE(cf::clip_segment({-50, -50, -10, -1}, 320, 200));
    EXPECT_FALSE(cf::clip_segment({0, 250, 319, 250}, 320, 200));
}

TEST(Rasterising, VisitsEveryPixelOfTheSegmentOnce) {
    int count = 0;
    bool ends_seen[2] = {false, false};
    cf::rasterise({0, 0, 9, 3}, [&](int x, int y) {
        ++count;
        if (x == 0 && y == 0) ends_seen[0] = true;
        if (x == 9 && y == 3) ends_seen[1] = true;
    });
    // The longer side sets the count: x from 0 to 9 gives 10 pixels.
    EXPECT_EQ(count, 10);
    EXPECT_TRUE(ends_seen[0] && ends_seen[1]);
}

}  // namespace
