// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_worker.hpp"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

namespace cf {

struct SpeechWorker::Shared {
    std::unique_ptr<SpeechChannel> channel;
    std::function<void()> notice_no_service;

    std::mutex mutex;
    std::condition_variable wake;  // a narration waits, or closing has begun
    std::condition_variable done;  // the thread has hung up
    std::optional<std::vector<std::string>> waiting;
    bool closing = false;
    bool finished = false;
};

namespace {

using Shared = SpeechWorker::Shared;

// The next narration to say, or nothing once the program is closing.
std::optional<std::vector<std::string>> next_narration(Shared& shared) {
    std::unique_lock lock(shared.mutex);
    shared.wake.wait(lock, [&] { return shared.closing || shared.waiting.has_value(); });
    if (shared.closing) return std::nullopt;
    std::optional<std::vector<std::string>> rows = std::move(shared.waiting);
    shared.waiting.reset();
    return rows;
}

// A newer narration (or closing) stops the one being sent before its next row.
bool superseded(Shared& shared) {
    const std::lock_guard lock(shared.mutex);
    return shared.closing || shared.waiting.has_value();
}

// Lets the screen that a narration describes be drawn first: the service's synthesizer, busy
// with the new rows, would otherwise compete with the drawing for the processor.
void let_the_screen_draw(Shared& shared) {
    std::unique_lock lock(shared.mutex);
    shared.wake.wait_for(lock, SpeechWorker::kScreenFirst,
                         [&] { return shared.closing || shared.waiting.has_value(); });
}

// Cuts off what is being said, then sends the rows; false when the service refused either.
bool say_rows(Shared& shared, const std::vector<std::string>& rows) {
    SpeechChannel& channel = *shared.channel;
    if (!channel.cancel()) return false;
    if (rows.empty()) return true;
    let_the_screen_draw(shared);
    for (const std::string& row : rows) {
        if (superseded(shared)) break;
        if (!channel.speak(row)) return false;
    }
    return true;
}

void speak_until_closed(Shared& shared) {
    SpeechChannel& channel = *shared.channel;
    if (!channel.open()) {
        shared.notice_no_service();
        return;
    }
    while (const auto rows = next_narration(shared)) {
        if (say_rows(shared, *rows)) continue;
        // A refusal may mean the service went away: one new connection decides, at once, so
        // the pupil's next screen finds either a service or a program known to be silent.
        channel.close();
        if (!channel.open()) {
            shared.notice_no_service();
            return;
        }
    }
    // The program is ending: what is still being said stops with it.
    channel.cancel();
    channel.close();
}

void run(const std::shared_ptr<Shared>& shared) {
    speak_until_closed(*shared);
    const std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->done.notify_all();
}

}  // namespace

SpeechWorker::SpeechWorker(std::unique_ptr<SpeechChannel> channel,
                           std::function<void()> notice_no_service)
    : shared_(std::make_shared<Shared>()) {
    shared_->channel = std::move(channel);
    shared_->notice_no_service = std::move(notice_no_service);
    // A service that hangs up must not end the program: the thread's writes to a closed socket
    // fail instead of raising SIGPIPE. Only that signal is held back, because a service the
    // thread starts inherits the mask and must still stop on the usual signals.
    sigset_t pipe{}, before{};
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    try {
        thread_ = std::thread(run, shared_);
    } catch (const std::system_error&) {
        // No thread to speak from (the system's limits): the program goes on silent.
        shared_->finished = true;
        shared_->notice_no_service();
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

SpeechWorker::~SpeechWorker() {
    std::unique_lock lock(shared_->mutex);
    shared_->closing = true;
    shared_->waiting.reset();
    shared_->wake.notify_all();
    const bool hung_up =
        shared_->done.wait_for(lock, kClosingWait, [&] { return shared_->finished; });
    lock.unlock();
    if (!thread_.joinable()) return;
    // A service that does not answer is not waited for: the thread is left to end on its own.
    if (hung_up) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void SpeechWorker::say(const std::vector<std::string>& rows, Utterance) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->waiting = rows;
    }
    shared_->wake.notify_one();
}

}  // namespace cf
