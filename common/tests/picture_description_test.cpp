// SPDX-License-Identifier: GPL-3.0-or-later
// The program's words for its picture: said after the rows that changed and before the question,
// once while it stays the same, gone with a clear or a change of mode, and said again whenever
// the pupil presses F3, which types nothing.
#include <gtest/gtest.h>

#include "common_frame/program_frame.hpp"
#include "common_frame/testing/playthrough.hpp"

namespace {

using cf::Utterance;
using cf::testing::Playthrough;
using Rows = std::vector<std::string>;

constexpr const char* kBoxes = "Ci sono 9 confezioni: 4 verdi e 5 rosse.";

cf::ProgramFrame frame_of(cf::Screen& s) {
    return cf::ProgramFrame(s, {}, [](const std::string&) {});
}

TEST(PictureDescription, IsSaidBeforeTheQuestionOnlyWhenItIsNew) {
    Playthrough p({"1", "2", "3", "4"});
    cf::Screen& s = p.screen();
    cf::ProgramFrame frame = frame_of(s);
    p.run([&] {
        s.locate(3, 1);
        s.print_text("Livello 5");
        frame.describe_picture(kBoxes);
        s.locate(20, 1);
        (void)frame.ask_value("numeratore", true);
        // The same picture: nothing new to say about it.
        frame.describe_picture(kBoxes);
        s.locate(20, 1);
        (void)frame.ask_value("denominatore", true);
        frame.describe_picture("Ci sono 9 confezioni: 2 verdi e 7 rosse.");
        s.locate(21, 1);
        (void)frame.ask_value("numeratore", true);
        // A clear takes the picture and its description away.
        s.clear();
        s.locate(20, 1);
        (void)frame.ask_value("ancora", true);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"Livello 5", kBoxes, "numeratore?"}));
    EXPECT_EQ(p.at_read(2).said, (Rows{"denominatore?"}));
    EXPECT_EQ(p.at_read(3).said, (Rows{"Ci sono 9 confezioni: 2 verdi e 7 rosse.", "numeratore?"}));
    EXPECT_EQ(p.at_read(4).said, (Rows{"ancora?"}));
}

TEST(PictureDescription, AChangeOfModeDropsItAndTheSameWordsAfterAClearAreNewAgain) {
    Playthrough p({"1", "2", "3"});
    cf::Screen& s = p.screen();
    cf::ProgramFrame frame = frame_of(s);
    std::string after_mode;
    p.run([&] {
        frame.describe_picture(kBoxes);
        (void)frame.ask_text("a", false);
        s.set_mode(cf::GraphicsMode::Mono640);
        after_mode = s.picture_description();
        (void)frame.ask_text("b", false);
        // A fresh screen with the same picture: the pupil hears it again with the rest.
        frame.describe_picture(kBoxes);
        (void)frame.ask_text("c", false);
    });
    EXPECT_EQ(after_mode, "");
    EXPECT_EQ(p.at_read(2).said, (Rows{"b"}));
    EXPECT_EQ(p.at_read(3).said, (Rows{kBoxes, "c"}));
}

TEST(PictureDescription, F3SaysItAtAnyTimeAndTypesNothing) {
    // F3 at the first read; 1, F3 and 2 at the second.
    Playthrough p({"\x13", std::string("1\x13") + "2"});
    cf::Screen& s = p.screen();
    cf::ProgramFrame frame = frame_of(s);
    std::string typed;
    p.run([&] {
        (void)frame.ask_text("prima", false);
        s.fill_box(10, 10, 100, 50, 1);
        frame.describe_picture("La strada è divisa in 12 parti uguali; 3 parti sono colorate.");
        typed = frame.ask_text("quante", true);
    });
    EXPECT_EQ(typed, "12");
    ASSERT_EQ(p.display().repeats.size(), 2u);
    // Before any picture is described, the key still answers.
    EXPECT_EQ(p.display().repeats[0].why, Utterance::DescribePicture);
    EXPECT_EQ(p.display().repeats[0].said, (Rows{"Nessun disegno da descrivere."}));
    EXPECT_EQ(p.display().repeats[1].why, Utterance::DescribePicture);
    EXPECT_EQ(p.display().repeats[1].said,
              (Rows{"La strada è divisa in 12 parti uguali; 3 parti sono colorate."}));
}

TEST(PictureDescription, ShowsInTheImageAndStaysSilentWithoutSpeech) {
    cf::testing::ScriptedDisplay display({"1"}, 0.0f, 0.0f);
    cf::Screen s(display);  // no speech: nothing is said, the image still carries the words
    cf::ProgramFrame frame = frame_of(s);
    frame.describe_picture(kBoxes);
    EXPECT_EQ(s.image().picture, kBoxes);
    (void)frame.ask_text("a", false);
    ASSERT_EQ(display.snapshots.size(), 1u);
    EXPECT_TRUE(display.snapshots[0].said.empty());
}

}  // namespace
