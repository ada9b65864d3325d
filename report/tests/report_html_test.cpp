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

const std::string kHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine\n";

struct Built {
    ResultsReader reader;
    std::vector<ResultRow> rows;
    std::string page;
};

void build(Built& b, const std::string& body) {
    b.reader.read(kHeader + body, "aula <1>.csv");
    b.rows = b.reader.take_rows();
    b.page = report_page(build_class_report(b.rows), b.reader);
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ReportPage, EscapesEveryTextFromTheFiles) {
    EXPECT_EQ(html_escape("<a href=\"x\">D'Angelo & co</a>"),
              "&lt;a href=&quot;x&quot;&gt;D&#39;Angelo &amp; co&lt;/a&gt;");
    Built b;
    build(b,
          "2026-10-01T09:00:00+02:00,<img src=x onerror=alert(1)>,level_path,"
          "\"</th><script>alert(2)</script>\",1,0,0,,5,R\n"
          "2026-10-01T09:01:00+02:00,\"\"\" onmouseover=\"\"alert(3)\",level_path,Livello "
          "1,1,0,0,,5,R\n"
          "2026-10-01T09:02:00+02:00,'><svg onload=alert(4)>,level_path,Livello 1,1,0,0,,5,R\n");
    ASSERT_EQ(b.rows.size(), 3u);
    for (const char* raw : {"<img", "<script", "\" onmouseover", "'><svg", "aula <1>"}) {
        EXPECT_EQ(b.page.find(raw), std::string::npos) << raw;
    }
    EXPECT_NE(b.page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_NE(b.page.find("&lt;/th&gt;&lt;script&gt;alert(2)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(b.page.find("aula &lt;1&gt;.csv"), std::string::npos);
}

TEST(ReportPage, IsOneItalianPageThatAsksForNothingAndRunsNothing) {
    Built b;
    build(b, "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,0,0,,5,R\n");
    EXPECT_TRUE(b.page.starts_with("<!doctype html>\n<html lang=\"it\">"));
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import",
                                "http:", "https:", "<link", "@font-face"}) {
        EXPECT_EQ(b.page.find(outside), std::string::npos) << outside;
    }
}

TEST(ReportPage, ACellSaysAttemptsBestLastAndTimeInWords) {
    Built b;
    build(b,
          "2026-10-01T09:00:00+02:00,Anna,whole_from_part,Problema 2,4,3,3,20,100,R\n"
          "2026-10-02T09:00:00+02:00,Anna,whole_from_part,Problema 2,7,1,1,1,3605,completata\n"
          "2026-10-03T09:00:00+02:00,Anna,whole_from_part,Problema 2,5,2,2,30,95,M\n");
    EXPECT_NE(b.page.find("<div class=\"tentativi\">3 tentativi</div>"), std::string::npos);
    EXPECT_NE(b.page.find("migliore: 1 errore, 1 punto · completata</div>"), std::string::npos);
    EXPECT_NE(b.page.find("ultimo: 2 errori, 30 punti · finita con M</div>"), std::string::npos);
    EXPECT_NE(b.page.find("<div class=\"tempo\">tempo: 1 h 03 min</div>"), std::string::npos);
    EXPECT_NE(b.page.find("<td class=\"mediana\">2</td>"), std::string::npos);
    EXPECT_NE(b.page.find("dal 01/10/2026 al 03/10/2026"), std::string::npos);
}

TEST(ReportPage, EachPupilHasAChartWithAPointPerAttempt) {
    Built b;
    build(b,
          "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,4,4,,5,R\n"
          "2026-10-01T09:01:00+02:00,Luca,level_path,Livello 1,1,0,0,,5,completata\n"
          "2026-10-01T09:02:00+02:00,Anna,level_path,Livello 2,1,0,0,,5,completata\n"
          "2026-10-01T09:03:00+02:00,Anna,level_path,Livello 2,1,2,2,,5,completata\n");
    EXPECT_EQ(count_of(b.page, "<svg class=\"andamento\""), 2u);
    EXPECT_EQ(count_of(b.page, "<circle "), 4u);
    // Anna's line: four errors at the top of her scale, then none, then two halfway down.
    EXPECT_NE(b.page.find("<polyline class=\"linea\" points=\"22.0,8.0 137.0,62.0 252.0,35.0\"/>"),
              std::string::npos);
    // Luca's single attempt is one point, with no line.
    EXPECT_EQ(count_of(b.page, "<polyline "), 1u);
}

TEST(ReportPage, TheFootCountsWhatWasSkippedAndWhatWasCopied) {
    ResultsReader reader;
    const std::string good = "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 1,1,0,0,,5,R\n";
    reader.read(kHeader + good + "rotta,\n" + good, "pc1.csv");
    reader.read("nome,classe\nAnna,5A\n", "elenco.csv");
    const auto rows = reader.take_rows();
    const std::string page = report_page(build_class_report(rows), reader);
    EXPECT_NE(page.find("Letti: <span class=\"fonte\">pc1.csv</span> (2 righe, 1 saltate); "
                        "<span class=\"fonte\">elenco.csv</span> (0 righe, 2 saltate)."),
              std::string::npos);
    EXPECT_NE(page.find("di un altro formato: <b>3</b>"), std::string::npos);
    EXPECT_NE(page.find("contate una volta sola: <b>1</b>"), std::string::npos);
}

}  // namespace
}  // namespace report
