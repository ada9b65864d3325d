// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_speech.hpp"

#include <emscripten.h>

#include <string>

// The page side is `Fractions.say` in the program page: it announces the rows in its live region
// and, when "Voce" is on, speaks them, cutting off whatever it was still saying. The rows cross as
// one text, one row a line; `why` is 0 for a narration, 1 for the whole screen again, 2 for the
// question again, 3 for the description of the picture.
EM_JS(void, fractions_say, (const char* rows, int why),
      { Fractions.say(UTF8ToString(rows), why); });

namespace cf {

namespace {

int code_of(Utterance why) {
    switch (why) {
        case Utterance::Narration:
            return 0;
        case Utterance::RepeatAll:
            return 1;
        case Utterance::RepeatQuestion:
            return 2;
        case Utterance::DescribePicture:
            return 3;
    }
    return 0;
}

class BrowserSpeech final : public Speech {
public:
    void say(const std::vector<std::string>& rows, Utterance why) override {
        text_.clear();
        for (const std::string& row : rows) {
            // A row is one line across; a stray line break inside it would split it in two.
            for (const char c : row) text_ += c == '\n' || c == '\r' ? ' ' : c;
            text_ += '\n';
        }
        fractions_say(text_.c_str(), code_of(why));
    }

private:
    std::string text_;
};

}  // namespace

std::unique_ptr<Speech> open_browser_speech() { return std::make_unique<BrowserSpeech>(); }

}  // namespace cf
