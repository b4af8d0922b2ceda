// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One cp1251 table: the Qt boundary, the list-file text sources and the
// compile-time literals agree on every byte, and every byte survives a trip
// through Unicode and back.
#include <gtest/gtest.h>

#include <string>

#include "foundation/list_source.h"
#include "platform/qt/cp1251.h"

namespace trv {
namespace {

TEST(Cp1251, EveryByteAgreesAndComesBack) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const QString q = ToQt(ShortString(byte));
        EXPECT_EQ(FromQt(q).str(), byte) << b;
        const std::string utf8 = Cp1251ToUtf8(byte);
        EXPECT_EQ(q.toUtf8().toStdString(), utf8) << b;
        std::string back;
        ASSERT_TRUE(Utf8ToCp1251(utf8, back)) << b;
        EXPECT_EQ(back, byte) << b;
    }
    EXPECT_EQ(ToQt(ShortString("\x98")).at(0).unicode(), 0x0098);
    EXPECT_EQ(FromQt(ToQt("Ёё№"_cp)), "Ёё№"_cp);
}

}  // namespace
}  // namespace trv
