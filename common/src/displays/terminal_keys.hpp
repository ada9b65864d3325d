// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bytes a terminal sends in raw mode mean to a read: printable characters (UTF-8,
// accented letters included), Backspace, Enter, Ctrl+C, and F1 and F2 (the whole screen or the
// question heard again) in the forms common terminals and the Linux console send. Everything
// else (arrows, other function keys and escape sequences, Alt combinations, control characters,
// malformed UTF-8) is swallowed, so nothing of it reaches the typed line. Pure: bytes in, keys
// out.

#include <array>
#include <cstddef>
#include <optional>

#include "common_frame/display.hpp"

namespace cf {

class KeyDecoder {
public:
    // Takes the next byte; gives a key when the byte completes one. Ctrl+C gives Closed.
    std::optional<Key> feed(unsigned char byte);
    // True while a sequence has begun and not ended. A lone Escape key is told from the start of
    // a sequence only by the silence after it: the caller waits a little, then calls give_up().
    bool pending() const { return state_ != State::Ground; }
    // The rest of the sequence did not come: drop what was begun.
    void give_up() { state_ = State::Ground; }

private:
    enum class State { Ground, Utf8, Escape, Csi, ConsoleKey, Ss3, String, StringEscape };
    std::optional<Key> ground(unsigned char byte);
    void begin_sequence(State state, unsigned char byte);
    void keep(unsigned char byte);
    // The key a whole escape sequence stands for, if it is one of those read.
    std::optional<Key> sequence_key() const;

    // The bytes of the escape sequence being read, after the Escape; a longer one is no key.
    static constexpr std::size_t kLongestSequence = 8;
    std::array<char, kLongestSequence> sequence_{};
    std::size_t sequence_length_ = 0;

    State state_ = State::Ground;
    char32_t code_ = 0;      // the UTF-8 character being gathered
    int missing_ = 0;        // its continuation bytes still to come
    int length_ = 0;         // its length in bytes
    bool after_cr_ = false;  // the byte before was a carriage return
};

}  // namespace cf
