// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window-fit sweep: every window a pupil can reach, on the three screens, at
// every font size its spin offers, must be whole (support/ui_window_fit.h says
// what that means). Each test tallies its (window, screen, size) cases and names
// the first broken ones.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "common/article_heights.h"
#include "drawing/draw_state.h"
#include "drawing/forms/UadpFrm.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"
#include "foundation/forms/KdYesNo.h"
#include "foundation/forms/Troubles.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_trainer_fit.h"
#include "support/ui_modal.h"
#include "support/ui_sheet_driver.h"
#include "support/ui_window_fit.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"

namespace trv {
namespace {

using test::FitFaults;
using test::FitScreen;
using test::FitTally;
using test::kFitScreens;

constexpr int kLargest = 32;
constexpr int kLargestTest = 24;

// The program's screen, with the adaptation form made for it (answer fields
// are sized on it), as the program has them.
void SetScreen(const FitScreen& screen) {
    SetScreenSize(screen.width, screen.height);
    delete FadpFrm;
    FadpFrm = nullptr;
    EnsureAdpForm();
}

class WindowFit : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(12345);  // the trainers' examples are the same on every run
        std::filesystem::copy_file(std::string(TRV_RUN_DIR) + "/TRV.F00", dir.Path() / "TRV.F00");
        OpenSettings();
        LangSelect(0);
    }
    void TearDown() override {
        test::CloseStrayModals();
        SetScreen({1280, 1024});
    }
    // Prints the tally (the counts the sweep is read for) and fails on a broken case.
    static void Expect(const FitTally& t) {
        std::cout << "window fit: " << t.Report() << "\n";
        EXPECT_EQ(t.Whole(), t.Cases()) << t.Report();
    }
    test::TempDir dir;
};

FitFaults ControlsOf(const QWidget& w) {
    FitFaults f;
    test::CheckControls(w, test::ShownControls(w), f);
    return f;
}

// A window with a font spin SpinEdit1, shown on each screen and taken through
// every size; `check` adds what the window needs beyond its controls.
template <class W>
void Sweep(FitTally& tally, const std::function<std::unique_ptr<W>()>& make, int largest = kLargest,
           const std::function<void(W&, FitFaults&)>& check = {}) {
    for (const FitScreen& screen : kFitScreens) {
        SetScreen(screen);
        std::unique_ptr<W> w = make();
        w->show();
        for (int size = 6; size <= largest; ++size) {
            w->SpinEdit1->setValue(size);
            FitFaults f = ControlsOf(*w);
            if (check) check(*w, f);
            tally.Add(screen, size, f);
        }
        w->hide();
    }
}

template <class W>
std::unique_ptr<W> Make() {
    return std::make_unique<W>();
}

TEST_F(WindowFit, MainMenuWithTheLanguageCombo) {
    // A second language, so the combo box is shown.
    test::WriteListSource("TRK.L01", "## 1\nEnglish\n Torvinka \nreference materials\n");
    FitTally t("main menu");
    Sweep<TFZR>(t, &Make<TFZR>);
    Expect(t);
    LangSelect(0);
    LangActive = false;
    RefillSharedTexts();
}

TEST_F(WindowFit, Menus) {
    FitTally training("training menu"), topics("topic menu"), arithmetic("arithmetic menu"), powers("powers menu"),
        algebra("algebra menu"), trigonometry("trigonometry menu"), about("about window");
    Sweep<TFmenuP>(training, &Make<TFmenuP>);
    Sweep<TFmenuH>(topics, &Make<TFmenuH>);
    Sweep<TFaritmM>(arithmetic, &Make<TFaritmM>);
    Sweep<TFpotenM>(powers, &Make<TFpotenM>);
    Sweep<TFalgM>(algebra, &Make<TFalgM>);
    Sweep<TFtrigM>(trigonometry, &Make<TFtrigM>);
    Sweep<TFabout>(about, &Make<TFabout>);
    for (const FitTally* t : {&training, &topics, &arithmetic, &powers, &algebra, &trigonometry, &about}) Expect(*t);
}

// The article whose page is the tallest at the viewer's width.
int LongestArticle(int pageWidth) {
    QtCanvas canvas(pageWidth, 10);
    canvas.SetFontName("Times New Roman");
    const std::vector<int> tallest = ArticlesTallestFirst(canvas, pageWidth, 11);
    return tallest.empty() ? 1 : tallest.front();
}

TEST_F(WindowFit, ViewerWithTheLongestArticle) {
    ASSERT_TRUE(ArticlesLoaded);
    FitTally t("article viewer");
    for (const FitScreen& screen : kFitScreens) {
        SetScreenSize(screen.width, screen.height);
        delete Fask;  // the viewer takes the screen's size when it is made
        TFask* v = EnsureArticleViewer();
        const int article = LongestArticle(v->Image1->width());
        test::InModal([&] {
            for (int size = 6; size <= kLargest; ++size) {
                v->SE1->setValue(size);
                FitFaults f = ControlsOf(*v);
                if (v->SB1->isHidden()) f.Add("the page is not scrolled at size " + std::to_string(size));
                t.Add(screen, size, f);
            }
            v->BexClick();
        });
        v->ShowArticle(article, 0);
        delete Fask;
    }
    Expect(t);
}

// The composed test (always the same one) on each screen at every size: the
// sheet, then the results of "заполнение" and the analysis.
TEST_F(WindowFit, TestWindows) {
    FitTally sheet("test sheet"), timed("test sheet, timed"), results("results window"),
        accepted("results window, all accepted"), analysis("analysis window");
    for (bool limited : {false, true}) {
        for (const FitScreen& screen : kFitScreens) {
            SetScreen(screen);
            RandSeed(2026);
            TimeLimited = limited;
            TFtestMan w;
            w.show();
            test::ChooseLastBoxes(w);
            for (int size = 6; size <= kLargestTest; ++size) {
                w.SpinEdit1->setValue(size);
                FitFaults f;
                const std::vector<QWidget*> answers = test::SheetWidgets(w);
                std::vector<QWidget*> own;
                for (QWidget* c : test::ShownControls(w))
                    if (std::find(answers.begin(), answers.end(), c) == answers.end()) own.push_back(c);
                test::CheckControls(w, own, f);
                test::CheckSheet(w, f);
                (limited ? timed : sheet).Add(screen, size, f);
            }
            if (!limited) {
                w.Sheet.CollectAnswers();
                TFanalize a(w.Sheet);
                a.show();
                for (int size = 6; size <= kLargest; ++size) {
                    a.SpinEdit1->setValue(size);
                    FitFaults f = ControlsOf(a);
                    test::CheckAnalysis(a, f);
                    analysis.Add(screen, size, f);
                }
                a.hide();
                CurCanvas = &w.Image1->Canvas();
            }
            w.done(mrCancel);
        }
    }
    TimeLimited = false;
    // Every question unanswered and four badly written: both lists at their longest.
    Sweep<TFresEx>(results, [] {
        return std::make_unique<TFresEx>(
            std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
            std::vector<int>{3, 7, 11, 14});
    });
    Sweep<TFresEx>(accepted, [] { return std::make_unique<TFresEx>(std::vector<int>{}, std::vector<int>{}); });
    for (const FitTally* t : {&sheet, &timed, &results, &accepted, &analysis}) Expect(*t);
}

// The question and stop windows keep their own fixed size and font.
TEST_F(WindowFit, QuestionAndStopWindows) {
    FitTally question("question window"), stop("stop window");
    for (const FitScreen& screen : kFitScreens) {
        SetScreenSize(screen.width, screen.height);
        TFYN yn;
        test::InModal([&] {
            question.Add(screen, 0, ControlsOf(yn));
            yn.Button2->click();
        });
        yn.AskYesNo("Закончить работу с тестом?"_cp);
        TFormTroubles s;
        test::InModal([&] {
            stop.Add(screen, 0, ControlsOf(s));
            s.Button2->click();
        });
        s.ShowStop("Объект типа STAR не инициализирован!"_cp);
    }
    Expect(question);
    Expect(stop);
}

// Every trainer with every type: its controls, and the question and the solution
// of each type inside their images. The trainers' own tests hold their layouts
// at the sizes they promise; here all nine are tallied on the three screens at
// every size, and none may have fewer whole cases than it had when the sweep
// was written (raise the figures as the trainers' layouts catch up).
template <class W>
void SweepTrainer(const char* name, int wholeAtLeast) {
    FitTally t(name);
    Sweep<W>(t, &Make<W>, kLargest, [](W& w, FitFaults& f) {
        // The trainers' own picture check: inside the image or within reach of
        // its scroll bars, at a size that reads.
        for (int type = 1; type <= w.TypeCount(); ++type) {
            w.RadioClick(type);
            for (const std::string& p :
                 test::PictureProblems(*w.Image1, w.WinFontSize, "question of type " + std::to_string(type)))
                f.Add(p);
            w.SolutionClick();
            for (const std::string& p :
                 test::PictureProblems(*w.Image2, w.WinFontSize, "solution of type " + std::to_string(type)))
                f.Add(p);
        }
    });
    std::cout << "window fit: " << t.Report() << "\n";
    EXPECT_GE(t.Whole(), wholeAtLeast) << t.Report();
}

TEST_F(WindowFit, IntegerTrainer) { SweepTrainer<TFaritmInt>("integer trainer", 81); }
TEST_F(WindowFit, FractionTrainer) { SweepTrainer<TFfrcInt>("fraction trainer", 81); }
TEST_F(WindowFit, PercentTrainer) { SweepTrainer<TFprocent>("percent trainer", 81); }
TEST_F(WindowFit, PowersTrainer) { SweepTrainer<TFpoten>("powers trainer", 81); }
TEST_F(WindowFit, LinearEquationsTrainer) { SweepTrainer<TFlineq>("linear equations trainer", 81); }
TEST_F(WindowFit, QuadraticEquationsTrainer) { SweepTrainer<TFquadr>("quadratic equations trainer", 81); }
TEST_F(WindowFit, AlgebraTrainer) { SweepTrainer<TFalg>("algebra trainer", 81); }
TEST_F(WindowFit, GeometryTrainer) { SweepTrainer<TFgeom>("geometry trainer", 81); }
TEST_F(WindowFit, SinCosTrainer) { SweepTrainer<TFsico>("sin/cos trainer", 81); }

}  // namespace
}  // namespace trv
