// SPDX-License-Identifier: GPL-3.0-or-later
// The results file on the desktop: where it is, its private folders and mode, one header even
// when programs make it at once, rows that never mix, and failures that only say so.
#include "results/results_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the results log on real files, in a temporary folder made for each test and removed after
// it. Most tests write through ResultsFile::record, while the one with many processes calls
// append_results_line directly. The file is then read back and compared with the expected text.
// Failures are seen from outside, through the captured stderr and a file that must not have
// changed. Forked children, file locks and size limits set up the hard cases, so the tests need a
// POSIX system.
class ResultsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string it can change.
        std::string name = (fs::temp_directory_path() / "results-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        // Set only once the folder exists, so TearDown is never given the unfilled name.
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string contents(const fs::path& file) {
        // Binary mode keeps each byte as it is. A file that cannot be opened reads as empty text.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        // getline drops the newline, and the one that ends the file adds no empty line. A last
        // piece without a newline still counts as a line, which the test of the cut row relies on.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static mode_t mode_of(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        // The mask leaves only the permission bits, without the file type.
        return status.st_mode & 0777;
    }

    fs::path folder_;
};

TEST(ResultsPlace, StateHomeWhenAbsoluteElseTheHomesLocalState) {
    struct Case {
        const char* state_home;
        const char* home;
        std::string path;
    };
    // A state home that is unset, empty or relative falls back to the home. When the home is no
    // use either, the path is empty.
    const Case cases[] = {
        {"/srv/stato", "/home/anna", "/srv/stato/fractions-suite/results.csv"},
        {nullptr, "/home/anna", "/home/anna/.local/state/fractions-suite/results.csv"},
        {"", "/home/anna", "/home/anna/.local/state/fractions-suite/results.csv"},
        {"stato", "/home/anna", "/home/anna/.local/state/fractions-suite/results.csv"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
        // A relative home would put the results under whatever folder the program started in.
        {nullptr, "casa/anna", ""},
        {"stato", ".", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cf::default_results_path(c.state_home, c.home), c.path)
            << (c.state_home ? c.state_home : "(unset)");
    }
}

TEST_F(ResultsFileTest, FirstRowMakesPrivateFoldersAndFileWithTheHeaderOnce) {
    const fs::path file = folder_ / "stato" / "fractions-suite" / "results.csv";
    // A fixed clock makes the date in the rows known. The expected date goes through
    // iso_local_time too, so the test holds in any time zone.
    constexpr std::time_t kMoment = 1798031109;
    cf::ResultsFile log(file.string(), "Rossi, \"Gigi\"\n", "level_path", true,
                        [] { return kMoment; });
    log.record({"Livello 1", 24.0f, 1.0f, 1.0f, 230.0f, 95.0f, cf::ActivityEnd::Completed});
    log.record({"Livello 2", 0.0f, 0.0f, 0.0f, 0.0f, 3.0f, cf::ActivityEnd::Back});

    const std::string date = cf::iso_local_time(kMoment);
    // A name with a comma and quotes is put in quotes with its own quotes doubled, and its newline
    // is dropped so that it cannot split the row. Each row ends with a comma because the class,
    // its last field, was not set.
    EXPECT_EQ(contents(file), std::string(cf::kResultsHeader) + date +
                                  ",\"Rossi, \"\"Gigi\"\"\",level_path,Livello 1,24,1,1,230,95,"
                                  "completata,\n" +
                                  date +
                                  ",\"Rossi, \"\"Gigi\"\"\",level_path,Livello 2,0,0,0,0,3,R,\n");
    // The outer folder is checked as well, since both were missing and both had to be made
    // private.
    EXPECT_EQ(mode_of(folder_ / "stato"), 0700u);
    EXPECT_EQ(mode_of(folder_ / "stato" / "fractions-suite"), 0700u);
    EXPECT_EQ(mode_of(file), 0600u);
    // Nothing of the making is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(ResultsFileTest, AnEmptyFileGetsTheHeaderAndAFullOneOnlyTheRow) {
    const fs::path file = folder_ / "given.csv";
    // The file exists but has no bytes, so the header must depend on its length and not on whether
    // it had to be created.
    std::ofstream(file).close();
    cf::ResultsFile log(file.string(), "anna", "tiler_problem", false);
    // Missing points leave the field empty, as in "17,0,0,,60", so they differ from a score of 0,
    // which is written.
    log.record(
        {"II PIASTRELLISTA", 17.0f, 0.0f, 0.0f, std::nullopt, 60.0f, cf::ActivityEnd::Ended});
    log.record({"II PIASTRELLISTA", 2.0f, 0.0f, 0.0f, std::nullopt, 9.0f, cf::ActivityEnd::Closed});
    const std::vector<std::string> lines = lines_of(contents(file));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0] + "\n", cf::kResultsHeader);
    EXPECT_TRUE(lines[1].ends_with(",anna,tiler_problem,II PIASTRELLISTA,17,0,0,,60,M,"))
        << lines[1];
    EXPECT_TRUE(lines[2].ends_with(",anna,tiler_problem,II PIASTRELLISTA,2,0,0,,9,chiusa,"))
        << lines[2];
}

// A file begun before classes were kept keeps its header; the rows added carry the class.
TEST_F(ResultsFileTest, AnOlderFileKeepsItsHeaderAndGetsRowsWithTheClass) {
    const fs::path file = folder_ / "older.csv";
    const std::string older =
        "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine\n"
        "2026-12-22T10:00:00+01:00,anna,level_path,Livello 1,4,0,0,20,80,completata\n";
    std::ofstream(file, std::ios::binary) << older;
    cf::ResultsFile log(file.string(), "anna", "level_path", false);
    // The blanks around the class are trimmed: the row ends in "R,4B".
    log.set_class_name(" 4B ");
    log.record({"Livello 2", 3.0f, 1.0f, 1.0f, 10.0f, 60.0f, cf::ActivityEnd::Back});
    const std::string now = contents(file);
    // The old text must still stand at the start byte for byte, with its ten columns, although the
    // new row has eleven.
    ASSERT_TRUE(now.starts_with(older)) << now;
    EXPECT_TRUE(now.ends_with(",anna,level_path,Livello 2,3,1,1,10,60,R,4B\n")) << now;
}

TEST_F(ResultsFileTest, ARowCutShortByAPowerCutDoesNotTakeTheNextRowWithIt) {
    const fs::path file = folder_ / "cut.csv";
    // The last line has no newline. The log has to end it before adding a row, or the two would
    // run together, so three lines are expected: the header, the fragment and the new row.
    std::ofstream(file, std::ios::binary)
        << cf::kResultsHeader << "2026-12-23T10:00:00+01:00,anna,til";
    cf::ResultsFile log(file.string(), "anna", "tiler_problem", false);
    log.record(
        {"II PIASTRELLISTA", 3.0f, 1.0f, 1.0f, std::nullopt, 40.0f, cf::ActivityEnd::Completed});
    const std::vector<std::string> lines = lines_of(contents(file));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "2026-12-23T10:00:00+01:00,anna,til");
    EXPECT_TRUE(lines[2].ends_with(",anna,tiler_problem,II PIASTRELLISTA,3,1,1,,40,completata,"))
        << lines[2];
}

TEST_F(ResultsFileTest, ProgramsWritingAtOnceGiveOneHeaderAndWholeRows) {
    // Several programs start at the same moment on a file that is not there yet and each
    // writes many rows; every row must come out whole, and the header once, first.
    const std::string file = (folder_ / "results.csv").string();
    constexpr int kPrograms = 6;
    constexpr int kRows = 300;
    // The pipe holds the children back until all have been forked. Nothing is written to it: read
    // returns 0 when every copy of the write end is closed.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int program = 0; program < kPrograms; ++program) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each child inherits the write end. While one child kept it open, no read would reach
            // the end of the pipe.
            close(start[1]);
            char go = 0;
            if (read(start[0], &go, 1) != 0) _exit(3);  // all start when the pipe closes
            // A long activity name makes each row longer than a small buffer.
            const std::string activity(200, static_cast<char>('a' + program));
            for (int i = 0; i < kRows; ++i) {
                const std::string line = "2026-12-23T14:05:09+01:00,p" + std::to_string(program) +
                                         ",exercise_workshop," + activity + "," +
                                         std::to_string(i) + ",0,0,,1,completata\n";
                // A failed append shows in the exit code, as the parent does not see what a child
                // asserts.
                if (cf::append_results_line(file, line) != 0) _exit(1);
            }
            // _exit skips the rest of the test, so a child does not run TearDown and remove the
            // folder the others are using.
            _exit(0);
        }
        children.push_back(pid);
    }
    close(start[0]);
    // This lets the children go, so it must come before waitpid, or both sides would wait for
    // ever.
    close(start[1]);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::vector<std::string> lines = lines_of(contents(file));
    // 6 programs with 300 rows each make 1800 lines, and the header makes 1801.
    ASSERT_EQ(lines.size(), 1u + kPrograms * kRows);
    EXPECT_EQ(lines[0] + "\n", cf::kResultsHeader);
    std::map<int, int> next_row;  // each program's rows come out whole and in its order
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        ASSERT_TRUE(line.starts_with("2026-12-23T14:05:09+01:00,p")) << "line " << n;
        // The date takes 25 characters, then come the comma and the "p", so the digit is at index
        // 27. One digit is enough while kPrograms is at most 10.
        const int program = line[27] - '0';
        ASSERT_TRUE(program >= 0 && program < kPrograms) << "line " << n;
        // The whole row is built again with the next number due from that program, so a row that
        // is lost, doubled, mixed or out of order fails here.
        const std::string expected = "2026-12-23T14:05:09+01:00,p" + std::to_string(program) +
                                     ",exercise_workshop," +
                                     std::string(200, static_cast<char>('a' + program)) + "," +
                                     std::to_string(next_row[program]++) + ",0,0,,1,completata";
        ASSERT_EQ(line, expected) << "line " << n;
    }
    for (int program = 0; program < kPrograms; ++program) EXPECT_EQ(next_row[program], kRows);
    // The results file must be the only entry, with no lock or temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(ResultsFileTest, AFileThatCannotBeWrittenIsSaidOnceAndTheProgramGoesOn) {
    // A folder that is a plain file: no row can be kept there, whoever runs the test.
    const fs::path blocker = folder_ / "file";
    std::ofstream(blocker).close();
    const std::string file = (blocker / "results.csv").string();
    cf::ResultsFile log(file, "anna", "problem_modes", true);
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i)
        log.record({"PROBLEMA", 1.0f, 0.0f, 0.0f, 10.0f, 5.0f, cf::ActivityEnd::Completed});
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Three rows fail, but only one line may be printed.
    EXPECT_EQ(lines_of(said).size(), 1u) << said;
    EXPECT_NE(said.find(file), std::string::npos) << said;
    EXPECT_TRUE(said.starts_with("problem_modes: ")) << said;
}

// Files a row must not go into, or cannot go into now: each is said once with its reason and
// left as it was; a row that could not be written waits and goes in with the next one once the
// file can take it.
TEST_F(ResultsFileTest, FilesThatCannotTakeARowAreLeftAsTheyWereAndSaySo) {
    const cf::ActivityResult done{
        "Livello 1", 1.0f, 0.0f, 0.0f, 10.0f, 5.0f, cf::ActivityEnd::Completed};
    const std::string header(cf::kResultsHeader);
    const std::string old_row = "2026-12-23T14:05:09+01:00,anna,level_path,Livello 2,1,0,0,0,3,R\n";
    struct Case {
        std::string name;
        std::function<fs::path(const fs::path&)> make;  // makes the place, gives the path to use
        std::string reason;
        bool needs_root = false;
    };
    const Case cases[] = {
        {"fifo",
         [](const fs::path& at) {
             // Nothing reads this FIFO, so a plain blocking open for writing would hang the test.
             EXPECT_EQ(mkfifo(at.c_str(), 0600), 0);
             return at;
         },
         "it is not a regular file"},
        {"device", [](const fs::path&) { return fs::path("/dev/full"); },
         "it is not a regular file"},
        {"symlink",
         [&](const fs::path& at) {
             const fs::path target = at.string() + ".target";
             // The target is a good results file, so the link itself is the only reason to refuse
             // it.
             std::ofstream(target) << header << old_row;
             fs::create_symlink(target, at);
             return at;
         },
         "it is a symbolic link"},
        {"other owner",
         [&](const fs::path& at) {
             // The contents are valid here too, which leaves the owner as the only ground.
             std::ofstream(at) << header << old_row;
             EXPECT_EQ(chown(at.c_str(), 65534, 65534), 0);
             return at;
         },
         "it belongs to another user", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_root && geteuid() != 0) {
            std::printf("skipped \"%s\": only root can give a file to another user\n",
                        c.name.c_str());
            continue;
        }
        // The place of the case in the array gives each one its own file name. This works because
        // c refers to the element itself and is not a copy.
        const fs::path at = folder_ / ("results-" + std::to_string(&c - cases) + ".csv");
        const fs::path file = c.make(at);
        // Only regular files are read: reading the FIFO would block and /dev/full never ends. The
        // check follows links, so the symlink case is read through its target.
        const std::string before = fs::is_regular_file(file) ? contents(file) : "";
        ::testing::internal::CaptureStderr();
        {
            // The log is destroyed before the capture ends, so its last try to write the waiting
            // rows is captured too and must print nothing more.
            cf::ResultsFile log(file.string(), "anna", "level_path", false);
            log.record(done);
            log.record(done);
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "level_path: the results cannot be kept in " + file.string() + ": " +
                            c.reason + "\n");
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(contents(file), before);
        }
        // The link must still be a link, not replaced by a new file, and its target must be
        // unchanged.
        if (fs::is_symlink(at)) {
            EXPECT_EQ(contents(fs::read_symlink(at)), header + old_row);
        }
    }
}

TEST_F(ResultsFileTest, ARowThatFindsTheFileLockedWaitsAboutASecondThenGoesInWithTheNext) {
    const fs::path file = folder_ / "results.csv";
    std::ofstream(file) << cf::kResultsHeader;
    // flock belongs to the open file, not to the process, so this second opening stands in the
    // log's way as another program would.
    const int other = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // another program's turn
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    cf::ResultsFile log(file.string(), "anna", "level_path", false);
    ::testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    log.record({"Livello 1", 1.0f, 0.0f, 0.0f, 10.0f, 5.0f, cf::ActivityEnd::Completed});
    const auto waited = std::chrono::steady_clock::now() - start;
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The limits are wide around one second, so a slow machine does not fail the test, but giving
    // up at once or waiting much longer does.
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    EXPECT_LE(waited, std::chrono::seconds(2));
    EXPECT_EQ(said, "level_path: the results cannot be kept in " + file.string() +
                        ": another program holds it locked\n");
    EXPECT_EQ(contents(file), std::string(cf::kResultsHeader));
    // Closing the only descriptor of this opening releases its lock.
    close(other);
    // The waiting row is written before the new one, so the file keeps the order in which the
    // activities ended.
    log.record({"Livello 2", 1.0f, 0.0f, 0.0f, 10.0f, 5.0f, cf::ActivityEnd::Completed});
    const auto lines = lines_of(contents(file));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find(",Livello 1,"), std::string::npos);
    EXPECT_NE(lines[2].find(",Livello 2,"), std::string::npos);
}

// A file that can take only part of a row (a full disk; here the size a process may write is
// capped just past the old end) is cut back to its old length; the row goes in later.
TEST_F(ResultsFileTest, ARowThatDoesNotFitWholeLeavesNoFragmentAndIsTriedAgain) {
    const fs::path file = folder_ / "results.csv";
    const std::string before = std::string(cf::kResultsHeader) +
                               "2026-12-23T14:05:09+01:00,anna,level_path,Livello 2,1,0,0,0,3,R\n";
    std::ofstream(file) << before;
    // The size limit and the ignored signal hold for a whole process, so they are set in a child
    // and do not reach the other tests.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past its limit. When it is ignored,
        // the write fails with an error that the log can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes past the old end leave room for part of the row only. The hard limit stays
        // open so that the child can raise the soft one again.
        const rlimit cap{static_cast<rlim_t>(before.size() + 16), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &cap);
        int code = 0;
        {
            cf::ResultsFile log(file.string(), "anna", "level_path", false);
            log.record({"Livello 1", 1.0f, 0.0f, 0.0f, 10.0f, 5.0f, cf::ActivityEnd::Completed});
            // Checked while the cap still holds, so this sees the file cut back and not yet the
            // later try.
            if (contents(file) != before) code = 1;
            const rlimit open_cap{RLIM_INFINITY, RLIM_INFINITY};
            // The cap must be lifted before the log goes out of scope, or its last try would fail
            // as well.
            setrlimit(RLIMIT_FSIZE, &open_cap);
        }  // the row waiting goes in at the end
        const auto lines = lines_of(contents(file));
        // The three lines are the header, the old row and the row that had to wait.
        if (lines.size() != 3 || lines[2].find(",Livello 1,") == std::string::npos) code = 2;
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a fragment stayed; 2: the row was not kept for later";
}

}  // namespace
