// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_frame.hpp"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include "terminal_areas.hpp"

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

// Without colour, each colour of a picture is a character of its own, so that green and red
// boxes still look different: the background blank, then the three inks from the densest.
constexpr char32_t kPlainCharacters[4] = {U' ', U'#', U'+', U'.'};

// The Linux console's colours in the order of its colour escapes (30-37, then bright).
constexpr std::uint32_t kConsoleColours[16] = {
    0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF,
};
constexpr int kConsoleBright = 8;
constexpr char32_t kFullBlock = U'\u2588';
constexpr char32_t kUpperHalf = U'\u2580';
constexpr char32_t kLowerHalf = U'\u2584';

// How many areas across and down a terminal cell shows: quadrants, halves on the Linux console
// (its fonts have no quadrants), the whole cell without colour.
struct CellSplit {
    int across;
    int down;
};

CellSplit split_for(ColourDepth depth) {
    switch (depth) {
        case ColourDepth::Plain:
            return {1, 1};
        case ColourDepth::Console16:
            return {1, 2};
        case ColourDepth::TrueColour:
        case ColourDepth::Palette256:
            break;
    }
    return {2, 2};
}

// The colours a frame holds for a colour of the picture: on the Linux console those of its
// palette, with only the first 8 behind characters.
std::uint32_t shown_foreground(ColourDepth depth, std::uint32_t rgb) {
    return depth == ColourDepth::Console16 ? console_rgb(console_index(rgb)) : rgb;
}
std::uint32_t shown_background(ColourDepth depth, std::uint32_t rgb) {
    return depth == ColourDepth::Console16 ? console_rgb(console_index(rgb) % kConsoleBright) : rgb;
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

// A terminal cell from the colours of its four quadrants.
TerminalCell quadrant_cell(const std::array<int, 4>& areas, const auto& rgb) {
    const Shades s = pick_shades(areas);
    return {quadrant_block(s.mask), rgb(s.fg), rgb(s.bg)};
}

// A Linux console cell from the colours of its upper and lower halves, given the console colour
// of each colour of the picture. Of two colours one is the character's ink and the other shows
// behind it, where the console has no bright colours: a bright colour goes in front, else the
// picture's ink rather than its background.
TerminalCell console_cell(int upper, int lower, const std::array<int, 4>& console) {
    const auto bright = [&](int c) { return console[c] >= kConsoleBright; };
    const auto fg = [&](int c) { return console_rgb(console[c]); };
    const auto bg = [&](int c) { return console_rgb(console[c] % kConsoleBright); };
    if (upper == lower) {
        if (upper == 0) return {U' ', fg(0), bg(0)};
        return {kFullBlock, fg(upper), bg(0)};
    }
    bool upper_in_front = upper != 0;
    if (bright(upper) != bright(lower)) upper_in_front = bright(upper);
    if (upper_in_front) return {kUpperHalf, fg(upper), bg(lower)};
    return {kLowerHalf, fg(lower), bg(upper)};
}

}  // namespace

ColourDepth colour_depth_for(const char* term, const char* colorterm, const char* no_color) {
    if (no_color && *no_color) return ColourDepth::Plain;
    if (!term || !*term || std::string_view(term) == "dumb") return ColourDepth::Plain;
    const std::string_view t = term;
    if (t == "linux" || t.starts_with("linux-")) return ColourDepth::Console16;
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

char32_t plain_character(int colour) { return kPlainCharacters[colour & 3]; }

TerminalFrame render_frame(const ScreenImage& image, ColourDepth depth) {
    TerminalFrame frame{};
    const int span = kTerminalColumns / image.columns;  // terminal columns per text cell
    const CellSplit split = split_for(depth);
    std::array<bool, kTerminalRows * kTerminalColumns> shows_text{};
    for (int row = 1; row <= kTerminalRows; ++row) {
        for (int text_col = 1; text_col <= image.columns; ++text_col) {
            shows_text[static_cast<std::size_t>((row - 1) * image.columns + text_col - 1)] =
                shown_character(image.cell(row, text_col)) != 0;
        }
    }
    const PictureAreas areas(
        image, kTerminalColumns * split.across, kTerminalRows * split.down,
        std::span<const bool>(shows_text.data(),
                              static_cast<std::size_t>(kTerminalRows * image.columns)));
    const auto rgb = [&](int index) { return palette_rgb(image.mode, image.background, index); };
    const std::array<int, 4> console = {console_index(rgb(0)), console_index(rgb(1)),
                                        console_index(rgb(2)), console_index(rgb(3))};
    const int ink = image.mode == GraphicsMode::Colour320 ? 3 : 1;
    for (int row = 1; row <= kTerminalRows; ++row) {
        for (int text_col = 1; text_col <= image.columns; ++text_col) {
            const char32_t shown = shown_character(image.cell(row, text_col));
            const int first = terminal_column(image, text_col);
            for (int part = 0; part < span; ++part) {
                const int col = first + part;
                TerminalCell& out = cell_at(frame, row, col);
                if (shown != 0) {
                    out.glyph = part == 0 ? shown : U' ';
                    if (depth != ColourDepth::Plain) {
                        out.fg = shown_foreground(depth, rgb(ink));
                        out.bg = shown_background(depth, rgb(0));
                    }
                    continue;
                }
                const int x = (col - 1) * split.across, y = (row - 1) * split.down;
                switch (depth) {
                    case ColourDepth::Plain:
                        out.glyph = plain_character(areas.colour(x, y));
                        break;
                    case ColourDepth::Console16:
                        out = console_cell(areas.colour(x, y), areas.colour(x, y + 1), console);
                        break;
                    case ColourDepth::TrueColour:
                    case ColourDepth::Palette256:
                        out = quadrant_cell({areas.colour(x, y), areas.colour(x + 1, y),
                                             areas.colour(x, y + 1), areas.colour(x + 1, y + 1)},
                                            rgb);
                        break;
                }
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

int console_index(std::uint32_t rgb) {
    const auto distance = [rgb](std::uint32_t other) {
        int sum = 0;
        for (int shift : {16, 8, 0}) {
            const int d =
                static_cast<int>((rgb >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF);
            sum += d * d;
        }
        return sum;
    };
    int best = 0;
    for (int i = 1; i < 16; ++i) {
        if (distance(kConsoleColours[i]) < distance(kConsoleColours[best])) best = i;
    }
    return best;
}

std::uint32_t console_rgb(int index) { return kConsoleColours[index & 15]; }

}  // namespace cf
