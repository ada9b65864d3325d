// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_frame.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace cf {

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Code points every terminal draws one column wide: the Latin alphabets with their accents,
// Greek, Cyrillic, punctuation, number forms (the fraction characters among them), arrows,
// mathematical signs, lines, blocks and geometric shapes, and the symbols the faces come from.
// Anything else might take two columns or none and would shift the rest of the row.
constexpr CodeRange kNarrowRanges[] = {
    {0x0021, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x02FF}, {0x0370, 0x0377}, {0x037A, 0x037F},
    {0x0384, 0x03FF}, {0x0400, 0x0482}, {0x048A, 0x04FF}, {0x2010, 0x2027}, {0x2030, 0x205E},
    {0x2070, 0x209F}, {0x20A0, 0x20C0}, {0x2100, 0x218B}, {0x2190, 0x21FF}, {0x2200, 0x22FF},
    {0x2300, 0x2319}, {0x231C, 0x2328}, {0x2500, 0x25FF}, {0x2639, 0x263B}, {0x2660, 0x2667},
    {0x266A, 0x266B},
};

bool is_narrow(char32_t c) {
    return std::any_of(std::begin(kNarrowRanges), std::end(kNarrowRanges),
                       [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

// Quadrant characters by mask (bit 0 upper left, 1 upper right, 2 lower left, 3 lower right).
constexpr char32_t kQuadrants[16] = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588',
};

// The colour an area of the plane shows: its most common ink colour, or 0 when it has no ink.
// The plane holds colours 0 to 3 only.
int area_colour(const ScreenImage& image, int x0, int y0, int w, int h) {
    int counts[4] = {};
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) ++counts[image.pixel(x, y) & 3];
    }
    int best = 0;
    for (int c = 1; c < 4; ++c) {
        if (counts[c] > 0 && (best == 0 || counts[c] > counts[best])) best = c;
    }
    return best;
}

struct Shades {
    unsigned mask = 0;  // areas shown in the foreground
    int fg = 0;
    int bg = 0;
};

// Picks the foreground and background of a terminal cell from the colours of its four areas.
// The two colours found in most areas win; background first among equals, so that shapes keep
// their outline. An area of a third colour is shown in the foreground when it is ink, so no ink
// ever turns into background.
Shades pick_shades(const std::array<int, 4>& areas) {
    struct Count {
        int colour;
        int n;
    };
    std::array<Count, 4> counts{};
    std::size_t distinct = 0;
    for (int a : areas) {
        std::size_t k = 0;
        while (k < distinct && counts[k].colour != a) ++k;
        if (k == distinct) counts[distinct++] = {a, 0};
        ++counts[k].n;
    }
    // Most areas first; background first among equals, then the lower colour. At most four
    // entries: a plain insertion sort.
    const auto before = [](const Count& l, const Count& r) {
        if (l.n != r.n) return l.n > r.n;
        if ((l.colour == 0) != (r.colour == 0)) return l.colour == 0;
        return l.colour < r.colour;
    };
    for (std::size_t i = 1; i < distinct; ++i) {
        for (std::size_t j = i; j > 0 && before(counts[j], counts[j - 1]); --j) {
            std::swap(counts[j], counts[j - 1]);
        }
    }
    Shades s;
    if (distinct == 1) {
        s.fg = s.bg = counts[0].colour;
        s.mask = counts[0].colour == 0 ? 0u : 15u;
        if (s.mask == 15u) s.bg = 0;
        return s;
    }
    const int first = counts[0].colour, second = counts[1].colour;
    if (first == 0 || second == 0) {
        s.bg = 0;
        s.fg = first == 0 ? second : first;
    } else {
        s.fg = first;
        s.bg = second;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const int a = areas[i];
        const bool in_fg = a == s.fg || (a != s.bg && a != 0);
        if (in_fg) s.mask |= 1u << i;
    }
    return s;
}

}  // namespace

ColourDepth colour_depth_for(const char* term, const char* colorterm, const char* no_color) {
    if (no_color && *no_color) return ColourDepth::Plain;
    if (!term || !*term || std::string_view(term) == "dumb") return ColourDepth::Plain;
    if (colorterm) {
        const std::string_view c = colorterm;
        if (c == "truecolor" || c == "24bit") return ColourDepth::TrueColour;
    }
    return ColourDepth::Palette256;
}

char32_t shown_character(char32_t code) {
    if (code == 1) return U'\u263A';
    if (code == 2) return U'\u263B';
    return is_narrow(code) ? code : 0;
}

char32_t quadrant_block(unsigned mask) { return kQuadrants[mask & 15u]; }

TerminalFrame render_frame(const ScreenImage& image, ColourDepth depth) {
    TerminalFrame frame{};
    const int span = kTerminalColumns / image.columns;  // terminal columns per text cell
    const int cell_w = 8 / span;                        // pixels across one terminal cell
    const bool plain = depth == ColourDepth::Plain;
    const auto rgb = [&](int index) { return palette_rgb(image.mode, image.background, index); };
    const int ink = image.mode == GraphicsMode::Colour320 ? 3 : 1;
    for (int row = 1; row <= kTerminalRows; ++row) {
        for (int text_col = 1; text_col <= image.columns; ++text_col) {
            const char32_t shown = shown_character(image.cell(row, text_col));
            const int first = terminal_column(image, text_col);
            for (int part = 0; part < span; ++part) {
                TerminalCell& out = cell_at(frame, row, first + part);
                if (shown != 0) {
                    out.glyph = part == 0 ? shown : U' ';
                    if (!plain) {
                        out.fg = rgb(ink);
                        out.bg = rgb(0);
                    }
                    continue;
                }
                const int x0 = (text_col - 1) * 8 + part * cell_w, y0 = (row - 1) * 8;
                const int half_w = cell_w / 2;
                const std::array<int, 4> areas = {
                    area_colour(image, x0, y0, half_w, 4),
                    area_colour(image, x0 + half_w, y0, half_w, 4),
                    area_colour(image, x0, y0 + 4, half_w, 4),
                    area_colour(image, x0 + half_w, y0 + 4, half_w, 4),
                };
                if (plain) {
                    const bool inked =
                        std::any_of(areas.begin(), areas.end(), [](int a) { return a != 0; });
                    out.glyph = inked ? U'#' : U' ';
                    continue;
                }
                const Shades s = pick_shades(areas);
                out.glyph = quadrant_block(s.mask);
                out.fg = rgb(s.fg);
                out.bg = rgb(s.bg);
            }
        }
    }
    return frame;
}

int palette256_index(std::uint32_t rgb) {
    const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF),
              b = static_cast<int>(rgb & 0xFF);
    static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    const auto nearest_level = [](int v) {
        int best = 0;
        for (int i = 1; i < 6; ++i) {
            if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
        }
        return best;
    };
    const auto distance = [&](int cr, int cg, int cb) {
        return (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
    };
    const int ri = nearest_level(r), gi = nearest_level(g), bi = nearest_level(b);
    const int cube = 16 + 36 * ri + 6 * gi + bi;
    const int cube_distance = distance(kLevels[ri], kLevels[gi], kLevels[bi]);
    // The grey ramp: 24 greys from 8 to 238 in steps of 10.
    const int mean = (r + g + b) / 3;
    const int grey_step = std::clamp((mean - 8 + 5) / 10, 0, 23);
    const int grey = 8 + 10 * grey_step;
    return distance(grey, grey, grey) < cube_distance ? 232 + grey_step : cube;
}

}  // namespace cf
