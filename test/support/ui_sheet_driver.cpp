// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_sheet_driver.h"

#include <algorithm>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "answers/int_answer.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "exam/forms/UtestMan.h"

namespace trv::test {

std::vector<QLineEdit*> SheetEdits(TFtestMan& w, int q) {
    std::vector<QLineEdit*> r;
    for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
        if (e->Kind == ekEdit)
            if (auto* l = qobject_cast<QLineEdit*>(SheetControlWidget(e))) r.push_back(l);
    return r;
}

EntryItem* SheetBox(TFtestMan& w, int q, char letter) {
    for (EntryItem* e = w.Sheet.Entries[static_cast<std::size_t>(q)]; e; e = e->Next)
        if ((e->Kind == ekChoice || e->Kind == ekClick) && !e->Text.empty() && e->Text[0] == letter) return e;
    return nullptr;
}

bool ClickSheetBox(TFtestMan& w, int q, char letter) {
    EntryItem* e = SheetBox(w, q, letter);
    if (!e) return false;
    const auto y = [&] { return e->Top + w.Sheet.SheetOffset + (e->H - e->Y) / 2; };
    const int max = w.ScrollBar1->maximum(), step = std::max(1, max / 100);
    for (int pos = 0; pos <= max && (y() < 0 || y() >= w.height()); pos += step) w.ScrollBar1->setValue(pos);
    QTest::mouseClick(w.Image1, Qt::LeftButton, Qt::NoModifier, QPoint((e->X + e->W) / 2, y()));
    return true;
}

void EnterAnswer(TFtestMan& w, int q, const AnswerTexts& answer) {
    for (char c : answer.choose) {
        const EntryItem* box = SheetBox(w, q, c);
        if (box && !(box->Kind == ekChoice && box->Selected)) ClickSheetBox(w, q, c);
    }
    for (std::size_t i = 0; i < answer.edits.size(); ++i)
        if (EntryItem* e = NthEdit(w.Sheet.Entries[static_cast<std::size_t>(q)], static_cast<int>(i) + 1))
            if (auto* l = qobject_cast<QLineEdit*>(SheetControlWidget(e))) l->setText(ToQt(answer.edits[i]));
}

}  // namespace trv::test
