// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One connection to a speech service, as the speaking thread sees it. Each call may wait on the
// service, which is why only that thread makes them.

#include <string>

namespace cf {

class SpeechChannel {
public:
    virtual ~SpeechChannel() = default;
    // Connects; false when no service answers.
    virtual bool open() = 0;
    // Cuts off what is being said and what waits to be said; false when the service did not
    // take the request.
    virtual bool cancel() = 0;
    // Says one row after the ones before it; false when the service did not take it.
    virtual bool speak(const std::string& row) = 0;
    // Hangs up. Nothing still waiting is said.
    virtual void close() = 0;
};

}  // namespace cf
