// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common_frame/testing/playthrough.hpp"
#include "workshop.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;

// Kept whole, trailing blank included, because the layout checks are worked out from its length of
// 55 characters.
constexpr const char* kPrompt = "scegli l'esercizio (1 - 2 - 3 -4 - 5 - 6 - 7 - 8 - 9 ) ";

// The workshop is built inside the callback and is gone when this returns, so callers can check
// only what the Playthrough recorded. A test that has to set or read the workshop's own values
// builds it outside, as the last test here does.
Outcome play(Playthrough& p) {
    return p.run([&] {
        workshop::Workshop w(p.screen());
        w.run();
    });
}

TEST(WorkshopMenu, FollowsTheCreditsIn40ColumnsOnBlue) {
    Playthrough p({"", "m"});
    EXPECT_EQ(play(p), Outcome::Ended);
    // Asserted rather than expected, so that the test stops here if the menu's read, the second,
    // never took place.
    ASSERT_EQ(p.reads(), 2u);
    EXPECT_EQ(p.at_read(1).text(21, 25, 6), "INVIO ");
    const auto& menu = p.at_read(2);
    EXPECT_EQ(menu.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(menu.background, 1);
    EXPECT_EQ(menu.row(3), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(menu.row(5), "1 - NOMENCLATURA");
    EXPECT_EQ(menu.row(11), "7 - FRAZIONI COME SCALA (RETTANGOLO)");
    EXPECT_EQ(menu.row(13), "9 - MOLTIPLICAZIONI DI FRAZIONI");
    EXPECT_EQ(menu.text(23, 22, 16), "R=FINE   M=MENU ");
    // The prompt is longer than what is left of row 16 and goes on in row 17.
    const std::string prompt = kPrompt;
    // Columns 10 to 40 of row 16 hold the first 31 characters of the prompt.
    EXPECT_EQ(menu.text(16, 10, 31), prompt.substr(0, 31));
    // The last character that is not a blank is at index 53, so 53 - 30 = 23 characters are
    // compared, from index 31 up to the closing bracket; the final blank is left out.
    EXPECT_EQ(menu.row(17), prompt.substr(31, prompt.find_last_not_of(' ') - 30));
    EXPECT_EQ(menu.cursor_row, 17);
    // The final blank does count for the cursor: 55 - 31 = 24 characters stand on row 17, which
    // puts it in column 25.
    EXPECT_EQ(menu.cursor_col, static_cast<int>(prompt.size()) - 31 + 1);
    EXPECT_EQ(p.screen().text(1, 1, 40), std::string(40, ' '));  // "m" cleared the screen
}

TEST(WorkshopMenu, RedrawsOnR) {
    Playthrough p({"", "r", "R", " r ", "M"});
    EXPECT_EQ(play(p), Outcome::Ended);
    ASSERT_EQ(p.reads(), 5u);
    // Read 1 belongs to the credits; reads 2 to 5 are the menu, first drawn and then drawn again
    // after each of the three spellings of R.
    for (std::size_t n = 2; n <= p.reads(); ++n) {
        EXPECT_EQ(p.at_read(n).row(3), "ATTIVITA' SULLE FRAZIONI") << "read " << n;
    }
}

TEST(WorkshopMenu, NineWrittenAnyWayStartsTheTank) {
    for (const char* nine : {"9", "9.0", "09", " 9 "}) {
        // Four lines for four reads: the credits, the choice, R at the tank's first question, and
        // m at the menu it returns to.
        Playthrough p({"", nine, "R", "m"});
        EXPECT_EQ(play(p), Outcome::Ended) << nine;
        ASSERT_EQ(p.reads(), 4u) << nine;
        EXPECT_TRUE(p.at_read(3).shows("SCRIVI IL NUMERO SCELTO")) << nine;
        EXPECT_EQ(p.at_read(4).row(3), "ATTIVITA' SULLE FRAZIONI") << nine;
    }
}

}  // namespace

namespace {

// Each menu choice reaches its exercise: the first screens the pupil sees after it, the lines
// typed to get there and a text only that exercise shows. Exercises 2 and 8 open alike; the
// shared turn count, which exercises 8 and 9 reset on entry, tells them apart.
TEST(WorkshopMenu, EachChoiceStartsItsExercise) {
    const struct {
        const char* choice;
        std::vector<std::string> then;
        const char* shown;
        // The count starts at 7, so 7 here means the exercise left it alone and 0 that it reset
        // it.
        float turn_count_after;
    } rows[] = {
        {"1", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
        {"2", {}, "NUMERO SCELTO ?", 7.0f},
        {"3", {}, "CONCETTO DI FRAZIONE", 7.0f},
        {"4", {}, "SOMME E SOTTRAZIONI DI FRAZIONI", 7.0f},
        {"5", {""}, "scrivi un numero da 1 a 20", 7.0f},
        {"6", {""}, "lato 1° quadrato=30", 7.0f},
        {"7", {""}, "lati 1° rettangolo", 7.0f},
        {"8", {}, "NUMERO SCELTO ?", 0.0f},
        {"9", {}, "SCRIVI IL NUMERO SCELTO", 0.0f},
        // Every other value starts exercise 1, with no message and no error.
        {"", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
        {"0", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
        {"10", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
        {"2.5", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
        {"-3", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
        {"parola", {}, "2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,", 7.0f},
    };
    for (const auto& row : rows) {
        std::vector<std::string> lines = {"", row.choice};
        // The extra lines carry the run past an opening screen; the input then runs out while the
        // exercise waits for its next line, hence InputEnded and the check on the last screen.
        lines.insert(lines.end(), row.then.begin(), row.then.end());
        Playthrough p(lines);
        workshop::Workshop w(p.screen());
        // Must be set before the run and differ from 0, or a reset could not be told from an
        // untouched count.
        w.turn_count = 7.0f;
        EXPECT_EQ(p.run([&] { w.run(); }), Outcome::InputEnded) << '"' << row.choice << '"';
        EXPECT_TRUE(p.last().shows(row.shown)) << '"' << row.choice << "\" should show " << row.shown;
        EXPECT_EQ(w.turn_count, row.turn_count_after) << '"' << row.choice << '"';
        EXPECT_EQ(w.frame.score.errors, 0.0f) << '"' << row.choice << '"';
    }
}

}  // namespace
