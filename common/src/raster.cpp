// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/raster.hpp"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {
// Far enough beyond the plane that clipping treats it as off-screen, near enough that
// differences and products of two such values stay well inside 64 bits.
constexpr double kFar = 1.0e9;
}  // namespace

std::int64_t to_whole(float v) {
    if (std::isnan(v)) return static_cast<std::int64_t>(-kFar);
    const double clamped = std::clamp(static_cast<double>(v), -kFar, kFar);
    return static_cast<std::int64_t>(std::nearbyint(clamped));
}

std::optional<Segment> clip_segment(Segment s, int width, int height) {
    const bool inside = s.x1 >= 0 && s.x2 >= 0 && s.y1 >= 0 && s.y2 >= 0 && s.x1 < width &&
                        s.x2 < width && s.y1 < height && s.y2 < height;
    if (inside) return s;
    // Liang-Barsky on the whole-pixel endpoints against the plane's pixel centres.
    const double x1 = static_cast<double>(s.x1), y1 = static_cast<double>(s.y1);
    const double dx = static_cast<double>(s.x2 - s.x1), dy = static_cast<double>(s.y2 - s.y1);
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, (width - 1) - x1, y1, (height - 1) - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return std::nullopt;
    }
    auto clamp_x = [&](double v) {
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::nearbyint(v)), 0, width - 1);
    };
    auto clamp_y = [&](double v) {
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::nearbyint(v)), 0, height - 1);
    };
    return Segment{clamp_x(x1 + t0 * dx), clamp_y(y1 + t0 * dy), clamp_x(x1 + t1 * dx),
                   clamp_y(y1 + t1 * dy)};
}

}  // namespace cf
