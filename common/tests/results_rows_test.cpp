// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a results row: fields, quoting, the local time with its offset, the pupil's name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "common_frame/results_log.hpp"

namespace {

using cf::ActivityEnd;
using cf::ActivityResult;
using cf::ResultRow;

ResultRow row(std::string pupil, ActivityResult result, std::string class_name = {}) {
    return {"2026-12-23T14:05:09+01:00", std::move(pupil), "exercise_workshop", std::move(result),
            std::move(class_name)};
}

TEST(ResultsLine, FieldsInTheirOrderQuotedOnlyWhenCsvNeedsIt) {
    struct Case {
        ResultRow row;
        std::string line;
    };
    const Case cases[] = {
        {row("anna", {"8 - UGUAGLIANZA DI FRAZIONI", 3.0f, 1.0f, 1.0f, std::nullopt, 75.0f,
                      ActivityEnd::Completed}),
         "2026-12-23T14:05:09+01:00,anna,exercise_workshop,8 - UGUAGLIANZA DI FRAZIONI,3,1,1,,75,"
         "completata,\n"},
        // A comma, a quote and a line break in what comes from outside; points below zero.
        {row("Rossi, \"Gigi\"", {"Livello\n3", 0.0f, 2.0f, 2.0f, -20.0f, 4.0f, ActivityEnd::Back}),
         "2026-12-23T14:05:09+01:00,\"Rossi, \"\"Gigi\"\"\",exercise_workshop,\"Livello\n3\",0,2,2,"
         "-20,4,R,\n"},
        // No points won is 0, not an empty field; a lone CR is quoted too.
        {row("a\rb", {"problema n. 1", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, ActivityEnd::Ended}),
         "2026-12-23T14:05:09+01:00,\"a\rb\",exercise_workshop,problema n. 1,0,0,0,0,0,M,\n"},
        // A text that a spreadsheet would run as a formula gets an apostrophe; the numbers,
        // a negative one too, stay numbers.
        {row("=1+1", {"II PIASTRELLISTA", 17.0f, 0.0f, 0.0f, -10.0f, 3600.0f, ActivityEnd::Closed}),
         "2026-12-23T14:05:09+01:00,'=1+1,exercise_workshop,II PIASTRELLISTA,17,0,0,-10,3600,"
         "chiusa,\n"},
        {row("@SUM(A1)", {"+3", 0.0f, 0.0f, 0.0f, std::nullopt, 0.0f, ActivityEnd::Ended}),
         "2026-12-23T14:05:09+01:00,'@SUM(A1),exercise_workshop,'+3,0,0,0,,0,M,\n"},
        {row("-Anna", {"\tLivello 1", 0.0f, 0.0f, 0.0f, std::nullopt, 0.0f, ActivityEnd::Ended}),
         "2026-12-23T14:05:09+01:00,'-Anna,exercise_workshop,'\tLivello 1,0,0,0,,0,M,\n"},
        {row("\rx", {"Livello 1", 0.0f, 0.0f, 0.0f, std::nullopt, 0.0f, ActivityEnd::Ended}),
         "2026-12-23T14:05:09+01:00,\"'\rx\",exercise_workshop,Livello 1,0,0,0,,0,M,\n"},
        // Bytes that are not UTF-8 are read as Latin-1; UTF-8 stays as it is.
        {row("Jos\xe9 Nu\xf1"
             "ez",
             {"Jos\xc3\xa9", 0.0f, 0.0f, 0.0f, std::nullopt, 0.0f, ActivityEnd::Ended}),
         "2026-12-23T14:05:09+01:00,Jos\xc3\xa9 Nu\xc3\xb1"
         "ez,exercise_workshop,Jos\xc3\xa9,0,0,0,,0,M,\n"},
        // The class last, quoted like any field.
        {row("anna", {"1 - NOMENCLATURA", 4.0f, 0.0f, 0.0f, std::nullopt, 80.0f, ActivityEnd::Back},
             "4B"),
         "2026-12-23T14:05:09+01:00,anna,exercise_workshop,1 - NOMENCLATURA,4,0,0,,80,R,4B\n"},
        {row("anna", {"1 - NOMENCLATURA", 4.0f, 0.0f, 0.0f, std::nullopt, 80.0f, ActivityEnd::Back},
             "4B, \"A\""),
         "2026-12-23T14:05:09+01:00,anna,exercise_workshop,1 - NOMENCLATURA,4,0,0,,80,R,"
         "\"4B, \"\"A\"\"\"\n"},
        {row("anna", {"1 - NOMENCLATURA", 4.0f, 0.0f, 0.0f, std::nullopt, 80.0f, ActivityEnd::Back},
             "=4B"),
         "2026-12-23T14:05:09+01:00,anna,exercise_workshop,1 - NOMENCLATURA,4,0,0,,80,R,'=4B\n"},
        // The problems go back with "F", and their rows say so.
        {row("anna", {"PROBLEMA", 2.0f, 0.0f, 0.0f, 10.0f, 30.0f, ActivityEnd::Back, "F"}),
         "2026-12-23T14:05:09+01:00,anna,exercise_workshop,PROBLEMA,2,0,0,10,30,F,\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(cf::results_line(c.row), c.line);
}

// Sets TZ for one test and puts it back after.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(ResultsDate, LocalTimeWithItsOffsetInTheExtendedForm) {
    struct Case {
        const char* zone;  // POSIX rules, so no time zone data is needed
        std::time_t moment;
        const char* iso;
    };
    constexpr std::time_t kWinter = 1798031109;  // 2026-12-23 13:05:09 UTC
    constexpr std::time_t kSummer = 1782900000;  // 2026-07-01 10:00:00 UTC
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", kWinter, "2026-12-23T14:05:09+01:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", kSummer, "2026-07-01T12:00:00+02:00"},
        {"UTC0", kWinter, "2026-12-23T13:05:09+00:00"},
        {"EST5EDT,M3.2.0,M11.1.0", kWinter, "2026-12-23T08:05:09-05:00"},
        {"IST-5:30", kSummer, "2026-07-01T15:30:00+05:30"},
    };
    for (const Case& c : cases) {
        LocalZone zone(c.zone);
        EXPECT_EQ(cf::iso_local_time(c.moment), c.iso) << c.zone;
    }
}

TEST(PupilName, ControlCharactersGoAndNothingLeftIsTheDefault) {
    struct Case {
        std::string given;
        std::string kept;
    };
    const Case cases[] = {
        {"anna", "anna"},
        {"Zoë Bianchi", "Zoë Bianchi"},
        // A terminal escape cannot colour or move anything when the file is shown.
        {"an\x1b[31mna", "an[31mna"},
        {"riga\nnuova\r\t", "riganuova"},
        {"a\x7f"
         "b\xc2\x85"
         "c\xc2\x9f",
         "abc"},
        {"  Luca  ", "Luca"},
        // Latin-1 from a launcher: read as such, its control characters gone as well.
        {"Jos\xe9\x85", "Jos\xc3\xa9"},
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0"},
        {"", "alunno"},
        {" \n\t ", "alunno"},
    };
    for (const Case& c : cases) EXPECT_EQ(cf::clean_pupil_name(c.given), c.kept) << c.given;
    // A class is cleaned the same way, but nothing left is no class at all.
    EXPECT_EQ(cf::clean_class_name("  4\x1b"
                                   "B \n"),
              "4B");
    EXPECT_EQ(cf::clean_class_name(" \t "), "");
}

}  // namespace
