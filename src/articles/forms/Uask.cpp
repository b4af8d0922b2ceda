// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "articles/forms/Uask.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QKeyEvent>
#include <QWheelEvent>

#include "articles/figures.h"
#include "articles/forms/topic_menu.h"
#include "articles/layout.h"
#include "articles/render.h"
#include "articles/show_article.h"
#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "foundation/forms/font_spin.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"

namespace trv {

TFask* Fask = nullptr;
int ViewerSize = 11;
ArticleView* CurrentView = nullptr;
int HoverTarget = 0;
int HoverAnchor = 0;

namespace {

// The scroll bar's range: fine enough that a wheel notch moves three lines
// and an arrow key one, however long the article.
constexpr int kBarMax = 10000;

int HoveredLink = 0;  // link number lit red, 0 for none

// Tokens of the article opened last, for the hidden token view.
ArticleTokens& KeptTokens() {
    static ArticleTokens t;
    return t;
}

ArticleView* FirstView(ArticleView* v) {
    while (v && v->previous) v = v->previous;
    return v;
}

ArticleView* LastView(ArticleView* v) {
    while (v && v->next) v = v->next;
    return v;
}

// Frees v and every view after it.
void FreeFrom(ArticleView* v) {
    while (v) {
        ArticleView* n = v->next;
        delete v;
        v = n;
    }
}

void FreeHistory() {
    FreeFrom(FirstView(CurrentView));
    CurrentView = nullptr;
}

QPushButton* MakeButton(QWidget* parent, const ShortString& caption, bool bold) {
    auto* b = new QPushButton(ToQt(caption), parent);
    // Enter in the font spin edit must not press a history button.
    b->setAutoDefault(false);
    SetControlFont(b, kPlaceFontName, 11, bold ? fsBold : fsNone);
    return b;
}

}  // namespace

TFask::TFask(QWidget* parent) : Form(parent) {
    SetColor(clLime);
    Image1 = new ImageBox(this);
    // The page takes the focus, so the reading keys reach the window.
    Image1->setFocusPolicy(Qt::StrongFocus);
    Bprev = MakeButton(this, " < ", true);
    Bnext = MakeButton(this, " > ", true);
    Bex = MakeButton(this, "ex", true);
    SetEscapeButton(Bex);
    Bcls = MakeButton(this, "X", true);
    SB1 = new QScrollBar(Qt::Vertical, this);
    SB1->setRange(0, kBarMax);
    // The smallest thumb; a click beside it moves a page.
    SB1->setSingleStep(1);
    SB1->setPageStep(1);
    PageOnTrackClick(SB1, [this] { return ScrollGeometryNow(); });
    ST1 = new QLabel(ToQt(ShortString("font ")), this);
    SetControlFont(ST1, kPlaceFontName, 11, fsBold);
    SE1 = new QSpinBox(this);
    SetupFontSpin(SE1);
    SetControlFont(SE1, kPlaceFontName, 11, fsBold);
    SE2 = new QSpinBox(this);
    SE2->setRange(1, 200);
    SE2->setValue(1);
    SE2->hide();
    Button1 = MakeButton(this, "формула"_cp, false);
    Button1->hide();
    Button2 = MakeButton(this, "1", false);
    Button2->hide();

    Image1->OnClick = [this](int x, int y) { Image1Click(x, y); };
    Image1->OnDblClick = [this](int x, int y) { Image1Click(x, y); };
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1->OnWheel = [this](int delta) {
        if (delta < 0) FormMouseWheelDown();
        else if (delta > 0) FormMouseWheelUp();
    };
    connect(Bprev, &QPushButton::clicked, this, [this] { BprevClick(); });
    connect(Bnext, &QPushButton::clicked, this, [this] { BnextClick(); });
    connect(Bex, &QPushButton::clicked, this, [this] { BexClick(); });
    connect(Bcls, &QPushButton::clicked, this, [this] { BclsClick(); });
    connect(SB1, &QScrollBar::valueChanged, this, [this] { SB1Change(); });
    connect(SE1, &QSpinBox::valueChanged, this, [this] { SE1Change(); });
    connect(SE2, &QSpinBox::valueChanged, this, [this] { SE2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The bar's own wheel handling would jump by several steps; the form's
    // handler moves it by one. A double click on "font " makes the text smaller.
    SB1->installEventFilter(this);
    SE1->installEventFilter(this);
    SE2->installEventFilter(this);
    ST1->installEventFilter(this);
    // A button takes Up and Down for itself; on this window they read the page.
    for (QPushButton* b : {Bprev, Bnext, Bex, Bcls}) b->installEventFilter(this);

    FormCreate();
}

TFask::~TFask() {
    if (Fask == this) {
        Fask = nullptr;
        SetArticleOpener(nullptr);
    }
    FreeHistory();
}

void TFask::FormCreate() {
    PlaceFullScreen();
    const int W = width();
    const int H = height();
    const int iw = RoundHalfEven(0.75 * W);
    const int ih = RoundHalfEven(0.98 * H);
    Image1->resize(iw, ih);
    Image1->SetCanvasSize(iw, ih);
    PageWidth = iw;
    Image1->Canvas().SetFontName("Times New Roman");
}

void TFask::ShowArticle(int article, int anchor) {
    if (!ArticlesLoaded) return;
    if (isVisible()) return;  // already open: the history on show stays intact
    // The viewer borrows the shared drawing state; the caller gets its own back.
    Canvas* const oldCanvas = CurCanvas;
    const int oldDigitW = DigitW, oldDigitH = DigitH, oldRightEdge = RightEdge;

    CurCanvas = &Image1->Canvas();
    KeptTokens() = TokenizeArticle(article);
    HoverTarget = article;
    HoverAnchor = anchor;
    FreeHistory();
    CurrentView = new ArticleView;
    CurrentView->article = article;
    CurrentView->anchor = anchor;
    CurrentView->size = 12;
    PageWidth = Image1->width();
    LayoutArticle(*CurrentView);
    ShowModal();
    // Closed some other way than its exit buttons: the history goes all the same.
    FreeHistory();

    CurCanvas = oldCanvas;
    DigitW = oldDigitW;
    DigitH = oldDigitH;
    RightEdge = oldRightEdge;
}

void TFask::FormActivate() {
    ViewerSize = LoadFontSpin(SE1, "Uask");
    Image1->Canvas().SetFontSize(ViewerSize);

    PlaceViewerControls();
    if (CurrentView) CurrentView->size = ViewerSize;
    TextSize(ViewerSize, "2", DigitW, DigitH);

    Bcls->setEnabled(false);
    Bprev->setEnabled(false);
    Bnext->setEnabled(false);
    RightEdge = Image1->width();

    SE1Change();
    Image1->setFocus(Qt::OtherFocusReason);

    if (!CurrentView) return;
    CurrentView->scroll = AnchorToPosition();
    SB1->setValue(CurrentView->scroll);
    RepaintArticle();
}

void TFask::PlaceViewerControls() {
    const int W = width();
    const int H = height();
    Image1->move(RoundHalfEven(0.01 * W), RoundHalfEven(0.01 * H));
    Bex->setText(ToQt(LangText(Txt::MainExit)));
    Canvas& c = Image1->Canvas();
    // The article is read at the pupil's size; the controls beside it take the
    // largest size at which they fit in the strip right of the page.
    PlaceFitting(this, ViewerSize, [&](int size) {
        PlaceStaticAt(ST1, size, 0.8, 0.03);
        PlaceSpinAt(SE1, size, 0.8, 0.03);
        SE1->move(ST1->x() + ST1->width(), SE1->y());

        PlaceButtonAt(Bcls, size, 0.85, 0.13);
        PlaceButtonAt(Bprev, size, 0.8, 0.2);
        PlaceButtonAt(Bnext, size, 0.8, 0.2);
        Bnext->move(RoundHalfEven(Bprev->width() * 1.2) + Bprev->x(), Bnext->y());
        // X stands centred over the two arrows.
        Bcls->move((Bnext->x() + Bnext->width() + Bprev->x() - Bcls->width()) / 2, Bcls->y());
        PlaceButtonAt(Bex, size, 0.82, 0.27);

        // At the larger sizes the arrows would run past the right edge of the screen
        // and "выход" would touch them: keep the group inside the window and below it.
        const int overflow = Bnext->x() + Bnext->width() - (W - 2);
        if (overflow > 0)
            for (QWidget* b : {static_cast<QWidget*>(Bprev), static_cast<QWidget*>(Bnext), static_cast<QWidget*>(Bcls)})
                b->move(b->x() - overflow, b->y());
        const int underX = Bcls->y() + Bcls->height() + Bcls->height() / 10;
        if (Bprev->y() < underX) {
            Bprev->move(Bprev->x(), underX);
            Bnext->move(Bnext->x(), underX);
        }
        const int below = Bprev->y() + Bprev->height() + Bprev->height() / 5;
        if (Bex->y() < below) Bex->move(Bex->x(), below);
        if (Bex->x() + Bex->width() > W - 2) Bex->move(std::max(0, W - 2 - Bex->width()), Bex->y());

        c.SetFontSize(size);
        c.SetFontStyle(fsNone);
        // A wide bar keeps left of the controls' column, as far as the page allows.
        const int barWidth = c.TextWidth("22");
        const int barLeft = std::max(Image1->x() + Image1->width() + 1,
                                     std::min(RoundHalfEven(0.78 * W), RoundHalfEven(0.8 * W) - barWidth - 2));
        SB1->setGeometry(barLeft, RoundHalfEven(0.35 * H), barWidth, RoundHalfEven(0.5 * H));
        // The bar counts even while the page is short enough to hide it.
        return std::vector<QWidget*>{Image1, ST1, SE1, Bcls, Bprev, Bnext, Bex, SB1};
    });
    c.SetFontSize(ViewerSize);
    c.SetFontStyle(fsNone);
    {
        // The callers lay the page out anew and paint it once; painting here
        // too would show the old layout first.
        const QSignalBlocker block(SB1);
        SB1->setValue(0);
    }

    Bcls->setToolTip(ToQt(LangText(Txt::ViewerCloseHint)));

    PlaceSpinAt(SE2, ViewerSize, 0.85, 0.53);
    PlaceButtonAt(Button1, ViewerSize, 0.85, 0.6);
    PlaceButtonAt(Button2, ViewerSize, 0.85, 0.67);
}

int TFask::ScrollOffset() const {
    const int h = Image1->height();
    if (SB1->isHidden() || h >= DocHeight) return 0;
    return RoundHalfEven(static_cast<double>(h / 4 - DocHeight) * SB1->value() / SB1->maximum());
}

int TFask::AnchorToPosition() const {
    if (!CurrentView) return 0;
    const int h = Image1->height();
    const int a = CurrentView->scroll;
    int pos = 0;
    // In 64 bits: a damaged article can put its anchor line far down the page.
    if (h / 4 < DocHeight && a > DigitH)
        pos = static_cast<int>(std::clamp<long long>(static_cast<long long>(DigitH - a) * kBarMax / (h / 4 - DocHeight), 0, kBarMax));
    if (pos < 0) pos = 0;
    if (pos > kBarMax) pos = kBarMax;
    return pos;
}

void TFask::RepaintArticle() {
    HoveredLink = 0;  // the page is painted with every link blue
    SB1->setVisible(Image1->height() < DocHeight);
    if (CurrentView) PaintArticle(*CurrentView, ScrollOffset());
}

void TFask::SE1Change() {
    const int v = SE1->value();
    if (v < 6 || v > 32) return;
    ViewerSize = v;
    PlaceViewerControls();
    TextSize(ViewerSize, "2", DigitW, DigitH);
    if (!CurrentView) return;
    CurrentView->size = ViewerSize;
    PageWidth = Image1->width();
    LayoutArticle(*CurrentView);
    RepaintArticle();
    WarmNeighbourSizes(ViewerSize);
}

void TFask::ST1DblClick() {
    if (SE1->value() > 6) SE1->setValue(SE1->value() - 1);
}

void TFask::SB1Change() { RepaintArticle(); }

ScrollGeometry TFask::ScrollGeometryNow() const {
    ScrollGeometry g;
    const int h = Image1->height();
    if (!SB1->isHidden() && h < DocHeight) g.span = DocHeight - h / 4;
    // A text line of the article at the viewer's size; a page less one line.
    g.line = TextLineOn(Image1->Canvas(), ViewerSize);
    g.page = std::max(g.line, h - g.line);
    return g;
}

void TFask::FormMouseWheelDown() { ApplyWheel(SB1, -120, ScrollGeometryNow()); }

void TFask::FormMouseWheelUp() { ApplyWheel(SB1, 120, ScrollGeometryNow()); }

void TFask::wheelEvent(QWheelEvent* e) {
    ApplyWheel(SB1, e->angleDelta().y(), ScrollGeometryNow());
    e->accept();
}

void TFask::keyPressEvent(QKeyEvent* e) {
    if (ApplyScrollMove(SB1, ScrollMoveOf(e), ScrollGeometryNow())) {
        e->accept();
        return;
    }
    Form::keyPressEvent(e);
}

bool TFask::eventFilter(QObject* watched, QEvent* e) {
    // The wheel scrolls the page wherever it turns over the window; over the font
    // spin it would otherwise change the size.
    if ((watched == SB1 || watched == SE1 || watched == SE2) && e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    // In the font spin the arrows change the size; the page keys still turn pages.
    if (e->type() == QEvent::KeyPress && (watched == SE1 || qobject_cast<QPushButton*>(watched))) {
        auto* key = static_cast<QKeyEvent*>(e);
        const ScrollMove m = ScrollMoveOf(key);
        const bool spinArrow = watched == SE1 && (m == ScrollMove::LineUp || m == ScrollMove::LineDown);
        if (!spinArrow && ApplyScrollMove(SB1, m, ScrollGeometryNow())) return true;
    }
    if (watched == ST1 && e->type() == QEvent::MouseButtonDblClick) {
        ST1DblClick();
        return true;
    }
    return Form::eventFilter(watched, e);
}

void TFask::Image1MouseMove(int x, int y) {
    if (!CurrentView) return;
    const int o = ScrollOffset();
    const LinkLine* hit = nullptr;
    for (const LinkLine& l : CurrentView->links) {
        if (l.x1 <= x && x <= l.x2 && l.y1 + o <= y && y <= l.y2 + o) {
            hit = &l;
            break;
        }
    }
    HoveredLink = hit ? hit->link : 0;
    HighlightLinks(*CurrentView, o, HoveredLink);
    HoverTarget = hit ? hit->target : 0;
    HoverAnchor = hit ? hit->anchor : 0;
}

void TFask::Image1Click(int, int) {
    if (HoverTarget == 0 || !CurrentView) return;
    CurrentView->scroll = SB1->value();
    ArticleView* found = FirstView(CurrentView);
    while (found && found->article != HoverTarget) found = found->next;
    if (found) {
        // An article already in the history (the one on show included) is
        // revisited in place: no new entry, only a scroll to the new anchor.
        Bprev->setEnabled(found->previous != nullptr);
        Bnext->setEnabled(found->next != nullptr);
        Bcls->setEnabled(found->next == nullptr);
        CurrentView = found;
        ViewerSize = found->size;
        SE1->setValue(ViewerSize);
        found->anchor = HoverAnchor;
    } else {
        CurrentView->size = ViewerSize;
        auto* v = new ArticleView;
        v->article = HoverTarget;
        v->anchor = HoverAnchor;
        v->size = ViewerSize;
        // New articles go after the last view; views after the current one stay.
        ArticleView* last = LastView(CurrentView);
        last->next = v;
        v->previous = last;
        Bcls->setEnabled(true);
        Bprev->setEnabled(true);
        Bnext->setEnabled(false);
        CurrentView = v;
    }
    PageWidth = Image1->width();
    LayoutArticle(*CurrentView);
    CurrentView->scroll = AnchorToPosition();
    SB1->setValue(CurrentView->scroll);
    RepaintArticle();
}

void TFask::BprevClick() {
    if (!CurrentView || !CurrentView->previous) return;
    ArticleView* to = CurrentView->previous;
    Bcls->setEnabled(false);
    Bnext->setEnabled(true);
    Bprev->setEnabled(to->previous != nullptr);
    StepTo(to);
}

void TFask::BnextClick() {
    if (!CurrentView || !CurrentView->next) return;
    ArticleView* to = CurrentView->next;
    Bcls->setEnabled(to->next == nullptr);
    Bnext->setEnabled(to->next != nullptr);
    Bprev->setEnabled(true);
    StepTo(to);
}

// A step through the history: the view left keeps its size and scroll position,
// the view reached comes back as it was left.
void TFask::StepTo(ArticleView* to) {
    CurrentView->size = ViewerSize;
    CurrentView->scroll = SB1->value();
    // Read the stored position first: a different size makes the font spin lay the
    // view out again, which would overwrite it.
    const int stored = to->scroll;
    CurrentView = to;
    ViewerSize = CurrentView->size;
    SE1->setValue(ViewerSize);
    SB1->setValue(stored);
    PageWidth = Image1->width();
    LayoutArticle(*CurrentView);
    RepaintArticle();
}

void TFask::BclsClick() {
    if (!CurrentView) return;
    if (!CurrentView->previous) {
        BexClick();
        return;
    }
    BprevClick();
    // The closed article, and anything after it, leaves the history.
    FreeFrom(CurrentView->next);
    CurrentView->next = nullptr;
    Bnext->setEnabled(false);
    Bcls->setEnabled(CurrentView->previous != nullptr);
}

void TFask::BexClick() {
    SaveFontSpin(SE1, "Uask");
    FreeHistory();
    SetModalResult(mrOk);
}

void TFask::SE2Change() { Button1Click(); }

void TFask::Button1Click() {
    ClearCanvas();
    const int n = SE2->value();
    TextSize(ViewerSize, "2", DigitW, DigitH);
    DrawFigure(n, 30, 80, ViewerSize);
    const ObjectExtent e = MeasureFigure(n, ViewerSize);
    // The box the figure's measure reports, in red.
    CurCanvas->SetPenColor(clRed);
    HLine(0, 80 - e.rise, 900);
    HLine(0, 80, 900);
    HLine(0, 80 + e.depth, 900);
    VLine(29, 20, 400);
    VLine(e.width + 30, 20, 400);
    CurCanvas->SetPenColor(clBlack);
}

void TFask::Button2Click() {
    TextSize(ViewerSize, "2", DigitW, DigitH);
    const ArticleTokens& tokens = KeptTokens();
    const int t = static_cast<int>(tokens.size());
    const int ih = Image1->height();
    int y = 0;
    if (t * DigitH >= ih) y = RoundHalfEven((ih - 1.02 * t * DigitH) * SB1->value() / SB1->maximum());
    ClearCanvas();
    for (const ArticleToken& tok : tokens) {
        int x = DigitW;
        for (char ch : tok.text) {
            WriteText(x, y, ViewerSize, ShortString(std::string_view(&ch, 1)));
            x = PenX;
        }
        y += DigitH;
    }
}

int TFask::ViewArticle() const { return CurrentView ? CurrentView->article : 0; }
int TFask::ViewAnchor() const { return CurrentView ? CurrentView->anchor : 0; }

int TFask::HistoryLength() const {
    int n = 0;
    for (ArticleView* v = FirstView(CurrentView); v; v = v->next) ++n;
    return n;
}

int TFask::HistoryIndex() const {
    if (!CurrentView) return -1;
    int i = 0;
    for (ArticleView* v = CurrentView->previous; v; v = v->previous) ++i;
    return i;
}

int TFask::HoverLink() const { return HoveredLink; }

TFask* EnsureArticleViewer() {
    if (!Fask) {
        Fask = new TFask();
        SetArticleOpener([](int article, int anchor) {
            if (Fask) Fask->ShowArticle(article, anchor);
        });
    }
    return Fask;
}

void ArticleViewerOnFirstUse() {
    if (Fask) return;
    SetArticleOpener([](int article, int anchor) { EnsureArticleViewer()->ShowArticle(article, anchor); });
}

}  // namespace trv
