// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_display.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../screen_text.hpp"

// The page side lives in the program page (its script object `Fractions`); these are the calls
// across. Keys come back as code points, or one of the negative codes of kPageKeys (Backspace,
// Enter, and F1/F2/F3 or the page's buttons asking to hear the screen or the picture again).
// Waiting for a key suspends the program on a promise the page resolves when a key arrives, so a
// program waiting at a prompt costs the page nothing.
EM_JS(void, fractions_present,
      (const unsigned char* rgba, int width, int height, const char* text, int cursor_row,
       int cursor_col, int columns, int reading),
      {
          Fractions.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                            UTF8ToString(text), cursor_row, cursor_col, columns, reading !== 0);
      });
EM_JS(void, fractions_line_wanted, (const char* picture),
      { Fractions.lineWanted(UTF8ToString(picture)); });
EM_ASYNC_JS(int, fractions_next_key, (), { return await Fractions.nextKey(); });
EM_JS(void, fractions_beep, (), { Fractions.beep(); });
EM_JS(double, fractions_clock, (), {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});
EM_JS(void, fractions_ended, (), { Fractions.ended(); });

namespace cf {

namespace {

// The page's codes for the keys that are not characters; the same numbers are in its script.
struct PageKey {
    int code;
    Key::Kind kind;
};
constexpr PageKey kPageKeys[] = {
    {-1, Key::Kind::Backspace},
    {-2, Key::Kind::Enter},
    {-3, Key::Kind::RepeatAll},        // F1, "Ripeti tutto"
    {-4, Key::Kind::RepeatQuestion},   // F2, "Ripeti domanda"
    {-5, Key::Kind::DescribePicture},  // F3, "Descrivi il disegno"
};

constexpr float kLongestPause = 3600.0f;  // seconds; a pause is a stroke of an animation

class BrowserDisplay final : public Display {
public:
    // However the program stops (the end of its course, "M", or an error reported by the
    // launcher), the page is told, so the pupil is never left before a screen that no longer
    // answers.
    ~BrowserDisplay() override {
        if (!ended_) fractions_ended();
    }

    void line_wanted(const ScreenImage& image) override {
        present(image);
        // The picture's description, for the page's readers (the canvas's description).
        picture_.assign(image.picture);
        fractions_line_wanted(picture_.c_str());
    }

    Key next_key(const ScreenImage& image) override {
        present(image);
        const int key = fractions_next_key();
        for (const PageKey& k : kPageKeys) {
            if (key == k.code) return {k.kind, 0};
        }
        if (key <= 0) return {Key::Kind::Closed, 0};
        return {Key::Kind::Character, static_cast<char32_t>(key)};
    }

    // The picture is shown and the page lives on while the time passes: the program is
    // suspended on a timer, not spinning.
    void pause(const ScreenImage& image, float seconds) override {
        present(image);
        const float wait = seconds > 0.0f ? std::min(seconds, kLongestPause) : 0.0f;  // NaN: none
        emscripten_sleep(static_cast<unsigned>(std::lround(wait * 1000.0f)));
    }

    void beep() override { fractions_beep(); }
    float clock_seconds() override { return static_cast<float>(fractions_clock()); }
    void program_ended() override {
        ended_ = true;
        fractions_ended();
    }

private:
    // Hands the image to the page unless the page already shows exactly this.
    void present(const ScreenImage& image) {
        const bool same = drawn_ && image.version == version_ && image.mode == mode_ &&
                          image.background == background_ && image.reading == reading_ &&
                          image.cursor_row == row_ && image.cursor_col == col_;
        if (same) return;
        const bool picture_changed = !drawn_ || image.version != version_ ||
                                     image.mode != mode_ || image.background != background_;
        drawn_ = true;
        version_ = image.version;
        mode_ = image.mode;
        background_ = image.background;
        reading_ = image.reading;
        row_ = image.cursor_row;
        col_ = image.cursor_col;
        if (picture_changed) {
            fill_rgba(image);
            text_ = screen_text_rows(image);  // for readers of the page, and its tests
        }
        fractions_present(rgba_.data(), image.width, image.height, text_.c_str(), image.cursor_row,
                          image.cursor_col, image.columns, image.reading ? 1 : 0);
    }

    void fill_rgba(const ScreenImage& image) {
        rgba_.resize(image.pixels.size() * 4);
        std::uint32_t palette[4];
        for (int i = 0; i < 4; ++i) palette[i] = palette_rgb(image.mode, image.background, i);
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const std::uint32_t c = palette[image.pixels[i] & 3];
            rgba_[i * 4] = static_cast<unsigned char>(c >> 16);
            rgba_[i * 4 + 1] = static_cast<unsigned char>(c >> 8);
            rgba_[i * 4 + 2] = static_cast<unsigned char>(c);
            rgba_[i * 4 + 3] = 255;
        }
    }

    std::vector<unsigned char> rgba_;
    std::string text_;
    std::string picture_;
    std::uint64_t version_ = 0;
    GraphicsMode mode_ = GraphicsMode::Colour320;
    int background_ = -1;
    bool reading_ = false;
    int row_ = 0;
    int col_ = 0;
    bool drawn_ = false;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<Display> open_browser_display() { return std::make_unique<BrowserDisplay>(); }

}  // namespace cf
