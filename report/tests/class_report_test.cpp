// SPDX-License-Identifier: GPL-3.0-or-later
// The class report over rows: which attempt is the best and which the last, the time, the
// order of pupils and activities, and the class view of each activity.
#include "class_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results_reader.hpp"

namespace report {
namespace {

// This is the older header of ten names, so the rows under it carry no class field and their class
// is empty.
const std::string kHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine\n";

// The rows come back sorted by instant with identical ones dropped, so an index in the result is a
// place in time, not in the text. The caller must keep the vector alive and unmoved while it uses
// a report built on it, since the cells point into it.
std::vector<ResultRow> rows_of(const std::string& body) {
    ResultsReader reader;
    reader.read(kHeader + body, "aula.csv");
    // A skipped row would shift the indices the tests compare by address, so it is reported here,
    // where the cause is plain.
    EXPECT_EQ(reader.skipped(), 0u) << "the test's own rows must all be good";
    return reader.take_rows();
}

std::size_t column_of(const ClassReport& r, const std::string& name) {
    for (std::size_t i = 0; i < r.activities.size(); ++i) {
        if (r.activities[i].name == name) return i;
    }
    // The failure does not stop the test. Returning 0 lets the caller go on with the first column,
    // so later mismatches may only follow from this one.
    ADD_FAILURE() << "no activity " << name;
    return 0;
}

TEST(ClassReport, EachCellHasTheAttemptsTheBestTheLastAndTheTime) {
    const auto rows = rows_of(
        "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 3,4,3,3,,100,R\n"
        "2026-10-02T09:00:00+02:00,Anna,level_path,Livello 3,7,1,1,,200,completata\n"
        "2026-10-03T09:00:00+02:00,Anna,level_path,Livello 3,7,0,0,,300,M\n"
        "2026-10-04T09:00:00+02:00,Anna,level_path,Livello 3,7,2,2,,400,completata\n"
        "2026-10-05T09:00:00+02:00,Anna,level_path,Livello 4,1,0,0,,5,chiusa\n");
    const ClassReport r = build_class_report(rows);
    // This stops the test on a wrong count, because pupils[0] is indexed right after.
    ASSERT_EQ(r.pupils.size(), 1u);
    const Cell& cell = r.pupils[0].cells[column_of(r, "Livello 3")];
    // The fifth row belongs to Livello 4 and counts in that cell instead.
    EXPECT_EQ(cell.attempts, 4u);
    // The attempt without errors was left with M: a completed one with one error is better.
    EXPECT_EQ(cell.best, &rows[1]);
    // The last attempt goes by time alone. This one is completed too, but its two errors keep it
    // behind the one error of rows[1] as the best.
    EXPECT_EQ(cell.last, &rows[3]);
    // Every attempt adds its time, finished or not: 100 + 200 + 300 + 400. The 5 seconds of
    // Livello 4 stay out.
    EXPECT_EQ(cell.seconds, 1000.0f);
    // The pupil's own list runs across activities, in time order, so it ends with the Livello 4
    // row.
    EXPECT_EQ(r.pupils[0].attempts.size(), 5u);
    EXPECT_EQ(r.pupils[0].attempts.back(), &rows[4]);
}

TEST(ClassReport, BetterAttemptRanksCompletedThenErrorsThenPointsThenRightThenLater) {
    // Each row beats the one before it by the next rule in turn: completed with 4 errors over left
    // with none, 2 errors over 4, 30 points over 10, 6 right over 5, and last the later of two
    // equal attempts. The differing minutes fix the order and keep the last two rows from being
    // dropped as duplicates.
    const auto rows = rows_of(
        "2026-10-01T09:00:00+02:00,A,whole_from_part,Problema 1,5,0,0,10,60,R\n"
        "2026-10-01T09:01:00+02:00,A,whole_from_part,Problema 1,5,4,4,10,60,completata\n"
        "2026-10-01T09:02:00+02:00,A,whole_from_part,Problema 1,5,2,2,10,60,completata\n"
        "2026-10-01T09:03:00+02:00,A,whole_from_part,Problema 1,5,2,2,30,60,completata\n"
        "2026-10-01T09:04:00+02:00,A,whole_from_part,Problema 1,6,2,2,30,60,completata\n"
        "2026-10-01T09:05:00+02:00,A,whole_from_part,Problema 1,6,2,2,30,60,completata\n");
    for (std::size_t better = 1; better < rows.size(); ++better) {
        EXPECT_TRUE(better_attempt(rows[better], rows[better - 1])) << "row " << better;
        // The reverse must be false as well: if each of two attempts were better than the other,
        // the best would depend on the order of comparison.
        EXPECT_FALSE(better_attempt(rows[better - 1], rows[better])) << "row " << better;
    }
}

TEST(ClassReport, EveryActivityOfTheProgramsIsAColumnInTheirOrderThenAnyOther) {
    const auto rows = rows_of(
        "2026-10-01T09:00:00+02:00,luca,tiler_problem,II PIASTRELLISTA,1,0,0,,5,R\n"
        "2026-10-01T09:01:00+02:00,Anna,level_path,Livello 12,1,0,0,,5,R\n"
        "2026-10-01T09:04:00+02:00,Anna,exercise_workshop,10 - ALTRO,1,0,0,,5,R\n");
    const ClassReport r = build_class_report(rows);
    // Three rows name three activities, yet 35 columns come out: an activity gets its column even
    // when nobody has tried it.
    ASSERT_EQ(r.activities.size(), 35u);
    EXPECT_EQ(r.activities[0].name, "1 - NOMENCLATURA");
    EXPECT_EQ(r.activities[8].name, "9 - MOLTIPLICAZIONI DI FRAZIONI");
    EXPECT_EQ(r.activities[9].name, "10 - ALTRO");  // not one of the workshop's: after them
    EXPECT_EQ(r.activities[10].name, "Livello 1");
    EXPECT_EQ(r.activities.back().name, "II PIASTRELLISTA");
    EXPECT_FALSE(r.activities[5].judges);       // the squares in scale
    EXPECT_FALSE(r.activities[23].can_finish);  // PERCORSO COMPLETO
    // A pupil has a cell for each column, tried or not, so an index from column_of is valid in any
    // pupil's cells.
    EXPECT_EQ(r.pupils[0].cells.size(), r.activities.size());
    // Anna sorts ahead of luca and is pupils[0]. The tiler row is his, so her cell there is
    // present but empty.
    EXPECT_EQ(r.pupils[0].cells[column_of(r, "II PIASTRELLISTA")].attempts, 0u);
}

// Who the pupils are and in which order, over the period asked, class by class.
TEST(ClassReport, PupilsMergedOrderedByRegisterGroupedByClassInThePeriod) {
    // This is the tail of a row, from the comma after the pupil's name to the ending, and it
    // serves every pupil below. A case that needs a class appends it, as in ",5A", which makes
    // eleven fields.
    const std::string anna = ",level_path,Livello 1,1,0,0,,5,R";
    struct Case {
        const char* what;
        std::string body;
        Period period;
        std::vector<std::string> pupils;  // "class/name" in the order shown
        std::vector<std::string> merges;  // "shown<-variant,variant"
        std::size_t outside = 0;
    };
    // Some expectations are finer than their titles. D'Amico follows Damiani, so the apostrophe
    // does not count: damiani comes before damico. Niccolo without the accent stays a separate
    // pupil, though accents are set aside in sorting. With one row for each spelling, the earlier
    // "Anna Verdi" is shown. Midnight of 2 October at +02:00 is 22:00 UTC on the 1st, yet the row
    // is inside the period, because the day is read from the pupil's clock. An empty bound leaves
    // that end open.
    const Case cases[] = {
        {"by surname, then first name, capitals and accents aside; no name last",
         "2026-10-01T09:00:00+02:00,Marco Rossi" + anna + "\n" +
             "2026-10-01T09:01:00+02:00,Anna Rossi" + anna + "\n" +
             "2026-10-01T09:02:00+02:00,Èrica bianchi" + anna + "\n" +
             "2026-10-01T09:03:00+02:00,Niccolò D'Amico" + anna + "\n" +
             "2026-10-01T09:04:00+02:00,Luca Damiani" + anna + "\n" + "2026-10-01T09:05:00+02:00," +
             anna + "\n",
         {},
         {"/Èrica bianchi", "/Luca Damiani", "/Niccolò D'Amico", "/Anna Rossi", "/Marco Rossi",
          "/"},
         {}},
        {"capitals and blanks are one pupil, shown as spelt most often",
         "2026-10-01T09:00:00+02:00,niccolò d'amico" + anna + "\n" +
             "2026-10-01T09:01:00+02:00,Niccolò D'Amico" + anna + "\n" +
             "2026-10-01T09:02:00+02:00,  Niccolò   D'Amico " + anna + "\n" +
             "2026-10-01T09:03:00+02:00,Niccolò D'Amico" + anna + "\n" +
             "2026-10-01T09:04:00+02:00,NICCOLÒ D'AMICO" + anna + "\n" +
             "2026-10-01T09:05:00+02:00,Niccolo D'Amico" + anna + "\n",
         {},
         {"/Niccolo D'Amico", "/Niccolò D'Amico"},
         {"Niccolò D'Amico<-niccolò d'amico,  Niccolò   D'Amico ,NICCOLÒ D'AMICO"}},
        {"classes in order, a name in two classes is two pupils, no class last",
         "2026-10-01T09:00:00+02:00,Anna Verdi" + anna + ",5A\n" +
             "2026-10-01T09:01:00+02:00,Luca Bruni" + anna + ",4B\n" +
             "2026-10-01T09:02:00+02:00,Anna Verdi" + anna + ",4B\n" +
             "2026-10-01T09:03:00+02:00,Zeno Neri" + anna + ",\n",
         {},
         {"4B/Luca Bruni", "4B/Anna Verdi", "5A/Anna Verdi", "/Zeno Neri"},
         {}},
        {"an old row without the class column joins the one class of that name",
         "2026-10-01T09:00:00+02:00,Anna Verdi" + anna + "\n" +
             "2026-10-02T09:00:00+02:00,anna verdi" + anna + ",5A\n",
         {},
         {"5A/Anna Verdi"},
         {"Anna Verdi<-anna verdi"}},
        {"the period takes whole days of the pupil's clock, both ends included",
         "2026-10-01T23:59:59+02:00,Uno" + anna + "\n" + "2026-10-02T00:00:00+02:00,Due" + anna +
             "\n" + "2026-10-03T23:59:59+02:00,Tre" + anna + "\n" +
             "2026-10-04T00:00:00+02:00,Quattro" + anna + "\n",
         {"2026-10-02", "2026-10-03"},
         {"/Due", "/Tre"},
         {},
         2},
        {"a period open at one end",
         "2026-10-01T09:00:00+02:00,Uno" + anna + "\n" + "2026-10-05T09:00:00+02:00,Due" + anna +
             "\n",
         {"2026-10-02", ""},
         {"/Due"},
         {},
         1},
    };
    // Each case has a reader of its own, so no rows or counts carry over from the case before.
    for (const Case& c : cases) {
        ResultsReader reader;
        // The header has all eleven names while many rows have ten fields. Such rows are still
        // read, because the field count is checked row by row, whatever header stands above.
        reader.read(
            "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,"
            "classe\n" +
                c.body,
            "aula.csv");
        EXPECT_EQ(reader.skipped(), 0u) << c.what;
        const auto rows = reader.take_rows();
        const ClassReport r = build_class_report(rows, c.period);
        // The results are flattened to strings so that a mismatch prints both lists whole, order
        // included.
        std::vector<std::string> pupils, merges;
        for (const Pupil& p : r.pupils) pupils.push_back(p.class_name + "/" + p.name);
        for (const NameMerge& m : r.merges) {
            std::string text = m.shown + "<-";
            // The variants are joined untouched, so the extra blanks in one spelling must survive
            // into the expected text.
            for (std::size_t i = 0; i < m.variants.size(); ++i)
                text += (i ? "," : "") + m.variants[i];
            merges.push_back(text);
        }
        EXPECT_EQ(pupils, c.pupils) << c.what;
        EXPECT_EQ(merges, c.merges) << c.what;
        EXPECT_EQ(r.rows_outside_period, c.outside) << c.what;
        // The groups must cover the pupils end to end: each starts where the one before stopped,
        // and the counts add up to all pupils. With two pupils in 4B, one in 5A and one without a
        // class, the starts are 0, 2 and 3 and the sum is 4.
        std::size_t grouped = 0;
        for (const ClassGroup& g : r.classes) {
            EXPECT_EQ(g.first, grouped) << c.what;
            for (std::size_t i = g.first; i < g.first + g.count; ++i)
                EXPECT_EQ(r.pupils[i].class_name, g.name) << c.what;
            grouped += g.count;
        }
        EXPECT_EQ(grouped, r.pupils.size()) << c.what;
    }
}

// The mark of each cell, and the attempts it counts.
TEST(ClassReport, EachCellHasItsMarkAndAttemptsWithoutAnAnswerStandApart) {
    // The rows are a minute apart in the order written, so rows[3] is the turn closed without an
    // answer and rows[5] the first try at PROBLEMA.
    const auto rows = rows_of(
        "2026-10-01T09:00:00+02:00,A,level_path,Livello 1,3,1,1,,60,completata\n"
        "2026-10-01T09:01:00+02:00,A,level_path,Livello 2,3,0,0,,60,completata\n"
        "2026-10-01T09:02:00+02:00,A,level_path,Livello 3,3,2,2,-20,60,R\n"
        "2026-10-01T09:03:00+02:00,A,exercise_workshop,2 - CONFRONTO DI FRAZIONI,0,0,0,,3,chiusa\n"
        "2026-10-01T09:04:00+02:00,A,exercise_workshop,6 - FRAZIONI COME SCALA (QUADRATO),0,0,0,,"
        "90,R\n"
        "2026-10-01T09:05:00+02:00,A,problem_modes,PROBLEMA,4,1,1,20,90,F\n"
        "2026-10-01T09:06:00+02:00,A,problem_modes,PROBLEMA,3,0,0,30,90,M\n");
    const ClassReport r = build_class_report(rows);
    // at() throws if no pupil came out, where an index would read past the end.
    const Pupil& a = r.pupils.at(0);
    struct Case {
        const char* activity;
        Mark mark;
        std::size_t attempts;
        std::size_t unanswered;
    };
    // A turn with nothing right or wrong moves from attempts to unanswered where answers are
    // judged, and the cell then still reads NotTried. PROBLEMA ends once with F and once with M,
    // and neither counts as finished.
    const Case cases[] = {
        {"Livello 1", Mark::FinishedWithErrors, 1, 0},
        {"Livello 2", Mark::FinishedWithoutErrors, 1, 0},
        {"Livello 3", Mark::NotFinished, 1, 0},
        {"Livello 4", Mark::NotTried, 0, 0},
        {"2 - CONFRONTO DI FRAZIONI", Mark::NotTried, 0, 1},
        // Nothing is judged there: a turn with nothing right or wrong is still an attempt.
        {"6 - FRAZIONI COME SCALA (QUADRATO)", Mark::NotFinished, 1, 0},
        {"PROBLEMA", Mark::NotFinished, 2, 0},
    };
    for (const Case& c : cases) {
        const Cell& cell = a.cells[column_of(r, c.activity)];
        EXPECT_EQ(cell.mark, c.mark) << c.activity;
        EXPECT_EQ(cell.attempts, c.attempts) << c.activity;
        EXPECT_EQ(cell.unanswered, c.unanswered) << c.activity;
    }
    const Cell& problem = a.cells[column_of(r, "PROBLEMA")];
    // Right and wrong answers are summed over the attempts of the cell: 4 + 3 and 1 + 0.
    EXPECT_EQ(problem.right, 7.0f);
    EXPECT_EQ(problem.wrong, 1.0f);
    EXPECT_EQ(problem.first, &rows[5]);
    // Seven rows less the unanswered one, which is kept in the list of its own checked next.
    EXPECT_EQ(a.attempts.size(), 6u);
    ASSERT_EQ(a.unanswered.size(), 1u);
    EXPECT_EQ(a.unanswered[0], &rows[3]);
    // The highest count of errors comes from Livello 3, whose single attempt has 2.
    EXPECT_EQ(r.most_errors, 2.0f);
}

TEST(ClassReport, NaturalOrderComparesRunsOfDigitsByValue) {
    // Compared character by character, "10" would come first, since '1' is below '2'.
    EXPECT_TRUE(natural_less("Livello 2", "Livello 10"));
    EXPECT_FALSE(natural_less("Livello 10", "Livello 2"));
    // When one name is the beginning of the other, the shorter comes first.
    EXPECT_TRUE(natural_less("Livello 2", "Livello 2 bis"));
    EXPECT_TRUE(natural_less("Livello 02", "Livello 3"));
    EXPECT_FALSE(natural_less("Livello 3", "Livello 3"));
    // Both names have the value 2, but they are different texts, so exactly one must come first.
    // Which one is left open; if neither did, a sort would take them for the same name.
    EXPECT_TRUE(natural_less("Livello 02", "Livello 2") != natural_less("Livello 2", "Livello 02"));
}

TEST(ClassReport, TheClassViewCountsPupilsWhoCompletedAndTheMedianErrors) {
    // The rows are grouped by pupil, not by time. The reader sorts them, and the checks below use
    // only the summaries, so no index depends on the order here.
    const auto rows = rows_of(
        // Anna completes at the second try; Luca never does; Marta once, at once.
        "2026-10-01T09:00:00+02:00,Anna,level_path,Livello 3,4,3,3,,100,R\n"
        "2026-10-02T09:00:00+02:00,Anna,level_path,Livello 3,7,1,1,,200,completata\n"
        "2026-10-01T10:00:00+02:00,Luca,level_path,Livello 3,2,8,8,,100,chiusa\n"
        "2026-10-01T11:00:00+02:00,Marta,level_path,Livello 3,7,0,0,,90,completata\n"
        "2026-10-01T11:30:00+02:00,Marta,level_path,Livello 4,7,5,5,,90,completata\n");
    const ClassReport r = build_class_report(rows);
    const ActivitySummary& three = r.summaries[column_of(r, "Livello 3")];
    EXPECT_EQ(three.pupils_tried, 3u);
    // Pupils are counted, not attempts: Anna's failed first try does not take away her later
    // completion.
    EXPECT_EQ(three.pupils_completed, 2u);
    // The median is over attempts, not pupils, and an even number of them takes the mean of the
    // middle two: (1 + 3) / 2. The best attempt of each pupil would give 0, 1 and 8, and so 1.
    EXPECT_EQ(three.median_errors, 2.0f);  // 0 1 3 8
    const ActivitySummary& four = r.summaries[column_of(r, "Livello 4")];
    EXPECT_EQ(four.pupils_tried, 1u);
    EXPECT_EQ(four.pupils_completed, 1u);
    // A single attempt is its own median.
    EXPECT_EQ(four.median_errors, 5.0f);
}

}  // namespace
}  // namespace report
