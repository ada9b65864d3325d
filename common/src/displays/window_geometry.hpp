// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the plane lands in the window. A PC monitor showed every mode on the same 4:3 tube, so
// its pixels were not square: 320x200 and 640x200 both fill a 4:3 area, with black bars on
// whichever sides the window has to spare.

namespace cf {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest 4:3 area centred in an output of this size.
PixelRect picture_area(int output_width, int output_height);

// A rectangle of plane pixels (plane of plane_width x plane_height) as it lands inside area.
PixelRect plane_to_output(const PixelRect& area, int plane_width, int plane_height,
                          const PixelRect& on_plane);

// The underline that shows the text cursor in the cell at (row, col), both from 1, in plane
// pixels: the two lowest pixel rows of the 8x8 cell.
PixelRect cursor_underline(int row, int col);

// Which plane pixel, along one axis, shows at this offset (from 0) into an area of area_size
// output pixels: the one whose stretched span, as plane_to_output gives it, holds the offset.
// Where the area is smaller than the plane, the last of the plane pixels sharing an output pixel.
int plane_pixel_at(int offset, int area_size, int plane_size);

// The default window: 960x720, or the largest 4:3 size that fits in the usable desktop with
// room left for the window's frame and title bar.
PixelRect default_window_size(int desktop_width, int desktop_height);

}  // namespace cf
