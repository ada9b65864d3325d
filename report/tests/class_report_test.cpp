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

const std::string kHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine\n";

std::vector<ResultRow> rows_of(const std::string& body) {
    ResultsReader reader;
    reader.read(kHeader + body, "aula.csv");
    EXPECT_EQ(reader.skipped(), 0u) << "the test's own rows must all be good";
    return reader.take_rows();
}

std::size_t column_of(const ClassReport& r, const std::string& name) {
    for (std::size_t i = 0; i < r.activities.size(); ++i) {
        if (r.activities[i].name == name) return i;
    }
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
    ASSERT_EQ(r.pupils.size(), 1u);
    const Cell& cell = r.pupils[0].cells[column_of(r, "Livello 3")];
    EXPECT_EQ(cell.attempts, 4u);
    // The attempt without errors was left with M: a completed one with one error is better.
    EXPECT_EQ(cell.best, &rows[1]);
    EXPECT_EQ(cell.last, &rows[3]);
    EXPECT_EQ(cell.seconds, 1000.0f);
    EXPECT_EQ(r.pupils[0].attempts.size(), 5u);
    EXPECT_EQ(r.pupils[0].attempts.back(), &rows[4]);
}

TEST(ClassReport, BetterAttemptRanksCompletedThenErrorsThenPointsThenRightThenLater) {
    const auto rows = rows_of(
        "2026-10-01T09:00:00+02:00,A,whole_from_part,Problema 1,5,0,0,10,60,R\n"
        "2026-10-01T09:01:00+02:00,A,whole_from_part,Problema 1,5,4,4,10,60,completata\n"
        "2026-10-01T09:02:00+02:00,A,whole_from_part,Problema 1,5,2,2,10,60,completata\n"
        "2026-10-01T09:03:00+02:00,A,whole_from_part,Problema 1,5,2,2,30,60,completata\n"
        "2026-10-01T09:04:00+02:00,A,whole_from_part,Problema 1,6,2,2,30,60,completata\n"
        "2026-10-01T09:05:00+02:00,A,whole_from_part,Problema 1,6,2,2,30,60,completata\n");
    for (std::size_t better = 1; better < rows.size(); ++better) {
        EXPECT_TRUE(better_attempt(rows[better], rows[better - 1])) << "row " << better;
        EXPECT_FALSE(better_attempt(rows[better - 1], rows[better])) << "row " << better;
    }
}

TEST(ClassReport, PupilsByNameAndActivitiesByProgramThenNumber) {
    const auto rows = rows_of(
        "2026-10-01T09:00:00+02:00,luca,tiler_problem,Il piastrellista,1,0,0,,5,R\n"
        "2026-10-01T09:01:00+02:00,Anna,level_path,Livello 12,1,0,0,,5,R\n"
        "2026-10-01T09:02:00+02:00,,level_path,Livello 2,1,0,0,,5,R\n"
        "2026-10-01T09:03:00+02:00,Marco,exercise_workshop,9 - IL SERBATOIO,1,0,0,,5,R\n"
        "2026-10-01T09:04:00+02:00,Anna,exercise_workshop,10 - ALTRO,1,0,0,,5,R\n"
        "2026-10-01T09:05:00+02:00,anna,level_path,Livello 2,1,0,0,,5,R\n");
    const ClassReport r = build_class_report(rows);
    std::vector<std::string> pupils, activities;
    for (const Pupil& p : r.pupils) pupils.push_back(p.name);
    for (const Activity& a : r.activities) activities.push_back(a.name);
    EXPECT_EQ(pupils, (std::vector<std::string>{"", "Anna", "anna", "luca", "Marco"}));
    EXPECT_EQ(activities, (std::vector<std::string>{"9 - IL SERBATOIO", "10 - ALTRO", "Livello 2",
                                                    "Livello 12", "Il piastrellista"}));
    EXPECT_EQ(r.pupils[1].cells.size(), activities.size());
    EXPECT_EQ(r.pupils[1].cells[column_of(r, "Il piastrellista")].attempts, 0u);
}

TEST(ClassReport, NaturalOrderComparesRunsOfDigitsByValue) {
    EXPECT_TRUE(natural_less("Livello 2", "Livello 10"));
    EXPECT_FALSE(natural_less("Livello 10", "Livello 2"));
    EXPECT_TRUE(natural_less("Livello 2", "Livello 2 bis"));
    EXPECT_TRUE(natural_less("Livello 02", "Livello 3"));
    EXPECT_FALSE(natural_less("Livello 3", "Livello 3"));
    EXPECT_TRUE(natural_less("Livello 02", "Livello 2") != natural_less("Livello 2", "Livello 02"));
}

TEST(ClassReport, TheClassViewCountsPupilsWhoCompletedAndTheMedianErrors) {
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
    EXPECT_EQ(three.pupils_completed, 2u);
    EXPECT_EQ(three.median_errors, 2.0f);  // 0 1 3 8
    const ActivitySummary& four = r.summaries[column_of(r, "Livello 4")];
    EXPECT_EQ(four.pupils_tried, 1u);
    EXPECT_EQ(four.pupils_completed, 1u);
    EXPECT_EQ(four.median_errors, 5.0f);
}

}  // namespace
}  // namespace report
