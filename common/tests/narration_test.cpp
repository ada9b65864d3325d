// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil hears at each read: the rows that changed since the last read, the question last,
// every row cleaned for an Italian voice.
#include "common_frame/narration.hpp"

#include <gtest/gtest.h>

#include "common_frame/testing/playthrough.hpp"
#include "utf8.hpp"

namespace {

using cf::End;
using cf::Utterance;
using cf::testing::Playthrough;
using Rows = std::vector<std::string>;

struct Cleanup {
    const char* row;
    const char* spoken;
};

class SpeechCleanup : public ::testing::TestWithParam<Cleanup> {};

TEST_P(SpeechCleanup, ReadsAsAVoiceShould) {
    EXPECT_EQ(cf::clean_for_speech(cf::decode_utf8(GetParam().row)), GetParam().spoken) << "row: \"" << GetParam().row << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SpeechCleanup,
    ::testing::Values(
        // Blanks collapse to one; a row of blanks says nothing.
        Cleanup{"   ATTIVITA'    SULLE  FRAZIONI   ", "ATTIVITA' SULLE FRAZIONI"},
        Cleanup{"                                        ", ""},
        // Drawing runs and arrows are pauses, never words, and never at the ends of a row.
        Cleanup{"hai diviso la strada in ----->  5<---frazioni",
                "hai diviso la strada in, 5, frazioni"},
        Cleanup{"             -->     3 / 4     <---", "3 / 4"},
        Cleanup{"        ** IL PIASTRELLISTA ** ", "IL PIASTRELLISTA"},
        Cleanup{"==========", ""},
        Cleanup{" ...   BANANE  VENDUTE  .... /....   di .....", "BANANE VENDUTE, /, di"},
        Cleanup{" : . . ---->. . . x . . --> . .", ":, x"},
        Cleanup{" Giusto è ---> ?", "Giusto è?"},
        // A minus sign and a single hyphen stay.
        Cleanup{"1 - NOMENCLATURA", "1 - NOMENCLATURA"},
        Cleanup{"-5", "-5"},
        // The faces say nothing.
        Cleanup{"\x01  BRAVO \x02", "BRAVO"},
        // A decimal point inside a number is the Italian decimal comma.
        Cleanup{"1.333333", "1,333333"},
        Cleanup{"vale .5 litri", "vale 0,5 litri"},
        Cleanup{"-.25", "-0,25"},
        Cleanup{"giusto->  5.125", "giusto, 5,125"},
        Cleanup{"FINE.", "FINE."},
        // A legend is each key and what it does.
        Cleanup{"                     R=FINE   M=MENU ", "R: fine. M: menu."},
        Cleanup{"R=FIN", "R: fin."},
        Cleanup{"F =FINE M =MENU", "F: fine. M: menu."},
        Cleanup{"x = 5", "x = 5"}));

// The screen of a test: prints rows, then reads with a prompt; the snapshot holds what was said.
TEST(Narration, TheFirstReadSaysEveryRowThenTheQuestion) {
    Playthrough p({"3"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(2, 5);
        s.print_text("PRIMO  RIGO");
        s.locate(23, 22);
        s.print_text("R=FINE   M=MENU ", End::Stay);
        s.locate(10, 1);
        s.print_text("quante frazioni", End::Stay);
        (void)s.read_number(" vuoi", true);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"PRIMO RIGO", "R: fine. M: menu.", "quante frazioni vuoi?"}));
}

TEST(Narration, LaterReadsSayOnlyWhatChangedAndTheQuestionAlwaysLast) {
    Playthrough p({"3", "4", "5", "6"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(2, 1);
        s.print_text("uno");
        s.locate(3, 1);
        s.print_text("due");
        s.locate(20, 1);
        (void)s.read_answer("domanda", true);
        // Nothing new: only the question, though its row holds the last answer too.
        s.locate(20, 1);
        (void)s.read_answer("domanda", true);
        // One row changed, below the prompt: said before the question all the same.
        s.locate(22, 1);
        s.print_text("sotto");
        s.locate(3, 1);
        s.print_text("tre");
        s.locate(21, 1);
        (void)s.read_answer("altra", true);
        // A clear: everything on the screen is new again.
        s.clear();
        s.locate(2, 1);
        s.print_text("uno");
        s.locate(5, 1);
        (void)s.read_answer("", false);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"uno", "due", "domanda?"}));
    EXPECT_EQ(p.at_read(2).said, (Rows{"domanda?"}));
    EXPECT_EQ(p.at_read(3).said, (Rows{"tre", "sotto", "altra?"}));
    EXPECT_EQ(p.at_read(4).said, (Rows{"uno"}));  // an empty question is not said
}

TEST(Narration, TheQuestionIsItsRowsFromTheRowStartToTheCursor) {
    Playthrough p({"7"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(12, 30);
        s.print_text("a destra", End::Stay);  // after the cursor's place: not part of it
        s.locate(12, 1);
        s.print_text("il numero", End::Stay);
        s.locate(12, 39);
        // The prompt wraps onto the next row: both rows are the question.
        (void)s.read_answer("e poi", true);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"il numero a destra e", "poi?"}));
}

TEST(Narration, ScrollingMovesWhatWasSaidWithTheText) {
    Playthrough p({"1", "2"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(22, 1);
        s.print_text("riga ferma");
        s.locate(24, 1);
        (void)s.read_answer("prima", true);  // Enter scrolls every row up by one
        (void)s.read_answer("seconda", true);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"riga ferma", "prima?"}));
    EXPECT_EQ(p.at_read(2).said, (Rows{"seconda?"}));
}

TEST(Narration, RedoFromStartIsSaidBeforeTheQuestionAgain) {
    Playthrough p({"abc", "4"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(5, 1);
        (void)s.read_number("quanti", true);
    });
    EXPECT_EQ(p.at_read(2).said, (Rows{"Redo from start", "quanti?"}));
}

TEST(Narration, F1SaysTheWholeScreenAndF2TheQuestionTypingNothing) {
    Playthrough p({"1\x11" "2\x12", "x"});
    cf::Screen& s = p.screen();
    std::string typed;
    p.run([&] {
        s.locate(1, 1);
        s.print_text("in alto --->");
        s.locate(8, 1);
        s.print_text("la domanda", End::Stay);
        typed = s.read_answer(" vera", true);
    });
    EXPECT_EQ(typed, "12");
    ASSERT_EQ(p.display().repeats.size(), 2u);
    EXPECT_EQ(p.display().repeats[0].why, Utterance::RepeatAll);
    // The whole screen as it is now, with what the pupil has typed so far.
    EXPECT_EQ(p.display().repeats[0].said, (Rows{"in alto", "la domanda vera? 1"}));
    EXPECT_EQ(p.display().repeats[1].why, Utterance::RepeatQuestion);
    EXPECT_EQ(p.display().repeats[1].said, (Rows{"la domanda vera?"}));
}

TEST(Narration, AChangeOfModeStartsFromAnEmptyScreen) {
    Playthrough p({"1", "2"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(3, 1);
        s.print_text("stessa riga");
        s.locate(10, 1);
        (void)s.read_answer("a", true);
        s.set_mode(cf::GraphicsMode::Mono640);
        s.locate(3, 1);
        s.print_text("stessa riga");
        s.locate(10, 1);
        (void)s.read_answer("a", true);
    });
    EXPECT_EQ(p.at_read(2).said, (Rows{"stessa riga", "a?"}));
}

}  // namespace
