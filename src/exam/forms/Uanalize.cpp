// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/forms/Uanalize.h"

#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "exam/forms/test_pdf.h"
#include "exam/test_record.h"
#include "foundation/places.h"
#include "foundation/star.h"
#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "exam/forms/test_widgets.h"
#include "trainers/forms/fit_size.h"

namespace trv {

// The open analysis form, or null. The constructor sets it and the destructor clears it, provided
// it still points to the form being destroyed.
TFanalize* Fanalize = nullptr;

// Scores are kept as whole half points, so no floating-point rounding enters: 37 gives "18,5" with
// a comma as separator, and 36 gives "18".
ShortString ScoreText(int halfPoints, char decimalSeparator) {
    ShortString s = IntToStr(halfPoints / 2);
    if (halfPoints % 2) {
        s += decimalSeparator;
        s += '5';
    }
    return s;
}

namespace {

char SystemDecimalSeparator() {
    const ShortString s = FromQt(QLocale::system().decimalPoint());
    // Falls back to a point when the locale's separator converts to an empty string; otherwise its
    // first character is used.
    return s.empty() ? '.' : s[0];
}

}  // namespace

// Builds the controls, connects them and lets FormCreate grade the sheet. Positions and most texts
// are set later by FormActivate and Arrange, because they depend on the window size, the font size
// and the language. The sheet is held by reference and must outlive the form.
TFanalize::TFanalize(TestSheet& sheet, QWidget* parent) : Form(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("Fanalize"));
    SetColor(clAqua);
    Image1 = new ImageBox(this);
    Label1 = MakeBoldLabel(this, LangText(Txt::AnaTitle));
    Button1 = MakeBoldButton(this, LangText(Txt::AnaExit));
    SetEscapeButton(Button1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetControlFont(Memo1, kPlaceFontName, 8, fsBold);
    SetWidgetColor(Memo1, clAqua);
    {
        QPalette pal = Memo1->palette();
        pal.setColor(QPalette::Base, QColor(0, 255, 255));
        Memo1->setPalette(pal);
    }
    ST1 = MakeBoldLabel(this, "font ");
    SpinEdit1 = MakeFontSpin(this, 6, 32, 11);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setRange(0, 100);
    ScrollBar1->setPageStep(0);
    // With no page step of its own the bar would not move on a track click or the wheel.
    PageOnTrackClick(ScrollBar1, [this] { return ButtonsScroll(); });
    // Lets eventFilter take the wheel over the bar, so it scrolls by the same rule as the wheel
    // over the form.
    ScrollBar1->installEventFilter(this);
    P1 = new QFrame(this);
    P1->setFrameShape(QFrame::Box);
    P1->setLineWidth(1);
    SetWidgetColor(P1, clAqua);
    ST3 = MakeBoldLabel(this, "R = ");
    Edit2 = MakeBoldEdit(this);
    Edit2->setReadOnly(true);
    ST4 = MakeBoldLabel(this, "");
    Edit1 = MakeBoldEdit(this);
    Edit1->hide();
    Button2 = MakeBoldButton(this, LangText(Txt::AnaPdf));

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int) { ScrollBar1Change(); });
    Fanalize = this;
    FormCreate();
}

TFanalize::~TFanalize() {
    // The canvas belongs to Image1, which goes with this form. A CurCanvas still pointing at it
    // would dangle, while one that has moved to another canvas is left alone.
    if (CurCanvas == &Image1->Canvas()) CurCanvas = nullptr;
    if (Fanalize == this) Fanalize = nullptr;
}

// Grades the sheet once and builds one read-only field per question, coloured by its grade. Grades
// must be filled before the loop, which reads them, and before the record is made from them.
void TFanalize::FormCreate() {
    Image1->SetCanvasSize(ScreenWidth() * 3 / 4, ScreenHeight() * 3 / 4);
    Image1->Canvas().SetFontName("Times New Roman");
    Score = 0;
    Score = sheet_.Grade(Grades);
    for (int q = 0; q < kTestQuestions; ++q) {
        QLineEdit* e = MakeBoldEdit(P1);
        e->setReadOnly(true);
        const int g = Grades[static_cast<std::size_t>(q)];
        QPalette pal = e->palette();
        // The colour is split as red, green and blue from the high byte down, so 0x00FFFF would
        // give red 0, green 255 and blue 255.
        const Color c = GradeColor(g);
        pal.setColor(QPalette::Base, QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        // A focused button's selected text must not hide its grade colour.
        pal.setColor(QPalette::Highlight, pal.color(QPalette::Base));
        pal.setColor(QPalette::HighlightedText, QColor(Qt::black));
        e->setPalette(pal);
        e->setText(ToQt(IntToStr(q + 1) + " " + GradeMark(g)));
        e->setProperty("trvQuestion", q);
        // Double clicks and Enter on the field reach P1DblClick through this filter.
        e->installEventFilter(this);
        Q[static_cast<std::size_t>(q)] = e;
    }
    Edit2->setText(ToQt(ScoreText(Score, SystemDecimalSeparator())));
    // Starts as an untaken hand-in, check 1 with 0 seconds; RecordHandIn puts in the real values
    // before the record is written to the results file.
    Record = MakeTestRecord(sheet_, Grades, TimeLimited, 1, 0, std::time(nullptr));
}

void TFanalize::RecordHandIn(bool timed, int check, int seconds) {
    Record.Timed = timed;
    Record.Check = check;
    Record.Seconds = seconds;
    const std::filesystem::path file = ResultsFilePath();
    std::string why;
    // Appended before the file is read back, so a successful write makes this grading the last
    // entry of Earlier. DrawEarlierResults relies on that when it picks the bold row. A failed
    // write is reported and the earlier results are still read.
    Recorded = AppendTestRecord(file, Record, why);
    if (!Recorded) ReportIoErrorOnce(file.string(), why);
    EarlierState = ReadEarlierResults(file, Earlier);
}

// Shown in the image until a question is opened. It measures the table in bold, picks a type size,
// then writes the heading, the column titles and the rows, newest first.
void TFanalize::DrawEarlierResults() {
    CurCanvas = &Image1->Canvas();
    ClearCanvas();
    // With nothing to list the image stays blank, except when the file was foreign or unreadable:
    // then the pupil gets a message further down.
    if (Earlier.empty() && EarlierState != ResultsState::Foreign && EarlierState != ResultsState::Unreadable) return;
    auto when = [](const std::string& t) { return ShortString(ShownTimeText(t)); };
    auto kind = [](const EarlierResult& e) {
        ShortString k = e.Timed ? LangText(Txt::AnaTimed) : LangText(Txt::AnaUntimed);
        // The first check goes unnumbered; a number is added from the second on.
        if (e.Check > 1) k += ", "_cp + LangText(Txt::AnaCheckNumber) + IntToStr(e.Check);
        return k;
    };
    const char point = SystemDecimalSeparator();
    auto score = [point](const EarlierResult& e) {
        // Works on copies, so the stored results keep their point whatever separator is shown.
        std::string r = e.R, m = e.Max;
        for (std::string* t : {&r, &m})
            for (char& c : *t)
                if (c == '.') c = point;
        return ShortString(r) + LangText(Txt::SheetOf) + ShortString(m);
    };
    // The table's widest line must fit the image: a smaller type when it would not.
    auto tableWidth = [&](int size) {
        int dateW = TextW(size, LangText(Txt::AnaDate)), kindW = TextW(size, LangText(Txt::AnaTest)), rW = 0;
        for (const EarlierResult& e : Earlier) {
            dateW = std::max(dateW, TextW(size, when(e.When)));
            kindW = std::max(kindW, TextW(size, kind(e)));
            rW = std::max(rW, TextW(size, score(e)));
        }
        const int w2 = TextW(size, "2");
        // The margin, the starts of the second and third columns, and the full width. With w2 =
        // 10, dateW = 100, kindW = 80 and rW = 40 these are 10, 140, 250 and 300: gaps of 30
        // between columns and 10 at the right.
        return std::array<int, 4>{w2, w2 + dateW + 3 * w2, w2 + dateW + kindW + 6 * w2, w2 + dateW + kindW + rW + 7 * w2};
    };
    int s = FontSize;
    // Bold is set before measuring because the titles and perhaps the first row are written in
    // bold; widths taken in plain type could come out too small.
    CurCanvas->SetFontStyle(fsBold);
    // The image shows less of its canvas than the canvas holds.
    while (s > 6 && tableWidth(s)[3] > Image1->width()) --s;
    const std::array<int, 4> x = tableWidth(s);
    const int x1 = x[0], x2 = x[1], x3 = x[2];
    CurCanvas->SetFontStyle(fsNone);
    int w = 0, h = 0;
    TextSize(s, "2", w, h);
    CurCanvas->SetFontStyle(fsBold);
    WriteText(w, h, s, LangText(Txt::AnaEarlier));
    CurCanvas->SetFontStyle(fsNone);
    int y = 3 * h;
    if (Earlier.empty()) {
        WriteText(w, y, s, LangText(Txt::RecordUnreadable));
        return;
    }
    CurCanvas->SetFontStyle(fsBold);
    WriteText(x1, y, s, LangText(Txt::AnaDate));
    WriteText(x2, y, s, LangText(Txt::AnaTest));
    WriteText(x3, y, s, "R");
    y += 3 * h / 2;
    // Reverse order puts the newest on top. The test on y + h stops before a row that would be cut
    // off at the bottom, so the oldest results are the ones left out.
    for (auto it = Earlier.rbegin(); it != Earlier.rend() && y + h <= Image1->height(); ++it) {
        // This grading, when it was written, leads in bold.
        CurCanvas->SetFontStyle(it == Earlier.rbegin() && Recorded ? fsBold : fsNone);
        WriteText(x1, y, s, when(it->When));
        WriteText(x2, y, s, kind(*it));
        WriteText(x3, y, s, score(*it));
        y += 3 * h / 2;
    }
    CurCanvas->SetFontStyle(fsNone);
}

void TFanalize::Button2Click() {
    const QString path = NewDocumentPath(QStringLiteral("torvinka-test"));
    QString error;
    if (WriteAnalysisPdf(path, sheet_, Record, error))
        ShowPdfNotice(ToQt(LangText(Txt::PdfSaved)) + QStringLiteral("\n") + path, false);
    else
        ShowPdfNotice(ToQt(LangText(Txt::PdfNotSaved)) + QStringLiteral(" ") + path + QStringLiteral("\n") + error,
                      true);
    // Directs later drawing back to the image and its right edge, whatever the PDF writing left in
    // these shared values.
    CurCanvas = &Image1->Canvas();
    RightEdge = Image1->width();
}

// Used both to fill the memo and, in Arrange, to measure the text that has to fit, so the two
// cannot differ. The last three hints are added when the test had no time limit.
ShortString TFanalize::Instruction() const {
    ShortString s = LangText(Txt::AnaHint1) +
                    LangText(Txt::AnaHint2);
    if (!TimeLimited)
        s += LangText(Txt::AnaHint3) +
             LangText(Txt::AnaHint4) +
             LangText(Txt::AnaHint5);
    return s;
}

// Texts are set anew on each activation, so they follow the current language. They and the
// full-screen size must be in place before Arrange, which measures both.
void TFanalize::FormActivate() {
    Memo1->setPlainText(ToQt(Instruction()));
    Label1->setText(ToQt(LangText(Txt::AnaTitle)));
    Button1->setText(ToQt(LangText(Txt::AnaExit)));
    Button2->setText(ToQt(LangText(Txt::AnaPdf)));
    ST4->setText(ToQt(LangText(Txt::AnaOutOf) + IntToStr(kTestQuestions)));
    PlaceFullScreen();
    FontSize = 11;
    LoadFontSize("Uanalize", FontSize);
    // The spin has its own limits, so FontSize takes the size it returns rather than the one
    // loaded.
    FontSize = ShownFontSize(SpinEdit1, FontSize);
    CurCanvas = &Image1->Canvas();
    Arrange();
    // Enter shows the solution of the question in focus: start at the first.
    Q[0]->setFocus();
}

// Lays the whole form out for the current window and FontSize, then redraws the image. The lambda
// may run for several sizes, so it places everything from scratch and returns the widgets whose
// fit counts. The question fields are not among them, since they may scroll out of view.
void TFanalize::Arrange() {
    const int W = width(), H = height();
    Image1->setGeometry(RoundHalfEven(0.37 * W), RoundHalfEven(0.01 * H), RoundHalfEven(0.62 * W),
                        RoundHalfEven(0.72 * H));
    RightEdge = Image1->width();
    const ShortString text = Instruction();
    // The analysis is drawn at the pupil's size; the controls take the largest
    // size at which they fit round the image.
    PlaceFitting(this, FontSize, [&](int s) {
        PlaceStaticAt(ST1, s, 0.37, 0.75);
        PlaceSpinAt(SpinEdit1, s, 0.4, 0.75);
        SpinEdit1->move(ST1->x() + ST1->width(), SpinEdit1->y());
        PlaceButtonAt(Button1, s, 0.5, 0.75);
        Button1->move(RoundHalfEven(W - 1.1 * Button1->width()), Button1->y());
        PlaceStaticAt(ST3, s, 0.65, 0.75);
        PlaceEditAt(Edit2, s, 3, 0.6, 0.75);
        PlaceStaticAt(ST4, s, 0.65, 0.75);
        const int score = ST3->width() + Edit2->width() + ST4->width();
        // Centres "R = ", the score and the total as one group. If it would touch a neighbour, it
        // is centred between them: from 300 to 700 with a group 200 wide, left is 300 + 100 = 400.
        int left = Image1->x() + (Image1->width() - score) / 2;
        // Centred under the image, or between the spin and "выход" where that would cover either.
        const int from = SpinEdit1->x() + SpinEdit1->width(), to = Button1->x();
        if (left < from || left + score > to) left = from + (to - from - score) / 2;
        ST3->move(left, ST3->y());
        Edit2->move(ST3->x() + ST3->width(), Edit2->y());
        ST4->move(Edit2->x() + Edit2->width(), ST3->y());
        // "в PDF" left of "выход" where R leaves room, in a smaller type at the
        // largest sizes (three quarters of the others' at the least, so it can be
        // read); under it only when even that does not fit.
        const int gap = RoundHalfEven(0.01 * W);
        const int room = ST4->x() + ST4->width() + gap;
        const int smallest = std::max(6, s * 3 / 4);
        int b = s;
        // Placed at the full size first, then one size smaller at a time until it clears the score
        // or reaches the smallest: s = 16 stops at 12 at the latest.
        for (PlaceButtonAt(Button2, b, 0.5, 0.75); b > smallest && Button1->x() - gap - Button2->width() < room;)
            PlaceButtonAt(Button2, --b, 0.5, 0.75);
        if (Button1->x() - gap - Button2->width() >= room)
            Button2->move(Button1->x() - gap - Button2->width(),
                          Button1->y() + (Button1->height() - Button2->height()) / 2);
        else
            Button2->move(Button1->x() + Button1->width() - Button2->width(),
                          Button1->y() + Button1->height() + gap / 2);

        const int memoWidth = RoundHalfEven(0.98 * W);
        int m = s;
        while (m > 6 && PlaceTextWidth(kPlaceFontName, m, fsBold, text) > 2 * memoWidth) --m;
        PlaceBox(Memo1, m, 0.01, 0.85, 0.98, 0.14);
        // Wrapped, the two widths of text can take a third line the box has no room for.
        while (m > 6 && !MemoHoldsItsText()) PlaceBox(Memo1, --m, 0.01, 0.85, 0.98, 0.14);

        PlaceLabelAt(Label1, s, 0.1, 0.01);
        Label1->move((RoundHalfEven(0.32 * W) - Label1->width()) / 2 + RoundHalfEven(0.01 * W), Label1->y());
        // The panel starts under its heading and keeps its bottom.
        const int panelTop = std::max(RoundHalfEven(0.07 * H), Label1->y() + Label1->height());
        P1->setGeometry(RoundHalfEven(0.01 * W), panelTop, RoundHalfEven(0.32 * W),
                        RoundHalfEven(0.07 * H) + RoundHalfEven(0.76 * H) - panelTop);
        // The question buttons scroll in their panel: they keep the pupil's size.
        PlaceQuestionButtons(FontSize);
        std::vector<QWidget*> placed{Image1, ST1, SpinEdit1, Button1, ST3, Edit2, ST4, Memo1, Label1, P1, ScrollBar1};
        if (!Button2->isHidden()) placed.push_back(Button2);
        return placed;
    });
    ScrollBar1->setValue(0);
    // Called directly, because setValue(0) emits no signal when the bar already stands at 0, and
    // the fields would miss their update.
    ScrollBar1Change();
    // After a change of size the open question is drawn again at the new one; before any has been
    // opened the earlier results stand there.
    if (Shown >= 0) P1DblClick(Q[static_cast<std::size_t>(Shown)]);
    else DrawEarlierResults();
}

// Measures the wrapped text in a rectangle of the memo's inner width, less the document margin on
// both sides. The height of 1 << 20 is simply large enough not to limit the result.
bool TFanalize::MemoHoldsItsText() const {
    const QRect inside = Memo1->contentsRect();
    const int margin = RoundHalfEven(Memo1->document()->documentMargin());
    const QRect need = QFontMetrics(Memo1->font())
                           .boundingRect(QRect(0, 0, inside.width() - 2 * margin, 1 << 20),
                                         Qt::TextWordWrap, Memo1->toPlainText());
    return need.height() + 2 * margin <= inside.height();
}

// Sets the fields out in rows and stores each one's unscrolled top in tops_, from which
// ScrollBar1Change works out the shifted positions.
void TFanalize::PlaceQuestionButtons(int s) {
    const int W = width(), H = height();
    PlaceEditAt(Q[0], s, 3, 0, 0);
    const int step = RoundHalfEven(1.2 * Q[0]->width());
    const int margin = RoundHalfEven(0.01 * W);
    const int rowStep = 2 * Q[0]->height();
    // Taking off a half before rounding drops the fraction: 6.33 - 0.5 = 5.83 gives 6, and 6.8 -
    // 0.5 = 6.3 gives 6 as well. If the result is 0 or less, the count test below puts one field
    // in each row.
    const int perRow = RoundHalfEven(0.95 * P1->width() / std::max(step, 1) - 0.5);
    int x = margin, y = RoundHalfEven(0.01 * H), count = 0;
    for (int q = 0; q < kTestQuestions; ++q) {
        QLineEdit* e = Q[static_cast<std::size_t>(q)];
        PlaceEditAt(e, s, 3, 0, 0);
        e->move(x, y);
        tops_[static_cast<std::size_t>(q)] = y;
        ++count;
        if (count < perRow) {
            x += step;
        } else {
            count = 0;
            x = margin;
            y += rowStep;
        }
    }
    ScrollBar1->setGeometry(RoundHalfEven(0.34 * W), RoundHalfEven(0.1 * H), RoundHalfEven(0.02 * W),
                            RoundHalfEven(0.6 * H));
    ScrollBar1->setVisible(P1->height() < Q[0]->height() + y);
}

void TFanalize::ScrollBar1Change() {
    const int max = ScrollBar1->maximum();
    if (max <= 0) return;
    const int last = kTestQuestions - 1;
    // At the maximum the last field ends one field height above the panel's bottom. With height
    // 30, last top 570 and panel 400 the range is 230, so value 50 of 100 moves the fields up by
    // 115. Starting from tops_ each time keeps rounding errors from adding up.
    const int shift = (2 * Q[last]->height() + tops_[last] - P1->height()) * ScrollBar1->value() / max;
    for (int q = 0; q < kTestQuestions; ++q)
        Q[static_cast<std::size_t>(q)]->move(Q[static_cast<std::size_t>(q)]->x(),
                                             tops_[static_cast<std::size_t>(q)] - shift);
}

void TFanalize::P1DblClick(QObject* sender) {
    const auto it = std::find(Q.begin(), Q.end(), sender);
    // Objects that are not question fields are ignored, so the event filter can pass on whatever
    // it was watching. The second test covers a null sender matching a slot not yet filled.
    if (it == Q.end() || !*it) return;
    const int q = static_cast<int>(it - Q.begin());
    // Remembered so that Arrange can redraw the same question after a change of size.
    Shown = q;
    CurCanvas = &Image1->Canvas();
    RightEdge = Image1->width();
    const SheetItem& item = sheet_.Items[static_cast<std::size_t>(q)];
    EntryItem* const entries = sheet_.Entries[static_cast<std::size_t>(q)];
    const Color band = GradeColor(Grades[static_cast<std::size_t>(q)]);
    const ShortString yours = LangText(Txt::AnaYourAnswer), solution = LangText(Txt::AnaSolution);
    // A long solution at a large size on a small screen would run off the
    // image's bottom: it is drawn at the largest size at which it is whole.
    const int size = FittingSize(FontSize, Image1->width(), Image1->height(), [&](int s) {
        DrawQuestionAnalysis(item, entries, s, band, yours, solution);
    });
    // The trial sizes drew on the same canvas, so the chosen size is drawn once more to leave the
    // right picture.
    DrawQuestionAnalysis(item, entries, size, band, yours, solution);
    // With the solution shown, the answer is locked. Arrange comes through here again for the open
    // question, so locking must bear repeating.
    sheet_.LockAnswer(q);
}

ScrollGeometry TFanalize::ButtonsScroll() const {
    ScrollGeometry g;
    const int last = kTestQuestions - 1;
    // The same distance ScrollBar1Change spreads over the bar's range; the two must be changed
    // together, or a wheel step would no longer match the movement of the fields.
    g.span = 2 * Q[last]->height() + tops_[last] - P1->height();
    // A line is a button's height (half a row); a page the panel less a row.
    g.line = Q[0]->height();
    g.page = std::max(g.line, P1->height() - 2 * g.line);
    return g;
}

void TFanalize::wheelEvent(QWheelEvent* e) {
    if (ScrollBar1->isVisible()) ApplyWheel(ScrollBar1, e->angleDelta().y(), ButtonsScroll());
    // Accepted even when the bar is hidden, so the event does not travel on to a parent widget.
    e->accept();
}

// Handles the bar first, since a double click or Enter there must not be taken for a question.
// Returning true ends the handling of an event; the rest goes to the base class.
bool TFanalize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBar1) {
        if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        return Form::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        P1DblClick(watched);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt gives the main Enter key and the one on the keypad different codes.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            P1DblClick(watched);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void TFanalize::SpinEdit1Change() {
    const int v = SpinEdit1->value();
    if (v < SpinEdit1->minimum() || v > SpinEdit1->maximum()) return;
    FontSize = v;
    // The whole layout is redone, because the size decides both the controls' places and the
    // drawing in the image.
    Arrange();
}

void TFanalize::Button1Click() {
    // Saved under the key FormActivate loads from, so the next analysis opens at the pupil's size.
    SaveFontSize(SpinEdit1->value(), "Uanalize");
    done(mrOk);
}

}  // namespace trv
