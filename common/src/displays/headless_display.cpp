// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_display.hpp"

#include <png.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "../ending/ending_signal.hpp"
#include "../screen_text.hpp"
#include "../utf8.hpp"
#include "common_frame/messages.hpp"
#include "common_frame/screen.hpp"

namespace cf {

// Serves a program from scripted input: each screen goes out as a numbered text block, with a PNG
// beside it when a directory is set, and each typed line comes back as single keys. Input flows
// from next_byte, which supplies bytes, through fetch_line, which builds and decodes a line, to
// next_key, which hands out its characters and then Enter. Output goes through write_out, whose
// first failure is remembered and blocks later writes; line_wanted and beep turn that failure into
// InputEnded.
HeadlessDisplay::HeadlessDisplay(HeadlessOptions options, std::FILE* in, std::FILE* out)
    : options_(std::move(options)), in_(in), out_(out), in_fd_(in == stdin ? STDIN_FILENO : -1) {
    if (options_.clock_start) clock_ = *options_.clock_start;
}

// A third screen in Colour320 with the cursor at row 4, column 10 starts with "=== screen 3
// mode=320x200 cursor=4,10". Every other mode is labelled 640x200.
std::string text_block(const ScreenImage& image, int number) {
    return "=== screen " + std::to_string(number) + " mode=" +
           (image.mode == GraphicsMode::Colour320 ? "320x200" : "640x200") + " cursor=" +
           std::to_string(image.cursor_row) + "," + std::to_string(image.cursor_col) + "\n" +
           screen_text_rows(image);
}

std::string write_png(const ScreenImage& image, const std::string& path) {
    // Three bytes per pixel, so 320x200 needs 192000. The loop below runs over the pixels, which
    // must therefore number no more than width times height.
    std::vector<png_byte> rgb(static_cast<std::size_t>(image.width * image.height * 3));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const auto colour = palette_rgb(image.mode, image.background, image.pixels[i]);
        // The colour is packed as 0xRRGGBB and each cast keeps the low byte: 0x55FFFF becomes
        // 0x55, 0xFF, 0xFF.
        rgb[i * 3] = static_cast<png_byte>(colour >> 16);
        rgb[i * 3 + 1] = static_cast<png_byte>(colour >> 8);
        rgb[i * 3 + 2] = static_cast<png_byte>(colour);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return std::strerror(errno);
    errno = 0;
    const int ok = png_image_write_to_stdio(&png, file, 0, rgb.data(), 0, nullptr);
    // A failed write leaves its reason in errno; the library's message tells the rest.
    std::string problem;
    if (ok == 0) problem = errno != 0 ? std::strerror(errno) : png.message;
    png_image_free(&png);
    // Closing flushes what is still buffered, so a full disk may show only here. An earlier reason
    // is kept, being nearer the cause.
    if (std::fclose(file) != 0 && problem.empty()) problem = std::strerror(errno);
    return problem;
}

float time_of_day_seconds() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto fraction = std::chrono::duration<double>(now.time_since_epoch()).count();
    // Only the part of a second is taken from the epoch time, as localtime_r gives whole seconds:
    // 01:02:03 and a quarter gives 3723.25.
    const double sub = fraction - static_cast<double>(static_cast<long long>(fraction));
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + sub);
}

void HeadlessDisplay::line_wanted(const ScreenImage& image) {
    // Counted before use, so the first block is 1 and the picture carries the same number as its
    // text. A failed picture is only reported on standard error, while a failed text block ends
    // the input.
    ++blocks_;
    // The picture comes first: a script that opens it as soon as it reads the block finds it
    // whole.
    if (!options_.png_dir.empty()) write_screen_png(image);
    if (!write_out(text_block(image, blocks_))) throw InputEnded{};
}

bool HeadlessDisplay::write_out(std::string_view text) {
    if (!output_failure_.empty()) return false;
    errno = 0;
    // Flushed each time, because a script at the other end of a pipe waits for the block before it
    // answers.
    if (std::fwrite(text.data(), 1, text.size(), out_) == text.size() && std::fflush(out_) == 0)
        return true;
    // A short write may leave no reason in errno; EIO then keeps the message meaningful.
    const int error = errno != 0 ? errno : EIO;
    output_failure_ =
        message("cannot write the screens to standard output: %s", std::strerror(error));
    return false;
}

void HeadlessDisplay::write_screen_png(const ScreenImage& image) const {
    char name[32];
    // Padded to at least four digits: block 7 gives /screen-0007.png, and 12345 is written in
    // full.
    std::snprintf(name, sizeof name, "/screen-%04d.png", blocks_);
    const std::string path = options_.png_dir + name;
    // Written under a name no script looks for, then renamed: the picture appears under its own
    // name complete or not at all.
    const std::string partial = path + ".part";
    if (const std::string problem = write_png(image, partial); !problem.empty()) {
        std::remove(partial.c_str());
        std::fprintf(stderr, tr("cannot write %s: %s\n"), path.c_str(), problem.c_str());
        return;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        // Kept before std::remove, which may change errno.
        const int error = errno;
        std::remove(partial.c_str());
        std::fprintf(stderr, tr("cannot write %s: %s\n"), path.c_str(), std::strerror(error));
    }
}

int HeadlessDisplay::next_byte() {
    if (in_fd_ < 0) {
        const int c = std::fgetc(in_);
        return c == EOF ? -1 : c;
    }
    while (in_position_ == in_buffer_.size()) {
        if (ending_signal() != 0) return -1;
        std::array<pollfd, 2> fds{};
        fds[0] = {in_fd_, POLLIN, 0};
        fds[1] = {ending_signal_descriptor(), POLLIN, 0};
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return -1;
        if (ending_signal() != 0) return -1;
        // Hang-up and error count as ready too, so that the read below reports the end instead of
        // the loop polling for ever.
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) continue;
        in_buffer_.resize(64 * 1024);
        const ssize_t n = ::read(in_fd_, in_buffer_.data(), in_buffer_.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            in_buffer_.clear();
            in_position_ = 0;
            return -1;
        }
        in_buffer_.resize(static_cast<std::size_t>(n));
        in_position_ = 0;
    }
    // Without the cast a byte 0xFF could turn into -1 and pass for the end of input.
    return static_cast<unsigned char>(in_buffer_[in_position_++]);
}

// A last line without a newline still counts, and so does an empty one. False means that not a
// single byte came.
bool HeadlessDisplay::fetch_line() {
    std::string bytes;
    int c;
    bool any = false;
    while ((c = next_byte()) >= 0) {
        any = true;
        if (c == '\n') break;
        // A NUL byte types nothing; past the longest line kept, the rest is dropped unread.
        if (c != 0 && bytes.size() < kLongestHeadlessLine) bytes += static_cast<char>(c);
    }
    if (!any) return false;
    // Lines ending in CR LF lose the CR, which would otherwise be typed as a character.
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    line_ = decode_utf8(bytes);
    position_ = 0;
    have_line_ = true;
    return true;
}

// The line "42" gives '4', '2' and Enter over three calls, and the fourth fetches the next line.
// An empty line gives Enter alone.
Key HeadlessDisplay::next_key(const ScreenImage&) {
    if (!have_line_ && !fetch_line()) return {Key::Kind::Closed, 0};
    if (position_ < line_.size()) return {Key::Kind::Character, line_[position_++]};
    have_line_ = false;
    return {Key::Kind::Enter, 0};
}

void HeadlessDisplay::line_read() {
    // With a start of 100 and a step of 2, the clock reads 106 after three lines. Without a fixed
    // start the step has no effect.
    if (options_.clock_start) clock_ += options_.clock_step;
}

void HeadlessDisplay::beep() {
    if (!write_out("=== beep\n")) throw InputEnded{};
}

float HeadlessDisplay::clock_seconds() {
    return options_.clock_start ? clock_ : time_of_day_seconds();
}

// The result is ignored because no further line needs refusing; a failure can still be read
// through output_failure.
void HeadlessDisplay::program_ended() { write_out("=== end\n"); }

int HeadlessDisplay::input_ended() {
    write_out("=== input ended\n");
    return 3;
}

}  // namespace cf
