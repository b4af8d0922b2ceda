// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every window answers, window by window: Escape leaves as the exit
// button does (saving the size), and where it must not (the main menu) it does
// nothing; Enter in a trainer checks, goes on after a check, and in an empty
// field asks for the answer; the topic menus start on their first topic.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "articles/forms/UalgM.h"
#include "articles/forms/UaritmM.h"
#include "articles/forms/UmenuH.h"
#include "articles/forms/UpotenM.h"
#include "articles/forms/UtrigM.h"
#include "answers/answers.h"
#include "exam/forms/UresEx.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/system.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_modal.h"
#include "trainers/aritm_int.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"
#include "trainers/tally.h"
#include "trainers/trainer_info.h"

namespace trv {
namespace {

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandSeed(99);
        OpenSettings();
        LangSelect(0);
    }
    void TearDown() override { test::CloseStrayModals(); }
    test::TempDir dir;
};

struct EscapeCase {
    const char* key;  // the window's settings key
    std::function<std::unique_ptr<Form>()> make;
};

template <class W, class... A>
std::function<std::unique_ptr<Form>()> Make(A... args) {
    return [=] { return std::make_unique<W>(args...); };
}

// Escape in every window with an exit button: the window closes and its size
// is saved, as its exit button would.
TEST_F(KeysTest, EscapeLeavesAsTheExitButtonDoes) {
    const EscapeCase cases[] = {
        {"UaritmInt", Make<TFaritmInt>()}, {"UfrcInt", Make<TFfrcInt>()}, {"Uprocent", Make<TFprocent>()},
        {"Upoten", Make<TFpoten>()},       {"Ulineq", Make<TFlineq>()},   {"Uquadr", Make<TFquadr>()},
        {"Ualg", Make<TFalg>()},           {"Ugeom", Make<TFgeom>()},     {"Usico", Make<TFsico>()},
        {"UmenuP", Make<TFmenuP>()},       {"Uabout", Make<TFabout>()},   {"UmenuH", Make<TFmenuH>()},
        {"UaritmM", Make<TFaritmM>()},     {"UpotenM", Make<TFpotenM>()}, {"UtrigM", Make<TFtrigM>()},
        {"UresEx", Make<TFresEx>(std::vector<int>{3}, std::vector<int>{})},
    };
    int size = 12;
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<Form> w = c.make();
        ++size;
        bool closed = false;
        test::InModal([&] {
            QSpinBox* spin = w->findChild<QSpinBox*>();
            ASSERT_NE(spin, nullptr);
            spin->setValue(size);
            QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
            QTest::keyClick(at, Qt::Key_Escape);
            closed = !w->isVisible();
            if (!closed) w->done(mrCancel);
        });
        w->ShowModal();
        EXPECT_TRUE(closed);
        int saved = 0;
        LoadFontSize(c.key, saved);
        EXPECT_EQ(saved, size);
    }
}

// The main menu's "выход" ends the program: Escape must not.
TEST_F(KeysTest, EscapeInTheMainMenuDoesNothing) {
    TFZR w;
    test::InModal([&] {
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        w.done(mrCancel);
    });
    w.ShowModal();
}

// Enter in a trainer's answer field, step by step.
TEST_F(KeysTest, EnterChecksThenGoesOnAndAsksForAnEmptyAnswer) {
    TFaritmInt w;
    test::RunModal(w, [&] {
        struct Step {
            bool type;       // false: the field as it is
            QString typed;
            bool sameExample;  // after Enter
            ShortString verdict;
        };
        const QString right = ToQt(IntToStr(AritmCur.R));
        const Step steps[] = {
            {true, QString(), true, MsgEnterAnswer},                        // empty: asks, keeps the example
            {false, QString(), true, MsgEnterAnswer},                       // and again
            {true, QStringLiteral("24 см"), true, AritmIntInputError()},    // not a number: not a try
            {false, QString(), true, AritmIntInputError()},                 // Enter again: still to mend
            {true, right, true, MsgRight},                                  // the right answer
            {false, QString(), false, ShortString()},                       // Enter after the check: next
            {false, QString(), true, MsgEnterAnswer},                       // the new field is empty
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed.toStdString());
            const int type = w.CurType, variant = w.CurVariant;
            if (s.type) w.Edit1->setText(s.typed);
            VerdictText.clear();
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            EXPECT_EQ(w.CurType == type && w.CurVariant == variant, s.sameExample);
            EXPECT_EQ(VerdictText, s.verdict);
            EXPECT_EQ(w.focusWidget(), w.Edit1);
        }
    });
}

// The quadratic trainer's count is chosen by a digit where no answer field has
// the focus; in a field the digit is the answer's.
TEST_F(KeysTest, DigitsChooseTheCountOfRoots) {
    TFquadr w;
    test::RunModal(w, [&] {
        EXPECT_EQ(w.ChosenCount(), -1);
        w.Button1->setFocus();
        QTest::keyClick(w.Button1, Qt::Key_2);
        EXPECT_EQ(w.ChosenCount(), 2);
        auto* field = qobject_cast<QLineEdit*>(w.focusWidget());
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_1);
        EXPECT_EQ(w.ChosenCount(), 2);
        EXPECT_EQ(field->text().trimmed(), QStringLiteral("1"));
        w.Button2->setFocus();
        QTest::keyClick(w.Button2, Qt::Key_0);
        EXPECT_EQ(w.ChosenCount(), 0);
    });
}

// The topic menus start on their first topic, not the size spin (where the
// arrow keys would change the size).
TEST_F(KeysTest, TopicMenusStartOnTheirFirstTopic) {
    TFmenuH menu;
    test::RunModal(menu, [&] {
        auto* first = qobject_cast<QPushButton*>(menu.focusWidget());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(FromQt(first->text()), "Основы арифметики"_cp);
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_EQ(FromQt(qobject_cast<QPushButton*>(menu.focusWidget())->text()), "Проценты"_cp);
    });
}

}  // namespace
}  // namespace trv
