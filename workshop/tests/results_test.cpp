// SPDX-License-Identifier: GPL-3.0-or-later
// What the workshop keeps of each exercise: a row when it is done, left with "R", ended with "M"
// or closed, with the answers as the exercise took them.
#include <gtest/gtest.h>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;
using cf::ActivityEnd;

TEST(WorkshopResults, EachExerciseOfTheChainAndOfTheMenuHasItsRow) {
    Script s;
    s.choose("1");
    // The road with one wrong number of stretches (its panel counts an error): eight answers
    // taken, the widths and counts included.
    std::vector<std::string> road = road_answers("40", "3", "12");
    road.insert(road.begin() + 3, "11");
    s.type_all(road);
    s.type("r");  // the first read of exercise 2, which follows in the chain
    s.type_all({"9", "m"});
    WorkshopRun run(s, 5.0f);
    EXPECT_EQ(run.play(), Outcome::Ended);

    const auto& rows = run.p.results();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].activity, "1 - NOMENCLATURA");
    EXPECT_EQ(rows[0].end, ActivityEnd::Completed);
    EXPECT_EQ(rows[0].right, 8.0f);
    EXPECT_EQ(rows[0].wrong, 1.0f);
    EXPECT_EQ(rows[0].errors, 1.0f);
    EXPECT_FALSE(rows[0].points);
    EXPECT_EQ(rows[0].seconds, 5.0f * static_cast<float>(road.size()));

    EXPECT_EQ(rows[1].activity, "2 - CONFRONTO DI FRAZIONI");
    EXPECT_EQ(rows[1].end, ActivityEnd::Back);
    EXPECT_EQ(rows[1].right + rows[1].wrong + rows[1].errors, 0.0f);
    EXPECT_EQ(rows[1].seconds, 5.0f);

    EXPECT_EQ(rows[2].activity, "9 - MOLTIPLICAZIONI DI FRAZIONI");
    EXPECT_EQ(rows[2].end, ActivityEnd::Ended);
}

TEST(WorkshopResults, AnExerciseUnderWayWhenTheInputEndsIsClosed) {
    Script s;
    s.choose("7");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    ASSERT_EQ(run.p.results().size(), 1u);
    EXPECT_EQ(run.p.results()[0].activity, "7 - FRAZIONI COME SCALA (RETTANGOLO)");
    EXPECT_EQ(run.p.results()[0].end, ActivityEnd::Closed);
}

// The squares and the rectangles draw whatever number is typed and judge none: a number drawn,
// one refused and the same question again are neither right nor wrong.
TEST(WorkshopResults, TheScaleFiguresJudgeNothingTyped) {
    for (const char* exercise : {"6", "7"}) {
        Script s;
        s.choose(exercise);
        s.type_all({"", "45", "45", "0", "20", "r", "m"});
        WorkshopRun run(s);
        EXPECT_EQ(run.play(), Outcome::Ended) << exercise;
        ASSERT_EQ(run.p.results().size(), 1u) << exercise;
        const cf::ActivityResult& row = run.p.results()[0];
        EXPECT_EQ(row.end, ActivityEnd::Back) << exercise;
        EXPECT_EQ(row.right, 0.0f) << exercise;
        EXPECT_EQ(row.wrong, 0.0f) << exercise;
        EXPECT_EQ(row.errors, 0.0f) << exercise;
    }
}

TEST(WorkshopResults, TheMenuAloneKeepsNothing) {
    Script s;
    s.type_all({"", "r", "m"});
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::Ended);
    EXPECT_TRUE(run.p.results().empty());
}

}  // namespace
