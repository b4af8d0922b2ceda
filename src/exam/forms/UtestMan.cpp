// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/forms/UtestMan.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

#include "drawing/draw_state.h"
#include "drawing/forms/UadpFrm.h"
#include "drawing/forms/place.h"
#include "foundation/dialogs.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/test_pdf.h"
#include "exam/forms/test_widgets.h"

namespace trv {

TFtestMan* FtestMan = nullptr;

namespace {

// A widget of the sheet as the core sees it; destroying it destroys the widget.
class SheetWidget final : public AnswerControl {
public:
    explicit SheetWidget(QWidget* w) : w_(w) {}
    ~SheetWidget() override { delete w_.data(); }

    QWidget* Widget() const { return w_.data(); }

    // An answer field reads as the trainers read their own fields: trimmed, and
    // a text beyond a short string held so every reader rejects it.
    ShortString Text() const override {
        if (auto* e = qobject_cast<QLineEdit*>(w_.data())) return FieldFromQt(e->text());
        if (auto* l = qobject_cast<QLabel*>(w_.data())) return FromQt(l->text());
        return ShortString();
    }
    void SetText(const ShortString& s) override {
        if (auto* e = qobject_cast<QLineEdit*>(w_.data())) e->setText(ToQt(s));
        if (auto* l = qobject_cast<QLabel*>(w_.data())) l->setText(ToQt(s));
    }
    bool ReadOnly() const override {
        auto* e = qobject_cast<QLineEdit*>(w_.data());
        return e && e->isReadOnly();
    }
    void SetReadOnly(bool on) override {
        if (auto* e = qobject_cast<QLineEdit*>(w_.data())) e->setReadOnly(on);
    }
    // The window is hidden while the sheet is built, so ask for the control's own flag.
    bool Visible() const override { return w_ && !w_->isHidden(); }
    void SetVisible(bool on) override {
        if (w_) w_->setVisible(on);
    }
    int Top() const override { return w_ ? w_->y() : 0; }
    void SetTop(int y) override {
        if (w_ && w_->y() != y) w_->move(w_->x(), y);
    }

private:
    QPointer<QWidget> w_;
};

class SheetWidgetMaker final : public SheetControlMaker {
public:
    explicit SheetWidgetMaker(QWidget* window) : window_(window) {}

    std::unique_ptr<AnswerControl> MakeEdit(int size, int chars, int maxLength, double fx, double fy) override {
        QLineEdit* e = MakeBoldEdit(window_);
        if (maxLength > 0) e->setMaxLength(maxLength);
        PlaceEditAt(e, size, chars, fx, fy);
        e->show();
        return std::make_unique<SheetWidget>(e);
    }
    void CarryText(const AnswerControl& from, AnswerControl& to) override {
        auto* a = qobject_cast<QLineEdit*>(static_cast<const SheetWidget&>(from).Widget());
        auto* b = qobject_cast<QLineEdit*>(static_cast<SheetWidget&>(to).Widget());
        if (a && b) b->setText(a->text());
        else to.SetText(from.Text());
    }
    std::unique_ptr<AnswerControl> MakeStatic(int size, const ShortString& text, double fx, double fy) override {
        QLabel* l = MakeBoldLabel(window_, text);
        PlaceStaticAt(l, size, fx, fy);
        l->show();
        return std::make_unique<SheetWidget>(l);
    }
    std::unique_ptr<AnswerControl> MakeBar(int left, int top, int width, int height) override {
        auto* f = new QFrame(window_);
        f->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
        SetWidgetColor(f, clBlack);
        f->show();
        return std::make_unique<SheetWidget>(f);
    }

private:
    QWidget* window_;
};

}  // namespace

QWidget* SheetControlWidget(const EntryItem* e) {
    if (!e || !e->Control) return nullptr;
    auto* w = dynamic_cast<SheetWidget*>(e->Control.get());
    return w ? w->Widget() : nullptr;
}

TFtestMan::TFtestMan(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("FtestMan"));
    SetColor(clLime);
    Image1 = new ImageBox(this);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    // Fine enough that a wheel notch moves three lines and an arrow key one.
    ScrollBar1->setRange(0, kSheetBarMax);
    ScrollBar1->setPageStep(0);
    ScrollBar1->setSingleStep(1);
    PageOnTrackClick(ScrollBar1, [this] { return SheetScroll(); });
    B1 = MakeBoldButton(this, LangText(Txt::TestExit));
    // Escape asks as "выход" does; a timed test hides it, so there Escape does nothing.
    SetEscapeButton(B1);
    B2 = MakeBoldButton(this, LangText(Txt::TestCheck));
    B3 = MakeBoldButton(this, LangText(Txt::TestFill));
    B4 = MakeBoldButton(this, LangText(Txt::TestWorksheetPdf));
    ST1 = MakeBoldLabel(this, "font ");
    SpinEdit1 = MakeFontSpin(this, 6, 24, 10);
    ST2 = MakeBoldLabel(this, LangText(Txt::TestTime));
    E1 = MakeBoldEdit(this);
    ST3 = MakeBoldLabel(this, LangText(Txt::TestLeft));
    E2 = MakeBoldEdit(this);
    // The clock is shown, not typed into.
    E1->setReadOnly(true);
    E2->setReadOnly(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    Image1->OnMouseDown = [this](int x, int y, Qt::MouseButton) { Image1MouseDown(x, y); };
    Image1->OnClick = [this](int, int) { Image1Click(); };
    Image1->OnWheel = [this](int delta) { Wheel(delta); };
    ScrollBar1->installEventFilter(this);
    // A button takes Up and Down for itself; on this window they move the sheet.
    for (QPushButton* b : {B1, B2, B3}) b->installEventFilter(this);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int) { ScrollBar1Change(); });
    connect(B1, &QPushButton::clicked, this, [this] { B1Click(); });
    connect(B2, &QPushButton::clicked, this, [this] { B2Click(); });
    connect(B3, &QPushButton::clicked, this, [this] { B3Click(); });
    connect(B4, &QPushButton::clicked, this, [this] { B4Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    FormCreate();
}

TFtestMan::~TFtestMan() {
    Timer1->stop();
    Sheet.FreeAll();
    if (CurCanvas == &Image1->Canvas()) CurCanvas = nullptr;
    if (FtestMan == this) FtestMan = nullptr;
}

void TFtestMan::FormCreate() {
    Image1->setGeometry(0, 0, RoundHalfEven(0.45 * ScreenWidth()), ScreenHeight());
    Image1->SetCanvasSize(Image1->width(), Image1->height());
    Image1->Canvas().SetFontName("Times New Roman");
    // The trainers size their answer controls on the adaptation form.
    EnsureAdpForm();
}

void TFtestMan::FormActivate() {
    // One test per opening: taking the focus back must not compose a new one.
    if (activated_) return;
    activated_ = true;
    setUpdatesEnabled(false);
    PlaceFullScreen();
    FontSize = 10;
    LoadFontSize("UtestMan", FontSize);
    FontSize = ShownFontSize(SpinEdit1, FontSize);
    // The sheet is screen-high; the window shows 0.95 of it.
    Image1->resize(Image1->width(), std::min(Image1->height(), height()));
    RightEdge = Image1->width();
    Sheet.FreeAll();
    CurCanvas = &Image1->Canvas();
    ComposeTest();
    // The controls first: the answer fields keep left of them.
    SetCaptions();
    E1->setVisible(TimeLimited);
    E2->setVisible(TimeLimited);
    ST2->setVisible(TimeLimited);
    ST3->setVisible(TimeLimited);
    B1->setVisible(!TimeLimited);
    B4->setVisible(!TimeLimited);
    PlaceTestControls();
    BuildSheet(false);
    PaintSheet();
    started_ = std::chrono::steady_clock::now();
    Timer1->setInterval(1000);
    Elapsed = 0;
    Timer1->start();
    ShowTimes();
    Sheet.AnswerOpen.fill(1);
    setUpdatesEnabled(true);
    // The pupil can type the first answer at once.
    if (firstEdit_ && !firstEdit_->isHidden()) firstEdit_->setFocus();
}

void TFtestMan::SetCaptions() {
    B2->setText(ToQt(TimeLimited ? LangText(Txt::TestHandIn) : LangText(Txt::TestCheck)));
    ST2->setText(ToQt(LangText(Txt::TestTime)));
    ST3->setText(ToQt(LangText(Txt::TestLeft)));
    B3->setText(ToQt(LangText(Txt::TestFill)));
    B1->setText(ToQt(LangText(Txt::TestExit)));
    B4->setText(ToQt(LangText(Txt::TestWorksheetPdf)));
}

void TFtestMan::BuildSheet(bool rebuild) {
    CurCanvas = &Image1->Canvas();
    RightEdge = Image1->width();
    // A rebuild replaces every field: the one the pupil was in keeps the focus.
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), focusWidget());
    const long focused = rebuild && at != tabOrder_.end() ? at - tabOrder_.begin() : -1;
    SheetWidgetMaker maker(this);
    // The answer fields keep a blank's width left of the window's own controls.
    int room = ScrollBar1->x();
    for (QWidget* w : std::initializer_list<QWidget*>{ST1, SpinEdit1, ST2, E1, ST3, E2, B3, B4, B2, B1})
        if (!w->isHidden()) room = std::min(room, w->x());
    room -= PlaceTextWidth(kPlaceFontName, FontSize, fsBold, " ");
    Sheet.Build(rebuild, FontSize, Image1->x() + Image1->width(), width(), height(), maker, room);
    OrderTabs();
    if (focused >= 0 && focused < static_cast<long>(tabOrder_.size()))
        tabOrder_[static_cast<std::size_t>(focused)]->setFocus();
}

void TFtestMan::OrderTabs() {
    // Tab goes through the answer fields in reading order, question by question.
    std::vector<QWidget*> order;
    for (EntryItem* list : Sheet.Entries) {
        std::vector<QWidget*> edits;
        for (EntryItem* e = list; e; e = e->Next)
            if (e->Kind == ekEdit && e->Control)
                if (QWidget* w = SheetControlWidget(e)) edits.push_back(w);
        // Left to right; a numerator before its denominator.
        std::stable_sort(edits.begin(), edits.end(), [](QWidget* a, QWidget* b) {
            return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
        });
        order.insert(order.end(), edits.begin(), edits.end());
    }
    firstEdit_ = order.empty() ? nullptr : order.front();
    tabOrder_ = order;
    order.insert(order.end(), {B3, B4, B2, B1, SpinEdit1});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFtestMan::PaintSheet() {
    if (CurCanvas != &Image1->Canvas()) CurCanvas = &Image1->Canvas();
    Sheet.Paint(ScrollBar1->value(), ScrollBar1->maximum(), height());
}

void TFtestMan::PlaceTestControls() {
    const int W = width(), H = height();
    // The sheet is drawn at the pupil's size; the column of controls beside it
    // takes the largest size at which its fractions hold it apart.
    PlaceFitting(this, FontSize, [&](int s) {
        PlaceStaticAt(ST1, s, 0.8, 0.46);
        PlaceSpinAt(SpinEdit1, s, 0.8, 0.46);
        SpinEdit1->move(ST1->x() + ST1->width(), SpinEdit1->y());
        PlaceStaticAt(ST2, s, 0.8, 0.52);
        PlaceEditAt(E1, s, 7, 0.8, 0.57);
        PlaceStaticAt(ST3, s, 0.8, 0.65);
        PlaceEditAt(E2, s, 7, 0.8, 0.7);
        PlaceButtonAt(B3, s, 0.8, 0.79);
        PlaceButtonAt(B2, s, 0.8, 0.86);
        PlaceButtonAt(B1, s, 0.8, 0.93);
        for (QWidget* w : std::initializer_list<QWidget*>{ST1, SpinEdit1, ST2, E1, ST3, E2, B3, B2, B1})
            KeepInsideWindow(w);
        // At the largest sizes on small screens the fractions put the buttons over
        // one another and past the bottom edge: stack them up from the edge instead.
        int limit = H - 2;
        for (QPushButton* b : {B1, B2, B3}) {
            if (b == B1 && TimeLimited) continue;  // a timed test has no "выход"
            if (b->y() + b->height() > limit) b->move(b->x(), limit - b->height());
            limit = b->y() - 2;
        }
        // Beside "заполнение" while the window is wide enough; else above it, where
        // the clock of a timed test would be.
        PlaceButtonAt(B4, s, 0.8, 0.79);
        const int gap = RoundHalfEven(0.005 * W);
        if (B3->x() + B3->width() + gap + B4->width() <= W - 2) B4->move(B3->x() + B3->width() + gap, B3->y());
        else B4->move(B3->x(), B3->y() - B4->height() - gap);
        ScrollBar1->setGeometry(RoundHalfEven(0.82 * W), RoundHalfEven(0.01 * H), RoundHalfEven(0.02 * W),
                                RoundHalfEven(0.43 * H));
        std::vector<QWidget*> placed{Image1, ScrollBar1};
        for (QWidget* w : std::initializer_list<QWidget*>{ST1, SpinEdit1, ST2, E1, ST3, E2, B3, B4, B2, B1})
            if (!w->isHidden()) placed.push_back(w);
        return placed;
    });
    {
        const QSignalBlocker block(ScrollBar1);
        ScrollBar1->setValue(0);
    }
    PaintSheet();
}

void TFtestMan::SpinEdit1Change() {
    const int v = SpinEdit1->value();
    if (v < SpinEdit1->minimum() || v > SpinEdit1->maximum() || !activated_) return;
    FontSize = v;
    setUpdatesEnabled(false);
    PlaceTestControls();
    BuildSheet(true);
    PaintSheet();
    setUpdatesEnabled(true);
}

void TFtestMan::ScrollBar1Change() { PaintSheet(); }

ScrollGeometry TFtestMan::SheetScroll() const {
    ScrollGeometry g;
    // The sheet's end stops at 0.8 of the window's height (TestSheet::OffsetFor).
    g.span = Sheet.SheetHeight - RoundHalfEven(0.8 * height());
    g.line = TextLineOn(Image1->Canvas(), FontSize);
    g.page = std::max(g.line, height() - 2 * g.line);
    return g;
}

void TFtestMan::Wheel(int delta) { ApplyWheel(ScrollBar1, delta, SheetScroll()); }

void TFtestMan::FormMouseWheelDown() { Wheel(-120); }

void TFtestMan::FormMouseWheelUp() { Wheel(120); }

void TFtestMan::keyPressEvent(QKeyEvent* e) {
    // In an answer field Home and End move the cursor; Up, Down and the page
    // keys reach the window from there as from anywhere else.
    const ScrollMove m = ScrollMoveOf(e);
    const bool inField = qobject_cast<QLineEdit*>(focusWidget()) != nullptr;
    if (!(inField && (m == ScrollMove::Top || m == ScrollMove::Bottom)) &&
        ApplyScrollMove(ScrollBar1, m, SheetScroll())) {
        e->accept();
        return;
    }
    Form::keyPressEvent(e);
}

void TFtestMan::wheelEvent(QWheelEvent* e) {
    Wheel(e->angleDelta().y());
    e->accept();
}

bool TFtestMan::eventFilter(QObject* watched, QEvent* event) {
    // The scroll bar would move three steps a notch; the sheet moves one.
    if (watched == ScrollBar1 && event->type() == QEvent::Wheel) {
        Wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) &&
        ApplyScrollMove(ScrollBar1, ScrollMoveOf(static_cast<QKeyEvent*>(event)), SheetScroll()))
        return true;
    return Form::eventFilter(watched, event);
}

void TFtestMan::Image1MouseDown(int x, int y) { lastDown_ = QPoint(x, y); }

void TFtestMan::Image1Click() {
    if (finished_) return;
    if (Sheet.Click(lastDown_.x(), lastDown_.y())) PaintSheet();
}

void TFtestMan::B3Click() {
    if (finished_) return;
    Sheet.CollectAnswers();
    std::vector<int> unanswered, bad;
    Sheet.ReadAnswers(unanswered, bad);
    {
        TFresEx results(unanswered, bad);
        subWindow_ = &results;
        results.ShowModal();
        subWindow_ = nullptr;
    }
    CurCanvas = &Image1->Canvas();
    if (handInPending_) {
        handInPending_ = false;
        HandInAtTimeOut();
    }
}

void TFtestMan::B4Click() {
    if (finished_) return;
    const QString path = NewDocumentPath(QStringLiteral("torvinka-worksheet"));
    const ComposedTestItems items = SheetTestItems(Sheet);
    QString error;
    if (WriteWorksheetPdf(path, items, WorksheetCode(items), error))
        ShowPdfNotice(ToQt(LangText(Txt::SheetSaved)) + QStringLiteral("\n") + path,
                      false);
    else
        ShowPdfNotice(ToQt(LangText(Txt::SheetNotSaved)) + QStringLiteral(" ") + path + QStringLiteral("\n") +
                          error,
                      true);
    CurCanvas = &Image1->Canvas();
}

void TFtestMan::ShowAnalysis() {
    Timer1->stop();
    {
        TFanalize analysis(Sheet);
        // Handed in: the record is written before the pupil sees the grades.
        const auto used = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_);
        analysis.RecordHandIn(TimeLimited, ++checks_,
                              TimeLimited ? std::min(Elapsed, kTestSeconds) : static_cast<int>(used.count()));
        subWindow_ = &analysis;
        analysis.ShowModal();
        subWindow_ = nullptr;
    }
    CurCanvas = &Image1->Canvas();
    RightEdge = Image1->width();
}

void TFtestMan::B2Click() {
    if (finished_ || subWindow_) return;
    Sheet.CollectAnswers();
    ShowAnalysis();
    if (TimeLimited) {
        Finish();
    } else {
        // Answers whose solution was viewed are locked now; the rest stay open.
        PaintSheet();
    }
}

void TFtestMan::B1Click() {
    if (finished_) return;
    if (!AskYesNo(LangText(Txt::TestQuitQuestion))) return;
    Finish();
}

void TFtestMan::Finish() {
    finished_ = true;
    SaveFontSize(FontSize, "UtestMan");
    Sheet.FreeAll();
    done(mrOk);
}

void TFtestMan::HandInAtTimeOut() {
    if (finished_) return;
    Sheet.CollectAnswers();
    ShowAnalysis();
    Finish();
}

void TFtestMan::Timer1Timer() {
    if (!TimeLimited || finished_) return;
    ++Elapsed;
    if (Elapsed > kTestSeconds) {
        Timer1->stop();
        ShowTimes();
        if (subWindow_) {
            // Hand in once the open window has closed; its loop must end first.
            handInPending_ = true;
            subWindow_->done(mrCancel);
            return;
        }
        HandInAtTimeOut();
        return;
    }
    ShowTimes();
}

void TFtestMan::ShowTimes() {
    E1->setText(ToQt(MinutesSeconds(std::min(Elapsed, kTestSeconds))));
    const int left = kTestSeconds - std::min(Elapsed, kTestSeconds);
    E2->setText(ToQt(MinutesSeconds(left)));
    // The last minute shows in red.
    const Color c = left <= kLastMinute ? clRed : clBlack;
    if (E2->palette().color(QPalette::Text) != ToQColor(c)) SetWidgetFontColor(E2, c);
}

void TFtestMan::done(int r) {
    Timer1->stop();
    Form::done(r);
}

void RunPupilTest(bool timeLimited) {
    LineW = 1;
    TFtestMan window;
    TimeLimited = timeLimited;
    FtestMan = &window;
    window.ShowModal();
    FtestMan = nullptr;
}

}  // namespace trv
