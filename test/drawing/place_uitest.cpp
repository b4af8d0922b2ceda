// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Placement on real widgets: the control shows the font it was measured in.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "drawing/forms/UadpFrm.h"
#include "drawing/forms/place.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/form.h"

namespace trv {
namespace {

int W(const QWidget* w, const ShortString& s) { return QFontMetrics(w->font()).horizontalAdvance(ToQt(s)); }
int H(const QWidget* w) { return QFontMetrics(w->font()).height(); }

struct Window : ::testing::Test {
    Form form;
    void SetUp() override { form.setGeometry(0, 0, 1280, 973); }
};

TEST_F(Window, ButtonsAreTheirCaptionPlus888InTheFontTheyShow) {
    auto* b = new QPushButton(ToQt("выход"_cp), &form);
    SetControlFontStyle(b, fsBold);
    PlaceButtonAt(b, 11, 0.1, 0.2);
    EXPECT_EQ(b->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(b->font().pixelSize(), 15);
    EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(b->width(), W(b, "выход888"_cp));
    EXPECT_GT(b->width(), W(b, "выход"_cp));
    EXPECT_EQ(b->height(), H(b) * 3 / 2);
    EXPECT_EQ(b->pos(), QPoint(128, 195));  // 194.6

    // Centred: the centre stays on the centre line whatever the caption.
    for (const char* caption : {"a", "тест без ограничения времени", "WWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        b->setText(QString::fromUtf8(caption));
        PlaceButtonCentred(b, 11, 0.5, 0.67);
        EXPECT_LE(std::abs(b->x() + b->width() / 2.0 - 640), 0.5) << caption;
    }
}

TEST_F(Window, EditsSpinsCombosAndLabels) {
    auto* e = new QLineEdit(&form);
    PlaceEditAt(e, 11, 3, 0, 0);
    EXPECT_EQ(e->width(), W(e, "MMMM"));
    EXPECT_EQ(e->height(), H(e) * 4 / 3);

    auto* s = new QSpinBox(&form);
    for (auto [lo, hi, digits] : {std::tuple{6, 24, "22222"}, {6, 32, "22222"}, {0, 100, "222222"}}) {
        s->setRange(lo, hi);
        PlaceSpinAt(s, 11, 0, 0);
        EXPECT_EQ(s->width(), W(s, digits) + SpinButtonsWidth(s)) << lo << ".." << hi;
    }

    auto* c = new QComboBox(&form);
    c->addItem(ToQt("рус"_cp));
    c->addItem(QStringLiteral("English"));
    PlaceComboAt(c, 11, 0.05, 0.15);
    EXPECT_EQ(c->width(), W(c, "English2222") + ComboArrowWidth(c));
    EXPECT_EQ(c->geometry(), QRect(64, 146, W(c, "English2222") + ComboArrowWidth(c), qRound(1.5 * H(c))));

    auto* l = new QLabel(QStringLiteral("font "), &form);
    PlaceStaticAt(l, 11, 0.03, 0.86);
    EXPECT_EQ(l->width(), W(l, "font ."));
    EXPECT_EQ(l->pos(), QPoint(38, 837));  // 38.4, 836.78
}

TEST_F(Window, BoxesGridsRadiosAndCheckBoxes) {
    auto* g = new QTableWidget(3, 2, &form);
    PlaceGrid(g, 11, 0.25, 0.5, 0.5, 0.25);
    EXPECT_EQ(g->geometry(), QRect(320, 486, 640, 243));  // 486.5 -> 486, 243.25
    EXPECT_EQ(g->rowHeight(2), qRound(1.4 * QFontMetrics(g->font()).height()));

    auto* r = new QRadioButton(&form);
    SetTag(r, 7);
    SetControlFont(r, "Times New Roman", 8, fsNone);
    PlaceRadio(r, "", 11, 0.67, 0.24);
    EXPECT_EQ(Tag(r), 7);
    EXPECT_EQ(ControlFontName(r), "MS Sans Serif");
    EXPECT_EQ(r->width(), PlaceTextWidth("Times New Roman", 11, fsNone, "ФЫЩМ"_cp));  // measured in its former font

    auto* cb = new QCheckBox(&form);
    SetControlFont(cb, "Times New Roman", 8, fsNone);
    PlaceCheckBox(cb, "tabl", 11, 0.91, 0.11);
    EXPECT_EQ(cb->text(), QStringLiteral("tabl"));
    EXPECT_EQ(ControlFontName(cb), "Times New Roman");
    EXPECT_EQ(cb->width(), W(cb, "ФЫtabl"_cp));
}

TEST(AdaptationForm, CoversTheScreenAndMeasuresTheCoreControlsInRealFonts) {
    TFadpFrm* f = EnsureAdpForm();
    EXPECT_EQ(f, EnsureAdpForm());
    EXPECT_EQ(f->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Shape1->size(), QSize(65, 2));
    ASSERT_TRUE(AdpCanvasInstalled());

    // The core's prototype edit gets the size the real edit gets.
    PlaceEditAt(f->E1, 11, 2, 0.1, 0.01);
    PlaceEditAt(AdpFrm().E1, 11, 2, 0.1, 0.01);
    EXPECT_EQ(AdpFrm().E1.Box(), (Bounds{f->E1->x(), f->E1->y(), f->E1->width(), f->E1->height()}));
}

}  // namespace
}  // namespace trv
