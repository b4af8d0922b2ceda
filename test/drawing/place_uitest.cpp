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
#include <QApplication>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <gtest/gtest.h>

#include "drawing/forms/UadpFrm.h"
#include "drawing/forms/place.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_canvas.h"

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

// The program's look: at the ordinary sizes a spin edit's arrows and a radio
// button's indicator are the toolkit's own; at the large ones they grow with
// the text, the arrows into a button wide enough to hit beside whole digits.
TEST_F(Window, SpinArrowsAndRadioIndicatorsGrowWithTheirText) {
    QStyle* own = QApplication::style();
    auto* s = new QSpinBox(&form);
    s->setRange(6, 32);
    auto* r = new QRadioButton(&form);
    for (int size : {6, 11, 24, 32}) {
        PlaceSpinAt(s, size, 0.1, 0.1);
        EXPECT_EQ(s->style(), ControlStyle());
        QStyleOptionSpinBox opt;
        opt.initFrom(s);
        opt.rect = s->rect();
        opt.subControls = QStyle::SC_All;
        opt.frame = true;
        const int arrows = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, s).width();
        const int toolkit = own->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, s).width();
        const QRect digits = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, s);
        if (size <= 11) {
            EXPECT_EQ(arrows, toolkit) << size;
        } else {
            EXPECT_GE(arrows, s->height() / 3) << size;
        }
        EXPECT_EQ(s->width(), W(s, "22222") + arrows) << size;
        EXPECT_GE(digits.width() + 6, W(s, "22222")) << size;  // the frame, as the toolkit has it

        PlaceRadio(r, "", size, 0.5, 0.5);
        const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r);
        const int toolkitIndicator = own->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r);
        if (size <= 11) {
            EXPECT_EQ(indicator, toolkitIndicator) << size;
        } else {
            EXPECT_GE(indicator, H(r) / 2) << size;
        }
        EXPECT_LE(indicator, std::max(toolkitIndicator, r->height() - 4)) << size;
    }
    // In a narrow box the indicator keeps inside it.
    r->resize(20, r->height());
    EXPECT_LE(r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r), 16);
}

// Where a window's fractions do not hold its controls at a large size, it takes
// the largest size at which they lie inside it and apart.
TEST_F(Window, PlaceFittingTakesTheLargestSizeThatFits) {
    auto* a = new QPushButton(QStringLiteral("Операции с дробными числами"), &form);
    auto* b = new QPushButton(QStringLiteral("Действия с процентами"), &form);
    const auto place = [&](int size) {
        PlaceButtonCentred(a, size, 0.5, 0.1);
        PlaceButtonCentred(b, size, 0.5, 0.15);  // 49 pixels below
        return std::vector<QWidget*>{a, b};
    };
    EXPECT_EQ(PlaceFitting(&form, 11, place), 11);
    const int fitted = PlaceFitting(&form, 32, place);
    EXPECT_LT(fitted, 32);
    EXPECT_GT(fitted, 11);
    EXPECT_EQ(a->font().pixelSize(), MapFont("MS Sans Serif", fitted, fsNone).pixelSize());
    EXPECT_TRUE(ControlsApart(a, b));
    place(fitted + 1);
    EXPECT_FALSE(ControlsApart(a, b));
    // Buttons keep a gap; labels over a spin edit may touch.
    a->setGeometry(0, 0, 100, 30);
    b->setGeometry(0, 30, 100, 30);
    EXPECT_FALSE(ControlsApart(a, b));
    auto* l = new QLabel(QStringLiteral("font"), &form);
    auto* s = new QSpinBox(&form);
    PlaceStaticAt(l, 32, 0.03, 0.8);
    PlaceSpinAt(s, 32, 0.03, 0.84);
    EXPECT_FALSE(ControlsApart(l, s));
    KeepBelow(s, l);
    EXPECT_EQ(s->y(), l->y() + l->height());
    EXPECT_TRUE(ControlsApart(l, s));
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
