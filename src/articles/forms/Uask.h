// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The article viewer: one article at a time on a large image, a scroll bar, a
// font size control and a small browser history (" < ", " > ", "X", "выход").
// Created once (EnsureArticleViewer, or on first use) and kept to the end of the run; creating it
// installs the real ShowArticle.
#pragma once

#include "platform/qt/form.h"
#include "platform/qt/scroll_keys.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QWheelEvent;

namespace trv {

class ImageBox;
struct ArticleView;

// The viewer's state: its font size, the view on show (a place in the history,
// a doubly linked list through the views' previous/next) and the link under the
// mouse.
extern int ViewerSize;
extern ArticleView* CurrentView;
extern int HoverTarget;
extern int HoverAnchor;

class TFask : public Form {
    Q_OBJECT
public:
    explicit TFask(QWidget* parent = nullptr);
    ~TFask() override;

    // Starts a history of one view and shows the window modally; returns when
    // it closes, at once when no article file is loaded.
    void ShowArticle(int article, int anchor);

    ImageBox* Image1 = nullptr;
    QPushButton* Bprev = nullptr;
    QPushButton* Bnext = nullptr;
    QPushButton* Bex = nullptr;
    QPushButton* Bcls = nullptr;
    QScrollBar* SB1 = nullptr;
    QLabel* ST1 = nullptr;
    QSpinBox* SE1 = nullptr;
    QSpinBox* SE2 = nullptr;       // hidden: figure inspection
    QPushButton* Button1 = nullptr; // hidden: figure inspection
    QPushButton* Button2 = nullptr; // hidden: token view

    // Handlers, public so that tests and the screenshot tool can drive them.
    void FormCreate();
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void Image1Click(int x, int y);
    void Image1MouseMove(int x, int y);
    void BprevClick();
    void BnextClick();
    void BexClick();
    void BclsClick();
    void StepTo(ArticleView* to);
    void SB1Change();
    void ST1DblClick();
    void SE1Change();
    void SE2Change();
    void Button1Click();
    void Button2Click();

    void PlaceViewerControls();
    int ScrollOffset() const;
    int AnchorToPosition() const;
    void RepaintArticle();

    // What the viewer shows, for tests and the screenshot tool.
    int ViewArticle() const;         // article of the current view, 0 without one
    int ViewAnchor() const;
    int HistoryLength() const;       // views in the history
    int HistoryIndex() const;        // 0-based place of the current view, -1 without one
    int HoverLink() const;           // link number under the mouse, 0 for none

protected:
    void FormActivate() override;
    void wheelEvent(QWheelEvent* e) override;
    // Up / Down a line, Page Up / Page Down a page, Home / End the ends.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ScrollGeometry ScrollGeometryNow() const;
};

extern TFask* Fask;

// Creates the viewer when it does not exist yet; returns it.
TFask* EnsureArticleViewer();
// Makes ShowArticle work without creating the viewer yet: it is created by the
// first ShowArticle (a full-screen window the pupil may never open).
void ArticleViewerOnFirstUse();

}  // namespace trv
