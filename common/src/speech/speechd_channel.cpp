// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechd_channel.hpp"

#include <arpa/inet.h>
#include <libspeechd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace cf {

namespace {

using Clock = std::chrono::steady_clock;

// How long a service may take to answer the first command before it counts as none.
constexpr auto kAnswerTime = std::chrono::seconds(2);

// A socket connected to the service's address, or -1 when nothing listens there.
int connect_to(const SPDConnectionAddress& address) {
    if (address.method == SPD_METHOD_UNIX_SOCKET) {
        if (address.unix_socket_name == nullptr) return -1;
        sockaddr_un place{};
        place.sun_family = AF_UNIX;
        if (std::strlen(address.unix_socket_name) >= sizeof place.sun_path) return -1;
        std::strcpy(place.sun_path, address.unix_socket_name);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&place), sizeof place) == 0)
            return fd;
        if (fd >= 0) ::close(fd);
        return -1;
    }
    if (address.inet_socket_host == nullptr) return -1;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.inet_socket_port);
    if (getaddrinfo(address.inet_socket_host, port.c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (const addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

// The service's first answer line, read within the time allowed; empty when none came.
std::string first_answer(int fd) {
    const auto deadline = Clock::now() + kAnswerTime;
    std::string line;
    while (line.find('\n') == std::string::npos && line.size() < 512) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return {};
        pollfd in{fd, POLLIN, 0};
        if (poll(&in, 1, static_cast<int>(left.count())) <= 0) return {};
        char bytes[256];
        const ssize_t n = recv(fd, bytes, sizeof bytes, 0);
        if (n <= 0) return {};
        line.append(bytes, static_cast<std::size_t>(n));
    }
    return line;
}

// The speech library ends the whole process when a service answers what it cannot read (a web
// server, garbage), and waits for ever on one that never answers. So the service at the
// address is asked one harmless command first, with a time limit, and must answer as a speech
// service does: three digits, the first a 2 for success. When nothing listens there the library
// is left to try (it may start the desktop's usual service).
bool answers_like_a_speech_service() {
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    if (address == nullptr) return true;
    const int fd = connect_to(*address);
    SPDConnectionAddress__free(address);
    if (fd < 0) return true;
    constexpr std::string_view kAsk = "SET SELF CLIENT_NAME fractions:probe:probe\r\n";
    bool speaks = false;
    if (send(fd, kAsk.data(), kAsk.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kAsk.size())) {
        const std::string line = first_answer(fd);
        speaks = line.size() >= 4 && line[0] == '2' &&
                 std::isdigit(static_cast<unsigned char>(line[1])) &&
                 std::isdigit(static_cast<unsigned char>(line[2])) &&
                 (line[3] == ' ' || line[3] == '-');
        if (speaks) {
            constexpr std::string_view kQuit = "QUIT\r\n";
            [[maybe_unused]] const ssize_t n = send(fd, kQuit.data(), kQuit.size(), MSG_NOSIGNAL);
        }
    }
    ::close(fd);
    return speaks;
}

class SpeechdChannel final : public SpeechChannel {
public:
    explicit SpeechdChannel(std::string program_name) : name_(std::move(program_name)) {}
    SpeechdChannel(const SpeechdChannel&) = delete;
    SpeechdChannel& operator=(const SpeechdChannel&) = delete;
    ~SpeechdChannel() override { close(); }

    bool open() override {
        close();
        if (!answers_like_a_speech_service()) return false;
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
