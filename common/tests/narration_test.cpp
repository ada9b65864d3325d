// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil hears at each read: the rows that changed since the last read, the question last,
// every row cleaned for an Italian voice.
#include "common_frame/narration.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "common_frame/program_frame.hpp"
#include "common_frame/testing/playthrough.hpp"
#include "utf8.hpp"

namespace {

using cf::End;
using cf::Utterance;
using cf::testing::Playthrough;
using Rows = std::vector<std::string>;

struct Cleanup {
    const char* row;  // [..] marks a number the program printed, {..} the pupil's typing
    const char* spoken;
};

// The row without its marks, and the kind of each of its characters.
std::pair<std::u32string, std::vector<cf::CellKind>> marked_row(const char* marked) {
    std::pair<std::u32string, std::vector<cf::CellKind>> row;
    cf::CellKind kind = cf::CellKind::Text;
    for (const char32_t c : cf::decode_utf8(marked)) {
        if (c == U'[' || c == U'{') {
            kind = c == U'[' ? cf::CellKind::Number : cf::CellKind::Typed;
        } else if (c == U']' || c == U'}') {
            kind = cf::CellKind::Text;
        } else {
            row.first += c;
            row.second.push_back(kind);
        }
    }
    return row;
}

class SpeechCleanup : public ::testing::TestWithParam<Cleanup> {};

TEST_P(SpeechCleanup, ReadsAsAVoiceShould) {
    const auto [text, kinds] = marked_row(GetParam().row);
    EXPECT_EQ(cf::clean_for_speech(text, kinds), GetParam().spoken)
        << "row: \"" << GetParam().row << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, SpeechCleanup,
    ::testing::Values(
        // Blanks collapse to one; a row of blanks says nothing.
        Cleanup{" ATTIVITA'  SULLE  FRAZIONI   ", "ATTIVITA' SULLE FRAZIONI"},
        Cleanup{"                                        ", ""},
        // Drawing runs and arrows are pauses, never words, and never at the ends of a row.
        Cleanup{"hai diviso la strada in ----->  5<---frazioni",
                "hai diviso la strada in, 5, frazioni"},
        Cleanup{"        ** IL PIASTRELLISTA ** ", "IL PIASTRELLISTA"}, Cleanup{"==========", ""},
        Cleanup{" ...   BANANE  VENDUTE  .... /....   di .....", "BANANE VENDUTE, /, di"},
        Cleanup{" Giusto è ---> ?", "Giusto è?"},
        // The faces say nothing.
        Cleanup{"\x01  BRAVO \x02", "BRAVO"},
        // A legend is each key and what it does.
        Cleanup{"                     R=FINE   M=MENU ", "R: fine. M: menu."},
        Cleanup{"R=FIN", "R: fin."}, Cleanup{"F =FINE M =MENU", "F: fine. M: menu."}));

// Fractions written on one row; the names of the denominators are their own table below.
INSTANTIATE_TEST_SUITE_P(
    Fractions, SpeechCleanup,
    ::testing::Values(Cleanup{"             -->     3 / 4     <---", "3 quarti"},
                      Cleanup{"[ 1 ]/[ 4 ] di [ 120 ]=", "un quarto di 120 uguale"},
                      Cleanup{"Se l'acqua è i 3/4 del totale",
                              "Se l'acqua è i 3 quarti del totale"},
                      // Not fractions: choices, a decimal, a slash before a word.
                      Cleanup{"SCEGLI (1 / 2 / 3 / 4)", "SCEGLI (1, 2, 3, 4)"},
                      Cleanup{"(min. 3/ max 6)", "(minimo 3/ massimo 6)"},
                      Cleanup{"[ 2.5 ]/[ 5 ]", "2,5 / 5"}));

// Signs between numbers or fields are words; elsewhere a hyphen, a colon or a letter x stay.
INSTANTIATE_TEST_SUITE_P(
    Signs, SpeechCleanup,
    ::testing::Values(
        Cleanup{"18 : 6 =3 X 4 =", "18 diviso 6 uguale 3 per 4 uguale"},
        Cleanup{"[ 8 ]-[ 4 ]=", "8 meno 4 uguale"}, Cleanup{"3 + 2 x 5 * 2", "3 più 2 per 5 per 2"},
        Cleanup{"3/4 > 1/2 e 1/3 < 1/2",
                "3 quarti maggiore di un mezzo e un terzo minore di un mezzo"},
        Cleanup{" : . . ---->. . . x . . --> . .", ": per"},
        Cleanup{"le frazioni sono uguali?(si/no) ", "le frazioni sono uguali? sì o no"},
        Cleanup{"x = 5", "x uguale 5"}, Cleanup{"1 - NOMENCLATURA", "1 - NOMENCLATURA"},
        Cleanup{"AUTORE :", "AUTORE :"}, Cleanup{"[-5 ]", "-5"},
        Cleanup{"scegli (1 - 2 - 3 -", "scegli (1, 2, 3"},
        Cleanup{"4 - 5 - 6 - 7 - 8 - 9 )", "4, 5, 6, 7, 8, 9)"},
        Cleanup{"8 - 4 - 2 =", "8 meno 4 meno 2 uguale"}));

// A printed number keeps its decimal comma; a text's point between groups of three digits is a
// thousands point; whole numbers joined by commas are a list.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SpeechCleanup,
    ::testing::Values(
        Cleanup{"[ 1.333333 ]", "1,333333"}, Cleanup{"vale [ .5 ] litri", "vale 0,5 litri"},
        Cleanup{"[-.25 ]", "-0,25"}, Cleanup{"giusto->  [ 5.125 ]", "giusto, 5,125"},
        Cleanup{"Con  15.800 euro", "Con 15800 euro"},
        Cleanup{"1.000.000 di litri", "1000000 di litri"}, Cleanup{"[ 15.800 ]", "15,800"},
        Cleanup{"[ 1.5 ] e 2.75", "1,5 e 2,75"}, Cleanup{"FINE.", "FINE."},
        Cleanup{"numeri 2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,",
                "numeri 2, 3, 4, 6, 8, 10, 12, 15, 16, 20, 24, 30, 32, 40, 48, 60, 80, 96,"},
        Cleanup{"HAI SCRITTO {2,5}", "HAI SCRITTO 2,5"}));

// Spelled, shortened and misspelt words are read as the words meant.
INSTANTIATE_TEST_SUITE_P(
    Words, SpeechCleanup,
    ::testing::Values(
        Cleanup{" I N V I O ", "invio"}, Cleanup{"MIN. [ 3 ]", "minuti 3"},
        Cleanup{"SEC. [ 7 ]", "secondi 7"}, Cleanup{"problema n. [ 1 ]", "problema numero 1"},
        Cleanup{"n. di mele", "n. di mele"},
        Cleanup{"[ 7 ] km  percorsi, [ 16 ] kg, [ 19 ] hg",
                "7 chilometri percorsi, 16 chilogrammi, 19 ettogrammi"},
        Cleanup{"lato 1° quadrato=30", "lato primo quadrato uguale 30"},
        Cleanup{"NON VALE, NUMERO GIA' SCELTI", "NON VALE, NUMERO già SCELTI"},
        Cleanup{"LIVELL0 1 O LIVELLO 11", "LIVELLO 1 O LIVELLO 11"},
        Cleanup{"** II PIASTRELLISTA **", "IL PIASTRELLISTA"},
        Cleanup{"4 - SOMME DI FRAZIONI E SOTTR", "4 - SOMME DI FRAZIONI E SOTTRAZIONI"},
        Cleanup{"il muro in *  6 * parti", "il muro in 6 parti"},
        Cleanup{"Redo from start", "Numero non valido: riscrivilo; per i decimali usa il punto."},
        Cleanup{"skg hgx", "skg hgx"}));

// Texts on one row parted by four blanks or more are two phrases.
INSTANTIATE_TEST_SUITE_P(Phrases, SpeechCleanup,
                         ::testing::Values(Cleanup{"scrivi il numero scomparso    SEC. 7",
                                                   "scrivi il numero scomparso, secondi 7"},
                                           // The clock's label is apart even closer by.
                                           Cleanup{"scrivi il numero scomparso   SEC. 7",
                                                   "scrivi il numero scomparso, secondi 7"},
                                           Cleanup{"quanto?  MIN. 2", "quanto? minuti 2"},
                                           Cleanup{"dalla botte i   3", "dalla botte i 3"},
                                           Cleanup{"prendiamo?        frazioni",
                                                   "prendiamo? frazioni"}));

struct FractionName {
    int numerator;
    int denominator;
    const char* said;
};

class FractionNames : public ::testing::TestWithParam<FractionName> {};

TEST_P(FractionNames, AsATeacherReadsThem) {
    EXPECT_EQ(cf::fraction_words(GetParam().numerator, GetParam().denominator), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FractionNames,
    ::testing::Values(
        FractionName{1, 2, "un mezzo"}, FractionName{1, 3, "un terzo"},
        FractionName{3, 4, "3 quarti"}, FractionName{1, 10, "un decimo"},
        FractionName{2, 2, "2 mezzi"}, FractionName{1, 12, "un dodicesimo"},
        FractionName{5, 12, "5 dodicesimi"}, FractionName{7, 40, "7 quarantesimi"},
        FractionName{3, 240, "3 duecentoquarantesimi"}, FractionName{1, 11, "un undicesimo"},
        FractionName{2, 21, "2 ventunesimi"}, FractionName{1, 23, "un ventitreesimo"},
        FractionName{5, 26, "5 ventiseiesimi"}, FractionName{3, 28, "3 ventottesimi"},
        FractionName{1, 100, "un centesimo"}, FractionName{9, 180, "9 centottantesimi"},
        FractionName{1, 1000, "un millesimo"}, FractionName{3, 2000, "3 duemillesimi"},
        FractionName{0, 5, "0 quinti"}, FractionName{4, 1, "4 fratto 1"}));

// The screen of a test: prints rows, then reads with a prompt; the snapshot holds what was said.
TEST(Narration, TheFirstReadSaysEveryRowThenTheQuestion) {
    Playthrough p({"3"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(2, 5);
        s.print_text("PRIMO  RIGO");
        s.locate(23, 22);
        s.print_text("R=FINE   M=MENU ", End::Stay);
        s.locate(10, 1);
        s.print_text("quante frazioni", End::Stay);
        (void)s.read_number(" vuoi", true);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"PRIMO RIGO", "R: fine. M: menu.", "quante frazioni vuoi?"}));
}

TEST(Narration, LaterReadsSayOnlyWhatChangedAndTheQuestionAlwaysLast) {
    Playthrough p({"3", "4", "5", "6"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(2, 1);
        s.print_text("uno");
        s.locate(3, 1);
        s.print_text("due");
        s.locate(20, 1);
        (void)s.read_answer("domanda", true);
        // Nothing new: only the question, though its row holds the last answer too.
        s.locate(20, 1);
        (void)s.read_answer("domanda", true);
        // One row changed, below the prompt: said before the question all the same.
        s.locate(22, 1);
        s.print_text("sotto");
        s.locate(3, 1);
        s.print_text("tre");
        s.locate(21, 1);
        (void)s.read_answer("altra", true);
        // A clear: everything on the screen is new again.
        s.clear();
        s.locate(2, 1);
        s.print_text("uno");
        s.locate(5, 1);
        (void)s.read_answer("", false);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"uno", "due", "domanda?"}));
    EXPECT_EQ(p.at_read(2).said, (Rows{"domanda?"}));
    EXPECT_EQ(p.at_read(3).said, (Rows{"tre", "sotto", "altra?"}));
    // A question without words is never silent.
    EXPECT_EQ(p.at_read(4).said, (Rows{"uno", "quanto?"}));
}

TEST(Narration, TheQuestionIsItsRowsFromTheRowStartToTheCursorThenWhatFollowsOnItsRow) {
    Playthrough p({"7", "12345", "8"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(12, 30);
        s.print_text("a destra", End::Stay);  // before the cursor's row: the whole row is said
        s.locate(12, 1);
        s.print_text("il numero", End::Stay);
        s.locate(12, 39);
        // The prompt wraps onto the next row: both rows are the question.
        (void)s.read_answer("e poi", true);
        // Text after the cursor on its row comes after a pause where the answer goes.
        s.locate(16, 20);
        s.print_text("frazioni delle", End::Stay);
        s.print_number(192, End::Stay);
        s.locate(16, 1);
        (void)s.read_answer("prendiamo", false);
        // What the pupil typed there before is not part of the question.
        s.locate(16, 1);
        (void)s.read_answer("prendiamo", false);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"il numero, a destra e", "poi?"}));
    EXPECT_EQ(p.at_read(2).said.back(), "prendiamo, frazioni delle 192");
    EXPECT_EQ(p.at_read(3).said, (Rows{"prendiamo, frazioni delle 192"}));
}

// A fraction stacked over three rows is said once, where its line stands, and the rows around
// it say only what else they hold.
TEST(Narration, AStackedFractionIsOneFraction) {
    Playthrough p({"4", "9"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.set_mode(cf::GraphicsMode::Mono640);
        s.locate(14, 1);
        s.print_text("Marco ha spillato dalla botte i");
        cf::say_at(s, 15, 32, 3.0f);
        cf::say_at(s, 16, 1, "Il piastrellista ha coperto i  -----");
        cf::say_at(s, 17, 32, 4.0f);
        s.locate(18, 1);
        s.print_text("del vino.");
        s.locate(20, 1);
        (void)s.read_answer("in quante frazioni?", false);
        // The denominator changes alone: the fraction is new, its other rows are not.
        cf::say_at(s, 17, 32, 12.0f);
        s.locate(20, 1);
        (void)s.read_answer("in quante frazioni?", false);
    });
    EXPECT_EQ(p.at_read(1).said,
              (Rows{"Marco ha spillato dalla botte i", "Il piastrellista ha coperto i 3 quarti",
                    "del vino.", "in quante frazioni?"}));
    EXPECT_EQ(p.at_read(2).said,
              (Rows{"Il piastrellista ha coperto i 3 dodicesimi", "in quante frazioni?"}));
}

// A prompt without words asks what its field completes: the formula or fraction to the left of
// the cursor, over the rows around it.
struct SilentPrompt {
    const char* what;
    std::function<void(cf::Screen&)> draw;  // draws and leaves the cursor where the field is
    const char* question;
};

class SilentPrompts : public ::testing::TestWithParam<SilentPrompt> {};

TEST_P(SilentPrompts, AskWhatTheFieldCompletes) {
    Playthrough p({"1"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.set_mode(cf::GraphicsMode::Mono640);
        GetParam().draw(s);
        (void)s.read_answer("", false);
    });
    EXPECT_EQ(p.at_read(1).said.back(), GetParam().question) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Questions, SilentPrompts,
    ::testing::Values(SilentPrompt{"a slashed fraction and an equals sign",
                                   [](cf::Screen& s) {
                                       cf::say_at(s, 21, 1, 4.0f, "/ ", 4.0f, " = ");
                                       s.locate(21, 12);
                                   },
                                   "4 quarti uguale?"},
                      SilentPrompt{"a formula after unrelated text, past a wide gap",
                                   [](cf::Screen& s) {
                                       cf::say_at(s, 21, 1, "PUNTI 10", "        ", 18.0f, ":",
                                                  6.0f, "=", 3.0f, "X", 4.0f, "=");
                                       s.locate(21, 36);
                                   },
                                   "18 diviso 6 uguale 3 per 4 uguale?"},
                      SilentPrompt{"a stacked fraction of a number",
                                   [](cf::Screen& s) {
                                       cf::say_at(s, 4, 2, 2.0f);
                                       cf::say_at(s, 5, 2, "--- di ", 10.0f, "= ");
                                       cf::say_at(s, 6, 2, 5.0f);
                                       s.locate(5, 16);
                                   },
                                   "2 quinti di 10 uguale?"},
                      SilentPrompt{"a fraction alone",
                                   [](cf::Screen& s) {
                                       cf::say_at(s, 4, 2, 3.0f);
                                       cf::say_at(s, 5, 2, "---");
                                       cf::say_at(s, 6, 2, 8.0f);
                                       s.locate(5, 8);
                                   },
                                   "3 ottavi, quanto?"},
                      SilentPrompt{"nothing at all", [](cf::Screen& s) { s.locate(1, 1); },
                                   "quanto?"}));

// The question comes again after a refused answer, with nothing else new on the screen.
TEST(Narration, AQuestionAskedAgainIsSaidAgain) {
    Playthrough p({"5", "3"});
    cf::Screen& s = p.screen();
    p.run([&] {
        for (int i = 0; i < 2; ++i) {
            cf::say_at(s, 10, 1, 6.0f, "- ", 2.0f, "=");
            s.locate(10, 10);
            (void)s.read_answer("", false);
            cf::blank_at(s, 10, 10, 5);
        }
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"6 meno 2 uguale?"}));
    EXPECT_EQ(p.at_read(2).said, (Rows{"6 meno 2 uguale?"}));
}

TEST(Narration, ScrollingMovesWhatWasSaidWithTheText) {
    Playthrough p({"1", "2"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(22, 1);
        s.print_text("riga ferma");
        s.locate(24, 1);
        (void)s.read_answer("prima", true);  // Enter scrolls every row up by one
        (void)s.read_answer("seconda", true);
    });
    EXPECT_EQ(p.at_read(1).said, (Rows{"riga ferma", "prima?"}));
    EXPECT_EQ(p.at_read(2).said, (Rows{"seconda?"}));
}

TEST(Narration, RedoFromStartIsSaidBeforeTheQuestionAgain) {
    Playthrough p({"abc", "4"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(5, 1);
        (void)s.read_number("quanti", true);
    });
    EXPECT_EQ(p.at_read(2).said,
              (Rows{"Numero non valido: riscrivilo; per i decimali usa il punto.", "quanti?"}));
}

TEST(Narration, F1SaysTheWholeScreenAndF2TheQuestionTypingNothing) {
    Playthrough p({"1\x11" "2\x12", "x"});
    cf::Screen& s = p.screen();
    std::string typed;
    p.run([&] {
        s.locate(1, 1);
        s.print_text("in alto --->");
        s.locate(8, 1);
        s.print_text("la domanda", End::Stay);
        typed = s.read_answer(" vera", true);
    });
    EXPECT_EQ(typed, "12");
    ASSERT_EQ(p.display().repeats.size(), 2u);
    EXPECT_EQ(p.display().repeats[0].why, Utterance::RepeatAll);
    // The whole screen as it is now, with what the pupil has typed so far.
    EXPECT_EQ(p.display().repeats[0].said, (Rows{"in alto", "la domanda vera? 1"}));
    EXPECT_EQ(p.display().repeats[1].why, Utterance::RepeatQuestion);
    EXPECT_EQ(p.display().repeats[1].said, (Rows{"la domanda vera?"}));
}

TEST(Narration, AChangeOfModeStartsFromAnEmptyScreen) {
    Playthrough p({"1", "2"});
    cf::Screen& s = p.screen();
    p.run([&] {
        s.locate(3, 1);
        s.print_text("stessa riga");
        s.locate(10, 1);
        (void)s.read_answer("a", true);
        s.set_mode(cf::GraphicsMode::Mono640);
        s.locate(3, 1);
        s.print_text("stessa riga");
        s.locate(10, 1);
        (void)s.read_answer("a", true);
    });
    EXPECT_EQ(p.at_read(2).said, (Rows{"stessa riga", "a?"}));
}

}  // namespace
