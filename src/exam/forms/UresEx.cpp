// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/forms/UresEx.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "exam/forms/test_widgets.h"

namespace trv {

// Lists question numbers in two single-column grids, each under its own heading, or shows one
// centred message when both lists are empty. The constructor copies the lists and builds the
// widgets. Each activation then refreshes captions, font size, rows and visibility before Arrange
// lays everything out. A change in the spin box runs Arrange again with the new size.
TFresEx* FresEx = nullptr;

namespace {

QTableWidget* MakeGrid(QWidget* parent) {
    auto* g = new QTableWidget(0, 1, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A list to read, not to pick from: no highlighted cell.
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    SetControlFont(g, kPlaceFontName, 8, fsBold);
    return g;
}

// Rows must exist before setItem, which ignores a cell outside the table. The grid owns the items,
// so filling it again deletes the old ones; an empty list leaves no rows.
void FillGrid(QTableWidget* g, const std::vector<int>& numbers) {
    g->setRowCount(static_cast<int>(numbers.size()));
    for (std::size_t r = 0; r < numbers.size(); ++r)
        g->setItem(static_cast<int>(r), 0, new QTableWidgetItem(ToQt("  " + IntToStr(numbers[r]))));
}

}  // namespace

TFresEx::TFresEx(const std::vector<int>& unanswered, const std::vector<int>& badlyWritten, QWidget* parent)
    : Form(parent), unanswered_(unanswered), bad_(badlyWritten) {
    setObjectName(QStringLiteral("FresEx"));
    SetColor(clAqua);
    Label1 = MakeBoldLabel(this, LangText(Txt::ResAllAccepted));
    Label2 = MakeBoldLabel(this, LangText(Txt::ResNotAnswered));
    Label3 = MakeBoldLabel(this, LangText(Txt::ResBadlyWritten));
    SG1 = MakeGrid(this);
    SG2 = MakeGrid(this);
    Button1 = MakeBoldButton(this, LangText(Txt::ResExit));
    SetEscapeButton(Button1);
    ST1 = MakeBoldLabel(this, "font ");
    SpinEdit1 = MakeFontSpin(this, 6, 32, 10);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    FresEx = this;
}

TFresEx::~TFresEx() {
    // A newer window may have taken over the global pointer, so it is cleared only while it still
    // points here.
    if (FresEx == this) FresEx = nullptr;
}

void TFresEx::FormActivate() {
    Label1->setText(ToQt(LangText(Txt::ResAllAccepted)));
    Label2->setText(ToQt(LangText(Txt::ResNotAnswered)));
    Label3->setText(ToQt(LangText(Txt::ResBadlyWritten)));
    Button1->setText(ToQt(LangText(Txt::ResExit)));
    PlaceFullScreen();
    FontSize = 10;
    LoadFontSize("UresEx", FontSize);
    FontSize = ShownFontSize(SpinEdit1, FontSize);
    FillGrid(SG1, unanswered_);
    FillGrid(SG2, bad_);
    // Visibility is settled before Arrange, which leaves hidden widgets out of the fit. With
    // unanswered {3, 7} and nothing badly written, only SG1 and Label2 show.
    SG1->setVisible(!unanswered_.empty());
    Label2->setVisible(!unanswered_.empty());
    SG2->setVisible(!bad_.empty());
    Label3->setVisible(!bad_.empty());
    Label1->setVisible(unanswered_.empty() && bad_.empty());
    Arrange();
}

void TFresEx::Arrange() {
    PlaceFitting(this, FontSize, [this](int s) {
        PlaceLabelCentred(Label1, s, 0.5, 0.5);
        PlaceLabelAt(Label2, s, 0.1, 0.11);
        PlaceLabelAt(Label3, s, 0.7, 0.11);
        KeepInsideWindow(Label3);
        PlaceGrid(SG1, s, 0.1, 0.17, 0.2, 0.7);
        PlaceGrid(SG2, s, 0.7, 0.17, 0.2, 0.7);
        // A tall heading pushes the top of its list down; the list keeps its bottom.
        for (auto [grid, heading] : {std::pair{SG1, Label2}, std::pair{SG2, Label3}}) {
            // A heading at y 88 with height 60 ends at 148, so a grid spanning 136 to 696 becomes
            // 148 to 696, 548 high.
            const int top = heading->y() + heading->height();
            const int bottom = grid->y() + grid->height();
            if (grid->y() < top) grid->setGeometry(grid->x(), top, grid->width(), std::max(0, bottom - top));
            grid->setColumnWidth(0, RoundHalfEven(0.6 * grid->width()));
        }
        PlaceButtonCentred(Button1, s, 0.5, 0.92);
        PlaceStaticAt(ST1, s, 0.4, 0.7);
        PlaceSpinAt(SpinEdit1, s, 0.4, 0.7);
        // The label's width varies with the font, so the spin box is set against its right edge.
        SpinEdit1->move(ST1->x() + ST1->width(), SpinEdit1->y());
        std::vector<QWidget*> placed{Button1, ST1, SpinEdit1};
        for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, SG1, SG2})
            if (!w->isHidden()) placed.push_back(w);
        return placed;
    });
}

void TFresEx::SpinEdit1Change() {
    const int v = SpinEdit1->value();
    if (v < SpinEdit1->minimum() || v > SpinEdit1->maximum()) return;
    FontSize = v;
    Arrange();
}

// The size is saved on this path only: when the test window ends this one with done(mrCancel) at
// time-out, a changed size is not stored.
void TFresEx::Button1Click() {
    SaveFontSize(SpinEdit1->value(), "UresEx");
    done(mrOk);
}

}  // namespace trv
