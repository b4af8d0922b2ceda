// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the session tally: every trainer on a 1024 x 768 screen at font
// sizes 6, 11, 20 and 32 after a solution viewed first and a check (so the
// tally line shows counts); the integer trainer's keyboard walk (Enter checks,
// Enter goes on, Enter in the empty field, a slip); and the keyboard walk
// through a shipped article (Page Down, Down, End, Home).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "articles/forms/Uask.h"
#include "foundation/lang.h"

#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shots.h"
#include "trainers/aritm_int.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"
#include "trainers/tally.h"

namespace {

using namespace trv;

template <class Window>
void TallyAt(shots::Context& ctx, const char* name, int size) {
    shots::WorkDir dir;
    shots::SetScreen(1024, 768);
    RandSeed(5);
    OpenSettings();
    ResetTallies();
    Window w;
    w.show();
    w.SpinEdit1->setValue(size);
    // Two examples counted: one solution first, one checked (whatever is typed).
    w.SolutionClick();
    w.NextExample();
    for (QLineEdit* e : w.template findChildren<QLineEdit*>())
        if (e->parentWidget() == &w && e->isVisible() && !e->isReadOnly()) e->setText(QStringLiteral("7"));
    w.CheckClick();
    shots::Settle();
    shots::SavePng(ctx, &w, std::string("tally_") + name + "_1024_" + std::to_string(size));
    w.hide();
}

void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
    shots::Settle();
}

}  // namespace

SHOT_SCENE(tally) {
    for (int size : {6, 11, 20, 32}) {
        TallyAt<TFaritmInt>(ctx, "aritm_int", size);
        TallyAt<TFfrcInt>(ctx, "frc_int", size);
        TallyAt<TFprocent>(ctx, "procent", size);
        TallyAt<TFpoten>(ctx, "poten", size);
        TallyAt<TFlineq>(ctx, "lineq", size);
        TallyAt<TFquadr>(ctx, "quadr", size);
        TallyAt<TFalg>(ctx, "alg", size);
        TallyAt<TFgeom>(ctx, "geom", size);
        TallyAt<TFsico>(ctx, "sico", size);
    }
}

// The keyboard alone through the integer trainer: the right answer and Enter,
// Enter again (the next example), Enter in the empty field, a wrong answer and Enter.
SHOT_SCENE(keys_trainer) {
    shots::WorkDir dir;
    shots::SetScreen(1024, 768);
    RandSeed(3);
    OpenSettings();
    ResetTallies();
    TFaritmInt w;
    w.show();
    shots::Settle();
    shots::SavePng(ctx, &w, "keys_trainer_1_new");
    w.Edit1->setText(ToQt(IntToStr(AritmCur.R)));
    Key(w.Edit1, Qt::Key_Return);
    shots::SavePng(ctx, &w, "keys_trainer_2_right");
    Key(w.Edit1, Qt::Key_Return);
    shots::SavePng(ctx, &w, "keys_trainer_3_next");
    Key(w.Edit1, Qt::Key_Return);
    shots::SavePng(ctx, &w, "keys_trainer_4_empty");
    w.Edit1->setText(ToQt(IntToStr(AritmCur.R + 1)));
    Key(w.Edit1, Qt::Key_Return);
    shots::SavePng(ctx, &w, "keys_trainer_5_wrong");
    w.Edit1->setText(QStringLiteral("24 см"));
    Key(w.Edit1, Qt::Key_Return);
    shots::SavePng(ctx, &w, "keys_trainer_6_not_a_number");
    w.hide();
}

// The fractions article (one of the longest), read by the keyboard alone on the small screen.
SHOT_SCENE(keys_article) {
    shots::WorkDir dir;
    shots::SetScreen(1024, 768);
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data/TRV.F00.txt";
    std::ifstream in(file, std::ios::binary);
    if (!in || !shots::PackList("TRV.F00", std::string(std::istreambuf_iterator<char>(in), {}))) return;
    OpenSettings();
    LangSelect(0);
    TFask* v = EnsureArticleViewer();
    shots::OnModal([&] {
        shots::SavePng(ctx, v, "keys_article_1_top");
        const std::pair<int, const char*> walk[] = {{Qt::Key_PageDown, "2_page_down"}, {Qt::Key_Down, "3_down"},
                                                    {Qt::Key_End, "4_end"}, {Qt::Key_PageUp, "5_page_up"},
                                                    {Qt::Key_Home, "6_home"}};
        for (const auto& [key, name] : walk) {
            Key(QApplication::focusWidget() ? QApplication::focusWidget() : v, key);
            shots::SavePng(ctx, v, std::string("keys_article_") + name);
        }
        Key(QApplication::focusWidget() ? QApplication::focusWidget() : v, Qt::Key_Escape);
    });
    v->ShowArticle(3, 0);
    LangSelect(0);
}
