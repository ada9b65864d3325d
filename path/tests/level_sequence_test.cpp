// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::add;
using path_testing::add_contents_draw;
using path_testing::add_draws;
using path_testing::any_wrong_answer;
using path_testing::clean_turn;
using path_testing::Lines;
using path_testing::Session;
using path_testing::Turn;
using path_testing::typed;

bool has_contents_line(float level) { return level >= 8.0f && level <= 11.0f; }

TEST(PathLevelSequence, EachLevelPassesAfterItsFewestTurnsWithoutErrors) {
    struct Case {
        float level;
        int turns;
    };
    // The story level counts two per turn and needs more than four; level 8 counts two per turn.
    const Case cases[] = {{1.0f, 2}, {2.0f, 2}, {3.0f, 2}, {4.0f, 2},  {5.0f, 2}, {6.0f, 2},
                          {7.0f, 3}, {8.0f, 2}, {9.0f, 2}, {10.0f, 2}, {11.0f, 2}};
    const Turn turns[] = {{5.0f, 2.0f, 3.0f}, {8.0f, 3.0f, 7.0f}, {7.0f, 6.0f, 4.0f}};
    for (const Case& c : cases) {
        Lines lines;
        std::vector<float> draws;
        float range = 10.0f;
        for (int i = 0; i < c.turns; ++i) {
            const Turn& t = turns[i];
            add(lines, clean_turn(c.level, t));
            add_draws(draws, t, range);
            if (has_contents_line(c.level)) add_contents_draw(draws, t);
            if (c.level == 7.0f) range += 10.0f;
        }
        Session s(lines);
        s.play.fix_random(draws);
        EXPECT_EQ(s.level(c.level), Outcome::Returned) << "level " << c.level;
        EXPECT_EQ(s.lines_left(), 0u) << "level " << c.level << " passed too early";
        EXPECT_FALSE(any_wrong_answer(s.play)) << "level " << c.level;
        EXPECT_EQ(s.path.frame.score.errors, 0.0f) << "level " << c.level;
        EXPECT_EQ(s.path.state.turn_count, 0.0f) << "level " << c.level;
        const std::string shown = "Livello  " + typed(c.level) + " ";
        EXPECT_EQ(s.play.last().text(23, 26, static_cast<int>(shown.size())), shown)
            << "level " << c.level;
    }
}

// Lines of a turn of level 1 with D = 5 and N = 2 and one wrong answer for the first N.
Lines level_one_turn_with_an_error() {
    Lines lines = clean_turn(1.0f, {5.0f, 2.0f});
    lines.insert(lines.begin() + 2, {"4", ""});  // after the picture and the first pause
    return lines;
}

TEST(PathLevelSequence, LevelOnePassesOnlyByATurnWithoutErrorsFromTheSecondOn) {
    const Lines clean = clean_turn(1.0f, {5.0f, 2.0f});
    const Lines with_error = level_one_turn_with_an_error();
    struct Case {
        std::vector<Lines> turns;
        Outcome outcome;
        float turn_count;
    };
    const Case cases[] = {
        {{clean}, Outcome::InputEnded, 2.0f},                   // one turn is not enough
        {{clean, with_error}, Outcome::InputEnded, 3.0f},       // an error in turn 2
        {{clean, with_error, clean}, Outcome::Returned, 0.0f},  // then turn 3 passes
        {{with_error, clean}, Outcome::Returned, 0.0f},         // errors of turn 1 are forgotten
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Lines lines;
        for (const Lines& t : c.turns) add(lines, t);
        Session s(lines);
        s.play.fix_random({0.45f, 0.15f});
        EXPECT_EQ(s.level(1.0f), c.outcome) << "case " << i;
        EXPECT_EQ(s.lines_left(), 0u) << "case " << i;
        EXPECT_EQ(s.path.state.turn_count, c.turn_count) << "case " << i;
    }
}

TEST(PathLevelSequence, LevelEightLetsOneErrorPerTurnGoFromItsSecondTurn) {
    const Turn t = {4.0f, 1.0f, 3.0f};
    for (int errors : {1, 2}) {
        Lines lines = clean_turn(8.0f, t);
        Lines second = clean_turn(8.0f, t);
        // Wrong answers to the green items (N x K = 3), each followed by Enter at "INVIO --> ".
        const std::ptrdiff_t green_items = 5;
        ASSERT_EQ(second[green_items], "3");
        for (int e = 0; e < errors; ++e) second.insert(second.begin() + green_items, {"30", ""});
        add(lines, second);
        Session s(lines);
        std::vector<float> draws;
        add_draws(draws, t, 10.0f);
        add_contents_draw(draws, t);
        s.play.fix_random(draws);
        const Outcome outcome = s.level(8.0f);
        EXPECT_EQ(s.lines_left(), 0u) << errors << " errors";
        if (errors == 1) {
            EXPECT_EQ(outcome, Outcome::Returned);
            EXPECT_EQ(s.path.state.turn_count, 0.0f);
        } else {
            EXPECT_EQ(outcome, Outcome::InputEnded) << "two errors: the level is played again";
            EXPECT_EQ(s.path.state.turn_count, 5.0f);
            EXPECT_EQ(s.path.frame.score.errors, 0.0f) << "a new turn starts without errors";
        }
    }
}

TEST(PathLevelSequence, StoryLevelWidensTheRangeAndKeepsTheWordsPastTen) {
    // D = 4 (bustine) with R = 10, then D = 15 with R = 20: no words for 15, the bags stay.
    const Turn first = {4.0f, 1.0f}, second = {15.0f, 2.0f}, third = {25.0f, 3.0f};
    Lines lines = clean_turn(7.0f, first);
    add(lines, clean_turn(7.0f, second));
    add(lines, clean_turn(7.0f, third));
    std::vector<float> draws;
    add_draws(draws, first, 10.0f);
    add_draws(draws, second, 20.0f);
    add_draws(draws, third, 30.0f);
    Session s(lines);
    s.play.fix_random(draws);
    EXPECT_EQ(s.level(7.0f), Outcome::Returned);
    EXPECT_EQ(s.lines_left(), 0u);
    EXPECT_EQ(s.path.state.random_range, 40.0f);
    const auto& turn_two = s.play.at_read(7);  // the first pause of the second turn
    EXPECT_EQ(turn_two.row(4), "Grande Puffo ha riempito  15  bustine.");
    EXPECT_EQ(turn_two.row(6), "Le bustine rosse sono  13 .");
    EXPECT_EQ(turn_two.row(8), "Le altre bustine sono verdi.");
    EXPECT_EQ(turn_two.row(11), "bustine verdi");
    EXPECT_EQ(turn_two.mode, cf::GraphicsMode::Colour320);
    const auto& red_half = s.play.at_read(10);  // the pause before the red fraction
    EXPECT_EQ(red_half.text(11, 20, 13), "bustine rosse");
    EXPECT_EQ(s.path.state.words.container, "bustine");
}

TEST(PathLevelSequence, StartAtElevenGoesThroughTheChoiceOfKIntoTheEighths) {
    const Turn eleven = {6.0f, 5.0f, 4.0f};
    const Turn twelve = {3.0f, 1.0f, 7.0f};  // K = 7 is the pupil's choice
    Lines lines = {"", "", "11"};
    add(lines, clean_turn(11.0f, eleven));
    add(lines, clean_turn(11.0f, eleven));
    add(lines, clean_turn(12.0f, twelve));
    add(lines, {"", "", "6", "2", "10", "16", "6", "2", "10", "16"});
    std::vector<float> draws;
    add_draws(draws, eleven, 10.0f);
    add_contents_draw(draws, eleven);
    add_draws(draws, eleven, 10.0f);
    add_contents_draw(draws, eleven);
    add_draws(draws, twelve, 10.0f);
    Session s(lines);
    s.play.fix_random(draws);
    EXPECT_EQ(s.program(), Outcome::InputEnded);
    EXPECT_EQ(s.lines_left(), 0u);
    EXPECT_FALSE(any_wrong_answer(s.play));
    // The lines ran out at the first pause of the second turn of level 13.
    const auto& last_question = s.play.at_read(s.play.reads() - 1);
    EXPECT_EQ(last_question.text(23, 26, 12), "Livello  13 ");
    EXPECT_EQ(last_question.text(19, 2, 14), "---  di  16 = ");
    EXPECT_EQ(s.path.state.numbers.per_container, 3.0f);
    // Two turns of level 11 with 8 questions, level 12 with 7 besides the choice of K, and the
    // 8 questions of the first turn of level 13.
    EXPECT_EQ(s.path.frame.score.points, 310.0f);
}

}  // namespace
