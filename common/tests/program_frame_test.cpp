// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/program_frame.hpp"

#include <gtest/gtest.h>

#include "common_frame/testing/playthrough.hpp"
#include "common_frame/workshop_panels.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;

// Plays scripted answers through the program frame and checks what the pupil would see.
// Playthrough supplies the typed lines, runs the program code and keeps the screen as it stood at
// each read, counted from 1. An answer that navigates leaves the running code: this type passes
// out of run to the test, while an "M" handled by end_on_m makes run return Outcome::Ended. The
// remaining tests cover elapsed time, the error panels and printing several items on a line.
struct Back {};

// A frame with the workshop's answers: "R" leaves, "M" ends.
cf::ProgramFrame workshop_like(cf::Screen& s) {
    // The handler keeps a reference to the screen, so the Playthrough that owns it must outlive
    // the frame. The tests declare it first for that reason.
    return cf::ProgramFrame(s, cf::FrameStyle{}, [&s](const std::string& line) {
        if (cf::is_letter_answer(line, 'R')) throw Back{};
        cf::end_on_m(s, line);
    });
}

TEST(Credits, ShowBarsTextsAndThePrompt) {
    Playthrough p({"M"});
    auto frame = workshop_like(p.screen());
    EXPECT_EQ(p.run([&] { frame.show_credits(); }), Outcome::Returned);  // "M" is not navigation here
    const auto& shot = p.at_read(1);
    EXPECT_EQ(shot.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(shot.background, 1);
    EXPECT_EQ(shot.text(4, 12, 15), "PROGETTO  TALVO");
    EXPECT_EQ(shot.text(8, 8, 26), "DIDATTICA DELLA MATEMATICA");
    EXPECT_EQ(shot.row(10), "AUTORE :");
    EXPECT_EQ(shot.row(15), "DISTRIBUTORE");
    EXPECT_EQ(shot.text(12, 10, static_cast<int>(cf::kAuthorLine.size())), cf::kAuthorLine);
    EXPECT_EQ(shot.text(21, 25, 6), "INVIO ");
    EXPECT_EQ(shot.cursor_row, 21);
    // The prompt starts at column 25 and its six characters fill columns 25 to 30, which leaves
    // the cursor at 31.
    EXPECT_EQ(shot.cursor_col, 31);
    EXPECT_EQ(shot.pixel(60, 20), 2);   // the red bar, away from its text
    EXPECT_EQ(shot.pixel(240, 90), 1);  // the second bar
    EXPECT_EQ(shot.pixel(240, 130), 1);
    EXPECT_EQ(shot.pixel(10, 190), 0);  // the background
    EXPECT_EQ(shot.pixel(251, 20), 0);
    EXPECT_EQ(frame.answer.text, "");   // the credits line is thrown away
}

TEST(Credits, ProgramsWithAnAnsweredCreditsPromptCheckIt) {
    Playthrough p({"m"});
    cf::FrameStyle style;
    style.credits.distributor_label = "DISTRIBUTORE:";
    style.credits.prompt = "INVIO  ";
    style.credits.legend_before_read = cf::TextPlace{22, 10, "R=FINE   M=MENU "};
    // With this set, the line read at the credits goes to the handler, so "m" ends the program.
    // Under the default style the same letter just goes on.
    style.credits.checks_navigation = true;
    cf::Screen& s = p.screen();
    cf::ProgramFrame frame(s, style, [&s](const std::string& line) { cf::end_on_m(s, line); });
    EXPECT_EQ(p.run([&] { frame.show_credits(); }), Outcome::Ended);
    EXPECT_EQ(p.at_read(1).row(15), "DISTRIBUTORE:");
    EXPECT_EQ(p.at_read(1).text(22, 10, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(p.at_read(1).text(21, 25, 7), "INVIO  ");
    EXPECT_EQ(s.text(1, 1, 40), std::string(40, ' '));  // "M" cleared the screen
}

TEST(Navigation, OneLetterAnswersInEitherCaseAct) {
    struct Case {
        const char* typed;
        const char* outcome;
    };
    // Blanks around the letter are ignored, but the letter must stand alone: "RR" and "ri" are
    // ordinary answers.
    const Case cases[] = {
        {"R", "back"}, {"r", "back"}, {"  R  ", "back"}, {"M", "end"}, {"m", "end"},
        {"Rr", "on"},  {"ri", "on"},  {"RR", "on"},      {"3", "on"},  {"", "on"},
    };
    for (const auto& c : cases) {
        Playthrough p({c.typed});
        auto frame = workshop_like(p.screen());
        std::string outcome = "on";
        try {
            const auto result = p.run([&] { frame.ask_text("?", false); });
            if (result == Outcome::Ended) outcome = "end";
        } catch (const Back&) {
            // run does not catch Back, so it arrives here and result is never set.
            outcome = "back";
        }
        EXPECT_EQ(outcome, c.outcome) << '"' << c.typed << '"';
    }
}

TEST(Navigation, AskValueTakesTheLeadingNumber) {
    // Text without a leading number and an empty line both give 0.
    Playthrough p({"3 gatti", "gatti", ""});
    auto frame = workshop_like(p.screen());
    std::vector<float> got;
    p.run([&] {
        for (int i = 0; i < 3; ++i) got.push_back(frame.ask_value("", false));
    });
    EXPECT_EQ(got, (std::vector<float>{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(frame.answer.text, "");
}

TEST(Elapsed, CountsWholeMinutesAndSecondsAcrossMidnight) {
    const struct {
        float start, now, minutes, seconds;
    } cases[] = {
        {1000.0f, 1125.0f, 2.0f, 5.0f},
        {1000.0f, 1059.9f, 0.0f, 59.0f},
        {86390.0f, 20.0f, 0.0f, 30.0f},  // ten seconds before midnight to twenty after
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // Seconds are cut, not rounded: 59.9 stays 59 and never becomes a 60 that belongs to the
        // minutes. 125 seconds split into 2 minutes and 5.
        const auto e = cf::elapsed_between(c.start, c.now);
        EXPECT_EQ(e.minutes, c.minutes) << c.start << "→" << c.now;
        EXPECT_EQ(e.seconds, c.seconds) << c.start << "→" << c.now;
    }
}

TEST(Panels, TheRoadTextVariantDoesNotRefreshTheErrorsLine) {
    Playthrough p({});
    auto frame = workshop_like(p.screen());
    cf::Screen& s = p.screen();
    s.set_mode(cf::GraphicsMode::Mono640);
    frame.report_wrong_value(cf::panels::road_number, 7);
    EXPECT_EQ(s.text(14, 50, 10), "ERRORI  1 ");
    EXPECT_EQ(s.text(17, 50, 16), "IL TUO ERRORE E'");
    EXPECT_EQ(s.text(18, 50, 4), " 7  ");
    frame.report_wrong_text(cf::panels::road_text, "boh");
    frame.report_wrong_text(cf::panels::road_text, "mah");
    // Both texts were counted, yet the line on the screen still shows the 1 drawn by the number
    // panel.
    EXPECT_EQ(frame.score.errors, 3.0f);
    EXPECT_EQ(s.text(14, 50, 10), "ERRORI  1 ");
    EXPECT_EQ(s.text(18, 50, 5), "mah  ");
}

TEST(Panels, TheWallVariantShowsTimeAndWaits) {
    Playthrough p({"", "M"}, 1000.0f, 0.0f);
    auto frame = workshop_like(p.screen());
    frame.score.start_clock();
    // The clock was started at 1000, so the panel must show 125 seconds as 2 minutes and 5
    // seconds.
    p.display().set_clock(1125.0f);
    EXPECT_EQ(p.run([&] {
        frame.report_wrong_value(cf::panels::wall, 4);
        frame.report_wrong_value(cf::panels::wall, 5);
    }),
              Outcome::Ended);
    // This is the screen during the first wait: the error is already counted and drawn before the
    // pupil answers.
    const auto& first = p.at_read(1);
    EXPECT_EQ(first.text(21, 20, 16), "IL TUO ERRORE E'");
    EXPECT_EQ(first.text(22, 30, 3), " 4 ");
    EXPECT_EQ(first.text(19, 25, 10), "ERRORI  1 ");
    EXPECT_EQ(first.text(19, 2, 10), "MINUTI  2 ");
    EXPECT_EQ(first.text(20, 2, 11), "SECONDI  5 ");
    EXPECT_EQ(first.text(22, 34, 5), "invio");
    const auto& second = p.at_read(2);
    EXPECT_EQ(second.text(23, 22, 16), "R=FINE   M=MENU ");  // the legend after the wait
    EXPECT_EQ(second.text(19, 25, 10), "ERRORI  2 ");
    // The second error counts although "M" ended the program at its wait, because counting comes
    // before the read.
    EXPECT_EQ(frame.score.errors, 2.0f);
}

TEST(Panels, TheScaleAndEqualityVariantsBeep) {
    Playthrough p({});
    auto frame = workshop_like(p.screen());
    cf::Screen& s = p.screen();
    s.set_mode(cf::GraphicsMode::Mono640);
    frame.score.start_clock();
    frame.report_wrong_value(cf::panels::scale, 1);
    EXPECT_EQ(p.beeps(), 1);
    EXPECT_EQ(s.text(19, 1, 9), "errori  1");
    EXPECT_EQ(s.text(19, 20, 9), "minuti  0");
    frame.report_wrong_value(cf::panels::tank, 12.5f);
    // The tank panel adds no beep, so the count is still the one from the scale panel.
    EXPECT_EQ(p.beeps(), 1);
    EXPECT_EQ(s.text(20, 60, 17), "hai scritto 12.5 ");
}

TEST(Say, PrintsItemsOnOneLine) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    // The first text has 30 characters and " 4 " brings it to 33. The last item has 12 and would
    // run to column 45, so it moves whole to the next row instead of being split.
    cf::say_at(s, 15, 1, "hai diviso la strada in ----->", 4.0f, "<---frazioni");
    EXPECT_EQ(s.text(15, 1, 35), "hai diviso la strada in -----> 4   ");
    EXPECT_EQ(s.text(16, 1, 12), "<---frazioni");  // it did not fit in what was left of row 15
    // The line is ended after the last item, so the cursor is below the row that took it.
    EXPECT_EQ(s.cursor_row(), 17);
}

}  // namespace
