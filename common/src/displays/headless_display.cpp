// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_display.hpp"

#include <png.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../screen_text.hpp"
#include "../utf8.hpp"

namespace cf {

HeadlessDisplay::HeadlessDisplay(HeadlessOptions options, std::FILE* in, std::FILE* out)
    : options_(std::move(options)), in_(in), out_(out) {
    if (options_.clock_start) clock_ = *options_.clock_start;
}

std::string text_block(const ScreenImage& image, int number) {
    return "=== screen " + std::to_string(number) + " mode=" +
           (image.mode == GraphicsMode::Colour320 ? "320x200" : "640x200") + " cursor=" +
           std::to_string(image.cursor_row) + "," + std::to_string(image.cursor_col) + "\n" +
           screen_text_rows(image);
}

bool write_png(const ScreenImage& image, const std::string& path) {
    std::vector<png_byte> rgb(static_cast<std::size_t>(image.width * image.height * 3));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const auto colour = palette_rgb(image.mode, image.background, image.pixels[i]);
        rgb[i * 3] = static_cast<png_byte>(colour >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(colour >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(colour);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

float time_of_day_seconds() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto fraction = std::chrono::duration<double>(now.time_since_epoch()).count();
    const double sub = fraction - static_cast<double>(static_cast<long long>(fraction));
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + sub);
}

void HeadlessDisplay::line_wanted(const ScreenImage& image) {
    ++blocks_;
    // The picture comes first: a script that opens it as soon as it reads the block finds it
    // whole.
    if (!options_.png_dir.empty()) write_screen_png(image);
    const std::string block = text_block(image, blocks_);
    std::fwrite(block.data(), 1, block.size(), out_);
    std::fflush(out_);
}

void HeadlessDisplay::write_screen_png(const ScreenImage& image) const {
    char name[32];
    std::snprintf(name, sizeof name, "/screen-%04d.png", blocks_);
    const std::string path = options_.png_dir + name;
    // Written under a name no script looks for, then renamed: the picture appears under its own
    // name complete or not at all.
    const std::string partial = path + ".part";
    if (!write_png(image, partial)) {
        std::remove(partial.c_str());
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
}

bool HeadlessDisplay::fetch_line() {
    std::string bytes;
    int c;
    bool any = false;
    while ((c = std::fgetc(in_)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (c != 0) bytes += static_cast<char>(c);  // a NUL byte types nothing
    }
    if (!any) return false;
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    line_ = decode_utf8(bytes);
    position_ = 0;
    have_line_ = true;
    return true;
}

Key HeadlessDisplay::next_key(const ScreenImage&) {
    if (!have_line_ && !fetch_line()) return {Key::Kind::Closed, 0};
    if (position_ < line_.size()) return {Key::Kind::Character, line_[position_++]};
    have_line_ = false;
    return {Key::Kind::Enter, 0};
}

void HeadlessDisplay::line_read() {
    if (options_.clock_start) clock_ += options_.clock_step;
}

void HeadlessDisplay::beep() {
    std::fputs("=== beep\n", out_);
    std::fflush(out_);
}

float HeadlessDisplay::clock_seconds() {
    return options_.clock_start ? clock_ : time_of_day_seconds();
}

void HeadlessDisplay::program_ended() {
    std::fputs("=== end\n", out_);
    std::fflush(out_);
}

int HeadlessDisplay::input_ended() {
    std::fputs("=== input ended\n", out_);
    std::fflush(out_);
    return 3;
}

}  // namespace cf
