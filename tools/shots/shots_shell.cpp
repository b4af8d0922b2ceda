// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the main menu and of the stop and question windows.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <string>

#include "foundation/forms/KdYesNo.h"
#include "foundation/dialogs.h"
#include "foundation/forms/Troubles.h"
#include "foundation/lang.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shots.h"

using namespace trv;  // the _cp literals

namespace {

// The main menu in the shots' language (shots --language).
void MainMenu(trv::shots::Context& ctx, int w, int h, int size) {
    // The directory object is declared before the window, so it is destroyed after it, once the
    // menu is gone.
    trv::shots::WorkDir dir;
    trv::shots::SetScreen(w, h);
    trv::TFZR menu;
    menu.show();
    menu.SpinEdit1->setValue(size);
    trv::shots::SavePng(ctx, &menu, "main_menu_" + std::to_string(w) + "x" + std::to_string(h) + "_font" +
                                        std::to_string(size));
    menu.hide();
}

}  // namespace

SHOT_SCENE(main_menu) {
    // Two screens by three sizes make six pictures, each from a fresh menu. The file name carries
    // all three numbers, as in main_menu_1280x1024_font6.
    for (auto [w, h] : {std::pair{1280, 1024}, std::pair{1920, 1080}})
        for (int size : {6, 11, 32}) MainMenu(ctx, w, h, size);
}

SHOT_SCENE(stop_window) {
    trv::shots::WorkDir dir;
    trv::TFormTroubles w;
    const trv::ShortString messages[] = {"Дефект файла!"_cp, "Объект типа STAR не инициализирован!"_cp};
    const char* names[] = {"stop_window", "stop_window_long"};
    // The first as a damaged file reports it: with the file's name.
    const trv::StopHandler previous = trv::SetStopHandler([&](const trv::ShortString& m) { w.ShowStop(m); });
    for (int i = 0; i < 2; ++i) {
        // The callback is handed over before the stop is raised, because the picture and the click
        // on Button2 have to happen inside that call. i is copied, so the callback keeps its own
        // index.
        trv::shots::OnModal([&, i] {
            trv::shots::SavePng(ctx, &w, names[i]);
            w.Button2->click();
        });
        if (i == 0) trv::ShowStopFor("/home/pupil/.local/share/torvinka/TRV.F00", messages[i]);
        else trv::ShowStop(messages[i]);
    }
    // The handler set above holds a reference to the local w, so it must not stay installed once
    // the scene returns.
    trv::SetStopHandler(previous);
}

SHOT_SCENE(question_window) {
    trv::shots::WorkDir dir;
    trv::RefillSharedTexts();
    trv::TFYN w;
    // The click on Button2 ends the question. Its answer is dropped, since only the picture
    // matters.
    trv::shots::OnModal([&] {
        trv::shots::SavePng(ctx, &w, "question_window");
        w.Button2->click();
    });
    w.AskYesNo("Закончить работу с тестом?"_cp);
}

SHOT_SCENE(about_window) {
    trv::shots::WorkDir dir;
    // Each size gets a new window, so the picture at 24 inherits nothing from the one at 11.
    for (int size : {11, 24}) {
        trv::TFabout w;
        w.show();
        trv::shots::Settle();
        w.SpinEdit1->setValue(size);
        trv::shots::SavePng(ctx, &w, "about_window_" + std::to_string(size));
        w.hide();
    }
}
