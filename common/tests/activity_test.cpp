// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's side of the results: how an activity ends, what it counts, and how the frame tells
// right answers from wrong ones for exercises that check their own answers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common_frame/program_frame.hpp"
#include "common_frame/testing/playthrough.hpp"
#include "common_frame/workshop_panels.hpp"

namespace {

using cf::ActivityEnd;
using cf::testing::Outcome;
using cf::testing::Playthrough;

struct Back {};

cf::Navigator leave_on_r(cf::Screen& s) {
    return [&s](const std::string& line) {
        if (cf::is_letter_answer(line, 'R')) throw Back{};
        cf::end_on_m(s, line);
    };
}

// An exercise that checks its own answers: a question asked again without a word until it is
// 3, a pause, a question with the wrong-answer panel until it is 5.
void small_exercise(cf::ProgramFrame& frame) {
    cf::Screen& s = frame.screen;
    for (;;) {
        s.locate(1, 1);
        if (frame.ask_value("quante? ", false) == 3.0f) break;
    }
    s.locate(2, 1);
    frame.ask_text("invio", false);
    for (;;) {
        s.locate(3, 1);
        const float typed = frame.ask_value("", false);
        if (typed == 5.0f) break;
        frame.report_wrong_value(cf::panels::road_number, typed);
    }
}

TEST(Activity, FrameJudgesByWhatComesAfterEachAnswer) {
    // "1" is asked again (wrong), "3" is followed by the pause (right), the empty line at the
    // pause is no answer, "4" gets the panel (wrong), "5" ends the exercise (right).
    Playthrough p({"1", "3", "", "4", "5"}, 36000.0f, 7.0f);
    cf::ProgramFrame frame(p.screen(), cf::FrameStyle{}, leave_on_r(p.screen()));
    EXPECT_EQ(p.run([&] { frame.activity("prova", [&] { small_exercise(frame); }); }),
              Outcome::Returned);
    ASSERT_EQ(p.results().size(), 1u);
    const cf::ActivityResult& r = p.results()[0];
    EXPECT_EQ(r.activity, "prova");
    EXPECT_EQ(r.right, 2.0f);
    EXPECT_EQ(r.wrong, 2.0f);
    EXPECT_EQ(r.errors, 1.0f);    // only the panel counts an error
    EXPECT_FALSE(r.points);       // this frame keeps no points
    EXPECT_EQ(r.seconds, 35.0f);  // five lines read, seven seconds each
    EXPECT_EQ(r.end, ActivityEnd::Completed);
}

TEST(Activity, EveryWayOutWritesItsRowAndGoesOn) {
    struct Case {
        std::vector<std::string> lines;
        Outcome outcome;
        ActivityEnd end;
        float right;
        float wrong;
    };
    const Case cases[] = {
        {{"3", "r"}, Outcome::Returned, ActivityEnd::Back, 1.0f, 0.0f},
        {{"2", "m"}, Outcome::Ended, ActivityEnd::Ended, 0.0f, 1.0f},  // "m" at the same question
        {{"3", "", "4"}, Outcome::InputEnded, ActivityEnd::Closed, 1.0f, 1.0f},
        // An answer not yet judged when the input ends counts neither way.
        {{"7"}, Outcome::InputEnded, ActivityEnd::Closed, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Playthrough p(c.lines);
        cf::ProgramFrame frame(p.screen(), cf::FrameStyle{}, leave_on_r(p.screen()));
        const Outcome outcome = p.run([&] {
            try {
                frame.activity("prova", [&] { small_exercise(frame); });
            } catch (const Back&) {
                // The way back reaches the place that owns it, as in a program.
            }
        });
        EXPECT_EQ(outcome, c.outcome) << c.lines.back();
        ASSERT_EQ(p.results().size(), 1u) << c.lines.back();
        EXPECT_EQ(p.results()[0].end, c.end) << c.lines.back();
        EXPECT_EQ(p.results()[0].right, c.right) << c.lines.back();
        EXPECT_EQ(p.results()[0].wrong, c.wrong) << c.lines.back();
    }
}

TEST(Activity, AFailureInsideIsRecordedAsClosedAndStillReachesTheLauncher) {
    Playthrough p({});
    cf::ProgramFrame frame(p.screen(), cf::FrameStyle{}, leave_on_r(p.screen()));
    EXPECT_THROW(frame.activity("prova", [] { throw std::runtime_error("guasto"); }),
                 std::runtime_error);
    ASSERT_EQ(p.results().size(), 1u);
    EXPECT_EQ(p.results()[0].end, ActivityEnd::Closed);
}

TEST(Activity, AnAnswerRoutineCountsForItselfAndPointsAreThoseWonInTheActivity) {
    // The routine's own counts only: the frame does not judge the reads. The points and the
    // errors the program had before the activity are not its own.
    Playthrough p({"9", "9", "9"}, 36000.0f, 10.0f);
    cf::FrameStyle style;
    style.keeps_points = true;
    style.answers = cf::AnswerJudge::Routine;
    cf::ProgramFrame frame(p.screen(), style, leave_on_r(p.screen()));
    frame.score.points = 40.0f;
    frame.score.count_error();
    p.run([&] {
        frame.activity("Livello 2", [&] {
            for (int i = 0; i < 3; ++i) {
                frame.screen.locate(1, 1);
                frame.ask_value("", false);
            }
            frame.score.count_right();
            frame.score.count_wrong();
            frame.score.count_error();
            frame.score.points -= 10.0f;
        });
    });
    ASSERT_EQ(p.results().size(), 1u);
    const cf::ActivityResult& r = p.results()[0];
    EXPECT_EQ(r.right, 1.0f);
    EXPECT_EQ(r.wrong, 1.0f);
    EXPECT_EQ(r.errors, 1.0f);
    ASSERT_TRUE(r.points);
    EXPECT_EQ(*r.points, -10.0f);
    EXPECT_EQ(r.seconds, 30.0f);
}

}  // namespace
