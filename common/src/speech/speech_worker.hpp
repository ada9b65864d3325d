// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread that talks to a speech service, so that the program never waits on it. The program
// leaves each narration in a one-place mailbox: a newer one replaces what has not been started,
// and stops what is being sent row by row. What is being said is cut off at once; the new rows
// follow a moment later, once their screen has been drawn. The thread connects as soon as it
// starts; when no service answers, it says so once through the given notice and stays silent.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common_frame/speech.hpp"
#include "speech_channel.hpp"

namespace cf {

class SpeechWorker final : public Speech {
public:
    // How long closing waits for the thread to hang up before leaving it behind.
    static constexpr std::chrono::milliseconds kClosingWait{500};
    // How long the rows of a narration wait after the cut-off, while its screen is drawn.
    static constexpr std::chrono::milliseconds kScreenFirst{30};

    SpeechWorker(std::unique_ptr<SpeechChannel> channel, std::function<void()> notice_no_service);
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;
    // Cuts off what is being said and hangs up, waiting at most kClosingWait.
    ~SpeechWorker() override;

    // Returns at once; the thread cuts off what is being said, then says these rows.
    void say(const std::vector<std::string>& rows, Utterance why) override;

    struct Shared;

private:
    // Held by the thread too: a thread left behind at closing still has what it works on.
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace cf
