// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window that is not a trainer at the largest sizes: 32 on a 1024 x 768
// screen (the test at 24, its largest), 24 on 1280 x 1024, and the test sheet at
// 10 on 1920 x 1080. The viewer shows the longest shipped article, the test a
// composed sheet with some answers, the analysis the question with the longest
// solution, the results window both lists.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "common/article_heights.h"
#include "drawing/draw_state.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"
#include "foundation/forms/KdYesNo.h"
#include "foundation/forms/Troubles.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "shots.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/task_family.h"

namespace {

using namespace trv;

struct Screen {
    int w, h, size, testSize;
};
constexpr Screen kScreens[] = {{1024, 768, 32, 24}, {1280, 1024, 24, 24}};

std::string Name(const char* window, const Screen& s, int size) {
    return std::string("fit_") + window + "_" + std::to_string(s.w) + "_" + std::to_string(size);
}

// Shows a window whose spin is SpinEdit1, sets the size and takes the picture.
template <class W>
void Plain(shots::Context& ctx, W& w, const char* name, const Screen& s) {
    w.show();
    shots::Settle();
    w.SpinEdit1->setValue(s.size);
    shots::SavePng(ctx, &w, Name(name, s, s.size));
    w.hide();
}

template <class W>
void Shoot(shots::Context& ctx, const char* name, const Screen& s) {
    W w;
    Plain(ctx, w, name, s);
}

std::string ShippedSource() {
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data/TRV.F00.txt";
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The article whose page is the tallest at the viewer's width and size 11.
int LongestArticle(int pageWidth) {
    QtCanvas canvas(pageWidth, 10);
    canvas.SetFontName("Times New Roman");
    const std::vector<int> tallest = ArticlesTallestFirst(canvas, pageWidth, 11);
    return tallest.empty() ? 1 : tallest.front();
}

// Answers on some questions: a box chosen, a number typed.
void FillSome(TFtestMan& w) {
    for (int q = 0; q < kTestQuestions; ++q) {
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if ((e->Kind == ekChoice || e->Kind == ekClick) && q % 2 == 0) {
                w.Sheet.Click((e->X + e->W) / 2, e->Top + w.Sheet.SheetOffset + (e->H - e->Y) / 2);
                break;
            }
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if (e->Kind == ekEdit && q % 3 == 0)
                if (auto* l = qobject_cast<QLineEdit*>(SheetControlWidget(e)); l && !l->isHidden() && !l->isReadOnly())
                    l->setText(QStringLiteral("12"));
    }
    w.PaintSheet();
}

void TestWindows(shots::Context& ctx, int width, int height, int size, int analysisSize, bool all) {
    shots::WorkDir dir;
    shots::SetScreen(width, height);
    RandSeed(20);
    OpenSettings();
    TimeLimited = false;
    const Screen s{width, height, size, size};
    TFtestMan w;
    w.show();
    shots::Settle();
    w.SpinEdit1->setValue(size);
    FillSome(w);
    for (int pos : {0, 50, 100}) {
        w.ScrollBar1->setValue(pos);
        shots::SavePng(ctx, &w, Name("test", s, size) + "_" + std::to_string(pos));
    }
    if (all) {
        w.Sheet.CollectAnswers();
        TFanalize a(w.Sheet);
        a.show();
        shots::Settle();
        a.SpinEdit1->setValue(analysisSize);
        shots::SavePng(ctx, &a, Name("analysis", s, analysisSize));
        // The question whose solution reaches furthest down.
        int pick = 0, deepest = -1;
        for (int q = 0; q < kTestQuestions; ++q) {
            const SheetItem& it = w.Sheet.Items[static_cast<std::size_t>(q)];
            int h = 0, wd = 0, top = 0;
            MeasureQuestion(it.Trainer, it.Type, it.Variant, analysisSize, h, wd, top);
            int h2 = 0, w2 = 0, t2 = 0;
            MeasureAnswer(it.Trainer, it.Type, it.Variant, analysisSize, h2, w2, t2);
            if (it.Trainer == 9 || it.Trainer == 2) h += 1000;  // long solutions
            if (h + h2 > deepest) {
                deepest = h + h2;
                pick = q;
            }
        }
        a.P1DblClick(a.Q[static_cast<std::size_t>(pick)]);
        shots::SavePng(ctx, &a, Name("analysis", s, analysisSize) + "_solution");
        a.done(mrCancel);
    }
    w.done(mrCancel);
}

}  // namespace

namespace {

// Every window but the trainers on one screen at its sizes.
void AllWindows(shots::Context& ctx, const Screen& s) {
    shots::WorkDir dir;
    shots::SetScreen(s.w, s.h);
    shots::PackList("TRV.F00", ShippedSource());
    OpenSettings();
    LangSelect(0);
    Shoot<TFZR>(ctx, "main_menu", s);
    Shoot<TFmenuP>(ctx, "training_menu", s);
    Shoot<TFmenuH>(ctx, "menu_topics", s);
    Shoot<TFaritmM>(ctx, "menu_arithmetic", s);
    Shoot<TFpotenM>(ctx, "menu_powers", s);
    Shoot<TFalgM>(ctx, "menu_algebra", s);
    Shoot<TFtrigM>(ctx, "menu_trigonometry", s);
    Shoot<TFabout>(ctx, "about", s);
    {
        TFresEx r({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {3, 7, 11, 14});
        Plain(ctx, r, "results", s);
    }
    {
        // The viewer is sized for the screen when it is made.
        delete Fask;
        TFask* v = EnsureArticleViewer();
        const int article = LongestArticle(v->Image1->width());
        SaveFontSize(s.size, "Uask");
        shots::OnModal([&] {
            shots::SavePng(ctx, v, Name("viewer", s, s.size));
            v->SB1->setValue(100);
            shots::SavePng(ctx, v, Name("viewer", s, s.size) + "_end");
            v->BexClick();
        });
        v->ShowArticle(article, 0);
        delete Fask;
    }
    TestWindows(ctx, s.w, s.h, s.testSize, s.size, true);
}

}  // namespace

SHOT_SCENE(fit_windows) {
    for (const Screen& s : kScreens) AllWindows(ctx, s);
    TestWindows(ctx, 1920, 1080, 10, 10, false);
    {
        // The shared look of spin edits and radio buttons in two trainers.
        shots::WorkDir dir;
        shots::SetScreen(1280, 1024);
        OpenSettings();
        const Screen s{1280, 1024, 24, 24};
        Shoot<TFprocent>(ctx, "look_percent_trainer", s);
        Shoot<TFaritmInt>(ctx, "look_integer_trainer", s);
    }
    {
        shots::WorkDir dir;
        RefillSharedTexts();
        TFYN w;
        shots::OnModal([&] {
            shots::SavePng(ctx, &w, "fit_question_window");
            w.Button2->click();
        });
        w.AskYesNo("Закончить работу с тестом?"_cp);
        TFormTroubles t;
        shots::OnModal([&] {
            shots::SavePng(ctx, &t, "fit_stop_window");
            t.Button2->click();
        });
        t.ShowStop("Объект типа STAR не инициализирован!"_cp);
    }
}

// The default sizes on the screen the program is made for: what must look as it always did.
SHOT_SCENE(fit_default) {
    for (int size : {10, 11}) AllWindows(ctx, Screen{1280, 1024, size, size});
}
