// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing and clicking on a real 20-question test sheet (the test window on the
// offscreen platform, its real edit fields and lettered boxes): reading and
// grading never crash, give sane results, and agree with the same answers on a
// second window built at another size; now and then the first window is
// rebuilt at that size too (the rebuild carries every answer over) and must
// still agree. Both windows are made once, so an input costs microseconds.
#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "answers/entry_item.h"
#include "exam/forms/UtestMan.h"
#include "exam/sheet.h"
#include "foundation/dialogs.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "fuzz_support.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"

using namespace trv;

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr int kSizeA = 10, kSizeB = 20;

struct Windows {
    TFtestMan* a = nullptr;
    TFtestMan* b = nullptr;
    // Every control's visibility as built, to start each input from a fresh sheet.
    std::vector<bool> shownA, shownB;
};

void SetSize(TFtestMan& w, int size) {
    const QSignalBlocker block(w.SpinEdit1);
    w.SpinEdit1->setValue(size);
    w.FontSize = size;
}

QLineEdit* EditOf(const EntryItem* e) { return e->Kind == ekEdit ? qobject_cast<QLineEdit*>(SheetControlWidget(e)) : nullptr; }

std::vector<bool> Shown(TFtestMan& w) {
    std::vector<bool> s;
    for (EntryItem* list : w.Sheet.Entries)
        for (EntryItem* e = list; e; e = e->Next)
            if (e->Control) s.push_back(e->Control->Visible());
    return s;
}

void Reset(TFtestMan& w, const std::vector<bool>& shown) {
    std::size_t k = 0;
    for (EntryItem* list : w.Sheet.Entries)
        for (EntryItem* e = list; e; e = e->Next) {
            e->Selected = false;
            if (!e->Control) continue;
            e->Control->SetVisible(k < shown.size() && shown[k]);
            ++k;
            e->Control->SetReadOnly(false);
            if (QLineEdit* l = EditOf(e)) l->clear();
        }
    w.Sheet.AnswerOpen.fill(1);
}

Windows& Get() {
    static Windows w = [] {
        static int argc = 1;
        static char name[] = "sheet_fuzz";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        SetStopHandler([](const ShortString&) {});
        SetIoErrorHandler([](const std::string&, const std::string&) {});
        std::filesystem::current_path(fuzz::WorkDir("sheet_fuzz"));
        SetScreenSize(1280, 1024);
        OpenSettings();
        Windows m;
        for (TFtestMan** p : {&m.a, &m.b}) {
            RandSeed(7);  // the same test on both
            *p = new TFtestMan();
            (*p)->show();
            QApplication::processEvents();
        }
        SetSize(*m.a, kSizeA);
        m.a->BuildSheet(true);
        SetSize(*m.b, kSizeB);
        m.b->BuildSheet(true);
        for (int q = 0; q < kTestQuestions; ++q) {
            const SheetItem &x = m.a->Sheet.Items[static_cast<std::size_t>(q)], &y = m.b->Sheet.Items[static_cast<std::size_t>(q)];
            Require(x.Trainer == y.Trainer && x.Type == y.Type && x.Variant == y.Variant);
        }
        m.shownA = Shown(*m.a);
        m.shownB = Shown(*m.b);
        return m;
    }();
    return w;
}

// What a pupil types: digits, signs, separators, letters of both alphabets.
const QString& Alphabet() {
    static const QString s = QString::fromUtf8("0123456789-+/,. ABCDEabcdeАБВГДабвгдx()^|");
    return s;
}

std::vector<EntryItem*> ItemsOf(TFtestMan& w, int q, bool boxes) {
    std::vector<EntryItem*> r;
    for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
        if (boxes ? (e->Kind == ekChoice || e->Kind == ekClick) : e->Kind == ekEdit) r.push_back(e);
    return r;
}

// Gives b every answer of a: texts, chosen boxes, shown controls, locks.
void Mirror(TFtestMan& a, TFtestMan& b) {
    for (int q = 0; q < kTestQuestions; ++q) {
        EntryItem* x = a.Sheet.Entries[static_cast<std::size_t>(q)];
        EntryItem* y = b.Sheet.Entries[static_cast<std::size_t>(q)];
        for (; x && y; x = x->Next, y = y->Next) {
            // Max is an edit's limit only; a box's fields are positions at its size.
            Require(x->Kind == y->Kind && x->Group == y->Group && (x->Kind != ekEdit || x->Max == y->Max));
            y->Selected = x->Selected;
            if (!x->Control || !y->Control) continue;
            y->Control->SetVisible(x->Control->Visible());
            y->Control->SetReadOnly(x->Control->ReadOnly());
            if (QLineEdit* l = EditOf(y)) l->setText(EditOf(x)->text());
        }
        Require(!x && !y);
        b.Sheet.AnswerOpen[static_cast<std::size_t>(q)] = a.Sheet.AnswerOpen[static_cast<std::size_t>(q)];
    }
}

struct Result {
    std::vector<int> unanswered, bad;
    std::array<int, kTestQuestions> grades{};
    int score = 0;
    bool operator==(const Result&) const = default;
};

Result Read(TFtestMan& w) {
    Result r;
    w.Sheet.CollectAnswers();
    w.Sheet.ReadAnswers(r.unanswered, r.bad);
    r.score = w.Sheet.Grade(r.grades);
    int sum = 0;
    for (int g : r.grades) {
        Require(g == kGradeRight || g == kGradeHalf || g == kGradeWrong);
        sum += GradeHalfPoints(g);
    }
    Require(sum == r.score && r.score >= 0 && r.score <= 2 * kTestQuestions);
    for (int u : r.unanswered)
        for (int b : r.bad) Require(u != b);
    // Grading again changes nothing.
    std::array<int, kTestQuestions> again{};
    Require(w.Sheet.Grade(again) == r.score && again == r.grades);
    return r;
}

}  // namespace

// The system's font library keeps a little for good at its first use.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

// Qt's caches grow as new texts are met, which libFuzzer would take for a leak
// and answer with a heap scan per input; bench/window_cycles_probe watches the
// heap of the test window instead.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char noLeaks[] = "-detect_leaks=0";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, noLeaks);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

// A smaller quarantine and shorter allocation stacks: most of an input's time
// would otherwise go to the sanitizer's bookkeeping.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=4"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Windows& m = Get();
    TFtestMan& a = *m.a;
    Reset(a, m.shownA);
    Reset(*m.b, m.shownB);
    std::size_t i = 1;
    const auto next = [&] { return i < size ? data[i++] : std::uint8_t(0); };
    while (i < size) {
        const std::uint8_t op = next();
        const int q = next() % kTestQuestions;
        switch (op % 4) {
            case 0: {  // types into one of the question's fields, as a pupil would
                const auto edits = ItemsOf(a, q, false);
                const std::uint8_t k = next();
                if (edits.empty()) break;
                QLineEdit* l = EditOf(edits[k % edits.size()]);
                if (!l || l->isReadOnly()) break;
                QString text;
                for (int n = (op >> 2) % 8; n > 0; --n) text += Alphabet()[next() % Alphabet().size()];
                if (op & 0x80) l->clear();
                l->insert(text);
                break;
            }
            case 1: {  // clicks the middle of a lettered box
                const auto boxes = ItemsOf(a, q, true);
                const std::uint8_t k = next();
                if (boxes.empty()) break;
                const EntryItem* e = boxes[k % boxes.size()];
                a.Sheet.Click((e->X + e->W) / 2, e->Top + a.Sheet.SheetOffset + (e->H - e->Y) / 2);
                break;
            }
            case 2: {  // clicks anywhere on the sheet
                const int x = next() * a.Image1->width() / 256;
                const int y = static_cast<int>(static_cast<long long>(next() | next() << 8) * a.Sheet.SheetHeight / 65536);
                a.Sheet.Click(x, y + a.Sheet.SheetOffset);
                break;
            }
            default:  // the analysis showed the question: its answer is locked
                if (op & 0x10) a.Sheet.LockAnswer(q);
                break;
        }
    }
    const Result ra = Read(a);
    Mirror(a, *m.b);
    Require(Read(*m.b) == ra);
    // The rebuild of the font spin for one input in 256 or so: it is the slow path.
    // Chosen by a hash of the whole input, so the inputs that reach it, kept for
    // their coverage, do not make all their mutations slow too.
    std::uint32_t hash = 2166136261u;
    for (std::size_t k = 0; k < size; ++k) hash = (hash ^ data[k]) * 16777619u;
    if ((hash >> 24) == 0xA5) {
        SetSize(a, kSizeB);
        a.BuildSheet(true);
        Require(Read(a) == ra);
        SetSize(a, kSizeA);
        a.BuildSheet(true);
        Require(Read(a) == ra);
        // A fresh sheet of the same test for the next input, as built.
        a.Sheet.FreeAll();
        a.BuildSheet(false);
        m.shownA = Shown(a);
    }
    // What the shown and hidden controls posted is handled, as the event loop would.
    QCoreApplication::sendPostedEvents();
    return 0;
}
