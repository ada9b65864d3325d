// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the results files: the comma-separated form, the rows a file can hold, and every kind
// of line that must be read past and counted without losing the rows around it.
#include "results_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_record.hpp"
#include "merged_table.hpp"

namespace report {
namespace {

// The header of the files written before classes were kept; most cases here are such files.
const std::string kHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine\n";
const std::string kClassHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe\n";
const std::string kAnna =
    "2026-12-23T14:05:09+01:00,Anna,exercise_workshop,8 - UGUAGLIANZA DI "
    "FRAZIONI,5,1,1,,312,completata\n";
const std::string kLuca = "2026-12-23T14:20:00+01:00,Luca,level_path,Livello 3,9,0,0,,140,R\n";

std::vector<std::string> record_of(const std::string& text) {
    std::vector<std::string> fields;
    const RecordRead r = read_record(text, 0, fields);
    if (!r.well_formed) return {"<ill-formed>"};
    return fields;
}

TEST(ResultsCsv, FieldsAreReadAsQuotedAndWrittenBackSo) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,b,c\n", {"a", "b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"a,b\r\n", {"a", "b"}},
        {"\"De Luca, Anna\",x\n", {"De Luca, Anna", "x"}},
        {"\"il \"\"primo\"\"\",\"\"\n", {"il \"primo\"", ""}},
        {"\"due\nrighe\",\"e\r\nancora\"\n", {"due\nrighe", "e\r\nancora"}},
        {"a,\"b\"", {"a", "b"}},
        {"\"aperta,b\n", {"<ill-formed>"}},
        {"ab\"c,d\n", {"<ill-formed>"}},
        {"\"ab\"c,d\n", {"<ill-formed>"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record_of(c.text), c.fields) << c.text;
        if (c.fields.front() == "<ill-formed>") continue;
        std::string written;
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            if (i > 0) written += ',';
            append_field(written, c.fields[i]);
        }
        EXPECT_EQ(record_of(written + "\n"), c.fields) << "written back as " << written;
    }
}

TEST(ResultsReader, TakesTheRowsOfAFileWithTheirValues) {
    ResultsReader reader;
    reader.read(kHeader + kAnna +
                    "2026-12-23T15:00:00+01:00,\"D'Angelo, Nicolò\",whole_from_part,Problema 2,"
                    "3,2,2,40,600,chiusa\n",
                "aula.csv");
    const auto rows = reader.take_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pupil(), "Anna");
    EXPECT_EQ(rows[0].activity(), "8 - UGUAGLIANZA DI FRAZIONI");
    EXPECT_EQ(rows[0].right, 5.0f);
    EXPECT_EQ(rows[0].wrong, 1.0f);
    EXPECT_EQ(rows[0].errors, 1.0f);
    EXPECT_FALSE(rows[0].has_points);
    EXPECT_EQ(rows[0].seconds, 312.0f);
    EXPECT_EQ(rows[0].ending, Ending::Completed);
    EXPECT_EQ(rows[0].instant, 1798031109);  // 13:05:09 UTC
    EXPECT_EQ(rows[1].pupil(), "D'Angelo, Nicolò");
    EXPECT_TRUE(rows[1].has_points);
    EXPECT_EQ(rows[1].points, 40.0f);
    EXPECT_EQ(rows[1].ending, Ending::Closed);
    ASSERT_EQ(reader.sources().size(), 1u);
    EXPECT_EQ(reader.sources()[0].rows, 2u);
    EXPECT_EQ(reader.skipped(), 0u);
}

// Each damaged line sits between two good rows: both are still read, and the line is counted.
TEST(ResultsReader, ADamagedLineIsSkippedAndCountedAndTheRowsAroundItStay) {
    const std::string damaged[] = {
        // Cut short by a power failure; the next row was written on a line of its own.
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livel",
        // What a file system can leave after a power failure: a run of NULs.
        std::string(40, '\0'),
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0,,140",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0,,140,R,4B,extra",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,nove,0,0,,140,R",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,-1,0,0,,140,R",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0.5,,140,R",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0,,12345678,R",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0,x,140,R",
        "2026-12-23T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0,,140,finita",
        "2026-12-23T14:10:00+01:00,Anna,paint_program,Livello 3,9,0,0,,140,R",
        "2026-12-23T14:10:00+01:00,Anna,level_path,,9,0,0,,140,R",
        "2026-02-30T14:10:00+01:00,Anna,level_path,Livello 3,9,0,0,,140,R",
        "2026-12-23 14:10:00,Anna,level_path,Livello 3,9,0,0,,140,R",
        "2026-12-23T14:10:00+01,Anna,level_path,Livello 3,9,0,0,,140,R",
        "2026-12-23T24:10:00+01:00,Anna,level_path,Livello 3,9,0,0,,140,R",
        // A quote left open must not swallow the rows after it.
        "2026-12-23T14:10:00+01:00,\"Anna,level_path,Livello 3,9,0,0,,140,R",
        // Bytes of a character cut in two, and a terminal escape in a name.
        "2026-12-23T14:10:00+01:00,Nicol\xC3,level_path,Livello 3,9,0,0,,140,R",
        "2026-12-23T14:10:00+01:00,\x1B[2JAnna,level_path,Livello 3,9,0,0,,140,R",
        "2026-12-23T14:10:00+01:00,\xC2\x9B"
        "2JAnna,level_path,Livello 3,9,0,0,,140,R",
        " ",
    };
    for (const std::string& line : damaged) {
        ResultsReader reader;
        reader.read(kHeader + kAnna + line + "\n" + kLuca, "aula.csv");
        const auto rows = reader.take_rows();
        ASSERT_EQ(rows.size(), 2u) << line;
        EXPECT_EQ(rows[0].pupil(), "Anna") << line;
        EXPECT_EQ(rows[1].pupil(), "Luca") << line;
        EXPECT_EQ(reader.skipped(), 1u) << line;
    }
}

// Rows as the programs write them: points below zero (the path and the set problems take points
// away), none won, every ending, "F" of the problems.
TEST(ResultsReader, EveryRowAProgramWritesIsRead) {
    struct Case {
        std::string line;
        float points;
        Ending ending;
    };
    const Case cases[] = {
        {"2026-12-23T14:10:00+01:00,Tommaso Gallo,level_path,Livello 1,1,2,2,-10,96,R", -10.0f,
         Ending::LeftWithR},
        {"2026-12-23T14:10:00+01:00,Anna,whole_from_part,problema n. 2,0,5,5,-250,96,chiusa",
         -250.0f, Ending::Closed},
        {"2026-12-23T14:10:00+01:00,Anna,problem_modes,PROBLEMA,2,0,0,0,30,F", 0.0f,
         Ending::LeftWithR},
        {"2026-12-23T14:10:00+01:00,Anna,problem_modes,PROBLEMA,2,0,0,20,30,M", 20.0f,
         Ending::EndedWithM},
        {"2026-12-23T14:10:00+01:00,Anna,tiler_problem,II PIASTRELLISTA,3,0,0,,30,completata", 0.0f,
         Ending::Completed},
    };
    for (const Case& c : cases) {
        ResultsReader reader;
        reader.read(kHeader + c.line + "\n", "aula.csv");
        const auto rows = reader.take_rows();
        ASSERT_EQ(rows.size(), 1u) << c.line;
        EXPECT_EQ(rows[0].points, c.points) << c.line;
        EXPECT_EQ(rows[0].ending, c.ending) << c.line;
    }
    // A sign alone, or one that is not a minus, is no number of points.
    for (const char* points : {"-", "+5", "--5", "5-"}) {
        ResultsReader reader;
        reader.read(kHeader + "2026-12-23T14:10:00+01:00,A,level_path,Livello 1,1,2,2," + points +
                        ",96,R\n",
                    "aula.csv");
        EXPECT_EQ(reader.skipped(), 1u) << points;
        EXPECT_EQ(reader.sources()[0].skipped_for[static_cast<std::size_t>(SkipReason::Number)], 1u)
            << points;
    }
}

TEST(ResultsReader, ARowCutShortAtTheEndOfTheFileIsCounted) {
    ResultsReader reader;
    reader.read(kHeader + kAnna + "2026-12-23T14:20:00+01:00,Luca,level_path,Livello 3,9,0,0,,14",
                "aula.csv");
    // The cut left a valid-looking number but no ending: the row is incomplete.
    EXPECT_EQ(reader.take_rows().size(), 1u);
    EXPECT_EQ(reader.skipped(), 1u);
}

TEST(ResultsReader, AForeignFileGivesNoRowsAndEveryLineOfItIsCounted) {
    ResultsReader reader;
    reader.read(kHeader + kAnna, "aula.csv");
    reader.read("nome,cognome,classe\nAnna,Bianchi,5A\nLuca,Verdi,5A\n", "elenco.csv");
    reader.read("\x89PNG\r\n\x1A\n", "immagine.csv");
    EXPECT_EQ(reader.take_rows().size(), 1u);
    ASSERT_EQ(reader.sources().size(), 3u);
    EXPECT_EQ(reader.sources()[1].name, "elenco.csv");
    EXPECT_EQ(reader.sources()[1].rows, 0u);
    EXPECT_EQ(reader.sources()[1].skipped, 3u);
    EXPECT_EQ(reader.sources()[2].skipped, 2u);
    EXPECT_EQ(reader.skipped(), 5u);
}

TEST(ResultsReader, ByteOrderMarkLineEndsRepeatedHeadersAndEmptyLinesAreNotDamage) {
    auto crlf = [](std::string s) { return s.insert(s.size() - 1, "\r"); };
    ResultsReader reader;
    // Two files joined one after the other, written on a system that ends lines with CR LF.
    reader.read(
        "\xEF\xBB\xBF" + crlf(kHeader) + crlf(kAnna) + "\r\n\n" + crlf(kHeader) + crlf(kLuca),
        "uniti.csv");
    const auto rows = reader.take_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].field(kEnding), "completata");
    EXPECT_EQ(rows[1].field(kEnding), "R");
    EXPECT_EQ(reader.skipped(), 0u);
}

TEST(ResultsReader, RowsOfManyFilesComeInTimeOrderWhateverTheirOffsets) {
    ResultsReader reader;
    // 09:30 in London is later than 10:00 in Rome in summer (08:00 UTC).
    reader.read(kHeader + "2026-07-01T09:30:00+01:00,B,level_path,Livello 1,1,0,0,,10,R\n" +
                    "2026-07-01T07:59:59Z,A,level_path,Livello 1,1,0,0,,10,R\n",
                "londra.csv");
    reader.read(kHeader + "2026-07-01T10:00:00+02:00,C,level_path,Livello 1,1,0,0,,10,R\n" +
                    "2026-07-01T03:00:00-05:00,D,level_path,Livello 1,1,0,0,,10,R\n",
                "roma.csv");
    std::string order;
    for (const ResultRow& row : reader.take_rows()) order += row.pupil();
    // 07:59:59, 08:00 (Rome, read first of the two at 08:00), 08:00 (New York), 08:30.
    EXPECT_EQ(order, "ACDB");
}

TEST(ResultsReader, TheSameFileCollectedTwiceCountsEachRowOnce) {
    ResultsReader reader;
    reader.read(kHeader + kAnna + kLuca, "pc1.csv");
    reader.read(kHeader + kAnna + kLuca, "pc1 (copia).csv");
    // A second attempt in the same second by another pupil is no copy.
    reader.read(kHeader +
                    "2026-12-23T14:05:09+01:00,Marta,exercise_workshop,"
                    "8 - UGUAGLIANZA DI FRAZIONI,5,1,1,,312,completata\n",
                "pc2.csv");
    const auto rows = reader.take_rows();
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(reader.duplicates(), 2u);
}

TEST(ResultsReader, TheMergedTableReadsBackAsTheSameRows) {
    ResultsReader reader;
    reader.read(kHeader + kLuca +
                    "2026-12-23T09:00:00+01:00,\"Anna \"\"Nina\"\", B.\",problem_modes,"
                    "\"due\nrighe\",1,2,3,4,5,M\n" +
                    kAnna,
                "aula.csv");
    const auto rows = reader.take_rows();
    const std::string table = merged_table(rows);
    EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF" + kClassHeader));
    ResultsReader again;
    again.read(table, "unita.csv");
    const auto read_back = again.take_rows();
    ASSERT_EQ(read_back.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t c = 0; c < kColumnCount; ++c)
            EXPECT_EQ(read_back[i].field(c), rows[i].field(c)) << "row " << i << " column " << c;
    }
    EXPECT_EQ(again.skipped(), 0u);
    EXPECT_EQ(read_back[0].pupil(), "Anna \"Nina\", B.");
}

TEST(ResultsReader, TheClassIsReadFromEitherFormOfTheFile) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> classes;  // of the rows taken, in order
        std::size_t skipped;
    };
    const std::string anna_4b =
        "2026-12-23T15:05:09+01:00,Anna,level_path,Livello 1,4,0,0,,80,R,4B\n";
    const Case cases[] = {
        {"a file with the class column", kClassHeader + anna_4b, {"4B"}, 0},
        {"an old file", kHeader + kLuca, {""}, 0},
        {"an old file a newer program went on writing", kHeader + kLuca + anna_4b, {"", "4B"}, 0},
        {"an old row under the new header", kClassHeader + kLuca, {""}, 0},
        {"the class left empty",
         kClassHeader + "2026-12-23T14:05:09+01:00,Anna,level_path,Livello 1,4,0,0,,80,R,\n",
         {""},
         0},
        {"a class with a comma",
         kClassHeader +
             "2026-12-23T14:05:09+01:00,Anna,level_path,Livello 1,4,0,0,,80,R,\"4B, 5B\"\n",
         {"4B, 5B"},
         0},
        {"a field too many",
         kClassHeader + "2026-12-23T14:05:09+01:00,Anna,level_path,Livello 1,4,0,0,,80,R,4B,x\n",
         {},
         1},
    };
    for (const Case& c : cases) {
        ResultsReader reader;
        reader.read(c.text, "aula.csv");
        std::vector<std::string> classes;
        for (const ResultRow& row : reader.take_rows()) {
            classes.emplace_back(row.class_name());
            EXPECT_FALSE(row.pupil().empty()) << c.what;
        }
        EXPECT_EQ(classes, c.classes) << c.what;
        EXPECT_EQ(reader.skipped(), c.skipped) << c.what;
    }
}

// What a spreadsheet saves when a teacher opens a results file, looks at it and saves it again.
TEST(ResultsReader, AFileSavedBackFromASpreadsheetIsReadAsItWas) {
    struct Case {
        const char* what;
        std::string text;
        char separator;
        bool windows_1252;
    };
    const std::string header_1252 =
        "data;alunno;programma;attivit\xE0;giuste;sbagliate;errori;punti;secondi;fine;classe\r\n";
    const std::string niccolo_1252 =
        "2026-12-23T14:05:09+01:00;Niccol\xF2 D'Amico;level_path;Livello 1;4;0;0;20;80;R;4B\r\n";
    const Case cases[] = {
        {"';' in the Windows code page, lines ended by CR LF", header_1252 + niccolo_1252, ';',
         true},
        {"';' in UTF-8 with a byte order mark",
         "\xEF\xBB\xBF"
         "data;alunno;programma;attività;giuste;sbagliate;errori;punti;secondi;fine;classe\n"
         "2026-12-23T14:05:09+01:00;Niccolò D'Amico;level_path;Livello 1;4;0;0;20;80;R;4B\n",
         ';', false},
        {"',' in the Windows code page, the older header",
         "data,alunno,programma,attivit\xE0,giuste,sbagliate,errori,punti,secondi,fine\n"
         "2026-12-23T14:05:09+01:00,Niccol\xF2 D'Amico,level_path,Livello 1,4,0,0,20,80,R,4B\n",
         ',', true},
    };
    for (const Case& c : cases) {
        ResultsReader reader;
        reader.read(c.text, "salvato.csv");
        const auto rows = reader.take_rows();
        ASSERT_EQ(rows.size(), 1u) << c.what;
        EXPECT_EQ(rows[0].pupil(), "Niccolò D'Amico") << c.what;
        EXPECT_EQ(rows[0].activity(), "Livello 1") << c.what;
        EXPECT_EQ(rows[0].class_name(), "4B") << c.what;
        EXPECT_EQ(rows[0].field(kEnding), "R") << c.what;
        EXPECT_EQ(reader.skipped(), 0u) << c.what;
        EXPECT_EQ(reader.sources()[0].separator, c.separator) << c.what;
        EXPECT_EQ(reader.sources()[0].windows_1252, c.windows_1252) << c.what;
    }

    // A field with the separator in it is quoted; the code page's own letters and signs (the
    // euro sign, the curly apostrophe) become theirs in UTF-8; a byte the code page leaves
    // unused is no text, so its line is skipped and counted.
    ResultsReader reader;
    reader.read(header_1252 +
                    "2026-12-23T14:06:00+01:00;\"Rossi; Gigi\";level_path;Livello 2;1;0;0;;9;R;\r\n"
                    "2026-12-23T14:07:00+01:00;Zo\xEB \x80 D\x92"
                    "Amico;level_path;Livello 2;1;0;0;;9;R;\r\n"
                    "2026-12-23T14:08:00+01:00;Ugo\x81;level_path;Livello 2;1;0;0;;9;R;\r\n",
                "salvato.csv");
    const auto rows = reader.take_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pupil(), "Rossi; Gigi");
    EXPECT_EQ(rows[1].pupil(), "Zoë € D’Amico");
    EXPECT_EQ(reader.skipped(), 1u);
}

}  // namespace
}  // namespace report
