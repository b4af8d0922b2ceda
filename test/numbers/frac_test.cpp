// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/frac.h"

#include <gtest/gtest.h>

namespace trv {
namespace {

// Checks the fraction arithmetic: the greatest common divisor, building and cancelling fractions,
// the four operations and those with a whole number, then the small swap, minimum and maximum
// helpers. Results are compared in lowest terms with the sign in the numerator.
TEST(Gcd, RulesForZeroOneAndSigns) {
    struct Case { int a, b, g; };
    // The result is positive whatever the signs, and 0, 0 gives 1, so it can always be divided by.
    const Case cases[] = {{0, 0, 1}, {0, 7, 7}, {7, 0, 7}, {-12, 18, 6}, {1, 0, 1}, {-1, 99, 1},
                          {18, -12, 6}, {17, 5, 1}, {-8, -12, 4}};
    for (const auto& c : cases) EXPECT_EQ(Gcd(c.a, c.b), c.g) << c.a << ", " << c.b;
}

TEST(Frac, MakeAndNormalize) {
    EXPECT_EQ(MakeFrac(6, -8), (TFrac{-3, 4}));
    EXPECT_EQ(MakeFrac(0, -5), (TFrac{0, 1}));
    EXPECT_EQ(MakeFrac(-4, -6), (TFrac{2, 3}));
    int n = -6, d = -9;
    // Unlike MakeFrac, Cancel only divides by the common 3, so -6/-9 becomes -2/-3.
    Cancel(n, d);  // signs stay
    EXPECT_EQ(n, -2);
    EXPECT_EQ(d, -3);
}

TEST(Frac, Operations) {
    TFrac r;
    AddFrac({1, 2}, {-1, 2}, r);
    EXPECT_EQ(r, (TFrac{0, 1}));
    AddFrac({1, 6}, {1, 3}, r);
    EXPECT_EQ(r, (TFrac{1, 2}));
    SubFrac({3, 4}, {3, 4}, r);
    EXPECT_EQ(r, (TFrac{0, 1}));
    SubFrac({1, 4}, {3, 4}, r);
    EXPECT_EQ(r, (TFrac{-1, 2}));
    MulFrac({4, 9}, {3, 8}, r);
    EXPECT_EQ(r, (TFrac{1, 6}));
    MulFrac({-2, 3}, {0, 1}, r);
    EXPECT_EQ(r, (TFrac{0, 1}));
    DivFrac({2, 3}, {-4, 5}, r);
    EXPECT_EQ(r, (TFrac{-5, 6}));
    DivFrac({-1, 2}, {-1, 4}, r);
    EXPECT_EQ(r, (TFrac{2, 1}));
    IntMinusFrac(1, {3, 4}, r);
    EXPECT_EQ(r, (TFrac{1, 4}));
    IntPlusFrac(-2, {3, 4}, r);
    EXPECT_EQ(r, (TFrac{-5, 4}));
    // The fraction need not be reduced: -1 + 4/4 comes out as 0/1.
    IntPlusFrac(-1, {4, 4}, r);
    EXPECT_EQ(r, (TFrac{0, 1}));
    DivFrac({2, 3}, {0, 1}, r);
    // Dividing by zero is marked by a denominator of 0, which a caller has to test for.
    EXPECT_EQ(r.Den, 0);
}

// Cross-cancellation keeps products small: big factors that cancel must not
// overflow on the way to a small result.
TEST(Frac, MulCancelsBeforeMultiplying) {
    TFrac r;
    MulFrac({65536, 3}, {3, 65536}, r);
    EXPECT_EQ(r, (TFrac{1, 1}));
    MulFrac({-100000, 7}, {7, 200000}, r);
    EXPECT_EQ(r, (TFrac{-1, 2}));
}

TEST(Swap, HelpersAndCapacity) {
    int a = 1, b = 2;
    SwapInt(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    char c = 'x', d = 'y';
    SwapChar(c, d);
    EXPECT_EQ(c, 'y');
    bool p = true, q = false;
    SwapChar(p, q);
    EXPECT_FALSE(p);
    EXPECT_EQ(MaxOf(-3, 2), 2);
    EXPECT_EQ(MinOf(-3, 2), -3);

    ShortString small = ShortString::WithCapacity(5);
    small = "abc";
    ShortString big = "0123456789";
    SwapStr(small, big);
    // Capacity belongs to the variable and does not move with the text, so the ten digits are cut
    // to five, while "abc" arrives whole.
    EXPECT_EQ(small, "01234");
    EXPECT_EQ(small.capacity(), 5u);
    EXPECT_EQ(big, "abc");
}

}  // namespace
}  // namespace trv
