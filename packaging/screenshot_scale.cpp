// SPDX-License-Identifier: GPL-3.0-or-later
// Scales a screen picture written by a headless run (320x200 or 640x200) up to the size a
// software centre shows, at the 4:3 shape the screen has on a PC monitor. Each pixel of the
// result takes the colour of the screen pixel under it, so text and lines stay sharp.
//   screenshot_scale IN.png OUT.png WIDTH HEIGHT
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool read_rgb(const char* path, png_image& image, std::vector<png_byte>& rgb) {
    image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

// A size from the command line: a whole number of pixels, not absurdly large.
bool parse_size(const char* text, png_uint_32& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 8192) return false;
    out = static_cast<png_uint_32>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    png_uint_32 width = 0, height = 0;
    if (argc != 5 || !parse_size(argv[3], width) || !parse_size(argv[4], height)) {
        std::fprintf(stderr, "usage: screenshot_scale IN.png OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    png_image in{};
    std::vector<png_byte> source;
    if (!read_rgb(argv[1], in, source)) {
        std::fprintf(stderr, "screenshot_scale: cannot read %s: %s\n", argv[1], in.message);
        return 1;
    }
    std::vector<png_byte> scaled(static_cast<std::size_t>(width) * height * 3);
    for (png_uint_32 y = 0; y < height; ++y) {
        const png_uint_32 sy = y * in.height / height;
        for (png_uint_32 x = 0; x < width; ++x) {
            const png_uint_32 sx = x * in.width / width;
            const png_byte* from = &source[(static_cast<std::size_t>(sy) * in.width + sx) * 3];
            png_byte* to = &scaled[(static_cast<std::size_t>(y) * width + x) * 3];
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = width;
    out.height = height;
    out.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&out, argv[2], 0, scaled.data(), 0, nullptr)) {
        std::fprintf(stderr, "screenshot_scale: cannot write %s: %s\n", argv[2], out.message);
        return 1;
    }
    return 0;
}
