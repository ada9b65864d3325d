// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_speech.hpp"

namespace cf {

// Writes each row by its length, so its bytes pass unchanged; an empty list writes nothing.
void HeadlessSpeech::say(const std::vector<std::string>& rows, Utterance) {
    for (const std::string& row : rows) {
        std::fputs("=== say ", out_);
        std::fwrite(row.data(), 1, row.size(), out_);
        std::fputc('\n', out_);
    }
}

}  // namespace cf
