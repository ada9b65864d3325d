// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a back end must do to show the screen and hear the keyboard. The screen model owns every
// decision the programs can see; a display only shows images, delivers keys, lets time pass,
// beeps and reads the clock. Keep it small and synchronous so any back end can carry it.

#include <cstdint>
#include <span>
#include <string>

namespace cf {

enum class GraphicsMode { Colour320, Mono640 };

// A read-only view of the screen at one moment, handed to the display whenever it may show it.
struct ScreenImage {
    GraphicsMode mode = GraphicsMode::Colour320;
    int width = 320;    // pixels
    int height = 200;   // pixels
    int columns = 40;   // text columns (rows are always 25)
    std::span<const std::uint8_t> pixels;  // width*height colour indices, row by row
    std::span<const char32_t> cells;       // 25*columns code points; 0 is a cell never printed
    int background = 1;                    // the palette entry colour 0 stands for (Colour320)
    int cursor_row = 1;                    // where the next typed character will be echoed
    int cursor_col = 1;
    bool reading = false;                  // a read is waiting for keys: show the cursor
    std::uint64_t version = 0;             // changes whenever pixels or cells change

    char32_t cell(int row, int col) const { return cells[(row - 1) * columns + (col - 1)]; }
    std::uint8_t pixel(int x, int y) const { return pixels[y * width + x]; }
};

struct Key {
    // RepeatAll and RepeatQuestion are the pupil asking to hear the whole screen or the question
    // again (F1 and F2); they type nothing.
    enum class Kind { Character, Backspace, Enter, Closed, RepeatAll, RepeatQuestion };
    Kind kind = Kind::Closed;
    char32_t character = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // A read begins waiting for a typed line (after its prompt is shown).
    virtual void line_wanted(const ScreenImage& image) { (void)image; }
    // Show the image and wait for the next key. Closed means no more keys will come.
    virtual Key next_key(const ScreenImage& image) = 0;
    // A typed line has been ended with Enter.
    virtual void line_read() {}
    // Show the image and let about this much time pass (an animation stroke, a blink).
    virtual void pause(const ScreenImage& image, float seconds) = 0;
    virtual void beep() = 0;
    // Seconds since midnight.
    virtual float clock_seconds() = 0;
    // The program ends normally ("M" or the end of its course).
    virtual void program_ended() {}
    // No more keys: returns the exit status the process should end with.
    virtual int input_ended() { return 0; }
    // Why what the program showed could not be delivered (headless output that cannot be
    // written); empty when all of it was.
    virtual std::string output_failure() const { return {}; }
};

// Red, green, blue of a colour index as the pupil sees it.
std::uint32_t palette_rgb(GraphicsMode mode, int background, int index);

}  // namespace cf
