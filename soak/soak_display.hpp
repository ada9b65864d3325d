// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A display that types the mischief's lines, lets the clock run across midnight, and checks the
// screen at every read: the cursor inside the grid, a known mode, and a bounded amount of work
// since the last read.

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common_frame/display.hpp"
#include "common_frame/speech.hpp"
#include "mischief.hpp"

namespace soak {

struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// It also listens: every row the screen says must be something a voice can read, and the
// typed bytes DC1, DC2 and DC3 are F1, F2 and F3, so the repeats are soaked too.
class SoakDisplay final : public cf::Display, public cf::Speech {
public:
    SoakDisplay(Mischief& mischief, std::uint64_t lines, float clock_start, float clock_step);
    void line_wanted(const cf::ScreenImage& image) override;
    cf::Key next_key(const cf::ScreenImage& image) override;
    void line_read() override;
    void pause(const cf::ScreenImage& image, float seconds) override;
    void beep() override { work(); }
    float clock_seconds() override;
    void say(const std::vector<std::string>& rows, cf::Utterance why) override;

    std::uint64_t lines_typed() const { return typed_; }
    std::uint64_t reads() const { return reads_; }
    const std::string& last_line() const { return line_; }
    // Raised at every read: a watchdog that sees it stand still knows the program hangs.
    std::atomic<std::uint64_t> heartbeat{0};

private:
    void work();
    void check(const cf::ScreenImage& image) const;

    Mischief& mischief_;
    std::uint64_t budget_;
    std::uint64_t typed_ = 0;
    std::uint64_t reads_ = 0;
    std::uint64_t work_since_read_ = 0;
    float clock_;
    float clock_step_;
    std::string line_;
    std::u32string keys_;
    std::size_t position_ = 0;
    bool in_line_ = false;
};

}  // namespace soak
