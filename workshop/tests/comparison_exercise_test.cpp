// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;

enum ComparisonRead : std::size_t {
    kFirstWidth,
    kFirstParts,
    kFirstInvio,
    kSecondWidth,
    kSecondParts,
    kSecondInvio,
    kEqual,
    kBigger
};

constexpr const char* kWidthList =
    "scegli tra  questi numeri   2, 3, 4, 5 ,6 ,8 ,10, 12, 15, 16, 20, 24, 30, 32, 40, 48 ,60, "
    "80,96, 120, 160, 240 ";

TEST(Comparison, ThreeTwelfthsAgainstThreeEighthsOnTwoRectangles) {
    Script s;
    s.choose("2");
    const std::size_t first = s.type_all({"40", "3", "", "60", "3", ""});
    const std::size_t yes = s.type("si");
    const std::size_t no = s.type("no");
    const std::size_t one = s.type("1");
    s.type("2");
    const std::size_t done = s.type("");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);

    // Two rectangles with their scale lines, and the list of widths over the asterisks.
    const auto& start = run.at(first + kFirstWidth);
    EXPECT_EQ(start.mode, cf::GraphicsMode::Mono640);
    for (int y : {10, 50, 100, 140}) EXPECT_EQ(start.pixel(250, y), 1) << "edge at y=" << y;
    for (int y : {70, 160}) EXPECT_EQ(start.pixel(250, y), 1) << "scale line at y=" << y;
    EXPECT_EQ(start.pixel(250, 30), 0);
    const std::string list = kWidthList;
    ASSERT_EQ(list.size(), 111u);
    EXPECT_EQ(start.text(11, 1, 80), list.substr(0, 80));
    EXPECT_EQ(start.text(12, 1, 31), list.substr(80));
    EXPECT_EQ(start.row(1), "NUMERO SCELTO ?");
    EXPECT_EQ(start.text(23, 22, 16), "R=FINE   M=MENU ");

    const auto& parts = run.at(first + kFirstParts);
    for (int x = 10; x <= 490; x += 40) EXPECT_EQ(parts.pixel(x, 65), 1) << "tick at x=" << x;
    EXPECT_EQ(parts.pixel(70, 65), 0);
    EXPECT_EQ(parts.text(9, 65, 4), " 12 ");
    EXPECT_EQ(parts.row(11), "");
    EXPECT_EQ(parts.row(12), "");

    const auto& marked = run.at(first + kFirstInvio);
    for (int x : {50, 90, 130}) EXPECT_EQ(marked.pixel(x, 30), 1) << "line at x=" << x;
    EXPECT_EQ(marked.pixel(170, 30), 0);
    EXPECT_EQ(marked.text(6, 18, 3), " 3 ");  // (120 + 8) / 8 + 2
    EXPECT_EQ(marked.text(3, 65, 3), " 3 ");
    EXPECT_EQ(marked.text(4, 65, 4), "--- ");
    EXPECT_EQ(marked.text(5, 65, 4), " 12 ");

    // The first rectangle filled up to x = 130; the list again for the second width, asked
    // over row 1 as it stands.
    const auto& second = run.at(first + kSecondWidth);
    EXPECT_EQ(second.pixel(130, 30), 1);
    EXPECT_EQ(second.pixel(131, 30), 0);
    EXPECT_EQ(second.text(11, 1, 80), list.substr(0, 80));
    EXPECT_EQ(second.row(1), "NUMERO SCELTO PER IL SECONDO RETTANGOLO");

    const auto& second_parts = run.at(first + kSecondParts);
    for (int x = 10; x <= 490; x += 60) EXPECT_EQ(second_parts.pixel(x, 155), 1) << x;
    EXPECT_EQ(second_parts.pixel(50, 155), 0);
    EXPECT_EQ(second_parts.pixel(70, 65), 0);  // the first scale keeps its own ticks
    EXPECT_EQ(second_parts.text(20, 65, 3), " 8 ");
    EXPECT_EQ(second_parts.row(1), "quante parti");

    // (180 + 8) / 8 + 2 = 25.5: the count goes to the even column 26.
    const auto& second_marked = run.at(first + kSecondInvio);
    for (int x : {70, 130, 190}) EXPECT_EQ(second_marked.pixel(x, 120), 1) << x;
    EXPECT_EQ(second_marked.pixel(250, 120), 0);
    EXPECT_EQ(second_marked.text(16, 26, 3), " 3 ");
    EXPECT_EQ(second_marked.text(15, 65, 3), " 3 ");
    EXPECT_EQ(second_marked.text(16, 65, 3), "---");
    EXPECT_EQ(second_marked.text(17, 65, 3), " 8 ");

    const auto& equal = run.at(yes);
    EXPECT_EQ(equal.pixel(190, 120), 1);
    EXPECT_EQ(equal.pixel(191, 120), 0);
    EXPECT_EQ(equal.text(4, 70, 6), "= .25 ");
    EXPECT_EQ(equal.text(16, 70, 7), "= .375 ");
    EXPECT_EQ(equal.row(1), "le frazioni sono uguali?");
    EXPECT_EQ(run.at(no).row(1), "le frazioni sono uguali?");  // "si" was refused
    EXPECT_EQ(run.at(one).row(1), "è più grande la fraz 1 o la fraz 2 ?");
    EXPECT_EQ(run.at(one + 1).row(1), "è più grande la fraz 1 o la fraz 2 ?");
    EXPECT_EQ(run.at(done).row(22), "giusto  ---> INVIO");
    EXPECT_EQ(run.w.bigger_fraction, 2.0f);
    EXPECT_EQ(run.w.scale_step, 40.0f);

    // The tiled wall follows; nothing here counted as an error.
    EXPECT_EQ(run.at(done + 1).text(10, 5, 20), "CONCETTO DI FRAZIONE");
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
    EXPECT_EQ(run.p.beeps(), 0);
}

TEST(Comparison, EqualFractionsAreAnsweredYesAndNotComparedFurther) {
    struct Case {
        const char* first_width;
        const char* first_parts;
        const char* second_width;
        const char* second_parts;
        const char* yes;
    };
    // One half against two quarters, then six twelfths against twelve twenty-fourths.
    for (const Case& c : {Case{"240", "1", "120", "2", "SI"}, Case{"40", "6", "20", "12", "si"}}) {
        Script s;
        s.choose("2");
        s.type_all({c.first_width, c.first_parts, "", c.second_width, c.second_parts, ""});
        const std::size_t question = s.type("NO");
        s.type_all({"Si", "M", "R"});
        s.type(c.yes);
        const std::size_t done = s.type("");
        WorkshopRun run(s);
        run.w.bigger_fraction = 1.0f;
        EXPECT_EQ(run.play(), Outcome::InputEnded) << c.first_width;
        EXPECT_EQ(run.at(question).text(4, 70, 5), "= .5 ") << c.first_width;
        EXPECT_EQ(run.at(question).text(16, 70, 5), "= .5 ") << c.first_width;
        for (std::size_t n = question + 1; n < done; ++n) {
            EXPECT_EQ(run.at(n).row(1), "le frazioni sono uguali?") << c.first_width << n;
        }
        EXPECT_EQ(run.at(done).row(22), "giusto  ---> INVIO") << c.first_width;
        EXPECT_EQ(run.at(done).cursor_col, 22);
        EXPECT_EQ(run.w.bigger_fraction, 1.0f) << "kept from before";
    }
}

TEST(Comparison, RefusedAnswersOnlyBringTheirQuestionBack) {
    Script s;
    s.choose("2");
    s.type("7");
    s.type("40");
    const std::size_t word = s.type("tre");
    const std::size_t letter = s.type("M");
    const std::size_t too_many = s.type("13");
    s.type_all({"2.5", ""});
    const std::size_t second_width = s.type("7");
    s.type("60");
    const std::size_t second_word = s.type("tre");
    const std::size_t second_many = s.type("9");
    s.type("3");
    const std::size_t invio = s.type("R");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    EXPECT_EQ(run.at(word).row(1), "quante parti vuoi");
    // The parts of the first rectangle are read as a number: words are redone on the spot.
    EXPECT_EQ(run.at(word + 1).row(2), "Redo from start");
    EXPECT_EQ(run.at(word + 1).row(3), "quante parti vuoi");
    EXPECT_EQ(run.at(letter + 1).row(4), "Redo from start");
    EXPECT_EQ(run.at(too_many + 1).row(1), "quante parti vuoi");
    EXPECT_EQ(run.at(too_many + 1).cursor_row, 1);
    // 2.5 parts are taken: 100 pixels, the count at (100 + 8) / 8 + 2 = 15.5, column 16.
    EXPECT_EQ(run.at(too_many + 2).text(6, 16, 5), " 2.5 ");
    // Asked again over row 1 as it stands: the refused 7 is still there to type over.
    EXPECT_EQ(run.at(second_width + 1).row(1), "NUMERO SCELTO PER IL SECONDO RETTANGOLO 7");
    EXPECT_EQ(run.at(second_width + 1).cursor_col, 41);
    EXPECT_EQ(run.at(second_width + 1).pixel(70, 155), 0);  // 7 was refused: no scale
    // A word for the second parts is worth 0 and refused without a message.
    EXPECT_EQ(run.at(second_word + 1).row(1), "quante parti");
    EXPECT_EQ(run.at(second_word + 1).cursor_row, 1);
    for (int row = 2; row <= 6; ++row) {
        EXPECT_EQ(run.at(second_word + 1).row(row), run.at(second_word).row(row)) << row;
    }
    EXPECT_EQ(run.at(second_many + 1).row(1), "quante parti");
    // "R" at a question with the navigation check leaves for the menu, in 80 columns.
    EXPECT_TRUE(shows_menu(run.last()));
    EXPECT_EQ(run.last().mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(run.at(invio).row(1), "invio");
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
}

}  // namespace
