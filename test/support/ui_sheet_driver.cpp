// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_sheet_driver.h"

#include <algorithm>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <set>

#include "answers/int_answer.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "drawing/draw_state.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UtestMan.h"
#include "support/ui_helpers.h"
#include "support/ui_window_fit.h"

namespace trv::test {

// Operates the test sheet window as a pupil would and checks the layout of the sheet and of the
// analysis window. The helpers walk the linked entry list of a question, counted from 0, and reach
// the Qt widget behind an entry through SheetControlWidget. EnterAnswer selects boxes by way of
// SheetBox and ClickSheetBox, then fills the edits. CheckSheet and CheckAnalysis add what they
// find to the caller's FitFaults and carry on, so one run can report several faults.
std::vector<QLineEdit*> SheetEdits(TFtestMan& w, int q) {
    std::vector<QLineEdit*> r;
    for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
        if (e->Kind == ekEdit)
            if (auto* l = qobject_cast<QLineEdit*>(SheetControlWidget(e))) r.push_back(l);
    return r;
}

// Compares only the first character of a box's text and returns the first match in list order, or
// nullptr when the question has no such box.
EntryItem* SheetBox(TFtestMan& w, int q, char letter) {
    for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
        if ((e->Kind == ekChoice || e->Kind == ekClick) && !e->Text.empty() && e->Text[0] == letter) return e;
    return nullptr;
}

bool ClickSheetBox(TFtestMan& w, int q, char letter) {
    EntryItem* e = SheetBox(w, q, letter);
    if (!e) return false;
    // A lambda, because each scroll step moves SheetOffset and the position must be worked out
    // anew. H and Y act as bottom and top edges: Y = 4 and H = 24 give a point 10 below Top.
    const auto y = [&] { return e->Top + w.Sheet.SheetOffset + (e->H - e->Y) / 2; };
    // A step is a hundredth of the scroll range: 3 for a maximum of 350. The floor of 1 keeps the
    // loop moving when the range is below 100.
    const int max = w.ScrollBar1->maximum(), step = std::max(1, max / 100);
    for (int pos = 0; pos <= max && (y() < 0 || y() >= w.height()); pos += step) w.ScrollBar1->setValue(pos);
    QTest::mouseClick(w.Image1, Qt::LeftButton, Qt::NoModifier, QPoint((e->X + e->W) / 2, y()));
    return true;
}

void EnterAnswer(TFtestMan& w, int q, const AnswerTexts& answer) {
    for (char c : answer.choose) {
        const EntryItem* box = SheetBox(w, q, c);
        // A choice box that is already selected is left alone, while a click region is clicked
        // whatever its state.
        if (box && !(box->Kind == ekChoice && box->Selected)) ClickSheetBox(w, q, c);
    }
    // Edits come after the clicks, so a given text replaces whatever a click region wrote into the
    // same field.
    for (std::size_t i = 0; i < answer.edits.size(); ++i)
        if (EntryItem* e = NthEdit(w.Sheet.Entries[static_cast<std::size_t>(q)], static_cast<int>(i) + 1))
            if (auto* l = qobject_cast<QLineEdit*>(SheetControlWidget(e))) l->setText(ToQt(answer.edits[i]));
}

void ChooseLastBoxes(TFtestMan& w) {
    for (int q = 0; q < kTestQuestions; ++q) {
        EntryItem* last = nullptr;
        // Picks the choice box furthest right by X, not by list order; of two with equal X the
        // earlier in the list stays. A question without choice boxes leaves last null and is
        // skipped.
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if (e->Kind == ekChoice && (!last || e->X > last->X)) last = e;
        if (last && !last->Selected)
            w.Sheet.Click((last->X + last->W) / 2, last->Top + w.Sheet.SheetOffset + (last->H - last->Y) / 2);
    }
    // The clicks went straight to the sheet, so one repaint after the loop brings the window up to
    // date.
    w.PaintSheet();
}

std::vector<QWidget*> SheetWidgets(TFtestMan& w) {
    std::vector<QWidget*> r;
    for (EntryItem* list : w.Sheet.Entries)
        for (EntryItem* e = list; e; e = e->Next)
            if (QWidget* c = SheetControlWidget(e)) r.push_back(c);
    return r;
}

namespace {

std::string Question(int q) { return "question " + std::to_string(q + 1); }

}  // namespace

void CheckSheet(TFtestMan& w, FitFaults& faults) {
    const int imageW = w.Image1->width();
    const int imageRight = w.Image1->x() + imageW;
    // The window's own controls right of the sheet: the answers must keep left of them.
    const std::vector<QWidget*> answers = SheetWidgets(w);
    // Lets the next loop tell the sheet's answer controls from the window's own.
    const std::set<QWidget*> isAnswer(answers.begin(), answers.end());
    // Starts at the window's width, so with no other controls the answers must merely stay inside
    // the window.
    int column = w.width();
    for (QWidget* c : ShownControls(w))
        if (!isAnswer.count(c) && c != w.Image1) column = std::min(column, c->x());

    // The whole sheet unscrolled on a canvas wider than the image: the questions'
    // ink must stay left of the image's edge, the answer controls off the bands.
    QtCanvas sheet(imageW + imageW / 2, w.Sheet.SheetHeight + 4 * w.Sheet.SheetGap + 10);
    sheet.SetFontName("Times New Roman");
    Canvas* const shown = CurCanvas;
    // Paint draws on CurCanvas, so the local canvas stands in for the call. The old pointer must
    // be back before this function returns, or it would dangle.
    CurCanvas = &sheet;
    w.Sheet.Paint(0, 100, w.height());
    CurCanvas = shown;
    const QImage& img = sheet.Image();
    // Finds the last question that starts at or above row y. With starts at 0, 120 and 260, row
    // 150 belongs to index 1; a row above the first start counts as question 0.
    auto questionAt = [&](int y) {
        int q = 0;
        for (int i = 0; i < kTestQuestions; ++i)
            if (w.Sheet.Items[static_cast<std::size_t>(i)].Y - w.Sheet.Items[static_cast<std::size_t>(i)].Top <= y) q = i;
        return q;
    };
    // A set, so a question that sticks out over many rows is reported once.
    std::set<int> past;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = imageW; x < img.width(); ++x) {
            const unsigned c = line[x] & 0xFFFFFF;
            // White is the paper and yellow the separator bands, which may cross the edge; any
            // other colour is ink.
            if (c != clWhite && c != clYellow) {
                past.insert(questionAt(y));
                break;
            }
        }
    }
    for (int q : past) faults.Add(Question(q) + " drawn past the image's right edge");
    // Looks at box edges as well as ink, for boxes reaching the image's edge. Questions already
    // reported are passed over, and one box per question is enough.
    for (int q = 0; q < kTestQuestions; ++q)
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
            if ((e->Kind == ekChoice || e->Kind == ekClick) && e->W >= imageW && !past.count(q)) {
                faults.Add(Question(q) + ": box " + e->Text.str() + " past the image's right edge");
                break;
            }

    std::vector<QWidget*> shownAnswers;
    for (int q = 0; q < kTestQuestions; ++q)
        for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next) {
            QWidget* c = SheetControlWidget(e);
            if (!c || c->isHidden()) continue;
            shownAnswers.push_back(c);
            const std::string name = Question(q) + ": " + ControlName(c);
            // Measured with the sheet unscrolled, since the Paint call above used offset 0.
            if (c->x() < imageRight) faults.Add(name + " on the image");
            if (c->x() + c->width() > column) faults.Add(name + " runs under the window's controls");
            std::string why;
            if (!TextWhole(*c, why)) faults.Add(name + " cut: " + why);
            // Unscrolled now: its rows on the sheet must be free of the yellow bands.
            for (int y = std::max(0, c->y()); y < std::min(img.height(), c->y() + c->height()); ++y)
                if ((img.pixel(0, y) & 0xFFFFFF) == clYellow) {
                    faults.Add(name + " runs into the separator");
                    break;
                }
        }
    // Each rectangle is shrunk by a pixel on every side, so neighbours that only touch or share a
    // thin border do not count as overlapping.
    for (std::size_t i = 0; i < shownAnswers.size(); ++i)
        for (std::size_t j = i + 1; j < shownAnswers.size(); ++j)
            if (shownAnswers[i]->geometry().adjusted(1, 1, -1, -1).intersects(
                    shownAnswers[j]->geometry().adjusted(1, 1, -1, -1)))
                faults.Add(ControlName(shownAnswers[i]) + " overlaps " + ControlName(shownAnswers[j]));
    // Paints the window's own view again, undoing the unscrolled layout used for the checks.
    w.PaintSheet();
}

void CheckAnalysis(TFanalize& a, FitFaults& faults) {
    std::vector<QWidget*> buttons(a.Q.begin(), a.Q.end());
    // Scrolled to the end, the last button is inside the panel; at the start the first.
    const int keep = a.ScrollBar1->value();
    for (int pos : {a.ScrollBar1->minimum(), a.ScrollBar1->maximum()}) {
        a.ScrollBar1->setValue(pos);
        QWidget* end = pos == a.ScrollBar1->minimum() ? buttons.front() : buttons.back();
        if (!a.P1->rect().contains(end->geometry()))
            faults.Add(ControlName(end) + (a.ScrollBar1->isHidden() ? " outside its panel" : " not reached by scrolling"));
    }
    // Puts the pupil's scroll position back; the checks below do not depend on it.
    a.ScrollBar1->setValue(keep);
    for (QWidget* b : buttons) {
        std::string why;
        if (!TextWhole(*b, why)) faults.Add(ControlName(b) + " cut: " + why);
        // Only the horizontal extent is tested here, because the vertical position changes with
        // scrolling.
        if (b->x() < 0 || b->x() + b->width() > a.P1->width()) faults.Add(ControlName(b) + " outside its panel");
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (buttons[i]->geometry().intersects(buttons[j]->geometry()))
                faults.Add(ControlName(buttons[i]) + " overlaps " + ControlName(buttons[j]));
    for (int q = 0; q < kTestQuestions; ++q) {
        // Calls the handler directly with the question's button, so the image is read after that
        // question's analysis is drawn. The last question stays on show afterwards.
        a.P1DblClick(a.Q[static_cast<std::size_t>(q)]);
        // The band of the pupil's answer runs across the whole canvas: not ink.
        const unsigned band = GradeColor(a.Grades[static_cast<std::size_t>(q)]);
        const QImage& img = a.Image1->Canvas().Image();
        const int w = a.Image1->width(), h = a.Image1->height();
        bool outside = false;
        // Rows inside the image's height are searched only right of its width, rows below it from
        // column 0: for 600 x 400, row 100 starts at 600 and row 450 at 0. The flag ends the outer
        // loop at the first hit.
        for (int y = 0; y < img.height() && !outside; ++y)
            for (int x = y < h ? w : 0; x < img.width(); ++x)
                if (const unsigned c = img.pixel(x, y) & 0xFFFFFF; c != clWhite && c != band) {
                    outside = true;
                    break;
                }
        if (outside) faults.Add("the analysis of question " + std::to_string(q + 1) + " leaves the image");
    }
}

}  // namespace trv::test
