// SPDX-License-Identifier: GPL-3.0-or-later
// The report page: every text from the files escaped, nothing that would make a request or run,
// and what a teacher reads in a cell, a chart and the class view.
#include "report_html.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "class_report.hpp"
#include "results_reader.hpp"

namespace report {
namespace {

// Ten columns and no class column, so each body row given to build must hold ten fields in this
// order, and a page built from it has a single grid.
const std::string kHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine\n";

// Keeps the reader beside the rows it gave, because report_page needs both: the report made from
// the rows, and the reader for what was read and skipped.
struct Built {
    ResultsReader reader;
    std::vector<ResultRow> rows;
    std::string page;
};

// Fills b in the order the report needs: read, take the rows, then make the page. The source name
// carries angle brackets on purpose, so file names go through escaping as well as pupils and
// activities.
void build(Built& b, const std::string& body) {
    b.reader.read(kHeader + body, "aula <1>.csv");
    b.rows = b.reader.take_rows();
    b.page = report_page(build_class_report(b.rows), b.reader);
}

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ReportPage, EscapesEveryTextFromTheFiles) {
    EXPECT_EQ(html_escape("<a href=\"x\">D'Angelo & co</a>"),
              "&lt;a href=&quot;x&quot;&gt;D&#39;Angelo &amp; co&lt;/a&gt;");
    Built b;
    // The markup sits in a pupil's name, in an activity and in names that begin with a double or a
    // single quote, which could end an attribute. The doubled quotes are CSV quoting: the second
    // name is read as one quote, then onmouseover= and the rest.
    build(b,
          "2026-10-01T09:00:00+02:00,<img src=x onerror=alert(1)>,level_path,"
          "\"</th><script>alert(2)</script>\",1,0,0,,5,R\n"
          "2026-10-01T09:01:00+02:00,\"\"\" onmouseover=\"\"alert(3)\",level_path,Livello "
          "1,1,0,0,,5,R\n"
          "2026-10-01T09:02:00+02:00,'><svg onload=alert(4)>,level_path,Livello 1,1,0,0,,5,R\n");
    // If the reader had skipped these rows, the checks for absent markup would pass without
    // testing anything.
    ASSERT_EQ(b.rows.size(), 3u);
    // The svg is looked for together with the quote and bracket before it, because the page draws
    // its own charts as svg elements.
    for (const char* raw : {"<img", "<script", "\" onmouseover", "'><svg", "aula <1>"}) {
        EXPECT_EQ(b.page.find(raw), std::string::npos) << raw;
    }
    // The text must still be readable on the page: dropping it would satisfy the loop above but
    // not these checks.
    EXPECT_NE(b.page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_NE(b.page.find("&lt;/th&gt;&lt;script&gt;alert(2)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(b.page.find("aula &lt;1&gt;.csv"), std::string::npos);
}

TEST(ReportPage, IsOneItalianPageThatAsksForNothingAndRunsNothing) {
    Built b;
    build(b, "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,0,0,,5,R\n");
    EXPECT_TRUE(b.page.starts_with("<!doctype html>\n<html lang=\"it\">"));
    // These are plain substring searches over the whole page, so "http:" also rules out a
    // namespace address on the charts, which svg inside HTML does not need.
    for (const char* outside : {"<script", "src=", "url(", "@import", "http:", "https:", "<link",
                                "@font-face", "xlink:"}) {
        EXPECT_EQ(b.page.find(outside), std::string::npos) << outside;
    }
    // Links only lead within the page: to a pupil's section, a class, the charts' axes.
    for (auto at = b.page.find("href="); at != std::string::npos; at = b.page.find("href=", at + 1))
        EXPECT_EQ(b.page.substr(at, 7), "href=\"#") << b.page.substr(at, 30);
}

// The grid's cell for each kind of attempt: its mark (a symbol and a colour), or the share of
// right answers where the activity never finishes, and the attempts.
TEST(ReportPage, EachCellOfTheGridIsItsMarkAndItsAttempts) {
    // The text in rows continues a line already begun with date, pupil and program; a second
    // attempt must therefore be written as a whole row after a line break.
    struct Case {
        const char* rows;  // the attempts of one pupil at one activity
        const char* cell;
    };
    // The numbers after the activity are right, wrong, errors, points and seconds. In the fourth
    // case an unfinished attempt with 2 errors is followed by a finished one with none: the cell
    // takes the full mark and counts 2 attempts.
    const Case cases[] = {
        {"Livello 1,3,0,0,10,60,completata", "<td class=m3>●<i>1"},
        {"Livello 1,3,2,2,10,60,completata", "<td class=m2>◐<i>1"},
        {"Livello 1,3,2,2,-10,60,R", "<td class=m1>○<i>1"},
        {"Livello 1,3,2,2,-10,60,R\n2026-10-02T09:00:00+02:00,A,level_path,Livello 1,4,0,0,40,60,"
         "completata",
         "<td class=m3>●<i>2"},
        // Left before any answer: not an attempt, the cell stays empty (not tried).
        {"Livello 1,0,0,0,0,3,chiusa", "<td>–<td>–"},
    };
    for (const Case& c : cases) {
        Built b;
        build(b, std::string("2026-10-01T09:00:00+02:00,A,level_path,") + c.rows + "\n");
        // Cutting at the table and then at its body keeps the headings and the legend out of the
        // search. If the table is missing, substr throws and the test fails.
        const auto grid = b.page.substr(b.page.find("<table class=\"griglia\""));
        const auto row = grid.substr(grid.find("<tbody>"));
        // The path is the second program: its first level follows the nine of the workshop.
        std::string expected = "</a></th>";
        // Nine empty cells straight after the pupil's name fix the column, so a right mark under
        // the wrong activity does not pass.
        for (int i = 0; i < 9; ++i) expected += "<td>–";
        expected += c.cell;
        EXPECT_NE(row.find(expected), std::string::npos) << c.rows << "\n" << row.substr(0, 200);
    }
    // The problems' activities never finish: the share of right answers, over both attempts.
    Built b;
    // Right answers are 3 + 3 = 6 out of 7 given, 85.7%, shown as 86%. Averaging the two attempts'
    // own shares, 75% and 100%, would give 87.5%, so the answers must be pooled.
    build(b,
          "2026-10-01T09:00:00+02:00,A,problem_modes,PROBLEMA,3,1,1,20,60,F\n"
          "2026-10-01T09:10:00+02:00,A,problem_modes,PROBLEMA,3,0,0,30,60,M\n");
    EXPECT_NE(b.page.find("<td class=q>86%<i>2"), std::string::npos);
    // The grid's legend says every symbol in words.
    for (const char* words : {"● finita senza errori", "◐ finita con errori",
                              "○ provata, non finita", "– non provata"}) {
        // A closing tag can stand between a symbol and its words. Removing those tags from a copy
        // joins the two, and b.page stays whole for the next round.
        std::string text = b.page;
        for (auto at = text.find("</span>"); at != std::string::npos; at = text.find("</span>"))
            text.erase(at, 7);
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
}

TEST(ReportPage, APupilsSectionSaysEachActivityInFull) {
    Built b;
    // Three attempts at one problem are to be summed into one line. The last two rows both have no
    // right or wrong answers, yet the one left with R counts as an attempt and the one closed
    // after 5 seconds does not.
    build(b,
          "2026-10-01T09:00:00+02:00,Anna,whole_from_part,problema n. 2,4,3,3,-20,100,R\n"
          "2026-10-02T09:00:00+02:00,Anna,whole_from_part,problema n. 2,7,1,1,1,3605,completata\n"
          "2026-10-03T09:00:00+02:00,Anna,whole_from_part,problema n. 2,5,2,2,30,95,M\n"
          "2026-10-03T10:00:00+02:00,Anna,problem_modes,PROBLEMA,1,1,1,10,95,F\n"
          "2026-10-03T11:00:00+02:00,Anna,exercise_workshop,6 - FRAZIONI COME SCALA (QUADRATO),0,"
          "0,0,,95,R\n"
          "2026-10-03T11:05:00+02:00,Anna,exercise_workshop,2 - CONFRONTO DI FRAZIONI,0,0,0,,5,"
          "chiusa\n");
    // For problema n. 2: right 4 + 7 + 5 = 16, wrong and errors 3 + 1 + 2 = 6, points -20 + 1 + 30
    // = 11, time 100 + 3605 + 95 = 3800 seconds, shown as 1 h 03 min. The 95 seconds of the other
    // lines round to 2 min. The ending is that of the last attempt, with an earlier completion
    // added.
    for (const char* line :
         {"<tr><th>problema n. 2<td>01/10–03/10<td>3<td>16<td>6<td>6<td>11<td>1 h 03 min"
          "<td>finita con M; completata prima",
          "<tr><th>PROBLEMA<td>03/10<td>1<td>1<td>1<td>1<td>10<td>2 min<td>lasciata con F",
          "<tr><th>6 - FRAZIONI COME SCALA (QUADRATO)<td>03/10<td>1<td colspan=2>non giudicate"
          "<td>0<td><td>2 min<td>lasciata con R",
          "<tr class=programma><th colspan=9>Dalla parte all&#39;intero",
          "Aperte e lasciate senza alcuna risposta, non contate come tentativi: 2 - CONFRONTO DI "
          "FRAZIONI (03/10/2026 11:05, chiusa)."}) {
        EXPECT_NE(b.page.find(line), std::string::npos) << line;
    }
    // The name does appear in the note on activities left without an answer, so the search
    // includes the cell that would follow it in a table row.
    EXPECT_EQ(b.page.find("2 - CONFRONTO DI FRAZIONI<td>"), std::string::npos)
        << "an attempt without an answer is no attempt";
}

TEST(ReportPage, EachChartHasADotPerAttemptOnTheScaleOfTheWholeClass) {
    Built b;
    build(b,
          "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,4,4,,5,R\n"
          "2026-10-01T09:01:00+02:00,Luca,level_path,Livello 1,1,0,0,,5,completata\n"
          "2026-10-02T09:00:00+02:00,Anna,level_path,Livello 2,1,0,0,,5,completata\n"
          "2026-10-03T09:00:00+02:00,Anna,level_path,Livello 2,1,2,2,,5,completata\n");
    // One chart for each of the two pupils; the axes are drawn once and reused by reference, so
    // their id must be unique on the page.
    EXPECT_EQ(count_of(b.page, "<svg class=andamento"), 2u);
    EXPECT_EQ(count_of(b.page, "<use href=\"#assi\"/>"), 2u);
    EXPECT_EQ(count_of(b.page, "<g id=\"assi\">"), 1u);
    // Anna: four errors at the top of the class's scale on the first day, none the next, two
    // halfway on the last; Luca, a minute after her first, at the bottom.
    EXPECT_NE(b.page.find("<path class=completate d=\"M329 92h0M630 50h0\"/><path class=altre "
                          "d=\"M28 8h0\"/>"),
              std::string::npos);
    // Luca's only attempt has no errors, so it sits at 92, the height of zero, and the svg closes
    // at once because he has no unfinished attempts. Across, 28 is the first day, 630 the last and
    // 329 midway; upwards, 4 errors reach 8 and 2 errors 50.
    EXPECT_NE(b.page.find("<path class=completate d=\"M28 92h0\"/></svg>"), std::string::npos);
    EXPECT_NE(b.page.find("dal 01/10/2026 (a sinistra) al 03/10/2026 (a destra); in alto 4 errori"),
              std::string::npos);
}

TEST(ReportPage, NamesSitInBdiAndTheirVariantsAreListed) {
    Built b;
    // The first two names differ only in capitals and count as one pupil. The spelling shown as
    // the main one is both the first read and the more frequent, with two rows against one.
    build(b,
          "2026-10-01T09:00:00+02:00,Niccolò D'Amico,level_path,Livello 1,1,0,0,,5,R\n"
          "2026-10-01T09:01:00+02:00,niccolò d'amico,level_path,Livello 1,1,0,0,,5,R\n"
          "2026-10-01T09:02:00+02:00,Niccolò D'Amico,level_path,Livello 1,1,0,0,,5,R\n"
          "2026-10-01T09:03:00+02:00,\xE2\x80\xAEOlaf,level_path,Livello 1,1,0,0,,5,R\n");
    EXPECT_NE(b.page.find("<li><bdi>Niccolò D&#39;Amico</bdi> anche come «<bdi>niccolò "
                          "d&#39;amico</bdi>»</li>"),
              std::string::npos);
    // A right-to-left override turns only the name around, not the page after it.
    EXPECT_NE(b.page.find("<bdi>\xE2\x80\xAEOlaf</bdi>"), std::string::npos);
    // Equal counts mean that no occurrence stands outside a bdi element. They would also agree at
    // zero, which the check just above excludes.
    EXPECT_EQ(count_of(b.page, "\xE2\x80\xAEOlaf"),
              count_of(b.page, "<bdi>\xE2\x80\xAEOlaf</bdi>"));
}

TEST(ReportPage, SeveralClassesHaveAGridEachAndAListOfThem) {
    const std::string header =
        "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe\n";
    // The middle of a row, shared by the three pupils: date and name go before it, and the class
    // goes after its last comma.
    const std::string row = ",level_path,Livello 1,1,0,0,,5,R,";
    ResultsReader reader;
    reader.read(header + "2026-10-01T09:00:00+02:00,Anna" + row + "5A\n" +
                    "2026-10-01T09:01:00+02:00,Luca" + row + "4B\n" +
                    "2026-10-01T09:02:00+02:00,Zeno" + row + "4B\n",
                "aula.csv");
    const auto rows = reader.take_rows();
    const std::string page = report_page(build_class_report(rows), reader);
    // 5A is read first but 4B is listed first, so the classes follow their names and not the order
    // of the rows. The numbered ids follow the same order, and the count switches between alunno
    // and alunni.
    EXPECT_NE(page.find("<nav class=\"indice\"><h2>Classi</h2><ul><li><a href=\"#c0\">Classe "
                        "<bdi>4B</bdi></a> (2 alunni)</li><li><a href=\"#c1\">Classe "
                        "<bdi>5A</bdi></a> (1 alunno)</li></ul></nav>"),
              std::string::npos);
    EXPECT_EQ(count_of(page, "<table class=\"griglia\""), 2u);
    // The id on the second grid must be the one its link in the list points to.
    EXPECT_NE(page.find("id=\"c1\"><caption>Classe <bdi>5A</bdi></caption>"), std::string::npos);

    // One class, or none named: one grid and no list.
    Built b;
    build(b, "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,0,0,,5,R\n");
    EXPECT_EQ(b.page.find("<nav class=\"indice\">"), std::string::npos);
    EXPECT_EQ(count_of(b.page, "<table class=\"griglia\""), 1u);
}

TEST(ReportPage, TheFootSaysWhatEachInputGaveAndWhy) {
    ResultsReader reader;
    const std::string good = "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,0,0,,5,R\n";
    // The same good row appears twice here and once in pc2.csv. Each file still reports it as
    // read, while the page counts 2 repeats beyond the first. The broken line has two fields
    // instead of ten.
    reader.read(kHeader + good + "rotta,\n" + good, "pc1.csv");
    // With no results header in this file, its own heading line is counted as skipped too, which
    // makes 2.
    reader.read("nome,classe\nAnna,5A\n", "elenco.csv");
    reader.read(kHeader + good, "pc2.csv");
    // An input that could not be opened has no rows to count, so it is noted by name and its line
    // in the foot gives the problem instead of numbers.
    reader.note_unread("pc3", InputProblem::Unreadable);
    const auto rows = reader.take_rows();
    const std::string page = report_page(build_class_report(rows), reader);
    for (const char* line :
         {"<li><bdi class=\"fonte\">pc1.csv</bdi>: 2 righe lette, <b class=\"saltate\">1 "
          "saltata</b> (campi mancanti o in più: 1)</li>",
          "<li><bdi class=\"fonte\">elenco.csv</bdi>: 0 righe lette, <b class=\"saltate\">2 "
          "saltate</b> (campi mancanti o in più: 2)</li>",
          "<li><bdi class=\"fonte\">pc2.csv</bdi>: 1 riga letta</li>",
          "<li><bdi class=\"fonte\">pc3</bdi>: <b class=\"problema\">non leggibile</b></li>",
          "contate una volta sola: <b>2</b>"}) {
        EXPECT_NE(page.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(page.find("danneggiate"), std::string::npos) << "no blame on rows that were read";
}

}  // namespace
}  // namespace report
