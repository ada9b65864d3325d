// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program, the statement, the pupil's two choices, the random tiles per day,
// the end of a turn and the replay.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace tiler::testing {
namespace {

// Four days to finish, three worked and 40 tiles a day, so T = 3 × 40 = 120 and the whole is 4 ×
// 40 = 160.
const Turn kFourThree = {4, 3, 40};

// The single empty line answers the credits pause. The next read finds no line left, and the
// statement is checked as it stood at that read.
TEST(TilerStart, CreditsThenTheStatementOnTheWideScreen) {
    Playthrough p({""});
    play(p, 40);
    const auto& credits = p.at_read(kCredits);
    EXPECT_EQ(credits.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(credits.text(15, 1, 14), "DISTRIBUTORE: ");

    const auto& s = p.at_read(kDaysToFinish);
    EXPECT_EQ(s.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(s.text(11, 1, 31), "        ** II PIASTRELLISTA ** ");
    EXPECT_EQ(s.text(11, 58, 16), "    ...         ");
    EXPECT_EQ(s.row(12), "Il piastrellista ha usato  ..... piastrelle per coprire i  -----");
    EXPECT_EQ(s.text(13, 58, 7), "    ...");
    EXPECT_EQ(s.row(14), "del terrazzo.");
    EXPECT_EQ(s.row(15), " Quante piastrelle  servono per tutto il terrazzo ?");
    EXPECT_EQ(s.text(2, 63, 18), "INSIEME piastrelle");
    EXPECT_EQ(s.text(22, 50, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(s.row(1), "In quanti giorni termina il lavoro ? (min. 3/ max 6)");
    EXPECT_EQ(s.cursor_row, 1);
    // The question fills columns 1 to 52 and one blank follows it, so typing starts in column 54.
    EXPECT_EQ(s.cursor_col, 54);
    // The set: the rectangle and the ruler under it.
    EXPECT_EQ(s.pixel(10, 30), 1);
    EXPECT_EQ(s.pixel(490, 30), 1);
    EXPECT_EQ(s.pixel(250, 10), 1);
    EXPECT_EQ(s.pixel(250, 50), 1);
    // The middle of the rectangle is still empty, since no days have been chosen to fill.
    EXPECT_EQ(s.pixel(250, 30), 0);
    EXPECT_EQ(s.pixel(250, 70), 1);
}

TEST(TilerStart, DaysToFinishWriteTheDenominatorAndDivideThePicture) {
    Playthrough p({"", "4"});
    play(p, 40);
    const auto& s = p.at_read(kDaysWorked);
    EXPECT_EQ(s.text(13, 58, 6), "   4  ");
    EXPECT_EQ(s.text(9, 65, 3), " 4 ");
    EXPECT_EQ(s.row(1), "Quanti giorni ha lavorato ? (min. 2)");
    // W = 122.5: marks at 132.5 (to the even 132), 255 and 377.5 (to 378), on the foot of the
    // rectangle and on the ruler; none inside the days.
    for (int x : {132, 255, 378}) {
        // Height 45 falls within the marks at the foot (40 to 50), 35 lies just above them, and 65
        // falls within the ticks (60 to 70).
        EXPECT_EQ(s.pixel(x, 45), 1) << x;
        EXPECT_EQ(s.pixel(x, 35), 0) << x;
        EXPECT_EQ(s.pixel(x, 65), 1) << x;
    }
    EXPECT_EQ(s.pixel(133, 45), 0);
    // Halfway through the second day: 10 + 1.5 × 122.5 = 193.75.
    EXPECT_EQ(s.pixel(194, 65), 0);
}

struct DaysCase {
    const char* typed;
    bool accepted;
};

TEST(TilerStart, DaysToFinishOutsideThreeToSixStartAgain) {
    // Only the bounds decide, not whether the number is whole: 3.5 passes and 6.5 does not. An
    // empty line and a word are refused just like a number out of range.
    const DaysCase cases[] = {{"2", false},  {"7", false},   {"", false}, {"tre", false},
                              {"0", false},  {"6.5", false}, {"3", true}, {"6", true},
                              {"3.5", true}, {"R", false}};
    for (const DaysCase& c : cases) {
        Playthrough p({"", c.typed});
        play(p, 40);
        // The count is the same either way: the credits, the typed line, and the read that finds
        // no more input. A refused entry therefore returns to the statement without a second
        // credits pause.
        ASSERT_EQ(p.reads(), 3u) << c.typed;
        const auto& next = p.last();
        if (c.accepted) {
            EXPECT_EQ(next.row(1), "Quanti giorni ha lavorato ? (min. 2)") << c.typed;
        } else {
            EXPECT_EQ(next.row(1), "In quanti giorni termina il lavoro ? (min. 3/ max 6)")
                << c.typed;
            EXPECT_EQ(next.text(13, 58, 7), "    ...") << c.typed;  // a fresh statement
        }
    }
}

struct WorkedCase {
    const char* days_to_finish;
    const char* typed;
    bool accepted;
};

TEST(TilerStart, DaysWorkedFromTwoToOneLessThanTheDaysToFinish) {
    // The upper bound moves with the days to finish: with 3 only the answer 2 fits, while with 6
    // the answer 5 passes and 6 does not.
    const WorkedCase cases[] = {
        {"4", "1", false}, {"4", "4", false}, {"4", "2", true},    {"4", "3", true},
        {"3", "2", true},  {"3", "1", false}, {"3", "3", false},   {"6", "5", true},
        {"6", "6", false}, {"5", "", false},  {"5", "due", false},
    };
    for (const WorkedCase& c : cases) {
        Playthrough p({"", c.days_to_finish, c.typed});
        play(p, 40);
        ASSERT_EQ(p.reads(), 4u) << c.days_to_finish << " " << c.typed;
        const auto& next = p.last();
        if (c.accepted) {
            EXPECT_EQ(next.text(11, 58, 5), "   " + std::string(c.typed) + " ") << c.typed;
            EXPECT_EQ(next.row(1), " Consideriamo  " + std::string(c.typed) + "  frazioni");
            EXPECT_EQ(next.cursor_row, 22);
            EXPECT_EQ(next.cursor_col, 12);
        } else {
            // A refusal repeats this question and does not go back to the days to finish; the dots
            // show that no numerator has been written.
            EXPECT_EQ(next.row(1), "Quanti giorni ha lavorato ? (min. 2)") << c.typed;
            EXPECT_EQ(next.text(11, 58, 7), "    ...") << c.typed;
        }
    }
}

TEST(TilerStart, TilesPerDayAreDrawnAgainBelowTen) {
    struct Case {
        std::vector<float> randoms;
        const char* laid;  // T with three days worked, blinked into the statement
    };
    // The expected totals follow from taking the whole part of 100 × random as the tiles per day.
    // In the second case 5 and 9 are thrown away and 40 is kept, giving 3 × 40 = 120; 0.1 gives
    // the smallest accepted value, 10, and 0.9999 the largest, 99.
    const Case cases[] = {
        {{0.405f}, " 120 "},
        {{0.05f, 0.099f, 0.405f}, " 120 "},
        {{0.0f, 0.1f}, " 30  "},
        {{0.9999f}, " 297 "},
    };
    for (const Case& c : cases) {
        Playthrough p({"", "4", "3", "", "", ""});
        p.fix_random(c.randoms);
        // The program is built here instead of through play, which takes a single number of tiles
        // per day and not a series of draws.
        p.run([&] {
            TilerProblem program(p.screen());
            program.run();
        });
        // Six lines bring the program to the first question, the seventh read. By then T has been
        // blinked into the statement and its last look is the number.
        ASSERT_EQ(p.reads(), std::size_t{kFirstQuestion});
        EXPECT_EQ(p.last().text(12, 26, 5), c.laid);
    }
}

TEST(TilerTurn, RightAnswersEndTheTurnWithFineAndTheReplayStartsANewOne) {
    std::vector<std::string> lines = {""};
    // right_turn begins at the days to finish, so the empty line for the credits has to come
    // first.
    append(lines, right_turn(kFourThree));
    lines.push_back("");
    Playthrough p(lines);
    play(p, 40);
    // The one read beyond the replay prompt is the first question of the new turn, which shows
    // that the credits are not repeated.
    ASSERT_EQ(p.reads(), std::size_t{kFine + 1});
    EXPECT_EQ(p.beeps(), 0);
    const auto& fine = p.at_read(kFine);
    EXPECT_EQ(fine.text(23, 40, 8), "fine    ");
    EXPECT_EQ(fine.text(23, 1, 30), " I N V I O  per RICOMINCIARE  ");
    EXPECT_EQ(fine.text(22, 50, 16), "R=FINE   M=MENU ");
    const auto& next = p.last();
    EXPECT_EQ(next.row(1), "In quanti giorni termina il lavoro ? (min. 3/ max 6)");
    EXPECT_EQ(next.text(13, 58, 7), "    ...");
    EXPECT_FALSE(next.shows("fine"));
}

// One wrong answer in the first turn, then the lines typed at the replay prompt and after it,
// then a second turn up to its first wrong answer: its error count shows what was kept.
TEST(TilerTurn, ErrorsAreKeptByANewTurnAndResetByARestart) {
    struct Case {
        std::vector<std::string> after_fine;
        const char* errors;
    };
    // A plain Enter keeps the first error, so the second makes 2. R in either case, even between
    // blanks, resets the count, and so does a refused number of days to finish (7 or 2) in the new
    // turn.
    const Case cases[] = {
        {{""}, "2"},      {{"R"}, "1"},     {{"r"}, "1"},  {{" R "}, "1"},
        {{"", "7"}, "1"}, {{"", "2"}, "1"}, {{"RR"}, "2"},  // two letters are an ordinary answer
    };
    for (const Case& c : cases) {
        // The "1" is wrong, as 120 is wanted, and the empty line after it leaves the wrong-answer
        // pause.
        std::vector<std::string> lines = {"", "4", "3", "", "", "", "1", ""};
        const auto rest = right_turn(kFourThree);
        // The first five lines of right_turn, two choices and three pauses, are already typed
        // above, so the rest starts with the right answer to the question just missed.
        lines.insert(lines.end(), rest.begin() + 5, rest.end());
        append(lines, c.after_fine);
        append(lines, {"4", "3", "", "", "", "1"});
        Playthrough p(lines);
        play(p, 40);
        const auto& pause = p.last();
        EXPECT_EQ(pause.text(14, 65, 13), "ERRORI > " + std::string(c.errors) + " <-")
            << c.after_fine.front();
        // One beep for each wrong answer: neither a restart nor a refused number of days beeps.
        EXPECT_EQ(p.beeps(), 2);
    }
}

TEST(TilerTurn, MEndsTheProgramOnACleanScreen) {
    struct Case {
        std::vector<std::string> lines;
    };
    // M is tried at both choices, at a pause and at the first question, in capitals and in small
    // letters.
    const Case cases[] = {
        {{"", "M"}},
        {{"", "4", "m"}},
        {{"", "4", "3", "M"}},
        {{"", "4", "3", "", "", "", "m"}},
    };
    for (const Case& c : cases) {
        Playthrough p(c.lines);
        EXPECT_EQ(play(p, 40), Outcome::Ended) << c.lines.size();
        // No read follows the M, so the program ended by itself and not for want of input.
        EXPECT_EQ(p.reads(), c.lines.size());
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(p.screen().text(row, 1, 80), std::string(80, ' '));
    }
}

TEST(TilerTurn, MAtTheCreditsIsNoExit) {
    Playthrough p({"M"});
    // Here the input runs out at the second read, so the M was taken as an ordinary key press to
    // leave the credits.
    EXPECT_EQ(play(p, 40), Outcome::InputEnded);
    EXPECT_EQ(p.reads(), 2u);
    EXPECT_EQ(p.last().row(1), "In quanti giorni termina il lavoro ? (min. 3/ max 6)");
}

}  // namespace
}  // namespace tiler::testing
