// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the screen aloud. The screen decides what is said (see narration.hpp); a speech back
// end only voices it: the desktop's speech service, the browser's voice and live region, or the
// "=== say" lines of a headless run. A back end never blocks the program and never fails it.

#include <string>
#include <vector>

namespace cf {

// Why these rows are being said.
enum class Utterance {
    Narration,        // a read has begun: what changed since the last read, the question last
    RepeatAll,        // the pupil asked for the whole screen again (F1)
    RepeatQuestion,   // the pupil asked for the question again (F2)
    DescribePicture,  // the pupil asked what the picture shows (F3)
};

class Speech {
public:
    virtual ~Speech() = default;
    // Says these rows in order, already cleaned for speech. Whatever is still being spoken is
    // cut off first. An empty list only cuts off.
    virtual void say(const std::vector<std::string>& rows, Utterance why) = 0;
};

}  // namespace cf
