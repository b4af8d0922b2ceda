// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The shared integer answer: typed fields trimmed before the 255 cut, the check
// with and without the "+" refusal, and the test side's n-th edit reading.
#include <gtest/gtest.h>

#include <string>

#include "answers/entry_item.h"
#include "answers/int_answer.h"
#include "platform/short_string.h"

namespace trv {
namespace {

TEST(IntAnswer, FieldsAreTrimmedBeforeTheCut) {
    const std::string blanks300(300, ' ');
    struct Case { std::string raw; int right; IntVerdict want; };
    const Case cases[] = {
        {"5" + blanks300 + "x", 5, IntVerdict::InputError},  // cut first, it read as "5"
        {std::string(254, ' ') + "14", 14, IntVerdict::Right},  // cut first, it lost the 4
        {blanks300 + "14" + blanks300, 14, IntVerdict::Right},
        {"\t 14 \r\n", 14, IntVerdict::Right},
        {std::string(300, '7'), 5, IntVerdict::InputError},
        {std::string(300, '0') + "5", 5, IntVerdict::InputError},  // longer than 255 once trimmed
        {"+" + blanks300 + "5", 5, IntVerdict::InputError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckIntAnswer(FieldText(c.raw), c.right), c.want) << c.raw.size() << " characters";
    // 255 characters after trimming are kept as they are.
    const std::string exact = std::string(254, '0') + "9";
    EXPECT_EQ(FieldText("  " + exact + "  ").str(), exact);
    EXPECT_EQ(FieldText(std::string(256, 'a')).size(), 255u);
    EXPECT_EQ(FieldText(std::string(256, 'a')).byte(254), static_cast<unsigned char>(kOverlong));
}

TEST(IntAnswer, PlusIsRefusedOnlyWhereTheTrainerSaysSo) {
    struct Case { const char* text; bool refusePlus; IntVerdict want; };
    const Case cases[] = {
        {"+5", true, IntVerdict::Plus},   {"+4", true, IntVerdict::Wrong},
        {"+5", false, IntVerdict::Right}, {"+4", false, IntVerdict::Wrong},
        {"+", false, IntVerdict::InputError}, {"", false, IntVerdict::Empty},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckIntAnswer(c.text, 5, c.refusePlus), c.want) << c.text;
    EXPECT_EQ(IntVerdictText(IntVerdict::InputError, "own"), "own");
}

TEST(IntAnswer, NthEditAndTheTestSideReading) {
    EntryItem* list = nullptr;
    AddEntry(list, ekEdit)->Text = "third";  // created first: last in the list
    AddEntry(list, ekStatic)->Text = "  = ";
    AddEntry(list, ekEdit)->Text = " 12 ";
    AddEntry(list, ekChoice);
    AddEntry(list, ekEdit)->Text = "";
    ASSERT_NE(NthEdit(list, 1), nullptr);
    EXPECT_EQ(NthEdit(list, 1)->Text, "");
    EXPECT_EQ(NthEdit(list, 2)->Text, " 12 ");
    EXPECT_EQ(NthEdit(list, 3)->Text, "third");
    EXPECT_EQ(NthEdit(list, 4), nullptr);
    EXPECT_EQ(NthEdit(list, 0), nullptr);

    int value = 0;
    EXPECT_EQ(ReadIntEntry(list, value, 1), -1);
    EXPECT_EQ(ReadIntEntry(list, value, 2), 0);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(ReadIntEntry(list, value, 3), 1);
    EXPECT_EQ(ReadIntEntry(list, value, 4), -1);  // no such edit: nothing typed
    EXPECT_EQ(GradeIntEntry(list, 12, 2), 0);
    EXPECT_EQ(GradeIntEntry(list, 13, 2), -1);
    EXPECT_EQ(GradeIntEntry(list, 0, 1), -1);
    NthEdit(list, 2)->Text = "+12";  // the test side reads a leading "+"
    EXPECT_EQ(GradeIntEntry(list, 12, 2), 0);
    FreeEntries(list);
}

}  // namespace
}  // namespace trv
