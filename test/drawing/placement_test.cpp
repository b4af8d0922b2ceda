// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing arithmetic of the placement operations, on FakeCanvas metrics: every
// character is `size` pixels wide and 2 * size high.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "drawing/placement.h"
#include "platform/fake_canvas.h"

namespace trv {
namespace {

TEST(Placement, ButtonIsCaptionPlus888AndThreeHalvesOfADigit) {
    FakeCanvas c;
    const Bounds b = ButtonSize(c, 11, fsBold, "выход"_cp);
    EXPECT_EQ(b.Width, c.TextWidth("выход"_cp) + c.TextWidth("888"));  // 55 + 33
    EXPECT_EQ(b.Width, 88);
    EXPECT_EQ(b.Height, 22 * 3 / 2);
    // The measuring canvas has the placement font afterwards.
    EXPECT_EQ(c.FontName(), "MS Sans Serif");
    EXPECT_EQ(c.FontSize(), 11);
    EXPECT_EQ(c.FontStyle(), fsBold);
}

TEST(Placement, CentredButtonSitsOnTheCentreLineForEveryCaptionLength) {
    FakeCanvas c;
    for (int n = 0; n <= 30; ++n) {
        for (int size : {6, 7, 11, 32}) {
            const Bounds sz = ButtonSize(c, size, fsNone, ShortString(static_cast<std::size_t>(n), 'x'));
            const Bounds b = Centred(sz, 1280, 973, 0.5, 0.27);
            EXPECT_LE(std::abs(b.Left + sz.Width / 2.0 - 640.0), 0.5) << n << " " << size;
        }
    }
    // Half the size is a real number, rounded half to even: 100 - 37.5 = 62.5 -> 62.
    EXPECT_EQ(Centred({0, 0, 75, 25}, 200, 200, 0.5, 0.5).Left, 62);
    EXPECT_EQ(Centred({0, 0, 75, 25}, 200, 200, 0.5, 0.5).Top, 88);  // 87.5 -> 88
}

TEST(Placement, SizesOfTheOtherControls) {
    FakeCanvas c;
    // Edit: n + 1 letters M, four thirds of a digit's height.
    EXPECT_EQ(EditSize(c, 11, fsNone, 3), (Bounds{0, 0, 44, 29}));  // "MMMM"
    EXPECT_EQ(EditSize(c, 7, fsNone, 2).Height, 14 * 4 / 3);  // 18.67 truncates to 18
    // Label and static text: caption + ".", round(1.5 x digit height); 1.5 x 14 = 21, 1.5 x 18 = 27.
    EXPECT_EQ(LabelSize(c, 9, fsNone, "font "), (Bounds{0, 0, 9 * 6, 27}));
    // Combo: the widest item + "2222"; nothing when it has no items.
    EXPECT_EQ(ComboSize(c, 11, fsNone, {"рус"_cp, "English"}).Width, 11 * 11);  // "English2222"
    EXPECT_EQ(ComboSize(c, 11, fsNone, {}).Width, 0);
    EXPECT_EQ(ComboSize(c, 11, fsNone, {}).Height, 33);
    // Grid rows: round(1.4 x height of "R"): 1.4 x 22 = 30.8 -> 31.
    EXPECT_EQ(GridRowHeight(c, 11, fsNone), 31);
}

TEST(Placement, SpinIsSizedByTheDigitsOfItsLimits) {
    struct Case { int lo, hi; const char* text; } cases[] = {
        {6, 24, "22222"}, {6, 32, "22222"}, {0, 100, "222222"}, {0, 9, "2222"},
        {-1000, 5, "2222222"}, {INT_MIN, INT_MAX, "2222222222222"},
    };
    FakeCanvas c;
    for (const auto& k : cases) {
        EXPECT_EQ(SpinDigits(k.lo, k.hi), k.text) << k.lo << ".." << k.hi;
        const int width = SpinSize(c, 10, fsNone, k.lo, k.hi).Width;
        EXPECT_EQ(width, c.TextWidth(k.text));
    }
}

TEST(Placement, RadioAndCheckBoxMeasureInTheirPresentFontWithTheirPrefix) {
    FakeCanvas c;
    EXPECT_EQ(RadioSize(c, 10, fsNone, "Times New Roman", "abc").Width, 10 * 7);  // "ФЫЩМabc"
    EXPECT_EQ(c.FontName(), "Times New Roman");
    EXPECT_EQ(RadioSize(c, 10, fsNone, "Times New Roman", "").Height, 30);
    EXPECT_EQ(CheckBoxSize(c, 10, fsNone, "Symbol", "tabl").Width, 10 * 6);  // "ФЫtabl"

    PlaceOwner owner{&c, 1000, 500};
    PlacedControl radio;
    radio.Owner = &owner;
    radio.FontName = "Times New Roman";
    PlaceRadio(radio, "", 10, 0.67, 0.24);
    EXPECT_EQ(radio.Box(), (Bounds{670, 120, 40, 30}));
    EXPECT_EQ(radio.FontName, "MS Sans Serif");  // a radio button takes the placement font
    PlacedControl box;
    box.Owner = &owner;
    box.FontName = "Times New Roman";
    PlaceCheckBox(box, "tabl", 10, 0.91, 0.11);
    EXPECT_EQ(box.Box(), (Bounds{910, 55, 60, 30}));
    EXPECT_EQ(box.FontName, "Times New Roman");  // a check box keeps its own
}

TEST(Placement, CornerAndBoxRoundHalfToEven) {
    EXPECT_EQ(AtCorner({0, 0, 10, 10}, 5, 5, 0.5, 0.3), (Bounds{2, 2, 10, 10}));   // 2.5 -> 2, 1.5 -> 2
    EXPECT_EQ(AtCorner({0, 0, 10, 10}, 7, 7, 0.5, 0.5), (Bounds{4, 4, 10, 10}));   // 3.5 -> 4
    EXPECT_EQ(BoxBounds(1280, 973, 0.33, 0.5, 0.25, 0.1), (Bounds{422, 486, 320, 97}));  // 486.5 -> 486, 97.3
}

TEST(Placement, CoreControlsOnTheAdaptationForm) {
    FakeCanvas c;
    SetAdpCanvas(&c, 1280, 1024);
    AdpForm& f = AdpFrm();
    EXPECT_EQ(f.ST1.Caption, "Для адаптирований"_cp);
    EXPECT_EQ(f.Shape1.Width, 65);
    f.ST1.Caption = "  = ";
    PlaceStaticAt(f.ST1, 11, 0, 0);
    PlaceEditAt(f.E1, 11, 3, 0.1, 0.01);
    EXPECT_EQ(f.ST1.Box(), (Bounds{0, 0, 55, 33}));
    EXPECT_EQ(f.E1.Box(), (Bounds{128, 10, 44, 29}));  // 10.24 -> 10
    EXPECT_EQ(f.E1.FontSize, 11);
    PlaceButtonCentred(f.ST2, 6, 0.5, 0.5);  // empty caption: "888" only
    EXPECT_EQ(f.ST2.Box(), (Bounds{631, 503, 18, 18}));  // 640 - 9, 512 - 9
    // A fresh canvas starts the prototypes afresh at the same address.
    SetAdpCanvas(nullptr, 800, 600);
    EXPECT_EQ(&AdpFrm(), &f);
    EXPECT_EQ(f.ST1.Caption, "Для адаптирований"_cp);
    EXPECT_EQ(f.Owner.Width, 800);
    EXPECT_FALSE(AdpCanvasInstalled());
}

}  // namespace
}  // namespace trv
