// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_keys.hpp"

#include <string_view>

namespace cf {

namespace {
constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kBackspaceCtrlH = 0x08;
constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kCancel = 0x18;
constexpr unsigned char kSubstitute = 0x1A;
constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kBell = 0x07;

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The escape sequences (after the Escape) that are keys of a read: F1, F2 and F3 as xterm sends
// them, as rxvt and older terminals do, and as the Linux console does.
struct NamedSequence {
    std::string_view bytes;
    Key::Kind kind;
};
constexpr NamedSequence kSequenceKeys[] = {
    {"OP", Key::Kind::RepeatAll},        {"OQ", Key::Kind::RepeatQuestion},
    {"OR", Key::Kind::DescribePicture},  {"[11~", Key::Kind::RepeatAll},
    {"[12~", Key::Kind::RepeatQuestion}, {"[13~", Key::Kind::DescribePicture},
    {"[[A", Key::Kind::RepeatAll},       {"[[B", Key::Kind::RepeatQuestion},
    {"[[C", Key::Kind::DescribePicture},
};
}  // namespace

void KeyDecoder::begin_sequence(State state, unsigned char byte) {
    state_ = state;
    sequence_length_ = 0;
    keep(byte);
}

void KeyDecoder::keep(unsigned char byte) {
    if (sequence_length_ < sequence_.size()) sequence_[sequence_length_] = static_cast<char>(byte);
    ++sequence_length_;
}

std::optional<Key> KeyDecoder::sequence_key() const {
    if (sequence_length_ > sequence_.size()) return std::nullopt;
    const std::string_view bytes(sequence_.data(), sequence_length_);
    for (const NamedSequence& s : kSequenceKeys) {
        if (s.bytes == bytes) return Key{s.kind, 0};
    }
    return std::nullopt;
}

std::optional<Key> KeyDecoder::ground(unsigned char byte) {
    const bool after_cr = after_cr_;
    after_cr_ = byte == kCarriageReturn;
    switch (byte) {
        case kCarriageReturn:
            return Key{Key::Kind::Enter, 0};
        case kLineFeed:
            // Enter arrives as CR, LF or the pair CR LF: the pair is one key.
            if (after_cr) return std::nullopt;
            return Key{Key::Kind::Enter, 0};
        case kDelete:
        case kBackspaceCtrlH:
            return Key{Key::Kind::Backspace, 0};
        case kTab:
            return Key{Key::Kind::Character, U'\t'};
        case kEscape:
            state_ = State::Escape;
            return std::nullopt;
        default:
            break;
    }
    if (byte < 0x20) return std::nullopt;  // other control characters type nothing
    if (byte < 0x80) return Key{Key::Kind::Character, static_cast<char32_t>(byte)};
    if (byte >= 0xC2 && byte <= 0xDF) {
        code_ = byte & 0x1F;
        missing_ = length_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        code_ = byte & 0x0F;
        missing_ = length_ = 2;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        code_ = byte & 0x07;
        missing_ = length_ = 3;
    } else {
        return std::nullopt;  // a stray continuation or a byte UTF-8 never uses
    }
    state_ = State::Utf8;
    return std::nullopt;
}

std::optional<Key> KeyDecoder::feed(unsigned char byte) {
    if (byte == kCtrlC) {
        state_ = State::Ground;
        after_cr_ = false;
        return Key{Key::Kind::Closed, 0};
    }
    if (state_ != State::Ground) after_cr_ = false;
    if (state_ != State::Ground && (byte == kCancel || byte == kSubstitute)) {
        state_ = State::Ground;  // these two abort any sequence
        return std::nullopt;
    }
    switch (state_) {
        case State::Ground:
            return ground(byte);
        case State::Utf8: {
            if (!is_continuation(byte)) {  // cut short: drop it and read the byte afresh
                state_ = State::Ground;
                return ground(byte);
            }
            code_ = (code_ << 6) | (byte & 0x3F);
            if (--missing_ > 0) return std::nullopt;
            state_ = State::Ground;
            static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
            const char32_t c = code_;
            if (c < kLeast[length_] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                return std::nullopt;
            if (c >= 0x80 && c < 0xA0) return std::nullopt;  // C1 control characters
            return Key{Key::Kind::Character, c};
        }
        case State::Escape:
            switch (byte) {
                case '[':
                    begin_sequence(State::Csi, byte);
                    break;
                case 'O':
                    begin_sequence(State::Ss3, byte);
                    break;
                case ']':
                case 'P':
                case '_':
                case '^':
                case 'X':
                    state_ = State::String;
                    break;
                case kEscape:
                    break;  // Escape again: the first one is dropped
                default:
                    // Alt with a key, or Escape followed by a key: both swallowed. A control
                    // character or the start of a UTF-8 character is read afresh.
                    state_ = State::Ground;
                    if (byte < 0x20 || byte >= 0x80) return ground(byte);
                    break;
            }
            return std::nullopt;
        case State::Csi:
            // The Linux console sends its first function keys as Escape [ [ and one letter.
            if (byte == '[' && sequence_length_ == 1) {
                keep(byte);
                state_ = State::ConsoleKey;
                return std::nullopt;
            }
            if (byte >= 0x20 && byte <= 0x3F) {  // parameters and intermediates
                keep(byte);
                return std::nullopt;
            }
            state_ = State::Ground;
            if (byte >= 0x40 && byte <= 0x7E) {  // the final byte
                keep(byte);
                return sequence_key();
            }
            return ground(byte);
        case State::ConsoleKey:
        case State::Ss3:
            state_ = State::Ground;
            if (byte >= 0x20 && byte <= 0x7E) {
                keep(byte);
                return sequence_key();
            }
            return ground(byte);
        case State::String:
            if (byte == kBell)
                state_ = State::Ground;
            else if (byte == kEscape)
                state_ = State::StringEscape;
            return std::nullopt;
        case State::StringEscape:
            if (byte == '\\') {
                state_ = State::Ground;
                return std::nullopt;
            }
            state_ = State::Escape;
            return feed(byte);
    }
    return std::nullopt;
}

}  // namespace cf
