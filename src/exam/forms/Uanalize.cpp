// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/forms/Uanalize.h"

#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include "drawing/draw_state.h"
#include "drawing/forms/place.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/image_box.h"
#include "platform/system.h"
#include "exam/forms/test_widgets.h"
#include "trainers/forms/fit_size.h"

namespace trv {

TFanalize* Fanalize = nullptr;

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
    return s.empty() ? '.' : s[0];
}

}  // namespace

TFanalize::TFanalize(TestSheet& sheet, QWidget* parent) : Form(parent), sheet_(sheet) {
    setObjectName(QStringLiteral("Fanalize"));
    SetColor(clAqua);
    Image1 = new ImageBox(this);
    Label1 = MakeBoldLabel(this, "Анализ"_cp);
    Button1 = MakeBoldButton(this, "выход"_cp);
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
    P1 = new QFrame(this);
    P1->setFrameShape(QFrame::Box);
    P1->setLineWidth(1);
    SetWidgetColor(P1, clAqua);
    ST3 = MakeBoldLabel(this, "R = ");
    Edit2 = MakeBoldEdit(this);
    Edit2->setReadOnly(true);
    Edit1 = MakeBoldEdit(this);
    Edit1->hide();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int) { ScrollBar1Change(); });
    Fanalize = this;
    FormCreate();
}

TFanalize::~TFanalize() {
    if (CurCanvas == &Image1->Canvas()) CurCanvas = nullptr;
    if (Fanalize == this) Fanalize = nullptr;
}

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
        const Color c = GradeColor(g);
        pal.setColor(QPalette::Base, QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        // A focused button's selected text must not hide its grade colour.
        pal.setColor(QPalette::Highlight, pal.color(QPalette::Base));
        pal.setColor(QPalette::HighlightedText, QColor(Qt::black));
        e->setPalette(pal);
        e->setText(ToQt(IntToStr(q + 1) + " " + GradeMark(g)));
        e->setProperty("trvQuestion", q);
        e->installEventFilter(this);
        Q[static_cast<std::size_t>(q)] = e;
    }
    Edit2->setText(ToQt(ScoreText(Score, SystemDecimalSeparator())));
}

ShortString TFanalize::Instruction() const {
    ShortString s = LangText("DblClick или Enter в окошке примера - "_cp, 3, 6) +
                    LangText("просмотр правильного решения."_cp, 3, 7);
    if (!TimeLimited)
        s += LangText(" После просмотра правильного решения "_cp, 3, 8) +
             LangText("блокируется возможность исправления "_cp, 3, 9) +
             LangText("Вашего ответа на это задание."_cp, 3, 10);
    return s;
}

void TFanalize::FormActivate() {
    Memo1->setPlainText(ToQt(Instruction()));
    Label1->setText(ToQt(LangText("Анализ"_cp, 3, 5)));
    Button1->setText(ToQt(LangText("выход"_cp, 3, 2)));
    PlaceFullScreen();
    FontSize = 11;
    LoadFontSize("Uanalize", FontSize);
    FontSize = ShownFontSize(SpinEdit1, FontSize);
    CurCanvas = &Image1->Canvas();
    Arrange();
    // Enter shows the solution of the question in focus: start at the first.
    Q[0]->setFocus();
}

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
        int left = Image1->x() + (Image1->width() - ST3->width() - Edit2->width()) / 2;
        // Centred under the image, or between the spin and "выход" where that would cover either.
        const int from = SpinEdit1->x() + SpinEdit1->width(), to = Button1->x();
        if (left < from || left + ST3->width() + Edit2->width() > to)
            left = from + (to - from - ST3->width() - Edit2->width()) / 2;
        ST3->move(left, ST3->y());
        Edit2->move(ST3->x() + ST3->width(), Edit2->y());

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
        PlaceQuestionButtons(s);
        return std::vector<QWidget*>{Image1, ST1, SpinEdit1, Button1, ST3, Edit2, Memo1, Label1, P1, ScrollBar1};
    });
    ScrollBar1->setValue(0);
    ScrollBar1Change();
    if (Shown >= 0) P1DblClick(Q[static_cast<std::size_t>(Shown)]);
}

bool TFanalize::MemoHoldsItsText() const {
    const QRect inside = Memo1->contentsRect();
    const int margin = RoundHalfEven(Memo1->document()->documentMargin());
    const QRect need = QFontMetrics(Memo1->font())
                           .boundingRect(QRect(0, 0, inside.width() - 2 * margin, 1 << 20),
                                         Qt::TextWordWrap, Memo1->toPlainText());
    return need.height() + 2 * margin <= inside.height();
}

void TFanalize::PlaceQuestionButtons(int s) {
    const int W = width(), H = height();
    PlaceEditAt(Q[0], s, 3, 0, 0);
    const int step = RoundHalfEven(1.2 * Q[0]->width());
    const int margin = RoundHalfEven(0.01 * W);
    const int rowStep = 2 * Q[0]->height();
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
    const int shift = (2 * Q[last]->height() + tops_[last] - P1->height()) * ScrollBar1->value() / max;
    for (int q = 0; q < kTestQuestions; ++q)
        Q[static_cast<std::size_t>(q)]->move(Q[static_cast<std::size_t>(q)]->x(),
                                             tops_[static_cast<std::size_t>(q)] - shift);
}

void TFanalize::P1DblClick(QObject* sender) {
    const auto it = std::find(Q.begin(), Q.end(), sender);
    if (it == Q.end() || !*it) return;
    const int q = static_cast<int>(it - Q.begin());
    Shown = q;
    CurCanvas = &Image1->Canvas();
    RightEdge = Image1->width();
    const SheetItem& item = sheet_.Items[static_cast<std::size_t>(q)];
    EntryItem* const entries = sheet_.Entries[static_cast<std::size_t>(q)];
    const Color band = GradeColor(Grades[static_cast<std::size_t>(q)]);
    const ShortString yours = LangText("Ваш ответ:"_cp, 3, 4), solution = LangText("Правильное решение"_cp, 3, 3);
    // A long solution at a large size on a small screen would run off the
    // image's bottom: it is drawn at the largest size at which it is whole.
    const int size = FittingSize(FontSize, Image1->width(), Image1->height(), [&](int s) {
        DrawQuestionAnalysis(item, entries, s, band, yours, solution);
    });
    DrawQuestionAnalysis(item, entries, size, band, yours, solution);
    sheet_.LockAnswer(q);
}

bool TFanalize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        P1DblClick(watched);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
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
    Arrange();
}

void TFanalize::Button1Click() {
    SaveFontSize(SpinEdit1->value(), "Uanalize");
    done(mrOk);
}

}  // namespace trv
