// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::add;
using path_testing::Lines;
using path_testing::Session;

// Runs the whole program from the credits through the two introduction screens and the choice of
// the starting level, then into the first level. Typed lines are consumed in that order, one for
// each read, so a test reaches a screen by the number of lines before it. When the lines run out
// the outcome is InputEnded and the last read is the screen left waiting, whereas "M" gives Ended.
// Several tests also look at the path's state afterwards, to see what a restart clears and what it
// keeps.
constexpr const char* kLegend = "R=FINE   M=MENU ";

TEST(PathStartUp, CreditsShowTheLegendThenTheTwoIntroScreens) {
    Session s({"", ""});
    EXPECT_EQ(s.program(), Outcome::InputEnded);
    ASSERT_EQ(s.play.reads(), 3u);
    const auto& credits = s.play.at_read(1);
    EXPECT_EQ(credits.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(credits.row(4), "           PROGETTO  TALVO");
    EXPECT_EQ(credits.text(22, 10, 16), kLegend);
    EXPECT_EQ(credits.text(21, 25, 7), "INVIO  ");
    // The prompt starts at column 25 and is seven characters wide with its spaces, so the answer
    // is typed at column 32.
    EXPECT_EQ(credits.cursor_col, 32);

    const auto& first = s.play.at_read(2);
    EXPECT_EQ(first.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(first.row(2), "    PRIMO  PERCORSO SULLE FRAZIONI");
    EXPECT_EQ(first.row(8), " CI SONO 13 LIVELLI  DI PERCORSO");
    EXPECT_EQ(first.row(12), " SI PASSA AL LIVELLO SEGUENTE SOLO SENZA ERRORI NEL PRECEDENTE");
    EXPECT_EQ(first.text(22, 10, 16), kLegend);
    EXPECT_EQ(first.row(18), "invio");

    const auto& second = s.play.at_read(3);
    EXPECT_EQ(second.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(second.row(2), "AD OGNI LIVELLO GLI ERRORI VENGONO AZZERATI");
    EXPECT_EQ(second.row(12), "SI POSSONO SCEGLIERE");
    EXPECT_EQ(second.row(14), " 2 LIVELLI DIVERSI DI PARTENZA");
    EXPECT_EQ(second.row(16), "  LIVELL0 1     O  LIVELLO 11");
    EXPECT_EQ(second.row(20), " scegli e batti invio");
    EXPECT_EQ(second.row(18), "LIVELLO DI PARTENZA ? (1  oppure 11 ?)");
    EXPECT_EQ(second.text(22, 10, 16), kLegend);
}

// Each session answers the credits with one letter. "M" stops at that single read, while "P" and
// "R" go on to the introduction, where the input runs out; "P" also leaves show_answers set.
TEST(PathStartUp, CreditsLineGoesThroughTheNavigationAnswers) {
    Session ended({"m"});
    EXPECT_EQ(ended.program(), Outcome::Ended);
    EXPECT_EQ(ended.play.reads(), 1u);

    Session shown({"p"});
    EXPECT_EQ(shown.program(), Outcome::InputEnded);
    EXPECT_TRUE(shown.path.state.show_answers);
    EXPECT_EQ(shown.play.last().mode, cf::GraphicsMode::Mono640);

    // "R" at the credits leads to the start of the path, like Enter.
    Session restarted({"R"});
    EXPECT_EQ(restarted.program(), Outcome::InputEnded);
    EXPECT_EQ(restarted.play.last().row(2), "    PRIMO  PERCORSO SULLE FRAZIONI");
}

TEST(PathStartUp, OnlyElevenStartsAtLevelEleven) {
    struct Case {
        const char* typed;
        float level;
    };
    // The answer is taken as a number, so "11.0" counts as 11. Smaller numbers, negative ones, an
    // empty line and a word all fall back to level 1 without a second question.
    const Case cases[] = {{"11", 11.0f}, {"11.0", 11.0f}, {"1", 1.0f},   {"5", 1.0f},
                          {"0", 1.0f},   {"", 1.0f},      {"tre", 1.0f}, {"-4", 1.0f}};
    for (const Case& c : cases) {
        // Credits, intro pause, the start level, the pause under the first picture.
        Session s({"", "", c.typed, ""});
        // The first two values give D = 4 and N = 2. The third serves the contents line of level
        // 11, where 0.5 gives K = 5; level 1 does not need it.
        s.play.fix_random({0.35f, 0.15f, 0.5f});
        EXPECT_EQ(s.program(), Outcome::InputEnded);
        EXPECT_EQ(s.path.state.level, c.level) << "typed " << c.typed;
        EXPECT_EQ(s.path.state.turn_count, 1.0f) << "typed " << c.typed;
    }
}

TEST(PathStartUp, AStartAboveElevenIsAskedAgain) {
    Session s({"", "", "12", "99", "11"});
    EXPECT_EQ(s.program(), Outcome::InputEnded);
    // Two lines lead to the question, three answer it and the sixth read is the pause under the
    // picture, so both refused numbers cost exactly one read each.
    ASSERT_EQ(s.play.reads(), 6u);
    for (std::size_t read : {3u, 4u, 5u}) {
        // The screen is cleared each time: no earlier answer stands after the prompt.
        EXPECT_EQ(s.play.at_read(read).row(18), "LIVELLO DI PARTENZA ? (1  oppure 11 ?)") << read;
    }
    EXPECT_EQ(s.path.state.start_level, 11.0f);
    EXPECT_EQ(s.play.last().mode, cf::GraphicsMode::Colour320);  // the first picture
}

TEST(PathStartUp, RAtTheWrongAnswerPromptRestartsWithCountersAtZero) {
    // Level 1 with D = 4 and N = 1; the pupil types 9 for N, then R at "INVIO --> ".
    Session s({"", "", "1", "", "", "9", "R"}, 36000.0f, 10.0f);
    s.play.fix_random({0.35f, 0.05f});
    EXPECT_EQ(s.program(), Outcome::InputEnded);
    ASSERT_EQ(s.play.reads(), 8u);
    // The seventh read still shows the error counted, which proves that the zeros checked below
    // come from the restart.
    const auto& wrong = s.play.at_read(7);
    EXPECT_EQ(wrong.text(23, 1, 23), "giusto->  1  INVIO --> ");
    EXPECT_EQ(wrong.text(1, 30, 10), "ERRORI  1 ");

    const auto& again = s.play.last();
    EXPECT_EQ(again.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(again.width, 640);
    EXPECT_EQ(again.row(2), "    PRIMO  PERCORSO SULLE FRAZIONI");  // not the credits
    EXPECT_EQ(again.row(18), "invio");
    const auto& state = s.path.state;
    EXPECT_EQ(s.path.frame.score.points, 0.0f);
    EXPECT_EQ(s.path.frame.score.errors, 0.0f);
    EXPECT_EQ(state.turn_count, 0.0f);
    // Level 0 means that no level is being played: the session stops at the introduction, before
    // the starting level is asked again.
    EXPECT_EQ(state.level, 0.0f);
    EXPECT_EQ(state.random_range, 10.0f);
    // The clock starts again when the path does: 7 lines were read, 10 s apart.
    EXPECT_EQ(s.path.frame.score.start_time, 36070.0f);
}

// Unlike the points and errors, the choice made with "P" must outlive a restart. The fifth read is
// the introduction shown again after "r", and the last Enter leads on to the level question.
TEST(PathStartUp, RestartKeepsTheShowingOfRightAnswers) {
    // "P" at the first intro screen, then "r" at the pause under the first picture.
    Session s({"", "P", "1", "r", ""});
    s.play.fix_random({0.35f, 0.05f});
    EXPECT_EQ(s.program(), Outcome::InputEnded);
    EXPECT_EQ(s.play.at_read(5).row(2), "    PRIMO  PERCORSO SULLE FRAZIONI");
    EXPECT_TRUE(s.path.state.show_answers);
    EXPECT_EQ(s.play.last().row(18), "LIVELLO DI PARTENZA ? (1  oppure 11 ?)");
}

// The three scripts share the Enter at the credits and then stop at the introduction, at the level
// question or under the first picture of level 1.
TEST(PathStartUp, MEndsFromAnyPromptWithTheScreenCleared) {
    for (const char* where : {"intro", "start", "picture"}) {
        Lines lines = {""};
        if (std::string(where) == "intro") lines.push_back("M");
        if (std::string(where) == "start") add(lines, {"", "m"});
        if (std::string(where) == "picture") add(lines, {"", "1", "M"});
        Session s(lines);
        s.play.fix_random({0.35f, 0.05f});
        EXPECT_EQ(s.program(), Outcome::Ended) << where;
        // The live screen is examined here, because the recorded reads hold the screens as they
        // stood before "M" was typed. Row 2 carries the heading on both introduction screens, so
        // text left there would show.
        EXPECT_EQ(s.play.screen().text(2, 1, 40), std::string(40, ' ')) << where;
    }
}

}  // namespace
