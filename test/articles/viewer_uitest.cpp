// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The article viewer driven as the pupil drives it: links, the history buttons,
// the wheel, anchors and the font size, on small article files made here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "articles/forms/Uask.h"
#include "articles/layout.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/image_box.h"
#include "support/list_fixture.h"
#include "support/ui_helpers.h"
#include "support/ui_modal.h"

namespace trv {
namespace {

// Articles 1..4 form a small web; 5 is long, with anchors and a link to itself;
// 6 is shorter than the image.
std::string Articles() {
    std::string s =
        "## 1\n"
        "Первая статья. #2 Ко второй# статье.\n"
        "## 2\n"
        "Вторая: #3 к третьей# и #4 к четвёртой#.\n"
        "## 3\n"
        "Третья.\n"
        "## 4\n"
        "Четвёртая.\n"
        "## 5\n"
        "~M1 #5,2 Вниз к якорю# ~h\n";
    for (int i = 1; i <= 80; ++i) {
        if (i == 60) s += "~M2 Якорь здесь ~h\n";
        s += "Строка " + std::to_string(i) + " ~h\n";
    }
    s += "## 6\nКороткая статья.\n";
    return s;
}

using test::CloseStrayModals;
using test::InModal;

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteListSource("TRV.F00", Articles());
        OpenSettings();
        LangSelect(0);
        ASSERT_TRUE(ArticlesLoaded);
        viewer = EnsureArticleViewer();
    }
    void TearDown() override { CloseStrayModals(); }

    // The pointer moved onto the first link line leading to target, then a click.
    void FollowLink(int target) {
        ASSERT_NE(CurrentView, nullptr);
        const LinkLine* l = nullptr;
        for (const LinkLine& k : CurrentView->links)
            if (k.target == target) { l = &k; break; }
        ASSERT_NE(l, nullptr) << "no link to " << target;
        const QPoint p((l->x1 + l->x2) / 2, (l->y1 + l->y2) / 2 + viewer->ScrollOffset());
        QTest::mouseMove(viewer->Image1, p);
        viewer->Image1MouseMove(p.x(), p.y());  // offscreen moves without buttons are not always delivered
        EXPECT_EQ(HoverTarget, target);
        QTest::mouseClick(viewer->Image1, Qt::LeftButton, {}, p);
    }

    struct Buttons {
        bool prev, next, cls;
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };
    Buttons State() const {
        return {viewer->Bprev->isEnabled(), viewer->Bnext->isEnabled(), viewer->Bcls->isEnabled()};
    }

    test::TempDir dir;
    TFask* viewer = nullptr;
};

std::vector<int> History() {
    std::vector<int> r;
    ArticleView* v = CurrentView;
    while (v && v->previous) v = v->previous;
    for (; v; v = v->next) r.push_back(v->article);
    return r;
}

TEST(ArticleViewerNoFile, ShowArticleReturnsAtOnceWithoutAnArticleFile) {
    test::TempDir dir;
    OpenSettings();
    LangSelect(0);
    ASSERT_FALSE(ArticlesLoaded);
    TFask* viewer = EnsureArticleViewer();
    bool shown = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        shown = viewer->isVisible();
        if (shown) viewer->close();
    });
    guard.start(0);
    ShowArticle(1, 0);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(CurrentView, nullptr);
}

TEST_F(ViewerTest, HistoryAfterLinksFromItsMiddleAndXOnTheLastView) {
    Canvas* const callerCanvas = CurCanvas;
    InModal([&] {
        EXPECT_EQ(History(), (std::vector<int>{1}));
        EXPECT_EQ(State(), (Buttons{false, false, false}));
        EXPECT_EQ(viewer->Bex->text(), QStringLiteral("выход"));

        FollowLink(2);
        FollowLink(3);
        EXPECT_EQ(History(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(State(), (Buttons{true, false, true}));

        QTest::mouseClick(viewer->Bprev, Qt::LeftButton);
        EXPECT_EQ(viewer->ViewArticle(), 2);
        EXPECT_EQ(State(), (Buttons{true, true, false}));

        // From the middle of the history the new article goes after the last view.
        FollowLink(4);
        EXPECT_EQ(History(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(viewer->ViewArticle(), 4);
        EXPECT_EQ(State(), (Buttons{true, false, true}));

        viewer->BprevClick();
        viewer->BprevClick();
        EXPECT_EQ(viewer->ViewArticle(), 2);
        viewer->BnextClick();
        EXPECT_EQ(viewer->ViewArticle(), 3);
        EXPECT_EQ(State(), (Buttons{true, true, false}));
        viewer->BnextClick();
        EXPECT_EQ(viewer->ViewArticle(), 4);
        EXPECT_EQ(State(), (Buttons{true, false, true}));

        // A link back to an article of the history moves there, adding nothing.
        viewer->BprevClick();
        viewer->BprevClick();
        FollowLink(3);
        EXPECT_EQ(History(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(viewer->ViewArticle(), 3);
        EXPECT_EQ(State(), (Buttons{true, true, false}));
        viewer->BnextClick();

        // X closes the last view and cuts it off.
        QTest::mouseClick(viewer->Bcls, Qt::LeftButton);
        EXPECT_EQ(History(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(viewer->ViewArticle(), 3);
        EXPECT_EQ(State(), (Buttons{true, false, true}));
        viewer->BclsClick();
        viewer->BclsClick();
        EXPECT_EQ(History(), (std::vector<int>{1}));
        EXPECT_EQ(State(), (Buttons{false, false, false}));
        viewer->SE1->setValue(13);
        // X on the only view leaves the window like "выход", saving the size.
        viewer->BclsClick();
    });
    ShowArticle(1, 0);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(CurrentView, nullptr);
    EXPECT_EQ(CurCanvas, callerCanvas);  // the caller's canvas comes back
    int saved = 0;
    OpenSettings();
    LoadFontSize("Uask", saved);
    EXPECT_EQ(saved, 13);
}

TEST_F(ViewerTest, StepsBackKeepTheReadingPlaceAcrossAFontChange) {
    InModal([&] {
        const int first = viewer->SE1->value();
        viewer->SB1->setValue(30);
        FollowLink(2);
        viewer->SE1->setValue(first + 6);  // another size on the second view
        viewer->BprevClick();
        EXPECT_EQ(viewer->ViewArticle(), 1);
        EXPECT_EQ(viewer->SE1->value(), first);
        EXPECT_EQ(viewer->SB1->value(), 30);
        viewer->BexClick();
    });
    ShowArticle(1, 0);
}

TEST_F(ViewerTest, AnchorsScrollTheirLineToTheTop) {
    // An anchor in the first line leaves the page at its top.
    InModal([&] {
        EXPECT_EQ(viewer->SB1->value(), 0);
        EXPECT_FALSE(viewer->SB1->isHidden());
        viewer->BexClick();
    });
    ShowArticle(5, 1);

    InModal([&] {
        const int pos = viewer->SB1->value();
        EXPECT_GT(pos, 0);
        const int o = viewer->ScrollOffset();
        bool seen = false;
        for (const WordBox& w : CurrentView->words) {
            if (w.text == "Якорь "_cp) {
                seen = true;
                // About one text line below the image's top.
                EXPECT_GE(w.y + o, 0);
                EXPECT_LE(w.y + o, 3 * DigitH);
            }
        }
        EXPECT_TRUE(seen);
        // A new font size lays the article out again from its top.
        viewer->SE1->setValue(viewer->SE1->value() + 2);
        EXPECT_EQ(viewer->SB1->value(), 0);
        EXPECT_EQ(CurrentView->size, viewer->SE1->value());
        viewer->BexClick();
    });
    ShowArticle(5, 2);
}

TEST_F(ViewerTest, LinkToTheArticleOnShowOnlyScrolls) {
    InModal([&] {
        EXPECT_EQ(viewer->SB1->value(), 0);
        FollowLink(5);
        EXPECT_EQ(History(), (std::vector<int>{5}));
        EXPECT_EQ(viewer->ViewAnchor(), 2);
        EXPECT_GT(viewer->SB1->value(), 0);
        EXPECT_EQ(State(), (Buttons{false, false, true}));
        viewer->BexClick();
    });
    ShowArticle(5, 0);
}

TEST_F(ViewerTest, WheelMovesTheHiddenBarWithoutMovingTheShortPage) {
    InModal([&] {
        ASSERT_TRUE(viewer->SB1->isHidden());
        const QImage before = viewer->Image1->Canvas().Image().copy();
        const QPoint at(50, 50);
        for (int i = 0; i < 3; ++i) {
            QWheelEvent down(at, viewer->Image1->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewer->Image1, &down);
        }
        EXPECT_EQ(viewer->SB1->value(), 3);
        EXPECT_EQ(viewer->ScrollOffset(), 0);
        EXPECT_TRUE(viewer->Image1->Canvas().Image() == before);
        QWheelEvent up(at, viewer->Image1->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer->Image1, &up);
        EXPECT_EQ(viewer->SB1->value(), 2);
        viewer->BexClick();
    });
    ShowArticle(6, 0);

    // On a long page a notch moves the page three text lines.
    InModal([&] {
        ASSERT_FALSE(viewer->SB1->isHidden());
        viewer->FormMouseWheelDown();
        EXPECT_NEAR(viewer->ScrollOffset(), -3 * DigitH, 1);
        viewer->FormMouseWheelUp();
        EXPECT_EQ(viewer->ScrollOffset(), 0);
        viewer->BexClick();
    });
    ShowArticle(5, 0);
}

// Reading by the keyboard, whatever has the focus but the size spin's arrows:
// a page less a line, a line, the ends; a click on the track turns a page;
// Escape leaves as "выход" does.
TEST_F(ViewerTest, ReadingKeysTrackClicksAndEscape) {
    InModal([&] {
        ASSERT_FALSE(viewer->SB1->isHidden());
        EXPECT_EQ(viewer->focusWidget(), viewer->Image1);
        const int line = DigitH, page = viewer->Image1->height() - DigitH;
        const int end = viewer->Image1->height() / 4 - DocHeight;
        for (QWidget* at : {static_cast<QWidget*>(viewer->Image1), static_cast<QWidget*>(viewer->Bex)})
            for (const test::ReadingStep& s : test::ReadingSteps(page, line, end)) {
                QTest::keyClick(at, s.key);
                EXPECT_NEAR(viewer->ScrollOffset(), s.offset, 2) << s.key;
            }
        // In the size spin the arrows are the spin's; Page Down is still the page's.
        const int size = viewer->SE1->value();
        QTest::keyClick(viewer->SE1, Qt::Key_PageDown);
        EXPECT_EQ(viewer->SE1->value(), size);
        EXPECT_NEAR(viewer->ScrollOffset(), -page, 2);
        QTest::keyClick(viewer->SE1, Qt::Key_Home);
        test::ClickTrackBelowThumb(viewer->SB1);
        EXPECT_NEAR(viewer->ScrollOffset(), -page, 2);
        viewer->SE1->setValue(size + 1);
        QTest::keyClick(viewer->Image1, Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
    });
    ShowArticle(5, 0);
    int saved = 0;
    LoadFontSize("Uask", saved);
    EXPECT_EQ(saved, viewer->SE1->value());
}

TEST_F(ViewerTest, HoveredLinkLightsUpAndLeavingItClearsTheTarget) {
    InModal([&] {
        const LinkLine l = CurrentView->links.front();
        viewer->Image1MouseMove((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
        EXPECT_EQ(viewer->HoverLink(), l.link);
        EXPECT_EQ(HoverTarget, 2);
        viewer->Image1MouseMove(l.x2 + 40, l.y2 + 3 * DigitH);
        EXPECT_EQ(viewer->HoverLink(), 0);
        EXPECT_EQ(HoverTarget, 0);
        viewer->Image1Click(l.x2 + 40, l.y2 + 3 * DigitH);  // off any link: nothing happens
        EXPECT_EQ(History(), (std::vector<int>{1}));
        viewer->BexClick();
    });
    ShowArticle(1, 0);
}

// The hidden inspection controls: a figure with its measured box, and the
// token list of the article opened last.
TEST_F(ViewerTest, HiddenControlsDrawTheFigureBoxAndTheTokens) {
    InModal([&] {
        EXPECT_TRUE(viewer->SE2->isHidden());
        EXPECT_TRUE(viewer->Button1->isHidden());
        EXPECT_TRUE(viewer->Button2->isHidden());
        const QtCanvas& c = viewer->Image1->Canvas();
        viewer->Button1Click();
        EXPECT_EQ(c.Pixel(500, 80), clRed);   // the reference line
        EXPECT_EQ(c.Pixel(29, 300), clRed);   // the left edge of the box
        EXPECT_EQ(c.Pixel(500, 300), clWhite);
        viewer->Button2Click();
        // One token per line from x = DigitW, and nothing below the last.
        const int t = static_cast<int>(TokenizeArticle(2).size());
        ASSERT_GE(t, 5);
        for (int line = 0; line < t; ++line) {
            int inked = 0;
            for (int y = line * DigitH; y < (line + 1) * DigitH; ++y)
                for (int x = DigitW; x < 200; ++x)
                    if (c.Pixel(x, y) != clWhite) ++inked;
            EXPECT_GT(inked, 0) << "token line " << line;  // "." inks only a few pixels
        }
        for (int y = t * DigitH; y < (t + 4) * DigitH; ++y)
            for (int x = 0; x < 400; x += 7) ASSERT_EQ(c.Pixel(x, y), clWhite);
        viewer->BexClick();
    });
    ShowArticle(2, 0);
}

}  // namespace
}  // namespace trv
