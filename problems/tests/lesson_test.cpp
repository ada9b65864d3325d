// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

// The complete path with random numbers and no help, then the lesson's lines.
std::vector<std::string> path_lines(std::vector<std::string> lesson, const char* help = "N") {
    std::vector<std::string> lines = {"", "1", help, "N"};
    add(lines, lesson);
    return lines;
}

constexpr std::size_t kFirstLessonRead = 5;

struct Step {
    const char* typed;
    std::pair<int, int> at;  // where it is typed
};

// 3/4 of 12: every read of the lesson, answers and pauses, in order.
const std::vector<Step> kLesson343 = {
    {"", kPauseCursor}, {"", kPauseCursor}, {"12", {5, 18}},    {"4", {5, 24}},     {"3", {5, 32}},
    {"3", {20, 3}},     {"", kPauseCursor}, {"", kPauseCursor}, {"", kPauseCursor}, {"3", {5, 40}},
    {"", kPauseCursor}, {"9", {5, 48}},     {"9", {16, 17}},    {"3", {8, 14}},     {"3", {15, 22}},
    {"3", {10, 16}},    {"", kPauseCursor}, {"", kPauseCursor}, {"", kPauseCursor}, {"9", {5, 15}},
    {"3", {5, 55}},     {"12", {9, 55}},
};

std::vector<std::string> typed(const std::vector<Step>& steps) {
    std::vector<std::string> lines;
    for (const Step& s : steps) lines.push_back(s.typed);
    return lines;
}

TEST(CompletePathLesson, AsksTheChainBesideThePictureAndThenTheFractions) {
    Playthrough p = with_numbers(path_lines(typed(kLesson343)), 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), kFirstLessonRead + kLesson343.size());
    for (std::size_t i = 0; i < kLesson343.size(); ++i) {
        EXPECT_EQ(cursor(p.at_read(kFirstLessonRead + i)), kLesson343[i].at)
            << "read " << kFirstLessonRead + i << " typed " << kLesson343[i].typed;
    }
    // Every answer was right: 13 times ten points, no beep; the recap comes next.
    EXPECT_EQ(p.beeps(), 0);
    EXPECT_EQ(p.last().text(1, 40, 11), "PUNTI  130 ");
    EXPECT_EQ(cursor(p.last()), std::make_pair(12, 24));
    EXPECT_FALSE(p.last().shows("Ricominciamo"));

    auto at = [&](std::size_t i) -> const Snapshot& { return p.at_read(kFirstLessonRead + i); };
    EXPECT_EQ(at(0).text(1, 20, 16), "Esercizio n.  1 ");
    EXPECT_EQ(at(0).row(5), " --- di  12 -->");
    EXPECT_EQ(at(2).row(4), "  3");
    EXPECT_EQ(at(2).row(5), " --- di  12 -->      : . . ---->. . . x . . --> . .");
    EXPECT_EQ(at(2).row(6), "  4");
    EXPECT_EQ(at(3).row(5), " --- di  12 -->  12 :     ---->. . . x . . --> . .");
    EXPECT_EQ(at(4).row(5), " --- di  12 -->  12   :  4---->      x . . --> . .");
    EXPECT_EQ(at(9).row(5), " --- di  12 -->  12   :  4   ---> 3 x    --> . .");
    EXPECT_EQ(at(11).row(5), " --- di  12 -->  12   :  4----> 3 x  3 -->");
    EXPECT_EQ(at(13).text(8, 1, 12), " 3  x  1  = ");
    EXPECT_EQ(at(15).text(10, 1, 13), " 12  -  9  = ");
    // The fractions of the total: 3/4 and 1/4 of 12; 1/4 is the rest, so it is not asked twice.
    EXPECT_EQ(at(19).row(5), " --- di  12 =");
    EXPECT_EQ(at(19).row(4), "  3");
    EXPECT_EQ(at(20).text(4, 42, 3), " 1 ");
    EXPECT_EQ(at(20).text(5, 42, 13), "--- di  12 = ");
    EXPECT_EQ(at(21).text(8, 2, 3), "   ");
    EXPECT_EQ(at(21).text(8, 42, 3), " 4 ");
    EXPECT_EQ(at(21).text(9, 42, 13), "--- di  12 = ");
}

TEST(CompletePathLesson, BoxesFillAndArrowsGrowAndGo) {
    Playthrough p = with_numbers(path_lines(typed(kLesson343)), 3, 4, 3);
    play(p);
    auto at = [&](std::size_t i) -> const Snapshot& { return p.at_read(kFirstLessonRead + i); };
    // Four boxes 48 pixels wide from x = 10, their numbers below.
    const Snapshot& boxes = at(0);
    for (int x : {10, 58, 106, 154, 202}) EXPECT_EQ(boxes.pixel(x, 130), 1) << x;
    EXPECT_EQ(boxes.pixel(30, 100), 1);
    EXPECT_EQ(boxes.pixel(30, 160), 1);
    EXPECT_EQ(boxes.pixel(30, 130), 0);
    EXPECT_EQ(boxes.pixel(250, 130), 0);
    EXPECT_EQ(boxes.text(22, 24, 3), " 4 ");
    // The arrow over the three parts taken, five pixels thick, with its head.
    const Snapshot& taken = at(1);
    EXPECT_EQ(taken.text(12, 24, 4), " 12 ");
    EXPECT_EQ(taken.pixel(100, 108), 1);
    EXPECT_EQ(taken.pixel(100, 112), 1);
    EXPECT_EQ(taken.pixel(100, 113), 0);
    EXPECT_EQ(taken.pixel(156, 110), 1);
    // The arrow over the whole, at the top edge of the boxes.
    EXPECT_EQ(at(2).pixel(180, 98), 1);
    EXPECT_EQ(at(2).pixel(204, 100), 1);
    // One box: its arrow, the box filled, the arrow erased across it.
    EXPECT_EQ(at(6).pixel(30, 140), 1);
    EXPECT_EQ(at(7).pixel(30, 120), 1);
    EXPECT_EQ(at(8).pixel(30, 140), 0);
    EXPECT_EQ(at(8).pixel(30, 120), 1);
    EXPECT_EQ(at(8).pixel(80, 120), 0);
    // Empty boxes again, then the three parts solid under the arrow over the whole.
    EXPECT_EQ(at(10).pixel(30, 120), 0);
    EXPECT_EQ(at(10).pixel(10, 130), 1);
    EXPECT_EQ(at(11).pixel(100, 130), 1);
    EXPECT_EQ(at(11).pixel(170, 130), 0);
    EXPECT_EQ(at(11).pixel(100, 110), 0);
    EXPECT_EQ(at(11).pixel(180, 98), 1);
    EXPECT_EQ(at(12).text(20, 6, 15), " 3     3     3 ");
    // The arrow over the rest.
    EXPECT_EQ(at(15).pixel(180, 130), 1);
    EXPECT_EQ(at(15).pixel(180, 126), 0);
    // The picture with its results: fixed arrows, the growing one, the values beside.
    const Snapshot& results = at(19);
    EXPECT_EQ(results.pixel(30, 140), 1);
    EXPECT_EQ(results.pixel(52, 134), 1);
    EXPECT_EQ(results.pixel(186, 130), 1);  // beside the value printed over it
    EXPECT_EQ(results.pixel(196, 136), 1);
    EXPECT_EQ(results.pixel(100, 110), 1);
    EXPECT_EQ(results.pixel(100, 130), 0);
    EXPECT_EQ(results.text(17, 21, 3), " 3 ");
    EXPECT_EQ(results.text(14, 15, 3), " 9 ");
    EXPECT_EQ(results.text(20, 3, 3), " 3 ");
}

TEST(CompletePathLesson, GrowArrowTakesAFewMillisecondsPerColumn) {
    Playthrough p({});
    problems::ProblemModes program(p.screen());
    p.screen().set_mode(cf::GraphicsMode::Mono640);
    program.grow_arrow(10.0f, 109.0f, 50.0f, 1.0f);
    const float per_column = p.display().paused() / 100.0f;
    EXPECT_GE(per_column, 0.001f);
    EXPECT_LE(per_column, 0.01f);
    for (int x : {10, 60, 100, 110}) {
        EXPECT_EQ(p.screen().pixel(x, 48), 1) << x;
        EXPECT_EQ(p.screen().pixel(x, 52), 1) << x;
    }
    EXPECT_EQ(p.screen().pixel(60, 53), 0);
    EXPECT_EQ(p.screen().pixel(60, 47), 0);
    EXPECT_EQ(p.screen().pixel(114, 50), 1);  // the head
    EXPECT_EQ(p.screen().pixel(107, 56), 1);
    EXPECT_EQ(p.screen().pixel(107, 44), 1);
    program.grow_arrow(10.0f, 109.0f, 50.0f, 0.0f);
    for (int x : {10, 60, 110, 114}) EXPECT_EQ(p.screen().pixel(x, 50), 0) << x;
}

TEST(CompletePathLesson, HelpShowsTheTablesBesideTheChain) {
    Playthrough p = with_numbers(path_lines(typed(kLesson343), "s"), 3, 4, 3);
    play(p);
    auto at = [&](std::size_t i) -> const Snapshot& { return p.at_read(kFirstLessonRead + i); };
    // Division by 4 while the unit value is asked.
    EXPECT_EQ(at(4).text(4, 60, 15), " 0 :  4 ---> 0 ");
    EXPECT_EQ(at(4).text(8, 60, 15), " 8 :  4 ---> 2 ");
    EXPECT_EQ(at(4).text(22, 60, 16), " 36 :  4 ---> 9 ");
    EXPECT_EQ(at(2).text(8, 60, 15), std::string(15, ' '));  // no table before it is needed
    // The table of 3 while 3 x 3 is asked.
    EXPECT_EQ(at(11).text(10, 60, 15), " 3 x  3 ---> 9 ");
    EXPECT_EQ(at(11).text(22, 60, 16), " 3 x  9 ---> 27 ");
    // Gone before the results are shown.
    EXPECT_EQ(at(17).text(10, 60, 20), std::string(20, ' '));
    EXPECT_EQ(at(17).text(22, 60, 20), std::string(20, ' '));
}

TEST(CompletePathLesson, EqualPartsAskTheirFractionOnce) {
    // 3/6 of 12: the rest is also 3/6, so after 3/6 comes 1/6 and then the whole.
    const std::vector<std::string> lesson = right_lesson(2, 6, 3);
    Playthrough p = with_numbers(path_lines(lesson), 2, 6, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    const std::size_t last = kFirstLessonRead + lesson.size() - 1;
    EXPECT_EQ(cursor(p.at_read(last - 2)), std::make_pair(5, 15));
    EXPECT_EQ(cursor(p.at_read(last - 1)), std::make_pair(9, 15));
    EXPECT_EQ(p.at_read(last - 1).text(8, 2, 3), " 1 ");
    EXPECT_EQ(cursor(p.at_read(last)), std::make_pair(9, 55));
    EXPECT_EQ(p.at_read(last).text(4, 42, 3), "   ");
    EXPECT_EQ(cursor(p.last()), std::make_pair(12, 36));  // the recap
    EXPECT_EQ(p.beeps(), 0);
}

TEST(CompletePathLesson, OwnNumbersKeepTheirLimits) {
    // K: 2, 10 and 9.5 refused, an empty line read again; D: 4; N: 1 and 4 refused, then 3.
    std::vector<std::string> lines = {"",    "1", "N", "S", "2", "10", "",
                                      "9.5", "3", "4", "1", "4", "3",  ""};
    lines.push_back("");
    Playthrough p = with_numbers(lines, 5, 6, 2);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    for (std::size_t n = 5; n <= 13; ++n)
        EXPECT_EQ(cursor(p.at_read(n)), std::make_pair(6, 2)) << n;
    EXPECT_EQ(p.at_read(5).row(4), "scrivi un numero >2 e < 10");
    EXPECT_EQ(p.at_read(6).text(6, 1, 38), std::string(38, ' '));  // the refused 2 is gone
    EXPECT_EQ(p.at_read(9).row(4), "scrivi un numero >2 e < 10");
    EXPECT_EQ(p.at_read(10).row(4), "scrivi un altro numero >2 e < 10 (DENOMINATORE)");
    const Snapshot& numerator = p.at_read(11);
    EXPECT_EQ(numerator.row(4), " (NUMERATORE) scrivi un numero    >1   e       < 4");
    EXPECT_EQ(numerator.text(15, 12, 3), " 4 ");
    EXPECT_EQ(numerator.text(14, 12, 12), "---  di  12 ");
    EXPECT_EQ(cursor(p.at_read(14)), kPauseCursor);
    EXPECT_EQ(p.at_read(14).text(13, 12, 3), " 3 ");
    // The lesson works on 3/4 of 12, not on the numbers drawn.
    const Snapshot& lesson = p.at_read(15);
    EXPECT_EQ(lesson.row(2), "");
    EXPECT_EQ(lesson.row(4), "  3");
    EXPECT_EQ(lesson.row(5), " --- di  12 -->");
    EXPECT_EQ(lesson.row(6), "  4");
}

TEST(CompletePathLesson, WrongNumberStartsTheLessonAgainFromZero) {
    // A wrong 3/4 of 12 near the end: the right one shown, then the lesson from its start.
    std::vector<Step> steps(kLesson343.begin(), kLesson343.begin() + 19);
    steps.push_back({"8", {5, 15}});
    std::vector<std::string> lines = path_lines(typed(steps));
    add(lines, {"", ""});  // the pause after the right answer, the restart prompt
    add(lines, typed(kLesson343));
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    const std::size_t wrong = kFirstLessonRead + 19;
    EXPECT_EQ(p.at_read(wrong).text(1, 40, 11), "PUNTI  100 ");
    const Snapshot& shown = p.at_read(wrong + 1);
    EXPECT_EQ(cursor(shown), kPauseCursor);
    EXPECT_EQ(shown.text(2, 20, 18), " Giusto è --->  9 ");
    EXPECT_EQ(shown.text(1, 40, 10), "PUNTI  90 ");
    const Snapshot& restart = p.at_read(wrong + 2);
    EXPECT_EQ(restart.row(1), " Ricominciamo il lavoro INVIO");
    EXPECT_EQ(cursor(restart), std::make_pair(1, 31));
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(restart.row(r), "") << r;
    EXPECT_EQ(restart.beeps, 0);
    // The same numbers from the first picture; the points count again from 0.
    const Snapshot& again = p.at_read(wrong + 3);
    EXPECT_EQ(again.row(5), " --- di  12 -->");
    EXPECT_EQ(again.text(1, 20, 16), "Esercizio n.  1 ");
    EXPECT_EQ(again.pixel(202, 130), 1);
    EXPECT_EQ(p.at_read(wrong + 6).text(1, 40, 10), "PUNTI  10 ");
    EXPECT_EQ(p.last().text(1, 40, 11), "PUNTI  130 ");
    EXPECT_EQ(cursor(p.last()), std::make_pair(12, 24));
    EXPECT_EQ(p.beeps(), 0);
}

TEST(CompletePathLesson, TheLessonStartedAgainIsStillTheSameActivity) {
    // As above: ten numbers right, a wrong one, the lesson again all right, then the window
    // closes. A wrong number here costs points and the lesson, but counts no error.
    std::vector<Step> steps(kLesson343.begin(), kLesson343.begin() + 19);
    steps.push_back({"8", {5, 15}});
    std::vector<std::string> lines = path_lines(typed(steps));
    add(lines, {"", ""});
    add(lines, typed(kLesson343));
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.results().size(), 1u);
    const cf::ActivityResult& row = p.results()[0];
    EXPECT_EQ(row.activity, "PERCORSO COMPLETO");
    EXPECT_EQ(row.end, cf::ActivityEnd::Closed);
    EXPECT_EQ(row.right, 23.0f);
    EXPECT_EQ(row.wrong, 1.0f);
    EXPECT_EQ(row.errors, 0.0f);
    ASSERT_TRUE(row.points);
    EXPECT_EQ(*row.points, 130.0f);  // the points as they stand since the restart set them to 0
}

}  // namespace
