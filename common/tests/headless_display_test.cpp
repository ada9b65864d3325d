// SPDX-License-Identifier: GPL-3.0-or-later
#include "displays/headless_display.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common_frame/screen.hpp"

namespace {

// Runs reads on a headless display fed from a string; returns what it wrote.
std::string run_headless(const std::string& input, cf::HeadlessOptions options,
                         const std::function<void(cf::Screen&)>& body, int* status = nullptr) {
    // The stream reads the string's own bytes, so input must outlive it; mode "r" means the cast
    // never leads to a write.
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* out_buffer = nullptr;
    std::size_t out_size = 0;
    std::FILE* out = open_memstream(&out_buffer, &out_size);
    {
        // The inner block destroys the screen and the display before the streams are closed, so
        // neither is left holding a closed stream.
        cf::HeadlessDisplay display(options, in, out);
        cf::Screen screen(display);
        try {
            body(screen);
        } catch (const cf::ProgramEnded&) {
        } catch (const cf::InputEnded&) {
            // Status is set only on this path: after a normal return or the program's own end, the
            // caller's value stays as it was.
            const int code = display.input_ended();
            if (status) *status = code;
        }
    }
    // The buffer and its size are sure to be up to date only after a flush or a close, so the
    // close comes before the copy. The copy goes by size, which keeps zero bytes, and the buffer
    // is the caller's to free.
    std::fclose(out);
    std::fclose(in);
    std::string text(out_buffer, out_size);
    std::free(out_buffer);
    return text;
}

TEST(Headless, WritesOneBlockBeforeEachRead) {
    cf::HeadlessOptions options;
    // Two lines for three reads: the first ends in CR LF, the last has no line end, and the third
    // read finds the input over.
    const std::string out = run_headless("sì\r\nultima", options, [](cf::Screen& s) {
        s.set_mode(cf::GraphicsMode::Mono640);
        s.locate(2, 3);
        s.print_text("ciao   ", cf::End::Stay);
        s.print_text(cf::kFilledFace, cf::End::NewLine);
        s.locate(5, 1);
        s.read_answer("quanti", true);
        s.beep();
        s.read_answer("", false);
        s.read_answer("", false);
    });
    // The header is followed by 25 rows without their trailing blanks: four, then the question on
    // row 5, then twenty empty ones. The cursor is at column 9 because "quanti? " takes eight.
    const std::string first =
        "=== screen 1 mode=640x200 cursor=5,9\n\n  ciao   \u263B\n\n\nquanti?\n" + std::string(20, '\n');
    ASSERT_GE(out.size(), first.size());
    EXPECT_EQ(out.substr(0, first.size()), first);
    EXPECT_NE(out.find("=== beep\n=== screen 2 mode=640x200 cursor=6,1\n"), std::string::npos);
    // The third block shows both answers where they were typed, the first without its carriage
    // return.
    EXPECT_NE(out.find("\nquanti? sì\nultima\n"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 16), "=== input ended\n");
}

TEST(Headless, EndsWithTheEndLineAndStatusThree) {
    int status = 0;
    cf::HeadlessOptions options;
    const std::string ended = run_headless("", options, [](cf::Screen& s) { s.end_program(); });
    // No read took place, so no screen block comes before the end line.
    EXPECT_EQ(ended, "=== end\n");
    run_headless("", options, [](cf::Screen& s) { s.read_answer("", false); }, &status);
    EXPECT_EQ(status, 3);
}

TEST(Headless, AFixedClockMovesOnWithEachLine) {
    cf::HeadlessOptions options;
    options.clock_start = 100.0f;
    options.clock_step = 2.5f;
    std::vector<float> readings;
    run_headless("a\nb\n", options, [&](cf::Screen& s) {
        readings.push_back(s.clock_seconds());
        s.read_answer("", false);
        readings.push_back(s.clock_seconds());
        s.read_answer("", false);
        readings.push_back(s.clock_seconds());
    });
    // These values are exact in binary floating point, so comparing with == is sound.
    EXPECT_EQ(readings, (std::vector<float>{100.0f, 102.5f, 105.0f}));
}

TEST(Headless, ControlBytesAndBrokenTextTypeNothingHarmful) {
    cf::HeadlessOptions options;
    std::string typed;
    // The length is given because a plain conversion would stop at the zero byte after "a"; the
    // ninth byte is the literal's own closing zero.
    const std::string input = std::string("a\0b\x1b[2J\xff", 9) + "\n";
    const std::string out = run_headless(input, options, [&](cf::Screen& s) {
        typed = s.read_answer("", false);
    });
    // The zero bytes and the escape are dropped, leaving "[2J" as plain characters; the lone 0xFF
    // is not valid UTF-8 and becomes U+FFFD, three bytes long.
    EXPECT_EQ(typed, "ab[2J\xEF\xBF\xBD");
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

// Past the longest line kept, the rest of a line is dropped as it is read: the next line is
// still the next answer.
TEST(Headless, ALineLongerThanAnyKeptIsCutAsItIsRead) {
    cf::HeadlessOptions options;
    const std::string input = std::string(3 * cf::kLongestHeadlessLine, '7') + "\nm\n";
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    cf::HeadlessDisplay fed(options, in, stdout);
    const cf::ScreenImage image{};
    std::size_t characters = 0;
    cf::Key key = fed.next_key(image);
    // Stops at the first key that is not a character, which must be the Enter of the overlong
    // line.
    for (; key.kind == cf::Key::Kind::Character; key = fed.next_key(image)) ++characters;
    EXPECT_EQ(characters, cf::kLongestHeadlessLine);
    EXPECT_EQ(key.kind, cf::Key::Kind::Enter);
    key = fed.next_key(image);
    EXPECT_EQ(key.kind, cf::Key::Kind::Character);
    EXPECT_EQ(key.character, U'm');
    std::fclose(in);
}

// Screens that cannot be written end the run, with the system's reason for the launcher to say.
TEST(Headless, OutputThatCannotBeWrittenEndsTheRunWithItsReason) {
    // On Linux every write to this device fails for lack of space.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* in = fmemopen(const_cast<char*>("\n"), 1, "r");
    cf::HeadlessOptions options;
    cf::HeadlessDisplay display(options, in, full);
    cf::Screen screen(display);
    // A line is there to be read, so the exception comes from the failed write and not from
    // missing input.
    EXPECT_THROW(screen.read_answer("", false), cf::InputEnded);
    EXPECT_EQ(display.output_failure(),
              "cannot write the screens to standard output: No space left on device");
    std::fclose(in);
    std::fclose(full);
}

}  // namespace
