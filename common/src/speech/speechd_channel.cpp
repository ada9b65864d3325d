// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechd_channel.hpp"

#include <libspeechd.h>

#include <cstdlib>
#include <utility>

namespace cf {

namespace {

class SpeechdChannel final : public SpeechChannel {
public:
    explicit SpeechdChannel(std::string program_name) : name_(std::move(program_name)) {}
    SpeechdChannel(const SpeechdChannel&) = delete;
    SpeechdChannel& operator=(const SpeechdChannel&) = delete;
    ~SpeechdChannel() override { close(); }

    bool open() override {
        close();
        char* error = nullptr;
        // No address: the library reads SPEECHD_ADDRESS, else uses the desktop's usual socket,
        // and starts the service when the desktop allows it.
        connection_ = spd_open2(name_.c_str(), name_.c_str(), nullptr, SPD_MODE_SINGLE, nullptr,
                                /*autospawn=*/1, &error);
        std::free(error);
        if (connection_ == nullptr) return false;
        // Without an Italian voice the service keeps its own: better heard than silent.
        spd_set_data_mode(connection_, SPD_DATA_TEXT);
        spd_set_language(connection_, "it");
        return true;
    }

    bool cancel() override { return connection_ != nullptr && spd_cancel(connection_) == 0; }

    bool speak(const std::string& row) override {
        if (connection_ == nullptr) return false;
        const std::string text = speakable(row);
        if (text.empty()) return true;
        return spd_say(connection_, SPD_MESSAGE, text.c_str()) >= 0;
    }

    void close() override {
        if (connection_ == nullptr) return;
        spd_close(connection_);
        connection_ = nullptr;
    }

private:
    std::string name_;
    SPDConnection* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechChannel> speechd_channel(std::string program_name) {
    return std::make_unique<SpeechdChannel>(std::move(program_name));
}

std::string speakable(const std::string& row) {
    std::string text = row;
    bool blank = true;
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
        if (c != ' ') blank = false;
    }
    return blank ? std::string() : text;
}

}  // namespace cf
