// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/screen.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common_frame/glyphs.hpp"
#include "common_frame/narration.hpp"
#include "common_frame/number_text.hpp"
#include "common_frame/raster.hpp"
#include "common_frame/typed_line.hpp"
#include "utf8.hpp"

namespace cf {

namespace {
// Keeps a screen in memory as parallel grids of pixels, character codes and cell kinds, and hands
// snapshots of it to a display. Printing runs through print_item, put_char and paint_cell, which
// update all three grids together; lines and dots change pixels alone. read_line ties it together:
// it prints the prompt, has narrate speak, then echoes keys until a line is accepted. Rows and
// columns count from 1, while pixels and the stored arrays count from 0.
constexpr int kZoneWidth = 14;
constexpr int kScrollRows = 24;  // rows 1 to 24 scroll; row 25 stays

// Covers 0 to 0x1F and 0x7F to 0x9F. Tab falls in the first range, so read_line has to exempt it
// before asking.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// What F3 says where the program has described no picture.
constexpr std::string_view kNoPicture = "Nessun disegno da descrivere.";

// The keys that ask to hear something again (F1, F2, F3) and what each asks for.
std::optional<Utterance> asked_again(Key::Kind kind) {
    switch (kind) {
        case Key::Kind::RepeatAll:
            return Utterance::RepeatAll;
        case Key::Kind::RepeatQuestion:
            return Utterance::RepeatQuestion;
        case Key::Kind::DescribePicture:
            return Utterance::DescribePicture;
        default:
            return std::nullopt;
    }
}
}  // namespace

Screen::Screen(Display& display)
    : display_(display), random_(std::make_unique<DefaultRandom>()) {
    pixels_.assign(static_cast<std::size_t>(width_ * kHeight), 0);
    // Code 0 marks a cell nothing was printed in, which is distinct from a printed space; text()
    // shows both as a blank.
    cells_.assign(static_cast<std::size_t>(columns_ * kRows), 0);
    kinds_.assign(cells_.size(), CellKind::Text);
}

void Screen::set_mode(GraphicsMode mode) {
    // Asking for the current mode again keeps the picture, the text and the cursor; only a real
    // change wipes them.
    if (mode == mode_) return;
    mode_ = mode;
    // Columns and width change together so that a cell stays 8 pixels wide: 40 * 8 = 320 and 80 *
    // 8 = 640.
    columns_ = mode == GraphicsMode::Colour320 ? 40 : 80;
    width_ = mode == GraphicsMode::Colour320 ? 320 : 640;
    pixels_.assign(static_cast<std::size_t>(width_ * kHeight), 0);
    cells_.assign(static_cast<std::size_t>(columns_ * kRows), 0);
    kinds_.assign(cells_.size(), CellKind::Text);
    row_ = 1;
    col_ = 1;
    picture_.clear();
    // The spoken grid is laid out with the old column count. Kept across a change from 40 to 80
    // columns, it would be too short for the ranges scroll_up copies.
    forget_spoken_grid();
    touch();
}

void Screen::set_background(float colour) {
    // Keeps the low four bits, so 17 becomes 1 and -1 becomes 15.
    background_ = static_cast<int>(to_whole(colour) & 15);
    touch();
}

// Wipes row 25 along with the scrolling rows and homes the cursor, but leaves the mode and the
// background alone.
void Screen::clear() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    std::fill(cells_.begin(), cells_.end(), char32_t{0});
    std::fill(kinds_.begin(), kinds_.end(), CellKind::Text);
    row_ = 1;
    col_ = 1;
    picture_.clear();
    forget_spoken_grid();
    touch();
}

void Screen::hide_key_line() {
    // Row 25 never shows anything of the screen's own; it holds only what programs print there.
}

// Clamps instead of refusing: locate(0, 99) on 40 columns gives row 1, column 40. This is the only
// way the cursor reaches row 25, and it cancels a pending wrap because the column never ends up
// past the last one.
void Screen::locate(float row, float col) {
    row_ = static_cast<int>(std::clamp<std::int64_t>(to_whole(row), 1, kRows));
    col_ = static_cast<int>(std::clamp<std::int64_t>(to_whole(col), 1, columns_));
}

// The caller must pass a row and column on the screen, as nothing is checked here. At 40 columns,
// row 2, column 3 is index 42 and its top left pixel is (16, 8). The kind comes from writing_,
// which callers set around their printing.
void Screen::paint_cell(int row, int col, char32_t c) {
    cells_[static_cast<std::size_t>((row - 1) * columns_ + (col - 1))] = c;
    kinds_[static_cast<std::size_t>((row - 1) * columns_ + (col - 1))] = writing_;
    const GlyphBits& bits = glyph_for(c);
    const std::uint8_t ink = mode_ == GraphicsMode::Colour320 ? 3 : 1;
    const int x0 = (col - 1) * 8, y0 = (row - 1) * 8;
    for (int dy = 0; dy < 8; ++dy) {
        std::uint8_t* line = &pixels_[static_cast<std::size_t>((y0 + dy) * width_ + x0)];
        // The high bit is the leftmost pixel. Clear bits write 0, so a character replaces any
        // drawing under its cell instead of overlaying it.
        for (int dx = 0; dx < 8; ++dx) line[dx] = (bits[dy] & (0x80 >> dx)) ? ink : 0;
    }
    touch();
}

// Drops row 1, moves rows 2 to 24 up by one and leaves row 25 in place. The copies overlap, which
// std::copy allows because each destination starts before its source.
void Screen::scroll_up() {
    const auto row_cells = static_cast<std::size_t>(columns_);
    std::copy(cells_.begin() + static_cast<std::ptrdiff_t>(row_cells),
              cells_.begin() + static_cast<std::ptrdiff_t>(row_cells * kScrollRows), cells_.begin());
    std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(row_cells * (kScrollRows - 1)),
              cells_.begin() + static_cast<std::ptrdiff_t>(row_cells * kScrollRows), char32_t{0});
    std::copy(kinds_.begin() + static_cast<std::ptrdiff_t>(row_cells),
              kinds_.begin() + static_cast<std::ptrdiff_t>(row_cells * kScrollRows),
              kinds_.begin());
    // One text row is eight pixel lines, 2560 pixels at width 320, so drawings move up together
    // with the text.
    const auto row_pixels = static_cast<std::size_t>(width_ * 8);
    std::copy(pixels_.begin() + static_cast<std::ptrdiff_t>(row_pixels),
              pixels_.begin() + static_cast<std::ptrdiff_t>(row_pixels * kScrollRows), pixels_.begin());
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(row_pixels * (kScrollRows - 1)),
              pixels_.begin() + static_cast<std::ptrdiff_t>(row_pixels * kScrollRows), std::uint8_t{0});
    // Keeps the remembered places of typed characters on their moved cells. A row can fall below 1
    // once its character has left the top, and Backspace in read_line tests for that.
    for (auto& cell : echo_cells_) --cell.first;
    ++scrolls_;
    // What was said moves up with the text, so a scrolled row is not new to the pupil.
    if (!spoken_cells_.empty()) {
        std::copy(spoken_cells_.begin() + static_cast<std::ptrdiff_t>(row_cells),
                  spoken_cells_.begin() + static_cast<std::ptrdiff_t>(row_cells * kScrollRows),
                  spoken_cells_.begin());
        std::fill(spoken_cells_.begin() + static_cast<std::ptrdiff_t>(row_cells * (kScrollRows - 1)),
                  spoken_cells_.begin() + static_cast<std::ptrdiff_t>(row_cells * kScrollRows), char32_t{0});
    }
    touch();
}

void Screen::new_line() {
    col_ = 1;
    // Row 25 counts too, since locate can put the cursor there: a new line from it scrolls the
    // rows above and goes on at row 24.
    if (row_ >= kScrollRows) {
        scroll_up();
        row_ = kScrollRows;
    } else {
        ++row_;
    }
}

// After the last column is filled, col_ rests at columns_ + 1 and the wrap waits for another
// character. Filling the end of row 24 therefore does not scroll by itself, and a new line
// straight after a full row leaves no blank row.
void Screen::wrap_if_pending() {
    if (col_ > columns_) new_line();
}

void Screen::put_char(char32_t c) {
    wrap_if_pending();
    paint_cell(row_, col_, c);
    ++col_;
}

void Screen::print_item(std::u32string_view item, End end) {
    const int length = static_cast<int>(item.size());
    const int room = columns_ - col_ + 1;
    // An item that does not fit moves whole to the next row: at column 35 of 40 there is room for
    // 6, so 8 characters start a new row. One longer than a full row is split by put_char instead.
    if (col_ > 1 && length > room && length <= columns_) new_line();
    for (char32_t c : item) put_char(c);
    switch (end) {
    case End::Stay:
        break;
    case End::NewLine:
        new_line();
        break;
    case End::NextZone: {
        // Zones start at columns 1, 15, 29 and so on: from column 6 the next is (5 / 14 + 1) * 14
        // + 1 = 15. From column 29 on a 40-column screen it would be 43, so a new line is taken.
        // The gap is filled with printed spaces, which erase what was there.
        const int next = col_ > columns_ ? columns_ + 1 : ((col_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
        if (next > columns_) {
            new_line();
        } else {
            while (col_ < next) put_char(U' ');
        }
        break;
    }
    }
}

void Screen::print_text(std::string_view text, End end) { print_item(decode_utf8(text), end); }

void Screen::print_number(float x, End end) {
    // Stays set until print_item returns, so the spaces that pad to the next zone are marked as
    // Number too. It must go back to Text, or later text would carry the wrong kind.
    writing_ = CellKind::Number;
    print_item(decode_utf8(format_number(x)), end);
    writing_ = CellKind::Text;
}

void Screen::print_using(std::string_view picture, float x, End end) {
    writing_ = CellKind::Number;
    print_item(decode_utf8(format_using(picture, x)), end);
    writing_ = CellKind::Text;
}

// Forgetting said_picture_ as well lets the same description be spoken again after the screen is
// cleared.
void Screen::forget_spoken_grid() {
    spoken_cells_.clear();
    said_picture_.clear();
}

void Screen::describe_picture(std::string_view description) { picture_ = description; }

// Needs speech_ to be set; read_line checks before calling. It compares the screen with
// spoken_cells_ but does not update that grid: read_line does so once the line is typed.
void Screen::narrate(int prompt_row) {
    // The cursor is taken from image() because that already resolves a pending wrap to the start
    // of the next row.
    const ScreenImage now = image();
    const PromptPlace place{prompt_row, now.cursor_row, now.cursor_col};
    const TextGrid grid{cells_, columns_, kinds_};
    // Kept so that RepeatQuestion can say the same rows later, whatever has been typed since.
    question_ = question_rows(grid, place);
    // The description is said once, at the first read that finds it new.
    const bool new_picture = picture_ != said_picture_;
    said_picture_ = picture_;
    speech_->say(narration_rows(TextGrid{spoken_cells_, columns_}, grid, place,
                                new_picture ? std::string_view(picture_) : std::string_view()),
                 Utterance::Narration);
}

void Screen::repeat(Utterance why) {
    if (speech_ == nullptr) return;
    switch (why) {
        case Utterance::RepeatQuestion:
            speech_->say(question_, why);
            break;
        case Utterance::DescribePicture: {
            // F3 on a screen with no picture described still answers, so the key is not silent.
            const auto rows = picture_rows(picture_);
            speech_->say(rows.empty() ? std::vector<std::string>{std::string(kNoPicture)} : rows,
                         why);
            break;
        }
        // RepeatAll arrives here and reads the live cells, so what has been typed so far is
        // included.
        default:
            speech_->say(whole_screen_rows({cells_, columns_, kinds_}), why);
            break;
    }
}

// Goes round until a line is accepted, printing the prompt afresh after each refusal. It leaves by
// returning the accepted text or by throwing InputEnded when the display reports Closed.
std::string Screen::read_line(std::string_view prompt, bool question_mark, bool want_number) {
    for (;;) {
        // The row the prompt begins on, followed through any scrolling its printing causes.
        const int start_row = col_ > columns_ ? row_ + 1 : row_;
        const int scrolls_before = scrolls_;
        for (char32_t c : decode_utf8(prompt)) put_char(c);
        if (question_mark) {
            put_char(U'?');
            put_char(U' ');
        }
        std::u32string typed;
        // Holds one screen position for each character in typed; the two grow and shrink together.
        echo_cells_.clear();
        reading_ = true;
        if (speech_ != nullptr) narrate(std::max(1, start_row - (scrolls_ - scrolls_before)));
        display_.line_wanted(image());
        for (;;) {
            const Key key = display_.next_key(image());
            if (key.kind == Key::Kind::Closed) {
                reading_ = false;
                throw InputEnded{};
            }
            if (key.kind == Key::Kind::Enter) break;
            if (const auto why = asked_again(key.kind)) {
                repeat(*why);
                continue;
            }
            if (key.kind == Key::Kind::Backspace) {
                if (typed.empty()) continue;
                typed.pop_back();
                // The remembered place is needed because a line may wrap: erasing the first
                // character of a row leads back to the end of the row above on the next Backspace.
                const auto [row, col] = echo_cells_.back();
                echo_cells_.pop_back();
                if (row >= 1) {
                    // Painting code 0, not a space, returns the cell to its never-printed state.
                    paint_cell(row, col, 0);
                    row_ = row;
                    col_ = col;
                } else {
                    // The character scrolled off the top: the line goes on from column 1.
                    row_ = 1;
                    col_ = 1;
                }
                continue;
            }
            const char32_t c = key.character;
            if (c != U'\t' && is_control(c)) continue;
            // The limit counts characters, not UTF-8 bytes. Further ones are dropped with a beep,
            // while Enter and Backspace still work.
            if (static_cast<int>(typed.size()) >= kMaxTypedLength) {
                display_.beep();
                continue;
            }
            typed += c;
            // Wrapping has to come before the position is recorded, or the entry would name the
            // column past the row's end, or a row that then scrolls.
            wrap_if_pending();
            echo_cells_.emplace_back(row_, col_);
            writing_ = CellKind::Typed;
            // A tab is echoed as one space but stays a tab in typed, so each typed character takes
            // exactly one cell.
            put_char(c == U'\t' ? U' ' : c);
            writing_ = CellKind::Text;
        }
        reading_ = false;
        echo_cells_.clear();
        // The next read says what changed from here: the pupil knows what they just typed.
        if (speech_ != nullptr) spoken_cells_ = cells_;
        // Comes after the copy into spoken_cells_, so that if this scrolls, both grids move up
        // together and still match.
        new_line();
        display_.line_read();
        const auto accepted = accept_typed_line(encode_utf8(typed));
        // An empty line passes even when a number is wanted. Other text must satisfy is_number, or
        // the whole line is asked for again.
        if (accepted && (!want_number || accepted->empty() || is_number(*accepted))) return *accepted;
        print_item(U"Redo from start", End::NewLine);
    }
}

std::string Screen::read_answer(std::string_view prompt, bool question_mark) {
    return read_line(prompt, question_mark, false);
}

float Screen::read_number(std::string_view prompt, bool question_mark) {
    return cf::value_of(read_line(prompt, question_mark, true));
}

// The cf:: prefix is required: without it the name would find this member and call itself for
// ever.
float Screen::value_of(std::string_view text) { return cf::value_of(text); }

// Keeps two bits in Colour320 and one bit otherwise, so colour 2 stays 2 in the first and becomes
// 0 in the second.
int Screen::colour_index(float colour) const {
    const auto c = to_whole(colour);
    return static_cast<int>(mode_ == GraphicsMode::Colour320 ? (c & 3) : (c & 1));
}

// Does no bounds check; draw_line clips and plot tests the range before calling.
void Screen::set_pixel(int x, int y, int colour) {
    pixels_[static_cast<std::size_t>(y * width_ + x)] = static_cast<std::uint8_t>(colour);
}

// Clipping comes first so that rasterise yields only pixels on the screen. The cells are left
// alone: text crossed by a line still counts as present.
void Screen::draw_line(float x1, float y1, float x2, float y2, float colour) {
    const auto clipped =
        clip_segment({to_whole(x1), to_whole(y1), to_whole(x2), to_whole(y2)}, width_, kHeight);
    if (!clipped) return;
    const int c = colour_index(colour);
    rasterise(*clipped, [&](int x, int y) { set_pixel(x, y, c); });
    touch();
}

// Each side is clipped on its own, so a box partly off the screen still shows the sides that
// remain.
void Screen::draw_box(float x1, float y1, float x2, float y2, float colour) {
    draw_line(x1, y1, x2, y1, colour);
    draw_line(x2, y1, x2, y2, colour);
    draw_line(x2, y2, x1, y2, colour);
    draw_line(x1, y2, x1, y1, colour);
}

void Screen::fill_box(float x1, float y1, float x2, float y2, float colour) {
    auto left = to_whole(x1), right = to_whole(x2), top = to_whole(y1), bottom = to_whole(y2);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, width_ - 1);
    bottom = std::min<std::int64_t>(bottom, kHeight - 1);
    // A box wholly outside ends up reversed by the clamping: 330 to 350 on width 320 becomes 330
    // to 319.
    if (left > right || top > bottom) return;
    const auto c = static_cast<std::uint8_t>(colour_index(colour));
    for (auto y = top; y <= bottom; ++y) {
        auto* line = &pixels_[static_cast<std::size_t>(y * width_)];
        std::fill(line + left, line + right + 1, c);
    }
    // A character whose whole cell is painted over is gone from the screen.
    const auto first_col = (left + 7) / 8, last_col = (right + 1) / 8 - 1;
    const auto first_row = (top + 7) / 8, last_row = (bottom + 1) / 8 - 1;
    for (auto r = first_row; r <= last_row; ++r) {
        for (auto col = first_col; col <= last_col; ++col) {
            cells_[static_cast<std::size_t>(r * columns_ + col)] = 0;
        }
    }
    touch();
}

void Screen::plot(float x, float y, float colour) {
    const auto px = to_whole(x), py = to_whole(y);
    // Tested before narrowing to int, so a far-off coordinate cannot turn into one on the screen.
    if (px < 0 || py < 0 || px >= width_ || py >= kHeight) return;
    set_pixel(static_cast<int>(px), static_cast<int>(py), colour_index(colour));
    touch();
}

void Screen::beep() { display_.beep(); }

float Screen::clock_seconds() { return display_.clock_seconds(); }

void Screen::seed_random(float seed) { random_->seed(seed); }

float Screen::random() { return random_->next(); }

// The source must not be null, as random() and seed_random() use it unchecked. A seed given to the
// previous source does not carry over.
void Screen::set_random_source(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }

// Never returns: the display is told first, then the exception unwinds the running program.
void Screen::end_program() {
    display_.program_ended();
    throw ProgramEnded{};
}

void Screen::pause(float seconds) { display_.pause(image(), seconds); }

ScreenImage Screen::image() const {
    ScreenImage image;
    image.mode = mode_;
    image.width = width_;
    image.height = kHeight;
    image.columns = columns_;
    image.pixels = pixels_;
    image.cells = cells_;
    image.background = background_;
    image.cursor_row = row_;
    image.cursor_col = col_;
    if (col_ > columns_) {  // a full row: the next character goes to the start of the next one
        // Matches what new_line will do: from row 24 the text scrolls and the cursor stays on row
        // 24.
        image.cursor_row = std::min(row_ + 1, kScrollRows);
        image.cursor_col = 1;
    }
    image.reading = reading_;
    image.version = version_;
    image.picture = picture_;
    return image;
}

char32_t Screen::cell(int row, int col) const {
    if (row < 1 || row > kRows || col < 1 || col > columns_) return 0;
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (col - 1))];
}

CellKind Screen::cell_kind(int row, int col) const {
    if (row < 1 || row > kRows || col < 1 || col > columns_) return CellKind::Text;
    return kinds_[static_cast<std::size_t>((row - 1) * columns_ + (col - 1))];
}

// Places beyond the row's end read as blanks and do not continue on the next row, so the result
// has length characters.
std::string Screen::text(int row, int col, int length) const {
    std::string out;
    for (int c = col; c < col + length; ++c) {
        const char32_t code = cell(row, c);
        append_utf8(out, code == 0 ? U' ' : code);
    }
    return out;
}

std::uint8_t Screen::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= kHeight) return 0;
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

}  // namespace cf
