// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiled_wall.hpp"

#include <cmath>
#include <string>

#include "common_frame/number_text.hpp"
#include "divisions.hpp"
#include "picture_words.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

// Keep these in step with kWallParts: 250 - 10 = 240 pixels hold six columns of 40, and 95 - 20 =
// 75 pixels hold three tile rows of 25.
constexpr float kWallLeft = 10.0f;
constexpr float kWallRight = 250.0f;
constexpr float kWallTop = 20.0f;
constexpr float kWallBottom = 95.0f;
constexpr float kColumnWidth = 40.0f;
constexpr float kTileRowHeight = 25.0f;
constexpr float kScaleLine = 140.0f;
constexpr float kTickTop = 120.0f;

constexpr float kOutlineColour = 1.0f;
constexpr float kLineColour = 3.0f;
constexpr float kTileColour = 2.0f;

// Blanking counts on rows of 40 characters; clear_top() takes twice this to run on into row 2.
constexpr int kTextColumns = 40;

constexpr std::string_view kWallDivided = "Il muro è diviso";
constexpr PartsLook kTiledLook = {"piastrellata, in rosso", "piastrellate, in rosso"};

}  // namespace

// Only references are kept, so the workshop and the panel layout must outlive this object; a
// temporary layout would dangle.
TiledWall::TiledWall(Workshop& w, const cf::PanelLayout& panel)
    : screen_(w.screen), frame_(w.frame), panel_(panel) {}

void TiledWall::open(cf::GraphicsMode mode, std::string_view title) {
    screen_.clear();
    frame_.show_legend();
    screen_.hide_key_line();
    // Started before the wait for Enter below, so the time spent on the title counts too.
    frame_.score.start_clock();
    screen_.clear();
    screen_.set_mode(mode);
    frame_.show_legend();
    cf::say_at(screen_, 10, 5, title);
    screen_.locate(14, 1);
    frame_.ask_text("INVIO ", false);
}

void TiledWall::draw_outline() {
    screen_.draw_box(kWallLeft, kWallTop, kWallRight, kWallBottom, kOutlineColour);
    screen_.draw_line(kWallLeft, kScaleLine, kWallRight, kScaleLine, kLineColour);
    frame_.describe_picture("Il muro non è ancora diviso.");
}

void TiledWall::draw_columns() {
    each_division(kWallLeft, kColumnWidth, kWallRight,
                  [&](float x) { screen_.draw_line(x, kWallTop, x, kWallBottom, kLineColour); });
}

// Call after tile_columns(), which sets tiled_. With 2 columns tiled, 75 / 25 = 3 rows give 18
// tiles in all, 6 of them laid.
void TiledWall::draw_tile_rows() {
    each_division(kWallTop, kTileRowHeight, kWallBottom,
                  [&](float y) { screen_.draw_line(kWallLeft, y, kWallRight, y, kLineColour); });
    // Each column of the wall is cut into as many tiles as the rows drawn.
    const float rows = (kWallBottom - kWallTop) / kTileRowHeight;
    frame_.describe_picture(
        "Il muro ha " + cf::plain_number(rows) + " file di " +
        cf::counted(kWallParts, "piastrella", "piastrelle") + ", " +
        cf::plain_number(rows * kWallParts) + " in tutto; " +
        cf::counted(rows * tiled_, "piastrella è posata", "piastrelle sono posate") +
        ", in rosso.");
}

void TiledWall::show_scale() {
    each_division(kWallLeft, kColumnWidth, kWallRight,
                  [&](float x) { screen_.draw_line(x, kScaleLine, x, kTickTop, kLineColour); });
    // Each digit falls under the middle of its column.
    for (float i = 1.0f; i <= kWallParts; i += 1.0f) {
        // A wall column is 40 pixels, or five characters of 8, so the numbers are written at text
        // columns 4, 9, 14, 19, 24 and 29.
        cf::say_at(screen_, 17, static_cast<int>(5.0f * i - 1.0f), i);
    }
    for (int row : {21, 22, 20}) cf::blank_at(screen_, row, 1, kTextColumns);
    frame_.describe_picture("Sotto il muro, una scala lo divide in " +
                            cf::counted(kWallParts, "parte uguale", "parti uguali") +
                            ", numerate da 1 a " + cf::plain_number(kWallParts) + ".");
}

void TiledWall::clear_top() { cf::blank_at(screen_, 1, 1, 2 * kTextColumns); }

// Both ends are included; nothing is blanked when first is greater than last.
void TiledWall::clear_rows(int first, int last) {
    for (int row = first; row <= last; ++row) cf::blank_at(screen_, row, 1, kTextColumns);
}

// Emptiness is judged on the typed text, not the number, so a typed 0 is returned as an answer
// while Enter alone loops. `before` runs ahead of the first attempt as well as the repeats.
float TiledWall::ask_value_at(int row, int col, std::string_view prompt, bool question_mark,
                              const std::function<void()>& before) {
    for (;;) {
        if (before) before();
        screen_.locate(static_cast<float>(row), static_cast<float>(col));
        const float value = frame_.ask_value(prompt, question_mark);
        if (!frame_.answer.text.empty()) return value;
    }
}

// With tiled = 2 the limit is 120, so lines fall at x 50 and 90, and 90 closes the second column.
// The count is not checked here: the caller must keep it above 0 and no greater than 6.
void TiledWall::tile_columns(float tiled, std::string_view bar) {
    // The lines between the tiled columns, up to one column past the last tiled one counted
    // from the screen's edge: for whole counts, the line closing the last tiled column.
    each_division(kWallLeft + kColumnWidth, kColumnWidth, kColumnWidth * tiled + kColumnWidth,
                  [&](float x) {
                      screen_.draw_line(x, kWallTop, x, kWallBottom, kLineColour);
                      frame_.stroke_pause();
                  });
    // Kept for draw_tile_rows(), which multiplies it by the rows to count the tiles laid.
    tiled_ = tiled;
    frame_.describe_picture(divided_bar(kWallDivided, kWallParts, tiled, kMarked));
    // This comes to 5 * tiled: 2 gives (80 + 8) / 8 - 1 = 10, near the right end of the tiled
    // part. Rounding matters only for counts that are not whole.
    const float label = std::nearbyint((kColumnWidth * tiled + 8.0f) / 8.0f - 1.0f);
    cf::say_at(screen_, 10, static_cast<int>(label), tiled);
    cf::say_at(screen_, 5, 35, kWallParts);
    cf::say_at(screen_, 6, 35, bar);
    cf::say_at(screen_, 7, 35, kWallParts);
    clear_top();
    screen_.locate(1, 1);
    frame_.ask_text("invio   ", false);
    // For 2 columns the paint runs from x 10 to 90, for 6 to the wall's right edge at 250. It
    // covers the dividing lines, which draw_columns() can put back.
    screen_.fill_box(kWallLeft, kWallTop, kColumnWidth * tiled + kWallLeft, kWallBottom,
                     kTileColour);
    frame_.describe_picture(divided_bar(kWallDivided, kWallParts, tiled, kTiledLook) + " " +
                            cf::counted(kWallParts - tiled, "parte è", "parti sono") +
                            " senza piastrelle.");
}

// There is no limit on attempts: only 6 leaves the loop. The top is blanked on each round so that
// the question starts on clean rows.
void TiledWall::ask_parts() {
    for (;;) {
        clear_top();
        const float parts =
            ask_value_at(1, 1, "in quante frazioni è stato diviso il     muro  ", true);
        if (parts == kWallParts) return;
        frame_.report_wrong_value(panel_, parts);
    }
}

// The question is written here and the answer asked with an empty prompt, so Enter alone repeats
// only the input at row 2 and leaves the question standing.
void TiledWall::ask_count(std::string_view what, float expected) {
    for (;;) {
        clear_top();
        // The last item does not fit in row 1 and starts row 2, where the answer goes after it.
        cf::say_at(screen_, 1, 1, "QUANTE DELLE ", kWallParts, what);
        const float count = ask_value_at(2, 35, "", false);
        if (count == expected) return;
        frame_.report_wrong_value(panel_, count);
    }
}

// Each figure is written only after its question is answered correctly, so a fraction grows from
// the denominator up. With tiled = 2 the screen ends with 2/6 on the left and 4/6 on the right.
void TiledWall::name_fractions(float tiled) {
    ask_parts();
    cf::say_at(screen_, 9, 4, kWallParts);
    cf::say_at(screen_, 8, 4, "---");
    ask_count(" frazioni sono state PIASTRELLATE ", tiled);
    cf::say_at(screen_, 7, 4, tiled);
    ask_parts();
    cf::say_at(screen_, 9, 29, kWallParts);
    cf::say_at(screen_, 8, 29, "---");
    ask_count(" frazioni sono SENZA PIASTRELLE ", kWallParts - tiled);
    cf::say_at(screen_, 7, 29, kWallParts - tiled);
}

// The result is not worked out here: sum.result must already agree with the terms. Answers must
// stay in sixths, so for 2/6 + 4/6 the pupil has to type 6 over 6, and 1 over 1 is refused.
void TiledWall::complete(const SixthsSum& sum) {
    cf::say_at(screen_, 14, 6, sum.first);
    cf::say_at(screen_, 15, 6, "---");
    cf::say_at(screen_, 16, 6, kWallParts);
    cf::say_at(screen_, 14, 12, sum.second);
    cf::say_at(screen_, 15, 9, sum.sign);
    // The second bar starts nine characters on, at column 21, which puts the answers at column 22
    // under and over its middle.
    cf::say_at(screen_, 15, 12, "---  =   ---");
    cf::say_at(screen_, 16, 12, kWallParts);
    for (;;) {
        cf::blank_at(screen_, 14, 22, 5);
        const float numerator = ask_value_at(14, 22, "", false);
        if (numerator == sum.result) break;
        frame_.report_wrong_value(panel_, numerator);
    }
    // A separate loop, so a wrong denominator does not make the pupil type the numerator again.
    for (;;) {
        const float denominator = ask_value_at(16, 22, "", false);
        if (denominator == kWallParts) break;
        frame_.report_wrong_value(panel_, denominator);
        cf::blank_at(screen_, 16, 22, 5);
    }
}

}  // namespace workshop
