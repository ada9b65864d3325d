// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice of a headless run: each spoken row becomes one "=== say <text>" line just before the
// screen block, so a script reads exactly what a pupil would hear, in the order it is heard.

#include <cstdio>

#include "common_frame/speech.hpp"

namespace cf {

class HeadlessSpeech final : public Speech {
public:
    explicit HeadlessSpeech(std::FILE* out) : out_(out) {}
    void say(const std::vector<std::string>& rows, Utterance why) override;

private:
    std::FILE* out_;
};

}  // namespace cf
