// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::Lines;
using path_testing::Session;

// A session at a question of level 4 whose answer is 3, at the numerator field (13, 4).
struct AtQuestion : Session {
    explicit AtQuestion(Lines lines) : Session(std::move(lines)) {
        path.state.level = 4.0f;
        path.state.question.text = "numeratore? ";
        path.frame.score.start_time = 36000.0f - 125.0f;  // 2 minutes 5 seconds ago
    }
    Outcome ask(float right = 3.0f) {
        return run([&] { path.ask(right, 13.0f, 4.0f); });
    }
};

TEST(PathAnswerRoutine, PointsNeverShowBelowZero) {
    // From 0 points: two wrong answers, a right one, then a second question answered right.
    AtQuestion q({"7", "", "9", "", "3", "5"});
    EXPECT_EQ(q.run([&] {
        q.path.ask(3.0f, 13.0f, 4.0f);
        q.path.ask(5.0f, 15.0f, 4.0f);
    }),
              Outcome::Returned);
    ASSERT_EQ(q.play.reads(), 6u);
    const auto& first_wrong = q.play.at_read(2);
    EXPECT_EQ(first_wrong.text(2, 30, 1), std::string(cf::kHollowFace));
    EXPECT_EQ(first_wrong.text(1, 30, 10), "ERRORI  1 ");
    EXPECT_EQ(first_wrong.text(23, 1, 12), "giusto->  3 ");
    EXPECT_EQ(first_wrong.text(23, 14, 10), "INVIO --> ");
    EXPECT_EQ(q.play.at_read(4).text(1, 30, 10), "ERRORI  2 ");
    // Back at the field after a wrong answer: the prompt row and row 17 are blanked.
    const auto& again = q.play.at_read(3);
    EXPECT_EQ(again.text(23, 1, 25), std::string(25, ' '));
    EXPECT_EQ(again.cursor_row, 13);
    EXPECT_EQ(again.cursor_col, 4);

    const auto& after_right = q.play.at_read(6);
    EXPECT_EQ(after_right.text(2, 30, 1), std::string(cf::kFilledFace));
    EXPECT_EQ(after_right.text(21, 28, 9), "PUNTI  0 ");
    EXPECT_EQ(after_right.text(19, 30, 8), "MIN.  2 ");
    EXPECT_EQ(after_right.text(20, 30, 8), "SEC.  5 ");
    EXPECT_EQ(after_right.text(1, 30, 10), "ERRORI  2 ");
    EXPECT_EQ(q.play.screen().text(21, 28, 10), "PUNTI  10 ");
    EXPECT_EQ(q.play.beeps(), 0) << "a wrong answer gives no beep";
}

TEST(PathAnswerRoutine, ALongRightAnswerIsShownWholeBeforeThePrompt) {
    // The prompt stays at column 14 while the answer leaves it free and otherwise starts just
    // after the answer; once it has covered the level's label, the label is written again.
    struct Case {
        float right;
        const char* shown;  // row 23 up to the end of the prompt
    };
    const Case cases[] = {
        {100.0f, "giusto->  100INVIO --> "},
        {1000.0f, "giusto->  1000INVIO --> "},
        {-2.5f, "giusto-> -2.5INVIO --> "},
        {15.375f, "giusto->  15.375INVIO --> "},
        {37037034.0f, "giusto->  3.703703E+07INVIO --> "},
    };
    for (const Case& c : cases) {
        AtQuestion q({"7", ""});
        EXPECT_EQ(q.ask(c.right), Outcome::InputEnded) << c.shown;
        const auto& wrong = q.play.at_read(2);
        const int length = static_cast<int>(std::strlen(c.shown));
        EXPECT_EQ(wrong.text(23, 1, length), c.shown);
        EXPECT_EQ(wrong.cursor_row, 23) << c.shown;
        EXPECT_EQ(wrong.cursor_col, length + 1) << c.shown;
        const auto& again = q.play.at_read(3);
        EXPECT_EQ(again.row(23), std::string(25, ' ') + "Livello  4") << c.shown;
        EXPECT_EQ(again.cursor_row, 13) << c.shown;
    }
}

TEST(PathAnswerRoutine, TypedLinesCountByTheirLeadingNumber) {
    struct Case {
        Lines typed;
        float errors;
    };
    const Case cases[] = {
        {{"3"}, 0.0f},
        {{"3.0"}, 0.0f},
        {{"  3  "}, 0.0f},
        {{"3 gatti"}, 0.0f},
        {{"", "   ", "3"}, 0.0f},  // empty lines are asked again, with no verdict
        {{"tre", "", "3"}, 1.0f},  // a word is 0
        {{"RR", "", "3"}, 1.0f},   // not a navigation answer
        {{"No", "", "3"}, 1.0f},   // only "no" and "NO" switch the answers off
        {{"2,5", "3"}, 0.0f},      // the read refuses a comma itself
    };
    for (const Case& c : cases) {
        AtQuestion q(c.typed);
        EXPECT_EQ(q.ask(), Outcome::Returned) << c.typed.front();
        EXPECT_EQ(q.lines_left(), 0u) << c.typed.front();
        EXPECT_EQ(q.path.frame.score.errors, c.errors) << c.typed.front();
        EXPECT_EQ(q.path.frame.score.points, c.errors > 0.0f ? 0.0f : 10.0f) << c.typed.front();
    }
}

TEST(PathAnswerRoutine, ShownAnswersStopOnlyAtNoOrCapitalNo) {
    // Level 4 with D = 5 and N = 2: the picture pause, the green pause, N, D, the red pause,
    // D-N, D. "p" at N turns the showing of right answers on.
    struct Case {
        const char* name;
        Lines typed;
        bool wrong;  // a wrong answer was shown
        float points;
        bool shown_at_end;
    };
    const Case cases[] = {
        {"no at the red pause", {"", "", "p", "", "no", "3", "5"}, false, 20.0f, false},
        {"No at the red pause", {"", "", "p", "", "No", "", ""}, false, 0.0f, true},
        {"NO at a question counts as 0",
         {"", "", "p", "", "", "NO", "", "3", "5"},
         true,
         10.0f,
         false},
        {"P at INVIO", {"", "", "7", "P", "", "", "", "", ""}, true, -10.0f, true},
    };
    for (const Case& c : cases) {
        Session s(c.typed);
        s.play.fix_random({0.45f, 0.15f});
        EXPECT_EQ(s.level(4.0f), Outcome::InputEnded) << c.name;  // at the next turn's picture
        EXPECT_EQ(s.lines_left(), 0u) << c.name;
        EXPECT_EQ(path_testing::any_wrong_answer(s.play), c.wrong) << c.name;
        EXPECT_EQ(s.path.frame.score.points, c.points) << c.name;
        EXPECT_EQ(s.path.state.show_answers, c.shown_at_end) << c.name;
    }
}

TEST(PathAnswerRoutine, ShownAnswerStandsInTheFieldAndTheLevelGoesOn) {
    Session s({"", "", "p", ""});
    s.play.fix_random({0.45f, 0.15f});
    EXPECT_EQ(s.level(4.0f), Outcome::InputEnded);
    const auto& at_denominator = s.play.at_read(4);
    EXPECT_EQ(at_denominator.text(13, 4, 4), " 2  ");  // N, in place of the typed "p"
    EXPECT_EQ(at_denominator.cursor_row, 15);
    EXPECT_FALSE(at_denominator.shows("PUNTI"));  // nothing counted, no panel
    const auto& at_red = s.play.last();
    EXPECT_EQ(at_red.text(15, 4, 4), " 5  ");
    EXPECT_EQ(at_red.row(20), "invio");
}

}  // namespace
