// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop played by ear: where a question asks what the picture shows (how many parts the
// road has, how many are coloured, how many tiles the wall holds), the pupil finds the count in
// what was said before it and the exercise takes it. Where the answer is worked out (the litres
// consumed), the picture's words do not give it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_frame/testing/by_ear.hpp"
#include "workshop_run.hpp"

namespace {

using namespace cf::testing;

void run_workshop(Playthrough& p) { workshop_test::play(p); }

std::vector<EarStep> typing(const std::vector<std::string>& lines) {
    std::vector<EarStep> steps;
    for (const auto& line : lines) steps.push_back(typed(line));
    return steps;
}

void add(std::vector<EarStep>& to, const std::vector<EarStep>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The workshop played by ear from its credits: every line read, no wrong answer (each beeps).
const Playthrough& played(const EarPlay& ear, std::size_t steps) {
    EXPECT_EQ(ear_faults(ear, steps), "");
    EXPECT_EQ(ear.play->beeps(), 0) << "a count heard was wrong";
    return *ear.play;
}

TEST(WorkshopByEar, TheRoadsPartsAndItsColouredPartsAreCountedByEar) {
    auto steps = typing({"", "1", "40", "3", ""});
    add(steps, {heard_number("divisa in (\\d+) parti uguali"),  // in quante frazioni ... ?
                heard_number("(\\d+) parti sono colorate")});   // QUANTE DELLE 12 ... PERCORSE
    const auto ear = play_by_ear(steps, run_workshop);
    const Playthrough& p = played(ear, steps.size());
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_TRUE(said_before_question(
        p.at_read(6), "La strada è divisa in 12 parti uguali; 3 parti sono colorate."));
    EXPECT_EQ(p.last().row(18), "SONO STATE PERCORSE  3  FRAZIONI DI STRADA");
}

TEST(WorkshopByEar, TheWallsTiledAndUntiledColumnsAreCountedByEar) {
    auto steps = typing({"", "3", "", "", "2", ""});
    const EarStep parts = heard_number("Il muro è diviso in (\\d+) parti uguali");
    add(steps, {parts, heard_number("(\\d+) parti sono piastrellate"), parts,
                heard_number("(\\d+) parti sono senza piastrelle")});
    const auto ear = play_by_ear(steps, run_workshop);
    const Playthrough& p = played(ear, steps.size());
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_TRUE(said_before_question(
        p.at_read(7),
        "Il muro è diviso in 6 parti uguali; 2 parti sono piastrellate, in rosso. 4 parti "
        "sono senza piastrelle."));
    EXPECT_EQ(p.last().text(7, 29, 3), " 4 ") << "the untiled count was taken";
}

TEST(WorkshopByEar, TheTilesOfTheWholeWallAndThoseLaidAreCountedByEar) {
    auto steps = typing({"", "4", "", "", "2", "", "6", "2", "6", "4", "", "", "6", "6", "", ""});
    add(steps, {heard_number("(\\d+) in tutto"),                  // QUANTE PIASTRELLE ... MURO ?
                heard_number("(\\d+) piastrelle sono posate")});  // QUANTE PIASTRELLE SISTEMATE ?
    add(steps, typing({"3", "6"}));
    const auto ear = play_by_ear(steps, run_workshop);
    const Playthrough& p = played(ear, steps.size());
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_TRUE(said_before_question(
        p.at_read(12),
        "Il muro ha 3 file di 6 piastrelle, 18 in tutto; 6 piastrelle sono posate, in rosso."));
}

TEST(WorkshopByEar, TheSecondRectanglesPartsAreCountedByEar) {
    // 40 pixels: 12 parts, 3 filled; the second rectangle cut twice finer, 6 of 24.
    auto steps = typing({"", "8", "40", "3", "", "", "", "", "si", ""});
    add(steps, {heard_number("Il secondo rettangolo è diviso in \\d+ parti uguali; (\\d+) parti"),
                heard_number("Il secondo rettangolo è diviso in (\\d+) parti uguali")});
    const auto ear = play_by_ear(steps, run_workshop);
    const Playthrough& p = played(ear, steps.size());
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_TRUE(said_before_question(
        p.at_read(9),
        "Il primo rettangolo è diviso in 12 parti uguali; 3 parti sono colorate. Il "
        "secondo rettangolo è diviso in 24 parti uguali; 6 parti sono colorate."));
    EXPECT_EQ(p.last().row(21), "dividiamo il IL SECONDO RETTANGOLO in  36  FRAZIONI");
}

// The pictures whose questions need no count: what is heard before a question.
struct Told {
    const char* what;
    std::vector<std::string> lines;
    std::size_t read;
    const char* words;
};

TEST(WorkshopByEar, EveryPictureIsToldBeforeItsQuestion) {
    const Told cases[] = {
        {"two rectangles chosen for comparison",
         {"", "2", "40", "6", "", "20", "12", ""},
         9,
         "Il primo rettangolo è diviso in 12 parti uguali; 6 parti sono colorate. Il secondo "
         "rettangolo è "
         "diviso in 24 parti uguali; 12 parti sono colorate."},
        {"the unit on the scale's title",
         {"", "5"},
         3,
         "Una linea verde di 10 decimi, con un punto rosso a ogni decimo."},
        {"two lines of tenths",
         {"", "5", "", "14", "5"},
         6,
         "Linee rosse di 14 e 5 decimi, una sopra l'altra, con un punto verde a ogni decimo."},
        {"the squares",
         {"", "6", "", "45"},
         5,
         "Il primo quadrato, verde, ha il lato di 30. Dallo stesso angolo, un quadrato rosso di "
         "lato 45."},
        {"the rectangles", {"", "7", ""}, 4, "Il primo rettangolo, verde, ha i lati 30 e 40."},
        {"the tank's chosen content",
         {"", "9", "10", "20", ""},
         5,
         "Il serbatoio è diviso in 48 parti uguali; 20 parti sono segnate."},
    };
    for (const Told& c : cases) {
        Playthrough p(c.lines);
        run_workshop(p);
        ASSERT_GE(p.reads(), c.read) << c.what;
        EXPECT_TRUE(said_before_question(p.at_read(c.read), c.words))
            << c.what << ": heard " << ::testing::PrintToString(p.at_read(c.read).said);
    }
}

TEST(WorkshopByEar, TheTanksPictureDoesNotTellTheLitresToWorkOut) {
    // N = 10: 48 parts of 10 litres; 20 full, 200 litres; 150 consumed, 50 left. F3 at the
    // question of one part's litres and at the question of the litres consumed.
    std::vector<std::string> lines(27, "");
    lines[0] = "";
    lines[1] = "9";
    lines[2] = "10";
    lines[3] = "20";
    lines[8] = std::string("\x13") + "10";
    lines[10] = "200";
    lines[22] = "50";
    lines[25] = "150";
    lines.push_back(std::string("\x13") + "150");
    Playthrough p(lines);
    run_workshop(p);
    ASSERT_EQ(p.reads(), lines.size() + 1);
    EXPECT_EQ(p.at_read(28).said.back(), "QUANTI LITRI SONO STATI CONSUMATI?");
    const auto described = pictures_described(p);
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0], "Il serbatoio è diviso in 48 parti uguali; 20 parti sono segnate.");
    EXPECT_EQ(described[1],
              "Del serbatoio resta solo il contenuto dell'inizio del viaggio, diviso in 4 quarti "
              "uguali: 3 "
              "quarti sono neri e 1 quarto è pieno.");
    for (const auto& words : described) {
        for (const char* litres : {"10 litri", "150", "50"}) {
            EXPECT_EQ(words.find(litres), std::string::npos) << words;
        }
    }
}

}  // namespace
