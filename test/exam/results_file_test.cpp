// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of handed-in tests: CSV fields that survive commas, quotes and
// Cyrillic, appending that never rewrites what is there, the files it refuses,
// a writer killed mid-record, and the answer text taken from the trainers'
// own drawing of the pupil's answer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "drawing/draw_state.h"
#include "exam/results_file.h"
#include "exam/test_record.h"
#include "foundation/list_source.h"
#include "platform/fake_canvas.h"
#include "support/list_fixture.h"
#include "support/right_answers.h"
#include "trainers/task_family.h"

namespace trv {
namespace {

// Checks the CSV record of a test from the single cell up to the file on disk. Sample records go
// through FormatRecord or AppendTestRecord and are read back with ParseCsv, which gives every
// cell, or ReadEarlierResults, which gives the score of each whole record. The file tests then
// spoil the target or cut a write short and append again, to show that earlier records survive. A
// record has six leading cells and five for each question, and the indexes used below depend on
// that layout. The last test covers the answer text that goes into a record.
constexpr std::size_t kColumns = 6 + 5 * kTestQuestions;

// halfPoints also serves to tell records apart in the file: 35 comes back as "17.5" and 40 as
// "20". An odd value makes the test untimed, an even one timed. Grades alternate from BadlyWritten
// at question 1, so both kinds occur in every record.
TestRecord SampleRecord(int halfPoints, const std::string& answer = "1 2/3") {
    TestRecord r;
    r.When = 1772000000;
    r.Timed = halfPoints % 2 == 0;
    r.Seconds = 754;
    r.HalfPoints = halfPoints;
    for (int q = 0; q < kTestQuestions; ++q) {
        QuestionRecord& x = r.Questions[static_cast<std::size_t>(q)];
        x = {5, 1 + q % 8, 100 + q, answer, q % 2 ? AnswerGrade::Right : AnswerGrade::BadlyWritten};
    }
    return r;
}

// Every line of the file, parsed.
std::vector<std::vector<std::string>> Rows(const std::string& file) {
    return ParseCsv(test::ReadBytes(file));
}

TEST(ResultsCsv, FieldsComeBackAsTheyWere) {
    for (const std::string s : {"", "17", "a,b", "say \"2\"", "x; y", "Ответ: 1 2/3", " lead", "trail ", "two\nlines",
                                "\"\"", ",;\","}) {
        // The field is written twice so that a quoting mistake shows up as a lost separator or an
        // extra row, not just as a changed value.
        const auto rows = ParseCsv(CsvField(s) + "," + CsvField(s) + "\r\n");
        ASSERT_EQ(rows.size(), 1u) << s;
        EXPECT_EQ(rows[0], (std::vector<std::string>{s, s})) << s;
    }
}

// A spreadsheet takes a cell that begins with =, @, + or - as a formula. An apostrophe in front
// stops that, but a signed number such as "-1 2/3" or "+7" keeps its plain form. Control
// characters turn into blanks.
TEST(ResultsCsv, AnAnswerIsNeverRunAsAFormula) {
    const std::pair<const char*, const char*> cases[] = {
        {"-5", "-5"},         {"-1 2/3", "-1 2/3"}, {"+7", "+7"},        {"0,5", "0,5"},   {"B", "B"},
        {"=1+1", "'=1+1"},    {"@SUM(A1)", "'@SUM(A1)"}, {"-x+1", "'-x+1"}, {"+", "'+"},   {"a\tb\x01", "a b "},
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
    };
    for (const auto& [typed, cell] : cases) EXPECT_EQ(AnswerCell(typed), cell) << typed;
}

TEST(ResultsCsv, ARecordIsOneLineOfAllItsColumns) {
    // The line break inside the answer has to become a blank, because one record must stay one
    // line for a torn record to end at the next line break. The returned line has no line end of
    // its own.
    const std::string line = FormatRecord(SampleRecord(35, "a,\"b\";\nв"));
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto rows = ParseCsv(ResultsHeader() + "\r\n" + line + "\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), kColumns);
    ASSERT_EQ(rows[1].size(), kColumns);
    EXPECT_EQ(rows[1][1], "без ограничения времени");
    // Question 1 starts at cell 6, and its fourth cell is the answer.
    EXPECT_EQ(rows[1][6 + 3], "a,\"b\"; в");
}

class ResultsFile : public ::testing::Test {
protected:
    // The "data" folder is not made here, so the first append of a test has to create it.
    std::string Path() const { return (dir.Path() / "data" / "results.csv").string(); }
    test::TempDir dir;
};

TEST_F(ResultsFile, RecordsAreAppendedUnderOneHeader) {
    std::string why;
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(35), why)) << why;  // makes the folder too
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(40), why)) << why;
    const std::string bytes = test::ReadBytes(Path());
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "a spreadsheet needs the mark to take it as UTF-8";
    const auto rows = Rows(Path());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][4], "20");
    EXPECT_EQ(rows[1][4], "17.5");
    EXPECT_EQ(rows[1][6 + 3], "1 2/3");
    EXPECT_EQ(rows[1][6 + 4], "ошибка ввода");
    std::vector<EarlierResult> earlier;
    EXPECT_EQ(ReadEarlierResults(Path(), earlier), ResultsState::Read);
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0].R, "17.5");
    EXPECT_EQ(earlier[1].R, "20");
    EXPECT_EQ(earlier[1].Max, "20");
}

// What is already at results.csv is never touched when the record cannot go there.
TEST_F(ResultsFile, FilesThatAreNotOursAreLeftAsTheyAre) {
    std::filesystem::create_directories(dir.Path() / "data");
    const std::string path = Path();
    const std::string elsewhere = (dir.Path() / "elsewhere.csv").string();
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each case puts something at the path that has to be refused for its own reason. The link
    // points to a file with a proper header and the read-only file holds a proper record, so their
    // contents cannot be the cause. Opening a fifo for writing would normally wait for a reader,
    // so the refusal must come without such a wait.
    const Case cases[] = {
        {"folder", [&] { std::filesystem::create_directory(path); }},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"link", [&] {
             test::WriteBytes(elsewhere, ResultsHeader() + "\r\n");
             std::filesystem::create_symlink(elsewhere, path);
         }},
        {"read-only", [&] {
             std::string first;
             ASSERT_TRUE(AppendTestRecord(path, SampleRecord(1), first)) << first;
             ::chmod(path.c_str(), 0444);
         }},
        {"foreign", [&] { test::WriteBytes(path, "name,mark\nIvan,5\n"); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.make();
        const std::string before = std::filesystem::is_regular_file(path) ? test::ReadBytes(path) : "";
        // The link's target outlives its case, since remove_all deletes the link and not what it
        // points to. Later cases therefore go on checking that it is unchanged.
        const std::string linked = std::filesystem::exists(elsewhere) ? test::ReadBytes(elsewhere) : "";
        std::string why;
        EXPECT_FALSE(AppendTestRecord(path, SampleRecord(10), why)) << c.name;
        EXPECT_NE(why.find("Результат теста не записан"), std::string::npos) << c.name << ": " << why;
        // is_regular_file follows links, so a link is left out here and its target is compared
        // below.
        if (std::filesystem::is_regular_file(path) && !std::filesystem::is_symlink(path)) {
            EXPECT_EQ(test::ReadBytes(path), before) << c.name;
        }
        if (std::filesystem::exists(elsewhere)) {
            EXPECT_EQ(test::ReadBytes(elsewhere), linked) << c.name;
        }
        ::chmod(path.c_str(), 0644);
        std::filesystem::remove_all(path);
    }
}

// With no home folder there is no place for the record: said as such, nothing made.
TEST_F(ResultsFile, NoPlaceForTheRecordIsSaidAsSuch) {
    std::string why;
    EXPECT_FALSE(AppendTestRecord({}, SampleRecord(10), why));
    EXPECT_NE(why.find("нет папки для данных программы"), std::string::npos) << why;
    // An empty path must not turn into a file in the current folder.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(ResultsFile, ATornLastLineIsEndedAndNothingBeforeItIsLost) {
    std::string why;
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(30), why));
    // A record cut inside a quoted answer, as a kill or a full disk leaves it.
    const std::string full = FormatRecord(SampleRecord(31, "a,b"));
    {
        std::ofstream f(Path(), std::ios::app | std::ios::binary);
        // The cut falls just after the "a", so the opening quote of the cell is never closed. The
        // next append has to end this line first, and the reader must not let the open quote
        // swallow the record that follows.
        f << full.substr(0, full.find("a,b") + 1);
    }
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(32), why)) << why;
    std::vector<EarlierResult> earlier;
    ReadEarlierResults(Path(), earlier);
    // Record 31 is dropped as incomplete; 30 and 32 half points give 15 and 16.
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0].R, "15");
    EXPECT_EQ(earlier[1].R, "16");
}

TEST_F(ResultsFile, AFullDiskIsReportedAndLeavesEveryEarlierRecord) {
    std::string why;
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(20), why));
    const auto size = std::filesystem::file_size(Path());
    // A child whose files may not grow by a whole record: the write fails as on a full disk.
    const pid_t child = ::fork();
    // The limit is set in a child because it holds for a whole process, and the parent still has
    // to append afterwards. With SIGXFSZ ignored the write returns an error instead of killing the
    // child, and _exit leaves without running the parent's cleanup a second time.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A record of 106 cells has 105 commas alone, so 100 more bytes cannot hold it.
        const rlim_t limit = static_cast<rlim_t>(size + 100);
        const rlimit rl{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        std::string reason;
        const bool ok = AppendTestRecord(Path(), SampleRecord(22), reason);
        ::_exit(!ok && reason.find("предельного размера") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not report the full file";
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(24), why)) << why;
    std::vector<EarlierResult> earlier;
    ReadEarlierResults(Path(), earlier);
    // Nothing of the failed record counts as a result, and the one after it starts on a line of
    // its own.
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0].R, "10");
    EXPECT_EQ(earlier[1].R, "12");
}

TEST_F(ResultsFile, AWriterKilledMidRecordLeavesEveryEarlierRecordWhole) {
    std::string why;
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(2), why));
    const pid_t child = ::fork();
    if (child == 0) {
        // Long answers make every record many writes' worth of kernel work.
        const TestRecord r = SampleRecord(4, std::string(200, 'x') + ",\"" + std::string(200, 'y'));
        for (;;) {
            std::string reason;
            AppendTestRecord(Path(), r, reason);
        }
    }
    // The child never stops by itself. It is given time to write some records, then killed and
    // waited for, so the file no longer changes when it is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const auto rows = Rows(Path());
    ASSERT_GE(rows.size(), 3u) << "the child wrote nothing before it was killed";
    // Every line but a torn last one is a whole record.
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) EXPECT_EQ(rows[i].size(), kColumns) << "line " << i + 1;
    // The header is taken off, and so is the last row if cells are missing. Five rows with a torn
    // last one give 5 - 1 - 1 = 3 whole records, and the append below makes 4.
    const std::size_t whole = rows.size() - 1 - (rows.back().size() == kColumns ? 0 : 1);
    ASSERT_TRUE(AppendTestRecord(Path(), SampleRecord(6), why)) << why;
    std::vector<EarlierResult> earlier;
    ReadEarlierResults(Path(), earlier);
    ASSERT_EQ(earlier.size(), whole + 1);
    EXPECT_EQ(earlier.front().R, "1");
    EXPECT_EQ(earlier.back().R, "3");
}

// The answer as the analysis draws it, from each trainer's own DrawGivenAnswer.
TEST(GivenAnswer, TextFollowsTheDrawing) {
    FakeCanvas canvas;
    CurCanvas = &canvas;
    struct Case {
        int trainer, type, variant;
        std::vector<ShortString> edits;  // list order
        std::string choose;
        std::string want;
    };
    // The edits of a fraction go in from the bottom up, yet the text comes out as it is read: "3",
    // "2", "1" gives "1 2/3". With the fraction left empty the whole part stands alone.
    const Case cases[] = {
        {6, 1, 1, {"3", "2", "1"}, "", "1 2/3"},    // fraction: denominator, numerator, whole part
        {6, 1, 1, {"", "", "-4"}, "", "-4"},
        {5, 1, 1, {"-17"}, "", "-17"},
        {7, 1, 1, {"B"}, "", "B"},
    };
    for (const Case& c : cases) {
        EntryItem* entries = nullptr;
        BuildAnswerEntry(c.trainer, 0, 0, 10, c.type, c.variant, entries);
        test::FillAnswer(entries, {c.edits, c.choose});
        const SheetItem item{c.trainer, 0, 0, c.type, c.variant, 0, 0};
        EXPECT_EQ(GivenAnswerText(item, entries), c.want) << "trainer " << c.trainer;
        FreeEntries(entries);
    }
    // The canvas is local to this test, so the global pointer must not outlive it.
    CurCanvas = nullptr;
}

}  // namespace
}  // namespace trv
