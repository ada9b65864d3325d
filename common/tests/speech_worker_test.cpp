// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speech_worker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "speech/speechd_channel.hpp"

namespace {

using namespace std::chrono_literals;
using Rows = std::vector<std::string>;

// What a speech service was asked, in order ("open", "cancel", "say <row>", "close"), and the
// means to hold it up the way a slow or stuck service would.
struct ServiceLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> calls;
    int notices = 0;
    bool open_answers = true;  // false: no service is there
    int reopen_answers = -1;   // after the first open: -1 like the first, else 0 or 1
    std::string refused_call;  // the service does not take this call, once
    std::string held_call;     // this call waits until released
    bool released = false;

    void record(const std::string& call) {
        std::unique_lock lock(mutex);
        calls.push_back(call);
        changed.notify_all();
        if (call == held_call) changed.wait(lock, [&] { return released; });
    }

    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    // Waits (a generous while) until this call has been made `times` times.
    bool wait_for(const std::string& call, int times = 1) {
        std::unique_lock lock(mutex);
        return changed.wait_for(
            lock, 10s, [&] { return std::count(calls.begin(), calls.end(), call) >= times; });
    }

    std::vector<std::string> seen() {
        const std::lock_guard lock(mutex);
        return calls;
    }
};

class FakeChannel final : public cf::SpeechChannel {
public:
    explicit FakeChannel(std::shared_ptr<ServiceLog> log) : log_(std::move(log)) {}

    bool open() override {
        log_->record("open");
        const std::lock_guard lock(log_->mutex);
        const bool first = opened_++ == 0;
        if (!first && log_->reopen_answers >= 0) return log_->reopen_answers == 1;
        return log_->open_answers;
    }
    bool cancel() override { return taken("cancel"); }
    bool speak(const std::string& row) override { return taken("say " + row); }
    void close() override { log_->record("close"); }

private:
    bool taken(const std::string& call) {
        log_->record(call);
        const std::lock_guard lock(log_->mutex);
        if (call != log_->refused_call) return true;
        log_->refused_call.clear();
        return false;
    }

    std::shared_ptr<ServiceLog> log_;
    int opened_ = 0;
};

std::unique_ptr<cf::SpeechWorker> start(const std::shared_ptr<ServiceLog>& log) {
    return std::make_unique<cf::SpeechWorker>(std::make_unique<FakeChannel>(log), [log] {
        const std::lock_guard lock(log->mutex);
        ++log->notices;
    });
}

void say(cf::SpeechWorker& worker, const Rows& rows) { worker.say(rows, cf::Utterance::Narration); }

TEST(SpeechWorker, CutsOffTheLastNarrationBeforeEachNewOne) {
    auto log = std::make_shared<ServiceLog>();
    auto worker = start(log);
    say(*worker, {"ATTIVITA' SULLE FRAZIONI", "premi INVIO"});
    ASSERT_TRUE(log->wait_for("say premi INVIO"));
    say(*worker, {"scegli un esercizio"});
    ASSERT_TRUE(log->wait_for("say scegli un esercizio"));
    say(*worker, {});  // only cuts off
    ASSERT_TRUE(log->wait_for("cancel", 3));
    worker.reset();
    EXPECT_EQ(log->seen(), (Rows{"open", "cancel", "say ATTIVITA' SULLE FRAZIONI",
                                 "say premi INVIO", "cancel", "say scegli un esercizio", "cancel",
                                 // the program ends: what is still playing stops, then hang up
                                 "cancel", "close"}));
    EXPECT_EQ(log->notices, 0);
}

TEST(SpeechWorker, TheNewestNarrationReplacesWhatWaitsAndStopsWhatIsBeingSent) {
    auto log = std::make_shared<ServiceLog>();
    log->held_call = "say a1";
    auto worker = start(log);
    say(*worker, {"a1", "a2", "a3"});
    ASSERT_TRUE(log->wait_for("say a1"));
    // The service is busy with a1: both of these are left with the program at once.
    say(*worker, {"b1"});
    worker->say({"c1", "c2"}, cf::Utterance::RepeatAll);
    log->release();
    ASSERT_TRUE(log->wait_for("say c2"));
    worker.reset();
    EXPECT_EQ(log->seen(),
              (Rows{"open", "cancel", "say a1", "cancel", "say c1", "say c2", "cancel", "close"}));
}

TEST(SpeechWorker, WithoutAServiceSaysSoOnceAndGoesOnSilent) {
    auto log = std::make_shared<ServiceLog>();
    log->open_answers = false;
    auto worker = start(log);
    for (int i = 0; i < 5; ++i) say(*worker, {"riga"});
    ASSERT_TRUE(log->wait_for("open"));
    worker.reset();
    EXPECT_EQ(log->seen(), Rows{"open"});
    EXPECT_EQ(log->notices, 1);
}

// A refusal may mean the service went away: one new connection is tried at once, and without
// it the program goes on silent.
TEST(SpeechWorker, ARefusalLeadsToOneNewConnection) {
    struct Case {
        const char* what;
        std::string refused_call;
        int reopen_answers;
        Rows calls;
        int notices;
    };
    const Case cases[] = {
        {"a row refused, the service back",
         "say a1",
         1,
         {"open", "cancel", "say a1", "close", "open", "cancel", "say b1", "cancel", "close"},
         0},
        {"a row refused, the service gone",
         "say a1",
         0,
         {"open", "cancel", "say a1", "close", "open"},
         1},
        {"the cut-off refused, the service gone",
         "cancel",
         0,
         {"open", "cancel", "close", "open"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto log = std::make_shared<ServiceLog>();
        log->refused_call = c.refused_call;
        log->reopen_answers = c.reopen_answers;
        auto worker = start(log);
        say(*worker, {"a1", "a2"});
        ASSERT_TRUE(log->wait_for("open", 2));
        say(*worker, {"b1"});  // said on the new connection, or not at all
        if (c.reopen_answers == 1) {
            ASSERT_TRUE(log->wait_for("say b1"));
        }
        worker.reset();
        EXPECT_EQ(log->seen(), c.calls);
        EXPECT_EQ(log->notices, c.notices);
    }
}

// A service that hangs, while connecting or while taking a row, holds up neither the narrations
// nor the end of the program.
TEST(SpeechWorker, AStuckServiceHoldsUpNeitherSayingNorClosing) {
    for (const std::string held : {"open", "say a1"}) {
        SCOPED_TRACE("stuck at " + held);
        auto log = std::make_shared<ServiceLog>();
        log->held_call = held;
        auto worker = start(log);
        say(*worker, {"a1"});
        ASSERT_TRUE(log->wait_for(held));
        auto ending = std::async(std::launch::async, [&] {
            for (int i = 0; i < 100; ++i) say(*worker, {"b" + std::to_string(i)});
            worker.reset();
        });
        const bool ended = ending.wait_for(10s) == std::future_status::ready;
        log->release();  // lets the thread that was left behind finish
        ending.wait();
        EXPECT_TRUE(ended) << "the program waited on a stuck speech service";
        EXPECT_TRUE(log->wait_for("close"));
        const Rows calls = log->seen();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "say b99"), 0)
            << "rows were still sent after the program had ended";
    }
}

TEST(SpeechdChannel, RowsLoseControlCharactersAndBlankRowsAreNotSent) {
    const struct {
        std::string row, sent;
    } cases[] = {
        {"quanti quadretti?", "quanti quadretti?"},
        {"tre\r\n.\r\nQUIT", "tre  .  QUIT"},  // would end the message and start a command
        {"a\tb\x7f"
         "c",
         "a b c"},
        {"\x1b[31m", " [31m"},
        {"   ", ""},
        {"\n\r", ""},
        {"", ""},
        {"è l'unità", "è l'unità"},
    };
    for (const auto& c : cases) EXPECT_EQ(cf::speakable(c.row), c.sent) << c.row;
}

}  // namespace
