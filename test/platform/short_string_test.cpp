// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/fake_canvas.h"
#include "platform/short_string.h"

using namespace trv;

// Text past 255 characters is dropped from the end, not refused: 250 + 10 stops at 255, and adding
// "xyz" to the full string leaves its size as it was.
TEST(ShortString, CutsAt255InEveryWay) {
    ShortString s(std::string(300, 'a'));
    EXPECT_EQ(s.size(), 255u);
    ShortString t(std::string(250, 'b'));
    t += std::string(10, 'c');
    EXPECT_EQ(t.size(), 255u);
    EXPECT_EQ((t + "xyz").size(), 255u);
    // The capacity belongs to the variable and outlives an assignment, so ten letters put into a
    // string of 5 leave the first five.
    ShortString small = ShortString::WithCapacity(5);
    small = "abcdefghij";
    EXPECT_EQ(small, "abcde");
}

TEST(ShortString, CpLiteralIsCp1251) {
    const ShortString s = "Вычислить: ё№"_cp;
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s.byte(0), 0xC2);  // В
    EXPECT_EQ(s.byte(11), 0xB8); // ё
    EXPECT_EQ(s.byte(12), 0xB9); // №
    EXPECT_EQ(UpperCase("aяё"_cp), "AЯЁ"_cp);
}

// The error is a position counted from 1, with 0 for success. An empty text gives 1 and a lone
// sign 2, one past its end; 2147483648 fails at 10, the digit that takes it over the int range.
TEST(ShortString, ValReportsTheFirstBadCharacter) {
    struct Case { const char* text; int value; int err; } cases[] = {
        {"12", 12, 0}, {"-7", -7, 0}, {"+5", 5, 0}, {"", 0, 1}, {"-", 0, 2}, {"+", 0, 2},
        {"1x", 0, 2}, {" 1", 0, 1}, {"2147483647", 2147483647, 0}, {"-2147483648", -2147483647 - 1, 0},
        {"2147483648", 0, 10}, {"99999999999999999999", 0, 10},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a Val that left it unset would fail.
        int err = -1;
        const int v = Val(ShortString(c.text), err);
        EXPECT_EQ(err, c.err) << c.text;
        if (c.err == 0) { EXPECT_EQ(v, c.value) << c.text; }
    }
}

TEST(FakeCanvas, FixedMetricsAndRecords) {
    FakeCanvas c(100, 50);
    c.SetFontSize(10);
    EXPECT_EQ(c.TextWidth("abc"), 30);
    EXPECT_EQ(c.TextHeight("abc"), 20);
    c.SetBrushColor(clRed);
    c.TextOut(5, 5, "ab");
    EXPECT_EQ(c.Pixel(6, 6), clRed);
    EXPECT_EQ(c.TextsJoined(), "ab");
}
