// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of both stages: their right answers, the wrong-answer screen, empty lines, the
// reads without the navigation check and the number read.
#include <gtest/gtest.h>

#include <utility>

#include "playing.hpp"

namespace tiler::testing {
namespace {

const Turn kFourThree = {4, 3, 40};

// The lines up to and including the question `index` (0-based, as right_answers), with `typed`
// in place of its right answer.
std::vector<std::string> lines_to_question(const Turn& t, std::size_t index,
                                           const std::string& typed) {
    auto lines = right_turn(t);
    const std::size_t at = index < 6 ? 5 + index : 12 + (index - 6);
    lines.resize(at);
    lines.insert(lines.begin(), "");
    lines.push_back(typed);
    return lines;
}

TEST(TilerQuestions, EveryQuestionWantsItsOwnNumberAndShowsItWhenWrong) {
    // Where the typed answer of each question goes, after its prompt.
    const std::pair<int, int> typing_at[] = {
        {1, 52},  {20, 10}, {20, 15}, {1, 62}, {21, 30}, {4, 69},  {13, 42}, {14, 42}, {5, 58},
        {20, 10}, {20, 17}, {1, 26},  {5, 58}, {10, 14}, {12, 14}, {14, 14}, {16, 14},
    };
    const Turn turns[] = {kFourThree, {3, 2, 10}, {6, 5, 99}, {5, 2, 37}};
    for (const Turn& t : turns) {
        const auto answers = right_answers(t);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const int right = std::stoi(answers[i]);
            Playthrough p(lines_to_question(t, i, str(right + 1)));
            play(p, t.tiles_per_day);
            // Every earlier answer was right: no beep until this one.
            ASSERT_EQ(p.reads(), question_read(i) + 1) << "question " << i;
            const auto& asked = p.at_read(question_read(i));
            EXPECT_EQ(asked.beeps, 0) << "question " << i;
            EXPECT_EQ(std::make_pair(asked.cursor_row, asked.cursor_col), typing_at[i])
                << "question " << i;
            const auto& pause = p.last();
            EXPECT_EQ(pause.beeps, 1) << "question " << i;
            EXPECT_EQ(pause.text(14, 65, 13), "ERRORI > 1 <-") << "question " << i;
            EXPECT_EQ(pause.row(19).substr(54), "IL TUO ERRORE E'-> " + str(right + 1))
                << "question " << i;
            EXPECT_EQ(pause.row(20).substr(54), "giusto è  " + str(right)) << "question " << i;
            EXPECT_EQ(pause.text(22, 1, 11), " I N V I O ") << "question " << i;
            EXPECT_EQ(pause.cursor_row, 22);
            EXPECT_EQ(pause.cursor_col, 12);
        }
    }
}

TEST(TilerQuestions, AfterTheWrongAnswerScreenTheSameQuestionComesBackOnAWipedArea) {
    auto lines = lines_to_question(kFourThree, 0, "100");
    append(lines, {"", "120"});
    Playthrough p(lines);
    play(p, 40);
    ASSERT_EQ(p.reads(), std::size_t{kFirstQuestion + 3});
    const auto& pause = p.at_read(kFirstQuestion + 1);
    EXPECT_EQ(pause.text(19, 55, 24), "IL TUO ERRORE E'-> 100  ");
    EXPECT_EQ(pause.text(20, 55, 15), "giusto è  120  ");
    const auto& again = p.at_read(kFirstQuestion + 2);
    EXPECT_EQ(again.row(1), "Quanto valgono  3 / 4  dell'INSIEME  piastrelle  ?");
    EXPECT_EQ(again.cursor_col, 52);
    for (int row = 19; row <= 21; ++row) EXPECT_EQ(again.text(row, 55, 25), std::string(25, ' '));
    EXPECT_EQ(again.text(22, 1, 13), std::string(13, ' '));
    EXPECT_EQ(again.text(14, 65, 13), "ERRORI > 1 <-");  // the count stays in sight
    // The right answer goes on to the next question.
    EXPECT_EQ(p.last().cursor_row, 20);
    EXPECT_EQ(p.last().cursor_col, 10);
    EXPECT_EQ(p.beeps(), 1);
}

TEST(TilerQuestions, AnEmptyLineIsAskedAgainWithoutCounting) {
    for (std::size_t i : {std::size_t{0}, std::size_t{4}, std::size_t{6}, std::size_t{16}}) {
        auto lines = lines_to_question(kFourThree, i, "");
        lines.push_back("   ");
        Playthrough p(lines);
        play(p, 40);
        ASSERT_EQ(p.reads(), question_read(i) + 2) << "question " << i;
        EXPECT_EQ(p.beeps(), 0) << "question " << i;
        const auto& first = p.at_read(question_read(i));
        const auto& again = p.last();
        EXPECT_EQ(again.cursor_row, first.cursor_row) << "question " << i;
        EXPECT_EQ(again.cursor_col, first.cursor_col) << "question " << i;
        EXPECT_FALSE(again.shows("IL TUO ERRORE")) << "question " << i;
    }
}

TEST(TilerQuestions, TheDivisorIsTakenByTheNumberItBeginsWith) {
    Playthrough p(lines_to_question(kFourThree, 1, "3 giorni"));
    play(p, 40);
    EXPECT_EQ(p.beeps(), 0);
    EXPECT_EQ(p.last().row(20).substr(0, 14), " 120 : 3  =   ");  // the next question
}

TEST(TilerQuestions, TheDivisionResultIsReadWithoutTheNavigationCheck) {
    for (const char* typed : {"R", "M"}) {
        Playthrough p(lines_to_question(kFourThree, 2, typed));
        EXPECT_EQ(play(p, 40), Outcome::InputEnded) << typed;
        EXPECT_EQ(p.beeps(), 1) << typed;
        EXPECT_EQ(p.last().text(19, 55, 21), "IL TUO ERRORE E'-> 0 ") << typed;
    }
}

TEST(TilerQuestions, RAtACheckedQuestionOrAtThePauseStartsAgainWithTheErrorsAtZero) {
    struct Case {
        std::vector<std::string> lines;
    };
    // One wrong answer first, then "R" at a question or at the wrong-answer pause.
    auto wrong = lines_to_question(kFourThree, 0, "1");
    const Case cases[] = {
        {[&] {
            auto l = wrong;
            append(l, {"", "r"});
            return l;
        }()},
        {[&] {
            auto l = wrong;
            append(l, {"R"});
            return l;
        }()},
        {[&] {
            auto l = lines_to_question(kFourThree, 9, "7");
            append(l, {"", "R"});
            return l;
        }()},
    };
    for (const Case& c : cases) {
        auto lines = c.lines;
        append(lines, {"4", "3", "", "", "", "1"});
        Playthrough p(lines);
        play(p, 40);
        EXPECT_EQ(p.last().text(14, 65, 13), "ERRORI > 1 <-") << lines.size();
        EXPECT_EQ(p.beeps(), 2);
    }
}

TEST(TilerQuestions, TheWholeTypedInTheFormulaDisappearsAfterEnter) {
    for (const char* typed : {"160", "999"}) {
        Playthrough p(lines_to_question(kFourThree, 4, typed));
        play(p, 40);
        const auto& typing = p.at_read(kWholeInFormula);
        EXPECT_EQ(typing.cursor_row, 21);
        EXPECT_EQ(typing.cursor_col, 30);
        const auto& next = p.last();  // the picture question, or the wrong-answer pause
        EXPECT_EQ(next.text(21, 20, 25), "=                INSIEME ") << typed;
    }
}

TEST(TilerQuestions, TheWholeOnThePictureIsANumberRead) {
    // A word or "M" is refused by the read itself and nothing is counted.
    for (const char* typed : {"M", "dieci", "R"}) {
        auto lines = lines_to_question(kFourThree, 5, typed);
        lines.push_back("160");
        Playthrough p(lines);
        EXPECT_EQ(play(p, 40), Outcome::InputEnded) << typed;
        EXPECT_EQ(p.beeps(), 0) << typed;
        const auto& refused = p.at_read(kWholeOnPicture + 1);
        EXPECT_EQ(refused.text(5, 1, 16), "Redo from start ") << typed;
        EXPECT_EQ(refused.text(6, 1, 1), "=") << typed;
        EXPECT_EQ(p.reads(), std::size_t{kArrowsPause + 1}) << typed;
    }
}

TEST(TilerQuestions, AWrongNumberReadCountsOnlyWhileTheAnswerLineHoldsText) {
    // The answer line holds the whole typed in the formula: an empty line read as 0 is counted.
    // After the wrong-answer pause was answered with Enter it is empty, and a second wrong
    // answer is neither shown nor counted.
    auto lines = lines_to_question(kFourThree, 5, "");
    append(lines, {"", "150", "160"});
    Playthrough p(lines);
    play(p, 40);
    ASSERT_EQ(p.reads(), std::size_t{kArrowsPause + 3});
    const auto& pause = p.at_read(kWholeOnPicture + 1);
    EXPECT_EQ(pause.text(19, 55, 21), "IL TUO ERRORE E'-> 0 ");
    EXPECT_EQ(pause.text(14, 65, 13), "ERRORI > 1 <-");
    const auto& again = p.at_read(kWholeOnPicture + 2);
    // Without a legend of its own the question shows the legend cut by the wiped area.
    EXPECT_EQ(again.text(22, 50, 16), "R=FIN           ");
    EXPECT_EQ(again.text(4, 68, 2), "= ");
    EXPECT_EQ(p.beeps(), 1);
    EXPECT_FALSE(p.at_read(kWholeOnPicture + 3).shows("IL TUO ERRORE"));
}

}  // namespace
}  // namespace tiler::testing
