// SPDX-License-Identifier: GPL-3.0-or-later
// Follows a headless run written with --png=DIR on standard input: the moment the header line of
// a block arrives, it decodes that screen's picture completely and checks that its size is the
// one the header names. It reads nothing ahead, so a picture written after its block is caught.
// Exit status 0 when every block had its whole picture, 1 otherwise.
#include <png.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

// Decodes the whole file; false with the reason when it is missing, cut short or damaged.
bool decode(const std::string& path, png_uint_32& width, png_uint_32& height, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        why = image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    width = image.width;
    height = image.height;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_follow DIR < headless output\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::regex header(R"(=== screen (\d+) mode=(\d+)x(\d+) .*)");
    // Unbuffered: each line is taken as soon as the program has written it.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    int screens = 0;
    int faults = 0;
    std::string line;
    for (int c; (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        std::smatch m;
        if (std::regex_match(line, m, header)) {
            ++screens;
            char name[32];
            std::snprintf(name, sizeof name, "/screen-%04d.png", std::stoi(m[1].str()));
            png_uint_32 width = 0, height = 0;
            std::string why;
            if (!decode(dir + name, width, height, why)) {
                std::printf("screen %s: picture not whole when its block arrived: %s\n",
                            m[1].str().c_str(), why.c_str());
                ++faults;
            } else if (std::to_string(width) != m[2].str() ||
                       std::to_string(height) != m[3].str()) {
                std::printf("screen %s: picture is %ux%u, block says %sx%s\n", m[1].str().c_str(),
                            width, height, m[2].str().c_str(), m[3].str().c_str());
                ++faults;
            }
        }
        line.clear();
    }
    std::printf("%d screens followed, %d without their whole picture\n", screens, faults);
    return screens > 0 && faults == 0 ? 0 : 1;
}
