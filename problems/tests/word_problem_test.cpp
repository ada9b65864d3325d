// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

// One turn on 3/4 of 12, all right: the pause, the subject, the pause after the text, the three
// numbers and the two words.
std::vector<std::string> turn(const std::string& subject, const std::string& noun,
                              const std::string& second) {
    return {"", subject, "", "9", "3", "1", noun, second};
}

// The closing question on 3/4 of 12 and the summary, all right.
std::vector<std::string> closing(const std::string& noun_with_stop) {
    return {"12", noun_with_stop, "3", "", "", "", ""};
}

TEST(WordProblem, FourTurnsOnTheSubjectsThenTheClosingQuestionAndTheSummary) {
    std::vector<std::string> lines = start_with("2");
    // Turn 1: subject 1 after three refusals, a word with only its first letter capital.
    add(lines, {"", "2", "35", "", "1", "", "9", "3", "1", "Banane", "", "banane", "RIMASTE"});
    add(lines, turn("7", "KM", "DA PERCORRERE"));
    add(lines, {"", "34", "", "9", "3", "1", "cioccolatini", "Fondenti", "", "FONDENTI"});
    add(lines, turn("1", "BANANE", "rimaste"));
    add(lines, {"12", "banane", "", "banane.", "3", "", "", "", ""});
    lines.push_back("m");
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::Ended);
    ASSERT_EQ(p.reads(), lines.size());

    // The subjects at the right, the prompt below them; refused choices are asked again.
    const Snapshot& subjects = p.at_read(4);
    EXPECT_EQ(subjects.text(3, 60, 11), " 1   BANANE");
    EXPECT_EQ(subjects.text(5, 60, 7), " 7   km");
    EXPECT_EQ(subjects.text(14, 60, 18), " 34   CIOCCOLATINI");
    EXPECT_EQ(subjects.text(21, 60, 16), "SCEGLI UN NUMERO");
    for (std::size_t n = 4; n <= 7; ++n)
        EXPECT_EQ(cursor(p.at_read(n)), std::make_pair(22, 61)) << n;
    EXPECT_EQ(p.at_read(6).text(22, 60, 4), "    ");  // the refused 35 is gone

    // The problem, with the list gone.
    const Snapshot& text = p.at_read(8);
    EXPECT_EQ(cursor(text), kPauseCursor);
    EXPECT_EQ(text.row(3), "  12    BANANE");
    EXPECT_EQ(text.row(5), " ...   BANANE  VENDUTE   3  /  4  di  12");
    EXPECT_EQ(text.row(7), " ...   BANANE  RIMASTE");
    EXPECT_EQ(text.text(3, 58, 20), std::string(20, ' '));
    EXPECT_EQ(cursor(p.at_read(9)), std::make_pair(5, 1));
    EXPECT_EQ(p.at_read(9).row(10), " SCRIVI IL NUMERO");
    EXPECT_EQ(cursor(p.at_read(10)), std::make_pair(7, 1));
    const Snapshot& rest = p.at_read(11);
    EXPECT_EQ(rest.row(7), " 3     BANANE    RIMASTE         /  4  di  12");
    EXPECT_EQ(cursor(rest), std::make_pair(7, 30));

    // The words disappear one at a time; "Banane" is not one of the forms taken.
    const Snapshot& noun = p.at_read(12);
    EXPECT_EQ(cursor(noun), std::make_pair(7, 8));
    EXPECT_EQ(noun.row(10), " SCRIVI LA PAROLA SCOMPARSA");
    EXPECT_EQ(noun.text(7, 7, 8), std::string(8, ' '));
    const Snapshot& shown = p.at_read(13);
    EXPECT_EQ(shown.text(2, 20, 21), " Giusto è ---> BANANE");
    EXPECT_EQ(shown.beeps, 0);
    const Snapshot& again = p.at_read(14);
    EXPECT_EQ(again.beeps, 1);
    EXPECT_EQ(again.text(1, 2, 10), "errori  1 ");
    EXPECT_EQ(again.text(2, 20, 26), std::string(26, ' '));
    EXPECT_EQ(again.text(7, 8, 6), std::string(6, ' '));
    const Snapshot& second = p.at_read(15);
    EXPECT_EQ(cursor(second), std::make_pair(7, 16));
    EXPECT_EQ(second.text(7, 8, 18), "banane            ");

    // Other subjects, their lines as long as their words.
    EXPECT_EQ(cursor(p.at_read(21)), std::make_pair(7, 32));  // km
    EXPECT_EQ(cursor(p.at_read(23)), std::make_pair(7, 12));
    EXPECT_EQ(cursor(p.at_read(29)), std::make_pair(7, 37));  // CIOCCOLATINI
    EXPECT_EQ(cursor(p.at_read(31)), std::make_pair(7, 22));
    EXPECT_EQ(p.at_read(32).text(2, 20, 23), " Giusto è ---> FONDENTI");

    // The closing question on the last subject.
    const Snapshot& total = p.at_read(42);
    EXPECT_EQ(cursor(total), std::make_pair(12, 12));
    EXPECT_EQ(total.row(12), " CI SONO");
    EXPECT_EQ(total.row(10), " SCRIVI IL NUMERO");
    EXPECT_EQ(total.row(7), " 3     BANANE  rimaste       1   /  4  di  12");
    for (int r = 13; r <= 22; ++r) EXPECT_EQ(total.row(r), "") << r;
    const Snapshot& word = p.at_read(43);
    EXPECT_EQ(cursor(word), std::make_pair(12, 18));
    EXPECT_EQ(word.row(10), " SCRIVI LA PAROLA");
    EXPECT_EQ(p.at_read(44).text(2, 20, 22), " Giusto è ---> BANANE.");
    const Snapshot& fraction = p.at_read(46);
    EXPECT_EQ(fraction.row(14), "QUELLE  VENDUTE SONO      / 4 .");
    EXPECT_EQ(cursor(fraction), std::make_pair(14, 24));
    EXPECT_EQ(p.at_read(48).row(16), "QUANTE  SONO QUELLE  RIMASTE?");

    // The summary.
    const Snapshot& summary = p.at_read(49);
    EXPECT_EQ(summary.row(2), " CI SONO   12  BANANE.");
    EXPECT_EQ(summary.row(4), " QUELLE  VENDUTE SONO  3  /  4 .");
    EXPECT_EQ(summary.row(6), "QUANTE  SONO QUELLE  RIMASTE ? E QUELLE  VENDUTE ?");
    EXPECT_EQ(summary.text(8, 30, 20), "****   Risolvo  ****");
    EXPECT_EQ(summary.row(9), " ...   BANANE");
    EXPECT_EQ(summary.row(11), " ...   BANANE  VENDUTE  .... /....   di .....");
    EXPECT_EQ(summary.row(13), " ...   BANANE  RIMASTE");
    EXPECT_EQ(summary.row(20), "Prova a risolvere il problema sul tuo quaderno");
    EXPECT_EQ(cursor(p.at_read(50)), kPauseCursor);
    EXPECT_EQ(p.at_read(51).row(2), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(p.beeps(), 3);
}

TEST(WordProblem, MasculineSubjectAsksQuantiAndQuelli) {
    std::vector<std::string> lines = start_with("2");
    for (int i = 0; i < 4; ++i) add(lines, turn("34", "CIOCCOLATINI", "fondenti"));
    add(lines, closing("cioccolatini."));
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.beeps(), 0);
    const std::size_t closing_read = 3 + 4 * 8;
    EXPECT_EQ(cursor(p.at_read(closing_read + 2)), std::make_pair(14, 24));
    EXPECT_EQ(p.at_read(closing_read + 2).row(14), "QUELLI AL LATTE SONO      / 4 .");
    EXPECT_EQ(p.at_read(closing_read + 4).row(16), "QUANTI  SONO QUELLI FONDENTI?");
    EXPECT_EQ(p.at_read(closing_read + 5).row(6),
              "QUANTI  SONO QUELLI FONDENTI ? E QUELLI AL LATTE ?");
    EXPECT_EQ(p.last().row(2), "ATTIVITA' SULLE FRAZIONI");
}

TEST(WordProblem, WordFormsTakenAreThoseStoredInCapitalsAndInSmallLetters) {
    struct Case {
        const char* subject;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {"7", "km", true},       {"7", "KM", true},      {"7", "Km", false},
        {"1", "banane", true},   {"1", "BANANE", true},  {"1", "Banane", false},
        {"1", "BANANE.", false}, {"1", "BANANE ", true},  // trailing blanks are dropped
    };
    for (const Case& c : cases) {
        Playthrough p = with_numbers({"", "2", "", c.subject, "", "9", "3", "1", c.typed}, 3, 4, 3);
        play(p);
        EXPECT_EQ(cursor(p.last()),
                  c.right ? std::make_pair(7, 8 + (c.subject[0] == '7' ? 4 : 8)) : kPauseCursor)
            << c.subject << " " << c.typed;
    }
}

TEST(WordProblem, PathEndingRestartsTheLessonOnAWrongNumberAndEndsAfterOneMoreChoice) {
    // The complete path keeps its restart into the word problem that ends it: 8 is wrong for
    // 3/4 of 24 (with the unit value 6 chosen last), the lesson comes again, and after its recap
    // one more value leads back to the problem.
    std::vector<std::string> lines = {"", "1", "N", "N"};
    add(lines, right_lesson(3, 4, 3));
    add(lines, right_recap(3, 4, 3));
    for (float k : {3.0f, 4.0f, 5.0f, 6.0f}) {
        lines.push_back(whole(k));
        add(lines, right_recap(k, 4, 3));
    }
    add(lines, {"", "1", "", "8", "", ""});
    const std::size_t restarted = lines.size() + 1;
    add(lines, right_lesson(6, 4, 3));
    add(lines, right_recap(6, 4, 3));
    add(lines, {"7"});
    add(lines, right_recap(7, 4, 3));
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(restarted - 1).row(1), " Ricominciamo il lavoro INVIO");
    EXPECT_EQ(p.at_read(restarted).row(5), " --- di  24 -->");
    EXPECT_EQ(cursor(p.last()), kPauseCursor);
    EXPECT_EQ(p.beeps(), 0);
}

}  // namespace
