// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program at sizes 11 and 32 on a 1024 x 768 screen, the
// smallest the program is made for: the menus, the about window, the nine
// trainers (a new example, the check of an empty answer, the solution), the
// test with its results and analysis, the article viewer and the stop and
// question windows. Run with --language to see them in another language.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <string>
#include <vector>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "articles/show_article.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"
#include "foundation/forms/KdYesNo.h"
#include "foundation/forms/Troubles.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/system.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "shots.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"

using namespace trv;  // the _cp literals

namespace {

constexpr int kW = 1024, kH = 768;

// The state brings its own leading underscore: ("aritm_int", 32, "_check") gives
// windows_aritm_int_32_check, and the empty default gives names like windows_about_11.
std::string Name(const char* window, int size, const char* state = "") {
    return std::string("windows_") + window + "_" + std::to_string(size) + state;
}

// A window that shows itself modelessly for the picture.
template <class F>
void Plain(shots::Context& ctx, F& w, const char* name, int size) {
    w.show();
    w.SpinEdit1->setValue(size);
    shots::SavePng(ctx, &w, Name(name, size));
    w.hide();
}

// T must offer SpinEdit1, RadioClick, CheckClick and SolutionClick. A type of 0 leaves the window
// on the type it opens with.
template <class T>
void Trainer(shots::Context& ctx, const char* name, int size, int type = 0) {
    // Seeding comes before the window is constructed, so numbers drawn while it is being built
    // also come from the fixed sequence.
    RandSeed(31);
    T w;
    w.show();
    w.SpinEdit1->setValue(size);
    if (type > 0) w.RadioClick(type);
    shots::SavePng(ctx, &w, Name(name, size, "_new"));
    // The check runs before the solution is asked for, so its picture shows the reply to untouched
    // fields and not the state after a viewed solution.
    w.CheckClick();
    shots::SavePng(ctx, &w, Name(name, size, "_check"));
    w.SolutionClick();
    shots::SavePng(ctx, &w, Name(name, size, "_solution"));
    w.hide();
}

template <class M>
void Menu(shots::Context& ctx, const char* name, int size) {
    M m;
    // ShowModal holds this function until the menu closes, so the work is handed over beforehand.
    // The close at the end of the callback is what lets ShowModal return.
    shots::OnModal([&] {
        m.SpinEdit1->setValue(size);
        shots::SavePng(ctx, &m, Name(name, size));
        m.close();
    });
    m.ShowModal();
}

void AllAt(shots::Context& ctx, const std::filesystem::path& runDir, int size) {
    shots::WorkDir dir;
    shots::SetScreen(kW, kH);
    std::error_code ec;
    // The target is a bare file name, so the copy lands in the directory current at this point,
    // while runDir names the source in full. A failed copy only sets ec, which is not read, so the
    // pictures go on without that file.
    for (const char* articles : {"TRV.F00", "TRV.F01"}) std::filesystem::copy_file(runDir / articles, articles, ec);
    OpenSettings();
    {
        TFZR menu;
        Plain(ctx, menu, "main_menu", size);
    }
    // The main menu is already destroyed here, and the windows below are constructed only after
    // this call.
    shots::SelectLanguage();
    {
        TFmenuP training;
        Plain(ctx, training, "training_menu", size);
        TFabout about;
        Plain(ctx, about, "about", size);
    }
    Menu<TFmenuH>(ctx, "menu_topics", size);
    Menu<TFaritmM>(ctx, "menu_arithmetic", size);
    Menu<TFpotenM>(ctx, "menu_powers", size);
    Menu<TFalgM>(ctx, "menu_algebra", size);
    Menu<TFtrigM>(ctx, "menu_trigonometry", size);

    Trainer<TFaritmInt>(ctx, "aritm_int", size);
    Trainer<TFfrcInt>(ctx, "frc_int", size);
    Trainer<TFprocent>(ctx, "procent", size, 5);
    Trainer<TFpoten>(ctx, "poten", size, 5);
    Trainer<TFlineq>(ctx, "lineq", size, 3);
    Trainer<TFquadr>(ctx, "quadr", size, 4);
    Trainer<TFalg>(ctx, "alg", size);
    Trainer<TFgeom>(ctx, "geom", size, 4);
    // The geometry trainer is pictured twice, for types 4 and 6. The second name keeps its files
    // from overwriting the first ones.
    Trainer<TFgeom>(ctx, "geom_circle", size, 6);
    Trainer<TFsico>(ctx, "sico", size, 3);

    {
        RandSeed(32);
        // The flag is shared by the whole program: it is set before the test window is constructed
        // and cleared after the window is done, so the second test below runs without it.
        TimeLimited = true;
        TFtestMan test;
        test.show();
        test.SpinEdit1->setValue(size);  // the test window stops at 24
        shots::SavePng(ctx, &test, Name("test_timed", size));
        test.done(mrCancel);
        TimeLimited = false;
    }
    {
        RandSeed(33);
        TFtestMan test;
        test.show();
        test.SpinEdit1->setValue(size);
        shots::SavePng(ctx, &test, Name("test", size));
        std::vector<int> missing, bad;
        // Answers are collected from the sheet first and only then sorted into the two lists.
        test.Sheet.CollectAnswers();
        test.Sheet.ReadAnswers(missing, bad);
        // The fixed pair takes the place of bad, so the picture has entries of that kind although
        // nothing was typed.
        TFresEx results(missing, {1, 5});
        Plain(ctx, results, "results", size);
        TFresEx accepted({}, {});
        Plain(ctx, accepted, "results_accepted", size);
        TFanalize analysis(test.Sheet);
        analysis.show();
        analysis.SpinEdit1->setValue(size);
        analysis.P1DblClick(static_cast<QObject*>(analysis.Q[3]));
        shots::SavePng(ctx, &analysis, Name("analysis", size));
        // The analysis was built on test.Sheet, so it is finished before the test that owns the
        // sheet.
        analysis.done(mrCancel);
        test.done(mrCancel);
    }

    TFask* viewer = EnsureArticleViewer();
    shots::OnModal([&] {
        viewer->SE1->setValue(size);
        shots::SavePng(ctx, viewer, Name("viewer_percent", size));
        viewer->BexClick();
    });
    ShowArticle(16, 0);

    TFormTroubles stop;
    // No size is set on this window or on the question below. Here size only goes into the file
    // name and keeps the pictures of the two runs apart.
    shots::OnModal([&] {
        shots::SavePng(ctx, &stop, Name("stop", size));
        stop.Button2->click();
    });
    stop.ShowStop("Дефект файла!"_cp);
    TFYN question;
    shots::OnModal([&] {
        shots::SavePng(ctx, &question, Name("question", size));
        question.Button2->click();
    });
    question.AskYesNo(LangText(Txt::TestQuitQuestion));
    // Language 0 is selected again, so the run for the next size does not start in the language
    // chosen above. The shared texts are refilled after the switch, not before it.
    LangSelect(0);
    RefillSharedTexts();
}

}  // namespace

SHOT_SCENE(windows_1024) {
    // The path is taken once, before AllAt creates its WorkDir, so both sizes copy the article
    // files from the same place.
    const std::filesystem::path runDir = std::filesystem::current_path();
    for (int size : {11, 32}) AllAt(ctx, runDir, size);
}
