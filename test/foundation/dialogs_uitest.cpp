// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stop and question windows, driven as the pupil drives them.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/dialogs.h"
#include "foundation/forms/KdYesNo.h"
#include "foundation/forms/Troubles.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"

namespace trv {
namespace {

// Opens the stop and question windows and answers them as a pupil would, checking their place,
// their texts and what they return. ShowStop and AskYesNo come back only after the window has
// closed, so each answer is queued first with a zero timer, which fires once the window's own
// event loop runs. Text widths are measured with the label's own font, so the expected places hold
// whatever font the machine has. The stop handler and the captions are global and are put back
// after use.
int Width(const QLabel* l, const ShortString& s) { return QFontMetrics(l->font()).horizontalAdvance(ToQt(s)); }

TEST(StopWindow, NarrowMessagesAreCentredAt305AndWideOnesStartAtTheDesignPlace) {
    TFormTroubles w;
    EXPECT_EQ(w.size(), QSize(635, 109));
    struct Case { ShortString message; } cases[] = {
        {"Дефект файла!"_cp}, {"Объект типа STAR не инициализирован!"_cp}, {"W"}, {ShortString(60, 'W')},
    };
    // One window shows the messages in turn, so a label must be sized and placed anew after a
    // longer or shorter text.
    for (const auto& k : cases) {
        QTimer::singleShot(0, &w, [&] {
            EXPECT_EQ(w.pos(), QPoint(58, 337));
            w.Button2->click();  // CONTINUE
        });
        w.ShowStop(k.message);
        const int width = Width(w.Label1, k.message);
        EXPECT_EQ(w.Label1->width(), width);
        // A message 100 pixels wide starts at 305 - 50 = 255; from 600 pixels on the start is
        // fixed at 16.
        EXPECT_EQ(w.Label1->x(), width < 600 ? 305 - width / 2 : 16) << width;
        EXPECT_TRUE(w.Label2->text().isEmpty());
    }
}

TEST(StopWindow, A200PixelMessageStartsAt205) {
    TFormTroubles w;
    ShortString message;
    // Glyph widths depend on the installed font, so a text of exactly 200 pixels is searched for:
    // a letter 8 pixels wide would do it with 25 of them. Both loops stop at the first match. The
    // label must then start at 305 - 100 = 205.
    for (char c = 'a'; c <= 'z' && message.empty(); ++c)
        for (std::size_t n = 1; n < 60 && message.empty(); ++n)
            if (Width(w.Label1, ShortString(n, c)) == 200) message = ShortString(n, c);
    ASSERT_FALSE(message.empty());
    QTimer::singleShot(0, &w, [&] { w.Button2->click(); });
    w.ShowStop(message);
    EXPECT_EQ(w.Label1->x(), 205);
}

TEST(StopWindow, TheCoreReachesItAndContinueReturns) {
    const StopHandler previous = SetStopHandler(nullptr);
    InstallStopWindow();
    // The timer is bound to FormTroubles, so it can be set only after InstallStopWindow.
    QTimer::singleShot(0, FormTroubles, [] { QTest::mouseClick(FormTroubles->Button2, Qt::LeftButton); });
    ShowStop("Дефект файла!"_cp);
    EXPECT_EQ(FormTroubles->Label1->text(), ToQt("Дефект файла!"_cp));
    EXPECT_FALSE(FormTroubles->isVisible());
    SetStopHandler(previous);  // other tests must not meet a modal window
}

// A fault of a file names the file below the message (a long path loses its
// middle); a fault of no file leaves that line empty.
TEST(StopWindow, AFaultOfAFileNamesTheFile) {
    const StopHandler previous = SetStopHandler(nullptr);
    InstallStopWindow();
    // 214 characters, too long for the 600 pixels the label may take; the file's name at the end
    // must survive the shortening.
    const std::string longPath = "/home/" + std::string(200, 'x') + "/TRV.F00";
    for (const std::string& file : {std::string("TRV.F00"), longPath}) {
        QTimer::singleShot(0, FormTroubles, [] { FormTroubles->Button2->click(); });
        ShowStopFor(file, "Дефект файла!"_cp);
        const QString shown = FormTroubles->Label2->text();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("TRV.F00"))) << shown.toStdString();
        EXPECT_LE(FormTroubles->Label2->width(), 600);
        EXPECT_LE(FormTroubles->Label2->y() + FormTroubles->Label2->height(), FormTroubles->Button1->y());
    }
    // The name must be gone once the window has closed, or the next stop, which has no file, would
    // still show it.
    EXPECT_TRUE(StopFileName().empty());
    QTimer::singleShot(0, FormTroubles, [] { FormTroubles->Button2->click(); });
    ShowStop("Объект типа STAR не инициализирован!"_cp);
    EXPECT_TRUE(FormTroubles->Label2->text().isEmpty());
    SetStopHandler(previous);
}

TEST(StopWindowDeathTest, StopEndsTheProcessNormally) {
    // This style starts the test program afresh for the child instead of going on in a forked
    // copy, which matters once Qt is running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TFormTroubles w;
            QTimer::singleShot(0, &w, [&] { QTest::mouseClick(w.Button1, Qt::LeftButton); });
            w.ShowStop("Дефект файла!"_cp);
            std::_Exit(3);  // not reached: STOP does not return
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(QuestionWindow, NoByMouseIsFalseEnterIsTrueAndEscapeIsNo) {
    TxtYes = "Да"_cp;
    TxtNo = "Нет"_cp;
    TFYN w;
    EXPECT_EQ(w.size(), QSize(536, 304));
    QTimer::singleShot(0, &w, [&] { QTest::mouseClick(w.Button2, Qt::LeftButton); });
    // The same window is asked four times, so an answer left over from one question would show in
    // the next.
    EXPECT_FALSE(w.AskYesNo("Закончить работу с тестом?"_cp));
    EXPECT_FALSE(w.Label2->isVisible());  // hidden again for the next question

    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Return); });
    EXPECT_TRUE(w.AskYesNo("Закончить работу с тестом?"_cp));

    QTimer::singleShot(0, &w, [&] { QTest::mouseClick(w.Button1, Qt::LeftButton); });
    EXPECT_TRUE(w.AskYesNo("?"));

    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_FALSE(w.AskYesNo("Закончить работу с тестом?"_cp));
}

TEST(QuestionWindow, CentredOnTheScreenWithTheSharedCaptions) {
    TxtYes = "Yes";
    TxtNo = "No";
    TFYN w;
    QTimer::singleShot(0, &w, [&] {
        // (1280 - 536) / 2 = 372 and (1024 - 304) / 2 = 360.
        EXPECT_EQ(w.pos(), QPoint((1280 - 536) / 2, (1024 - 304) / 2));
        EXPECT_EQ(w.Button1->text(), QStringLiteral("Yes"));
        EXPECT_EQ(w.Button2->text(), QStringLiteral("No"));
        w.Button2->click();
    });
    w.AskYesNo("Finish the test?");
    TxtYes = "Да"_cp;
    TxtNo = "Нет"_cp;
}

TEST(QuestionWindow, PutCentredTextCutsAtTheEndUntilItFitsAndCentres) {
    TFYN w;  // 536 wide: the text may take 482 pixels
    const ShortString shortText = "Закончить работу с тестом?"_cp;
    const ShortString longText = ShortString("Очень длинный вопрос, "_cp) + ShortString(80, 'W');
    for (const ShortString& text : {shortText, longText}) {
        PutCentredText(w.Label2, text);
        const ShortString shown = FromQt(w.Label2->text());
        const int width = Width(w.Label2, shown);
        EXPECT_LE(width, 482);
        EXPECT_EQ(text.view().substr(0, shown.size()), shown.view());
        // A cut text must be the longest beginning that fits: one character more has to exceed 482
        // pixels.
        if (shown.size() < text.size()) {
            EXPECT_GT(Width(w.Label2, text.substr(0, shown.size() + 1)), 482);
        }
        EXPECT_EQ(w.Label2->x(), (536 - width) / 2);
        EXPECT_FALSE(w.Label2->isHidden());
    }
    // The long text came last in the loop, so the label still holds its cut form here.
    EXPECT_LT(FromQt(w.Label2->text()).size(), longText.size());
    PutCentredText(w.Label2, shortText);  // a short one after a cut one is whole again
    EXPECT_EQ(FromQt(w.Label2->text()), shortText);
}

}  // namespace
}  // namespace trv
