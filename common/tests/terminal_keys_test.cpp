// SPDX-License-Identifier: GPL-3.0-or-later
#include "displays/terminal_keys.hpp"

#include <gtest/gtest.h>

#include <string>

#include "utf8.hpp"

namespace {

// The keys a run of bytes gives, written as text: characters as themselves, "<" for Backspace,
// "|" for Enter, "#" for Closed, "@" for F1 (the whole screen again), "?" for F2 (the
// question again) and "^" for F3 (the picture described).
std::string keys_of(const std::string& bytes, cf::KeyDecoder& decoder) {
    std::string out;
    for (const char b : bytes) {
        // Plain char may be signed, so without the cast a byte such as 0xC3 could reach the
        // decoder as a negative number instead of 195.
        const auto key = decoder.feed(static_cast<unsigned char>(b));
        // A byte that completes no key adds nothing to the text, so a swallowed sequence shows as
        // an empty string.
        if (!key) continue;
        switch (key->kind) {
            case cf::Key::Kind::Character:
                cf::append_utf8(out, key->character);
                break;
            case cf::Key::Kind::Backspace:
                out += '<';
                break;
            case cf::Key::Kind::Enter:
                out += '|';
                break;
            case cf::Key::Kind::Closed:
                out += '#';
                break;
            case cf::Key::Kind::RepeatAll:
                out += '@';
                break;
            case cf::Key::Kind::RepeatQuestion:
                out += '?';
                break;
            case cf::Key::Kind::DescribePicture:
                out += '^';
                break;
        }
    }
    return out;
}

// Starts from a fresh decoder, so a sequence left unfinished by one table row cannot change the
// next. Tests that need the state to last between calls pass their own decoder to the overload
// above.
std::string keys_of(const std::string& bytes) {
    cf::KeyDecoder decoder;
    return keys_of(bytes, decoder);
}

TEST(TerminalKeys, TypedBytesGiveTheKeysOfARead) {
    struct Case {
        // Built from a literal, so it would end at a zero byte: a row cannot hold "\x00" this way.
        std::string bytes;
        std::string keys;
        const char* what;
    };
    // Many rows end with an ordinary character to show that the decoder is back to typing after
    // what it swallowed. In "\x1B[15~5" the bytes up to "~" give nothing and the last 5 is typed,
    // so the result is "5".
    const Case cases[] = {
        {"3/4", "3/4", "printable ASCII"},
        {"perch\xC3\xA9 \xC3\xA8 pi\xC3\xB9", "perché è più", "accented letters in UTF-8"},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "€😀", "three and four byte characters"},
        {"a\rb\nc\r\nd", "a|b|c|d", "Enter as CR, LF or CR LF (one key)"},
        {"\r\r", "||", "two Enters"},
        {"ab\x7F\x08", "ab<<", "both Backspace codes"},
        {"\t", "\t", "a tab is typed"},
        {"\x01\x02\x04\x0B\x1A\x1C\x1F", "", "control characters type nothing"},
        {"x\x03y", "x#y", "Ctrl+C closes"},
        {"\x1B[A\x1B[B\x1B[1;5C\x1B[3~\x1B[15~5", "5", "arrows, Delete and F5 are swallowed"},
        {"\x1BOP\x1BOQ\x1BOR7", "@?^7", "F1, F2 and F3 as xterm sends them"},
        {"\x1B[11~\x1B[12~\x1B[13~", "@?^", "F1, F2 and F3 as rxvt sends them"},
        {"\x1B[[A\x1B[[B\x1B[[Cz", "@?^z", "F1, F2 and F3 as the Linux console sends them"},
        {"\x1B[[D\x1B[[E\x1BOS\x1B[14~\x1B[1;2P\x1B[1;2R\x1B[111~", "",
         "F4, F5 and modified or longer forms are swallowed"},
        {"\x1B[1;11~\x1B[0011~\x1BOPP", "@P", "only the exact forms are F1 and F2"},
        {"\x1B[1234567891011~\x1B[11~", "@", "a sequence too long to be a key"},
        {"\x1B[[\rq", "|q", "a console key cut by Enter"},
        {"\x1B]0;title\x07z\x1BPq\x1B\\w", "zw", "strings end with BEL or ST"},
        {"\x1Bx\x1B\x1B[D.", ".", "Alt with a key, Escape before a sequence"},
        {"\x1B[12\x18k", "k", "CAN aborts a sequence"},
        {"\x1B[1\r", "|", "a sequence cut by Enter"},
        {"\xFF\xFE\x80\xC0\xAF!", "!", "bytes UTF-8 never uses"},
        {"\xC3(", "(", "a character cut short"},
        {"\xED\xA0\x80\xE0\x80\xAF\xC2\x85", "", "surrogates, overlong forms, C1 controls"},
    };
    for (const Case& c : cases) EXPECT_EQ(keys_of(c.bytes), c.keys) << c.what;
}

// One decoder serves the whole test, so the order of the steps matters: each call goes on from the
// state the last one left.
TEST(TerminalKeys, ALoneEscapeIsToldApartByTheSilenceAfterIt) {
    cf::KeyDecoder decoder;
    EXPECT_EQ(keys_of("\x1B", decoder), "");
    EXPECT_TRUE(decoder.pending());
    // Stands for the silence after the Escape. Without it the "[A" fed next would complete an
    // arrow sequence and give "" instead of two typed characters.
    decoder.give_up();
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(keys_of("[A", decoder), "[A") << "after the Escape key, the next keys are typed";
    // 0xC3 opens a two-byte character, so it gives no key yet and stays pending. The 0xA0 fed by
    // the later call completes U+00E0.
    EXPECT_EQ(keys_of("\xC3", decoder), "");
    EXPECT_TRUE(decoder.pending());
    EXPECT_EQ(keys_of("\xA0", decoder), "à") << "a character split across two reads";
}

}  // namespace
