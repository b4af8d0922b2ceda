// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a handed-in test as the pupil makes it: each grading appends
// one record whose grades are those the analysis shows, and the analysis lists
// the earlier results; a results file that cannot be written is told once and
// the test goes on. The test on paper: the worksheet of a fixed seed (its pages
// and text read back with poppler), the PDFs of the two windows in the
// documents folder, and the command line that asks for a worksheet.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "exam/forms/Uanalize.h"
#include "exam/forms/UtestMan.h"
#include "exam/forms/test_pdf.h"
#include "exam/results_file.h"
#include "foundation/list_source.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "shell/command_line.h"
#include "support/fake_task_family.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_modal.h"
#include "support/ui_sheet_driver.h"

namespace trv {
namespace {

// Drives the real test and analysis windows over fake task families and reads back what they leave
// on disk. HandIn fills in the sheet, clicks the button that grades it and runs a check while the
// analysis is open; the check then compares the grades on show with results.csv. PDFs are read
// back by running poppler's tools and searching their output. IoReports and Notices replace the
// program's message handlers while they live, so messages end up in lists that the tests can
// count. The worksheet and command line tests need no window.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

int PdfPages(const std::string& pdf) {
    std::smatch m;
    // The match points into this string, so it has to be a named variable that lives until the
    // number is taken. Output without a "Pages:" line gives -1, which fails the callers' checks.
    // The path stands in single quotes, so it may hold blanks but no single quote.
    const std::string info = Run("pdfinfo '" + pdf + "' 2>&1");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// Page 0 means the whole document; page 3 adds " -f 3 -l 3", which limits the text to that page.
std::string PdfText(const std::string& pdf, int page = 0) {
    const std::string pages = page ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    // In the order drawn: each question's number comes just before its text.
    return Run("pdftotext -raw" + pages + " '" + pdf + "' - 2>&1");
}

// The I/O error reports while alive.
struct IoReports {
    IoReports() {
        ForgetReportedFiles();
        // The handler keeps a pointer to this object, so the object must stay in place until the
        // destructor puts the previous handler back.
        previous = SetIoErrorHandler([this](const std::string& f, const std::string& what) { seen.push_back(f + ": " + what); });
    }
    ~IoReports() {
        SetIoErrorHandler(previous);
        ForgetReportedFiles();
    }
    std::vector<std::string> seen;
    IoErrorHandler previous;
};

// Where the PDF notices went while alive.
struct Notices {
    Notices() { previous = SetPdfNoticeHandler(&Record); }
    ~Notices() { SetPdfNoticeHandler(previous); }
    static void Record(const QString& text, bool failed) { Seen().push_back({text, failed}); }
    // The list is static because Record has no object to write to. It outlives each Notices, so
    // SetUp empties it before every test.
    static std::vector<std::pair<QString, bool>>& Seen() {
        static std::vector<std::pair<QString, bool>> seen;
        return seen;
    }
    PdfNoticeHandler previous;
};

class Results : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the choice of questions repeatable from run to run.
        RandSeed(25);
        OpenSettings();
        TimeLimited = false;
        Notices::Seen().clear();
    }
    // A failed ASSERT may leave a window open, and one test switches the time limit on; neither
    // may reach the next test.
    void TearDown() override {
        test::CloseStrayModals();
        TimeLimited = false;
    }

    // Answers every question with a text field by q % 4: right, half right,
    // badly written, nothing; hands the test in; runs check inside the analysis.
    void HandIn(TFtestMan& w, const std::function<void(TFanalize&)>& check) {
        for (int q = 0; q < kTestQuestions; ++q) {
            const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
            // Questions of other kinds stay unanswered, so the checks on the wrong grades have to
            // leave them out.
            if (test::FakeAnswerKind(it.Type) != 1) continue;
            const ShortString right = test::FakeRightAnswer(it.Type, it.Variant);
            const char* texts[] = {right.c_str(), "", "abc", ""};
            std::string t = texts[q % 4];
            // The right answer with "!" after it is what the fake family grades as half right; the
            // empty string in the table only holds the place.
            if (q % 4 == 1) t = right.str() + "!";
            test::SheetEdits(w, q)[0]->setText(QString::fromStdString(t));
        }
        // This has to be set up before the click, because the click opens the analysis as a modal
        // window and returns once that is closed. An ASSERT that fails inside check leaves check
        // alone, so the analysis is still closed by the line after it.
        test::InModal([&] {
            ASSERT_TRUE(Fanalize);
            check(*Fanalize);
            Fanalize->Button1Click();
        });
        w.B2->click();
    }

    // The order matters: members are destroyed from the last to the first, so the handlers are put
    // back before the fake families and the folder go.
    test::TempDir dir;
    test::ScopedFakeFamily fake{2, 3, 4, 5, 6, 7, 8, 9, 10};
    IoReports io;
    Notices notices;
};

TEST_F(Results, EachGradingAppendsOneRecordWithTheGradesShown) {
    for (int test = 1; test <= 2; ++test) {
        // Each round gets a fresh window but the same results file, so the second analysis has to
        // list both tests.
        TFtestMan w;
        test::RunModal(w, [&] {
            HandIn(w, [&](TFanalize& a) {
                const auto rows = ParseCsv(test::ReadBytes("results.csv"));
                ASSERT_EQ(rows.size(), 1u + test) << "one header and one record a test";
                const auto& r = rows.back();
                EXPECT_EQ(r[1], "без ограничения времени");
                EXPECT_EQ(r[4], HalfPointsText(a.Score));
                for (int q = 0; q < kTestQuestions; ++q) {
                    // The grade is the fifth cell of a question's block: for q = 2 that is cell 6
                    // + 10 + 4 = 20.
                    const std::string& grade = r[6 + 5 * q + 4];
                    const int g = a.Grades[static_cast<std::size_t>(q)];
                    const int kind = test::FakeAnswerKind(w.Sheet.Items[static_cast<std::size_t>(q)].Type);
                    if (g == kGradeRight) {
                        EXPECT_EQ(grade, "верно") << q + 1;
                    }
                    if (g == kGradeHalf) {
                        EXPECT_EQ(grade, "наполовину") << q + 1;
                    }
                    // Both a badly written and a missing answer are graded wrong on screen, but
                    // the file tells them apart. In text fields q % 4 == 2 holds "abc" and q % 4
                    // == 3 is empty.
                    if (g == kGradeWrong && kind == 1) {
                        EXPECT_EQ(grade, q % 4 == 2 ? "ошибка ввода" : "нет ответа") << q + 1;
                    }
                    EXPECT_EQ(std::stoi(r[6 + 5 * q]), w.Sheet.Items[static_cast<std::size_t>(q)].Trainer);
                }
                // The analysis lists them all, this one last in the file (first on show).
                ASSERT_EQ(a.Earlier.size(), static_cast<std::size_t>(test));
                EXPECT_TRUE(a.Recorded);
                EXPECT_EQ(a.Earlier.back().R, HalfPointsText(a.Score));
                EXPECT_TRUE(test::HasInk(a.Image1->Canvas()));
            });
            EXPECT_TRUE(io.seen.empty());
        });
    }
}

TEST_F(Results, AnUnwritableResultsFileIsToldOnceAndTheTestGoesOn) {
    // A folder of that name makes every append fail while the rest of the program works as usual.
    std::filesystem::create_directory("results.csv");
    TFtestMan w;
    test::RunModal(w, [&] {
        for (int grading = 0; grading < 2; ++grading) {
            // The check runs in a callback, so without this flag an analysis that never opened
            // would pass unnoticed.
            bool shown = false;
            HandIn(w, [&](TFanalize& a) {
                shown = true;
                EXPECT_FALSE(a.Recorded);
            });
            EXPECT_TRUE(shown) << "the analysis opens all the same";
            EXPECT_TRUE(w.isVisible());
        }
        ASSERT_EQ(io.seen.size(), 1u) << "told once, not at every grading";
        EXPECT_NE(io.seen[0].find("это папка"), std::string::npos) << io.seen[0];
    });
}

TEST(Worksheet, TheWorksheetOfASeedHasItsTwentyQuestionsThenTheKey) {
    test::TempDir dir;
    const std::string a = (dir.Path() / "a.pdf").string(), b = (dir.Path() / "b.pdf").string();
    CommandLine cl = ParseCommandLine({"--worksheet", a, "--seed", "2025"});
    ASSERT_EQ(cl.mode, CommandLine::Mode::Worksheet);
    ASSERT_EQ(RunWorksheetCommand(cl), 0);
    // The parsed command is used again with only the path changed, so both runs have the same
    // seed. Their text is compared rather than their bytes, as a PDF may carry its time of
    // creation.
    cl.worksheet = b;
    ASSERT_EQ(RunWorksheetCommand(cl), 0);
    const int pages = PdfPages(a);
    ASSERT_GE(pages, 2) << "is poppler-utils installed?";
    const std::string text = PdfText(a);
    EXPECT_EQ(text, PdfText(b)) << "the same seed gives the same worksheet";
    // Every number heads one question of the worksheet and one of the key.
    for (int q = 1; q <= kTestQuestions; ++q) {
        // The number has to start a line, so "1." is not found inside "11.", and the blank or line
        // break after the dot rules out "1.5". The form feed is allowed for because pdftotext puts
        // one between pages, right before a number that heads a page.
        const std::regex number("(^|\\n)\\f?" + std::to_string(q) + "\\.[ \\n]");
        EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), number), std::sregex_iterator()), 2)
            << "question " << q;
    }
    // The key starts a page of its own.
    int keyPage = 0;
    // The first page whose text begins with the heading counts as the start of the key; the loop
    // stops there.
    for (int p = 1; p <= pages && !keyPage; ++p)
        if (PdfText(a, p).find("Ответы и решения") == 0) keyPage = p;
    EXPECT_GT(keyPage, 1);
    EXPECT_NE(PdfText(a, keyPage - 1).find("20."), std::string::npos) << "the worksheet ends just before the key";
}

TEST_F(Results, ThePdfsOfTheWindowsGoToTheDocumentsFolder) {
    const char* home = std::getenv("HOME");
    // The value is copied because setenv may change what getenv's pointer refers to. The ASSERTs
    // below return from their lambdas only, so the old value is put back even when one fails.
    const std::string oldHome = home ? home : "";
    const auto homeDir = dir.Path() / "home";
    std::filesystem::create_directories(homeDir / "Documents");
    ::setenv("HOME", homeDir.c_str(), 1);
    TFtestMan w;
    test::RunModal(w, [&] {
        ASSERT_FALSE(w.B4->isHidden());
        w.B4->click();
        ASSERT_EQ(Notices::Seen().size(), 1u);
        const QString text = Notices::Seen()[0].first;
        EXPECT_FALSE(Notices::Seen()[0].second);
        // The notice has its message on the first line and the path of the written file after it.
        const std::string sheet = text.section(QLatin1Char('\n'), 1).toStdString();
        EXPECT_EQ(std::filesystem::path(sheet).parent_path(), homeDir / "Documents") << text.toStdString();
        EXPECT_GE(PdfPages(sheet), 2);
        // Without a documents folder the home folder takes the analysis.
        std::filesystem::remove_all(homeDir / "Documents");
        HandIn(w, [&](TFanalize& a) {
            a.Button2->click();
            ASSERT_EQ(Notices::Seen().size(), 2u);
            const std::string pdf = Notices::Seen()[1].first.section(QLatin1Char('\n'), 1).toStdString();
            EXPECT_EQ(std::filesystem::path(pdf).parent_path(), homeDir);
            const std::string t = PdfText(pdf);
            EXPECT_NE(t.find("Ваш ответ:"), std::string::npos);
            EXPECT_NE(t.find("наполовину верно"), std::string::npos);
            EXPECT_NE(t.find("нет ответа"), std::string::npos);
            // A home that is not there: the pupil is told, nothing else happens.
            ::setenv("HOME", (dir.Path() / "gone").c_str(), 1);
            a.Button2->click();
            ASSERT_EQ(Notices::Seen().size(), 3u);
            EXPECT_TRUE(Notices::Seen()[2].second);
            EXPECT_TRUE(a.isVisible());
        });
    });
    ::setenv("HOME", oldHome.c_str(), 1);
    // The flag is set before the window is made, and TearDown switches it off again.
    TimeLimited = true;
    TFtestMan timed;
    test::RunModal(timed, [&] { EXPECT_TRUE(timed.B4->isHidden()) << "a timed test has no worksheet"; });
}

TEST(CommandLineTest, OnlyItsOwnOptionsEachOnce) {
    using M = CommandLine::Mode;
    // The seed is an unsigned 32-bit number: 4294967295 is the last that fits and 4294967296 is
    // refused. An option that follows --worksheet is not taken for its path, a seed needs a
    // worksheet, and repeated or unknown options are errors, Qt's own among them.
    const std::pair<std::vector<std::string>, M> cases[] = {
        {{}, M::Program},
        {{"--worksheet", "a.pdf"}, M::Worksheet},
        {{"--worksheet=a.pdf", "--seed=4294967295"}, M::Worksheet},
        {{"--help"}, M::Help},
        {{"--version"}, M::Version},
        {{"--worksheet"}, M::Error},
        {{"--worksheet", "--seed", "1"}, M::Error},
        {{"--worksheet=", "--seed", "1"}, M::Error},
        {{"--worksheet", "a.pdf", "--seed", "x1"}, M::Error},
        {{"--worksheet", "a.pdf", "--seed", "-1"}, M::Error},
        {{"--worksheet", "a.pdf", "--seed", "4294967296"}, M::Error},
        {{"--worksheet", "a.pdf", "--seed"}, M::Error},
        {{"--seed", "5"}, M::Error},
        {{"--worksheet", "a.pdf", "--worksheet", "b.pdf"}, M::Error},
        {{"--bogus"}, M::Error},
        {{"a.pdf"}, M::Error},
        {{"-platform", "offscreen"}, M::Error},
    };
    for (const auto& [args, mode] : cases) {
        const CommandLine cl = ParseCommandLine(args);
        std::string all;
        for (const auto& a : args) all += a + " ";
        EXPECT_EQ(cl.mode, mode) << all;
        if (mode == M::Error) {
            EXPECT_FALSE(cl.error.empty()) << all;
        }
    }
    // The largest seed must come through whole, neither cut short nor turned negative.
    EXPECT_EQ(ParseCommandLine({"--worksheet=a.pdf", "--seed=4294967295"}).seed, 4294967295u);
}

TEST(CommandLineTest, AWorksheetPathThatCannotBeWrittenFails) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo("pipe.pdf", 0644), 0);
    // The paths are a folder, a file in a folder that does not exist, a fifo and a place where the
    // system lets no file be made.
    for (const std::string& path : {dir.Path().string(), (dir.Path() / "no" / "such.pdf").string(),
                                    (dir.Path() / "pipe.pdf").string(), std::string("/proc/torvinka.pdf")}) {
        CommandLine cl = ParseCommandLine({"--worksheet", path});
        EXPECT_EQ(RunWorksheetCommand(cl), 1) << path;
    }
    // The fifo must still be one afterwards, not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo("pipe.pdf"));
}

}  // namespace
}  // namespace trv
