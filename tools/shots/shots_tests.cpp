// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes of the pupil's test: the sheet at the top and scrolled at sizes 6, 10
// and 24 with a few answers typed and boxes chosen, the "заполнение" list, the
// analysis with its grades, and the analysis of one question of each trainer.
// Trainers not built into this program yet are stood in for by the integer
// trainer, so the sheet is full.
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <string>
#include <vector>

#include "foundation/places.h"
#include "foundation/settings.h"
#include "exam/results_file.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shots.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"
#include "trainers/aritm_int.h"
#include "trainers/task_family.h"
#include "trainers/trainer_info.h"

namespace {

using namespace trv;

// Registers the integer trainer for the trainer numbers that have none while alive.
class StandIns {
public:
    StandIns() {
        for (int t = kFirstTrainer; t <= kLastTrainer; ++t)
            if (!FindTaskOps(t)) {
                RegisterTaskOps(t, &AritmIntInfo().ops);
                added_.push_back(t);
            }
    }
    ~StandIns() {
        for (int t : added_) RegisterTaskOps(t, nullptr);
    }
    bool Real(int trainer) const { return std::find(added_.begin(), added_.end(), trainer) == added_.end(); }

private:
    std::vector<int> added_;
};

// A few answers: the first box of every other question with boxes is chosen;
// every third question gets a typed number, right for the integer trainer's
// questions where q is also even, wrong otherwise.
int Typed(const SheetItem& it, int q) {
    if (FindTaskOps(it.Trainer) == &AritmIntInfo().ops && q % 2 == 0) return AritmIntExampleOf(it.Type, it.Variant).R;
    return q + 2;
}

void FillSome(TFtestMan& w) {
    for (int q = 0; q < kTestQuestions; ++q) {
        EntryItem* box = nullptr;
        EntryItem* edit = nullptr;
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next) {
            if ((e->Kind == ekChoice || e->Kind == ekClick) && !box) box = e;
            if (e->Kind == ekEdit && !edit) edit = e;
        }
        if (box && q % 2 == 0) {
            w.Sheet.Click((box->X + box->W) / 2, box->Top + w.Sheet.SheetOffset + (box->H - box->Y) / 2);
        }
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if (e->Kind == ekEdit && q % 3 == 0)
                if (auto* l = qobject_cast<QLineEdit*>(SheetControlWidget(e)); l && !l->isHidden() && !l->isReadOnly())
                    l->setText(ToQt(IntToStr(Typed(w.Sheet.Items[static_cast<std::size_t>(q)], q))));
    }
    w.PaintSheet();
}

void Sheet(shots::Context& ctx, int width, int height, int size, bool timed) {
    shots::WorkDir dir;
    shots::SetScreen(width, height);
    RandSeed(20);
    OpenSettings();
    StandIns standIns;
    TimeLimited = timed;
    TFtestMan w;
    w.show();
    w.SpinEdit1->setValue(size);
    FillSome(w);
    const std::string base = std::string("test_sheet_") + (timed ? "timed_" : "") + std::to_string(width) + "_" +
                             std::to_string(size);
    shots::SavePng(ctx, &w, base + "_top");
    w.ScrollBar1->setValue(w.ScrollBar1->maximum() / 2);
    shots::SavePng(ctx, &w, base + "_middle");
    w.ScrollBar1->setValue(w.ScrollBar1->maximum());
    shots::SavePng(ctx, &w, base + "_bottom");
    w.done(mrCancel);
    TimeLimited = false;
}

// A shown test with FillSome's answers collected; closed at the end.
struct FilledTest {
    explicit FilledTest(std::uint32_t seed) {
        RandSeed(seed);
        OpenSettings();
        w.show();
        FillSome(w);
        w.Sheet.CollectAnswers();
    }
    ~FilledTest() { w.done(mrCancel); }
    shots::WorkDir dir;
    StandIns standIns;
    TFtestMan w;
};

}  // namespace

SHOT_SCENE(test_sheet) {
    for (int size : {6, 10, 24}) Sheet(ctx, 1280, 1024, size, false);
    Sheet(ctx, 1920, 1080, 24, false);
    Sheet(ctx, 1280, 1024, 10, true);
}

SHOT_SCENE(test_filling) {
    FilledTest test(21);
    TFtestMan& w = test.w;
    std::vector<int> missing, bad;
    w.Sheet.ReadAnswers(missing, bad);
    if (!bad.empty() || missing.size() < 20) {
        TFresEx r(missing, bad);
        r.show();
        shots::SavePng(ctx, &r, "test_filling_list");
        r.done(mrCancel);
    }
    TFresEx all({}, {});
    all.show();
    shots::SavePng(ctx, &all, "test_filling_all_accepted");
    all.done(mrCancel);
}

SHOT_SCENE(test_analysis) {
    FilledTest test(22);
    TFtestMan& w = test.w;
    const StandIns& standIns = test.standIns;
    TFanalize a(w.Sheet);
    a.show();
    shots::SavePng(ctx, &a, "test_analysis_grades");
    // One question of each trainer that is really there, an answered one if any.
    for (int t = kFirstTrainer; t <= kLastTrainer; ++t) {
        if (!standIns.Real(t)) continue;
        int pick = -1;
        for (int q = 0; q < kTestQuestions; ++q)
            if (w.Sheet.Items[static_cast<std::size_t>(q)].Trainer == t && (pick < 0 || (pick % 3 != 0 && q % 3 == 0)))
                pick = q;
        if (pick < 0) continue;
        a.P1DblClick(a.Q[static_cast<std::size_t>(pick)]);
        shots::SavePng(ctx, &a, "test_analysis_trainer" + std::to_string(t));
    }
    a.P1DblClick(a.Q[0]);  // answered (typed by FillSome)
    shots::SavePng(ctx, &a, "test_analysis_answered");
    a.SpinEdit1->setValue(20);
    shots::SavePng(ctx, &a, "test_analysis_size20");
    a.done(mrCancel);
}

// The analysis as a pupil who has handed in tests before sees it: the earlier
// results, newest first, this one leading in bold; at 10 and at 24.
SHOT_SCENE(test_analysis_history) {
    FilledTest test(23);
    TFanalize a(test.w.Sheet);
    TestRecord earlier = a.Record;
    const int scores[] = {19, 24, 27, 31};
    for (int k = 0; k < 4; ++k) {
        earlier.When = a.Record.When - (4 - k) * 86400 * 3;
        earlier.Timed = k % 2 == 1;
        earlier.HalfPoints = scores[k];
        std::string why;
        AppendTestRecord(ResultsFilePath(), earlier, why);
    }
    a.RecordHandIn(false, 2, 845);
    a.show();
    shots::SavePng(ctx, &a, "test_analysis_history");
    a.SpinEdit1->setValue(24);
    shots::SavePng(ctx, &a, "test_analysis_history_24");
    a.done(mrCancel);
}
