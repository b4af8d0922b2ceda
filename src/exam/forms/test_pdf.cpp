// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/forms/test_pdf.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <vector>

#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "exam/sheet.h"
#include "exam/test_record.h"
#include "foundation/lang.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "trainers/task_family.h"

namespace trv {

namespace {

// Turns a test into PDF pages by running the program's screen drawing code against a canvas that
// paints into a QPdfWriter. The two Write...Pdf functions queue one drawing callback per heading
// or question in PdfPages, which runs each callback once to measure it, assigns pages, and runs it
// again to paint. Because of this, a callback must draw the same thing both times. The drawing
// code works through globals such as CurCanvas, PenX and RightEdge, so each stage that redirects
// them holds a DrawingState that puts them back.
constexpr int kResolution = 600;                 // dots per inch of the PDF
// 600 / 96 = 6.25, so layout is done in whole canvas pixels and only the painter's transform knows
// about print dots.
constexpr double kScale = kResolution / 96.0;    // PDF dots per canvas pixel
constexpr double kMarginMm = 15;
constexpr int kQuestionSize = 12;  // points on paper: a canvas pixel is 1/96 inch
constexpr int kSolutionSize = 11;
constexpr int kFooterSize = 8;

// The drawing state a window had before its test went to paper, given back after.
struct DrawingState {
    // The members copy the globals when the object is created and the destructor writes them back,
    // so every return path restores them. Declare it before changing any of these globals.
    Canvas* canvas = CurCanvas;
    int penX = PenX, orgX = OrgX, orgY = OrgY, lastW = LastW, lastH = LastH;
    int digitW = DigitW, digitH = DigitH, rightEdge = RightEdge, questionLeft = QuestionLeft, lineW = LineW;
    ~DrawingState() {
        CurCanvas = canvas;
        PenX = penX, OrgX = orgX, OrgY = orgY, LastW = lastW, LastH = lastH;
        DigitW = digitW, DigitH = digitH, RightEdge = rightEdge, QuestionLeft = questionLeft, LineW = lineW;
    }
};

// A piece of a page: drawn at its own origin, its box measured first.
struct Block {
    // Called at least twice, for measuring and for painting, so it must not use up or change what
    // it captures.
    std::function<void()> draw;
    DrawnBox box;
    bool newPage = false;  // starts a new page
    int page = 0, y = 0;   // where it went
};

// The pages of one PDF: blocks one below the other, a page footer on each.
class PdfPages {
public:
    PdfPages() : measure_(width_, height_) { measure_.SetFontName("Times New Roman"); }

    int Width() const { return width_; }

    // Measures the block under the same RightEdge and LineW that painting will use; a difference
    // would make the box, and with it the page layout, wrong. The caller's globals return when
    // kept goes out of scope.
    void Add(std::function<void()> draw, bool newPage = false) {
        const DrawingState kept;
        CurCanvas = &measure_;
        RightEdge = width_;
        LineW = 1;
        Block b{std::move(draw), {}, newPage};
        b.box = MeasureDrawn(b.draw);
        // A callback that drew nothing gets no block, so it leaves no gap on the page; its newPage
        // request is dropped with it.
        if (!b.box.empty) blocks_.push_back(std::move(b));
    }

    // footer(page, pages): the text at the foot of a page.
    bool Write(const QString& path, const QString& title, const std::function<ShortString(int, int)>& footer,
               QString& error) {
        // Pages are assigned before any output, because each footer needs the total number of
        // pages.
        const int pages = Paginate();
        // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure
        // before that leaves an existing file at this path untouched.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return false;
        }
        {
            // The writer lives in its own scope so that it is finished with the file before
            // commit() below is called.
            QPdfWriter pdf(&file);
            pdf.setTitle(title);
            pdf.setCreator(QStringLiteral("Torvinka"));
            pdf.setResolution(kResolution);
            pdf.setPageLayout(Layout());
            QPainter painter;
            if (!painter.begin(&pdf)) {
                error = file.errorString();
                // Discards the partial output, so the target keeps its earlier content.
                file.cancelWriting();
                return false;
            }
            // Covers the whole painting loop: Draw and DrawFooter leave CurCanvas null, and this
            // brings back the caller's canvas at the end of the scope.
            const DrawingState kept;
            RightEdge = width_;
            std::size_t next = 0;
            for (int page = 1; page <= pages; ++page) {
                // QPdfWriter starts out on its first page, so a break is needed only from the
                // second page on.
                if (page > 1) pdf.newPage();
                // Blocks are stored in ascending page order, so next moves through the list once
                // and carries over from page to page.
                for (; next < blocks_.size() && blocks_[next].page == page; ++next) Draw(painter, blocks_[next]);
                DrawFooter(painter, footer(page, pages));
            }
            painter.end();
        }
        if (!file.commit()) {
            error = file.errorString();
            return false;
        }
        return true;
    }

private:
    static QPageLayout Layout() {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    }

    // Truncates to whole pixels: the 180 mm between the side margins become 680 pixels, and the 8
    // mm footer strip becomes 30.
    static int MmToPixels(double mm) { return static_cast<int>(mm / 25.4 * 96); }

    // Stacks the blocks from top to bottom and records page and y in each. A block is not split:
    // with a page height of 979, one of height 100 at y = 900 would end at 1000 and so moves to
    // the top of the next page. The gap after a block is not counted when testing whether it fits.
    int Paginate() {
        const DrawingState kept;
        // TextH below needs a current canvas, and no page is being painted yet.
        CurCanvas = &measure_;
        const int gap = TextH(kQuestionSize, "2");
        int page = 1, y = 0;
        for (Block& b : blocks_) {
            const int h = Height(b);
            // The test y > 0 holds once the page has a block on it, so neither kind of break can
            // leave an empty page behind, even before a block taller than a page.
            if (b.newPage && y > 0) {
                ++page;
                y = 0;
            } else if (y > 0 && y + h > height_) {
                ++page;
                y = 0;
            }
            b.page = page;
            b.y = y;
            y += h + gap;
        }
        return page;
    }

    // A block wider than the page is drawn smaller, whole.
    double Shrink(const Block& b) const {
        // Space to the left of the origin counts as width, while a positive left is kept as an
        // indent. A box from -10 to 700 is 710 wide and is scaled by 680 / 710, about 0.96.
        const int w = b.box.right - std::min(0, b.box.left);
        return w > width_ ? static_cast<double>(width_) / w : 1.0;
    }
    int Height(const Block& b) const {
        // The added 1 makes up for the fraction lost in the cast, so a block is not taken to be
        // shorter than it is.
        return static_cast<int>((b.box.bottom - b.box.top) * Shrink(b)) + 1;
    }

    void Draw(QPainter& painter, const Block& b) {
        painter.save();
        const double k = kScale * Shrink(b);
        // Moves the top of the measured box to the block's y and any left overhang to the margin.
        // With top = -4, y = 100 and no shrinking, the shift is 625 + 25 = 650 dots, and the
        // drawing's top edge lands at 650 - 25 = 625, which is 100 pixels.
        painter.translate(-std::min(0, b.box.left) * k, b.y * kScale - b.box.top * k);
        painter.scale(k, k);
        QtCanvas canvas(painter, width_, height_);
        canvas.SetFontName("Times New Roman");
        CurCanvas = &canvas;
        b.draw();
        // The canvas is a local object about to be destroyed, so the global must not keep pointing
        // to it.
        CurCanvas = nullptr;
        painter.restore();
    }

    void DrawFooter(QPainter& painter, const ShortString& text) {
        painter.save();
        painter.scale(kScale, kScale);
        // The canvas is taller here than for blocks, because the footer sits in the strip that
        // pagination keeps free below height_.
        QtCanvas canvas(painter, width_, height_ + footer_);
        canvas.SetFontName("Times New Roman");
        CurCanvas = &canvas;
        CurCanvas->SetFontStyle(fsNone);
        CurCanvas->SetBrushStyle(BrushStyle::Clear);
        const int w = TextW(kFooterSize, text);
        // Right-aligned, with its lower edge at the bottom of the printable area.
        WriteText(width_ - w, height_ + footer_ - TextH(kFooterSize, text), kFooterSize, text);
        CurCanvas->SetBrushStyle(BrushStyle::Solid);
        CurCanvas = nullptr;
        painter.restore();
    }

    // The page inside the margins, less a strip at the foot for the page footer.
    int footer_ = MmToPixels(8);
    int width_ = MmToPixels(210 - 2 * kMarginMm);
    int height_ = MmToPixels(297 - 2 * kMarginMm) - footer_;
    QtCanvas measure_;
    std::vector<Block> blocks_;
};

// The question number and the question at the top of a block, as on the sheet.
int DrawNumbered(int q, int size) {
    CurCanvas->SetFontStyle(fsBold);
    const int left = TextW(size, " 24. ");
    WriteText(0, 0, size, IntToStr(q + 1) + ".");
    CurCanvas->SetFontStyle(fsNone);
    return left;
}

// The choice of a line with lettered boxes that shows the most fields on paper
// (both roots of a quadratic equation); 0 when the line has no boxes.
int PaperChoice(const EntryItem* entries) {
    // Starting most at -1 lets the first choice win even when it shows no fields. On a tie the
    // earlier choice stays, since only a larger count replaces it.
    int best = 0, most = -1;
    for (const EntryItem* c = entries; c; c = c->Next) {
        if (c->Kind != ekChoice) continue;
        int n = 0;
        // Group is a bit mask: an entry belongs to a choice when the two share a bit, so one field
        // can count for several choices.
        for (const EntryItem* e = entries; e; e = e->Next)
            if ((e->Kind == ekEdit || e->Kind == ekStatic || e->Kind == ekBar) && (e->Group & c->Group)) ++n;
        if (n > most) {
            most = n;
            best = c->Group;
        }
    }
    return most < 0 ? 0 : best;
}

bool HasChoices(const EntryItem* entries) {
    for (const EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekChoice) return true;
    return false;
}

// The answer line's controls drawn as a pupil fills them in on paper: an empty
// frame for every field, the texts and bars between them. (x, y) is the left of
// the line and the top of the question's area.
void DrawAnswerSpace(const EntryItem* entries, int x, int y, int size) {
    const bool choices = HasChoices(entries);
    const int shown = PaperChoice(entries);
    CurCanvas->SetPenColor(clBlack);
    CurCanvas->SetPenWidth(1);
    for (const EntryItem* e = entries; e; e = e->Next) {
        // With lettered boxes, only entries sharing a bit with the selected choice are drawn;
        // without boxes, Group is ignored and every field is drawn.
        if (choices && !(e->Group & shown)) continue;
        if (e->Kind == ekEdit) {
            // The edit is placed only to learn its Width and Height at this size; its position
            // comes from the entry.
            PlacedControl c = AdpFrm().E1;
            PlaceEditAt(c, size, e->W, 0, 0);
            CurCanvas->SetBrushStyle(BrushStyle::Clear);
            // Rectangle gets canvas coordinates, so OrgX and OrgY are added by hand, unlike in the
            // WriteText and FillBox calls below.
            CurCanvas->Rectangle(OrgX + x + e->X, OrgY + y + e->Y, OrgX + x + e->X + c.Width, OrgY + y + e->Y + c.Height);
            CurCanvas->SetBrushStyle(BrushStyle::Solid);
        } else if (e->Kind == ekStatic) {
            const std::string font = CurCanvas->FontName();
            CurCanvas->SetFontName(kPlaceFontName);
            CurCanvas->SetFontStyle(fsBold);
            // For a static text, H is an amount added to the font size, whereas for a bar it is
            // the height.
            WriteText(x + e->X, y + e->Y, size + e->H, e->Text);
            CurCanvas->SetFontName(font);
            CurCanvas->SetFontStyle(fsNone);
        } else if (e->Kind == ekBar) {
            FillBox(x + e->X, y + e->Y, x + e->X + e->W, y + e->Y + e->H, clBlack);
        }
    }
}

// The right edge of the answer line (relative to its left).
int AnswerSpaceWidth(const EntryItem* entries, int size) {
    int right = 0;
    for (const EntryItem* e = entries; e; e = e->Next) {
        if (e->Kind == ekEdit) {
            PlacedControl c = AdpFrm().E1;
            PlaceEditAt(c, size, e->W, 0, 0);
            right = std::max(right, e->X + c.Width);
        } else if (e->Kind == ekStatic) {
            PlacedControl c = AdpFrm().ST1;
            c.Caption = e->Text;
            PlaceStaticAt(c, size + e->H, 0, 0);
            right = std::max(right, e->X + c.Width);
        } else if (e->Kind == ekBar) {
            right = std::max(right, e->X + e->W);
        }
    }
    return right;
}

// One question of the worksheet: the question with its lettered boxes, and its
// answer space beside it, or under it when the page is too narrow for both. The
// fields are a few points larger than on the screen: there is a pen to hold.
void DrawWorksheetQuestion(int q, const TestItem& t, int pageWidth) {
    const int size = kQuestionSize;
    const int answerSize = kQuestionSize + 4;
    const int left = DrawNumbered(q, size);
    int height = 0, width = 0, top = 0;
    // Supplies the top offset that DrawQuestion needs, and the height and width that decide where
    // the answer space goes.
    MeasureQuestion(t.Trainer, t.Type, t.Variant, size, height, width, top);
    CurCanvas->SetFontStyle(fsNone);
    DrawQuestion(t.Trainer, left, top, size, t.Type, t.Variant);
    EntryItem* entries = nullptr;
    {
        // The answer line at its own size; only its fields are wanted here.
        int h2 = 0, w2 = 0, top2 = 0;
        MeasureQuestion(t.Trainer, t.Type, t.Variant, answerSize, h2, w2, top2);
        // Building the entries inside MeasureDrawn keeps whatever BuildAnswerEntry draws off the
        // page. The list is rebuilt on each run of this function and released at its end.
        MeasureDrawn([&] { BuildAnswerEntry(t.Trainer, left, top2, answerSize, t.Type, t.Variant, entries); });
    }
    const int answerWidth = AnswerSpaceWidth(entries, answerSize);
    const int gap = 3 * TextW(size, "2");
    // On a page 680 wide, 40 + 300 + 24 + 200 = 564 fits beside the question; with an answer line
    // of 350 the sum is 714, and the line goes underneath.
    if (left + width + gap + answerWidth <= pageWidth) {
        DrawAnswerSpace(entries, left + width + gap, 0, answerSize);
    } else {
        int minY = 0;
        bool first = true;
        for (const EntryItem* e = entries; e; e = e->Next)
            if (e->Kind == ekEdit || e->Kind == ekStatic || e->Kind == ekBar) {
                minY = first ? e->Y : std::min(minY, e->Y);
                first = false;
            }
        // Subtracting minY puts the highest entry exactly half a line below the question: with
        // entries at Y 5 and 9, the one at 5 lands on height plus half a line and the other 4
        // pixels lower.
        DrawAnswerSpace(entries, left, height + TextH(size, "2") / 2 - minY, answerSize);
    }
    FreeEntries(entries);
}

// One question of the answer key: the question, then its worked solution.
void DrawKeyQuestion(int q, const TestItem& t) {
    const int left = DrawNumbered(q, kSolutionSize);
    int height = 0, width = 0, top = 0;
    MeasureQuestion(t.Trainer, t.Type, t.Variant, kSolutionSize, height, width, top);
    DrawQuestion(t.Trainer, left, top, kSolutionSize, t.Type, t.Variant);
    CurCanvas->SetFontStyle(fsNone);
    // The solution starts one text line below the measured height of the question, at the same
    // left edge.
    DrawSolution(t.Trainer, left, height + TextH(kSolutionSize, "2"), kSolutionSize, t.Type, t.Variant);
    CurCanvas->SetFontStyle(fsNone);
}

// A heading line: bold, then an optional second line in regular type.
void DrawHeading(const ShortString& title, const ShortString& line, int size) {
    CurCanvas->SetFontStyle(fsBold);
    WriteText(0, 0, size + 2, title);
    CurCanvas->SetFontStyle(fsNone);
    // The second line sits two title line heights down; an empty one is skipped, as for the answer
    // key's heading.
    if (!line.empty()) WriteText(0, 2 * TextH(size + 2, "2"), size, line);
}

ShortString GradeText(AnswerGrade g) {
    switch (g) {
        case AnswerGrade::Right: return LangText(Txt::GradeRight);
        case AnswerGrade::Half: return LangText(Txt::GradeHalf);
        case AnswerGrade::Wrong: return LangText(Txt::GradeWrong);
        case AnswerGrade::BadlyWritten: return LangText(Txt::GradeBadlyWritten);
        case AnswerGrade::Empty: return LangText(Txt::GradeNoAnswer);
    }
    return ShortString();
}

// Wrong, badly written and empty answers all map to kGradeWrong and so share a band colour; only
// the word from GradeText tells them apart.
int GradeOf(AnswerGrade g) {
    return g == AnswerGrade::Right ? kGradeRight : g == AnswerGrade::Half ? kGradeHalf : kGradeWrong;
}

// One question of the analysis: the question, a band in the grade's colour with
// the pupil's answer and the grade, and the worked solution.
void DrawAnalysisQuestion(int q, const SheetItem& item, EntryItem* entries, AnswerGrade grade, int pageWidth) {
    const int size = kSolutionSize;
    const int left = DrawNumbered(q, size);
    int h1 = 0, w1 = 0, t1 = 0;
    MeasureQuestion(item.Trainer, item.Type, item.Variant, size, h1, w1, t1);
    DrawQuestion(item.Trainer, left, t1, size, item.Type, item.Variant);
    CurCanvas->SetFontStyle(fsNone);
    int h2 = 0, w2 = 0, t2 = 0;
    // Measured before anything of the band is drawn, because the band must be filled first and the
    // answer written over it.
    MeasureAnswer(item.Trainer, item.Type, item.Variant, size, h2, w2, t2);
    const int h = TextH(size, "2");
    int y = h1 + h / 2;
    const Color band = GradeColor(GradeOf(grade));
    FillBox(0, y, pageWidth, y + h2 + t2, band);
    // Text drawn on the band gets the band's colour as its background; the brush goes back to
    // white before the solution.
    CurCanvas->SetBrushColor(band);
    WriteText(left, y + t2, size, LangText(Txt::AnaYourAnswer));
    // DrawGivenAnswer takes no x position: it continues from the pen, which is moved four digit
    // widths past the label here.
    PenX += 4 * TextW(size, "2");
    DrawGivenAnswer(item.Trainer, y + t2, size, entries);
    CurCanvas->SetFontStyle(fsBold);
    const ShortString word = GradeText(grade);
    // Right-aligned, one digit width in from the band's end. The word is measured after bold is
    // set, so the width matches what is drawn.
    WriteText(pageWidth - TextW(size, word) - TextW(size, "2"), y + t2, size, word);
    CurCanvas->SetFontStyle(fsNone);
    CurCanvas->SetBrushColor(clWhite);
    y += h2 + t2 + h / 2;
    WriteText(left, y, size, LangText(Txt::AnaSolution));
    DrawSolution(item.Trainer, left, y + 2 * h, size, item.Type, item.Variant);
    CurCanvas->SetFontStyle(fsNone);
}

ShortString PageFooter(const QString& code, int page, int pages) {
    return "Торвинка · "_cp + LangText(Txt::SheetVariant) + FromQt(code) + " · "_cp + LangText(Txt::SheetPage) +
           IntToStr(page) + LangText(Txt::SheetOf) + IntToStr(pages);
}

void DefaultNotice(const QString& text, bool failed) {
    if (failed) QMessageBox::warning(nullptr, ToQt(LangText(Txt::MainTitle)), text);
    else QMessageBox::information(nullptr, ToQt(LangText(Txt::MainTitle)), text);
}

// Returns a reference to the single stored handler, so SetPdfNoticeHandler can replace it by
// assignment.
PdfNoticeHandler& Notice() {
    static PdfNoticeHandler h = &DefaultNotice;
    return h;
}

}  // namespace

// Hashes each number byte by byte, lowest byte first, so the code depends on the order of the
// questions as well as on their content. The remainder is padded with zeros: 4217 becomes
// "004217".
QString WorksheetCode(const ComposedTestItems& items) {
    // FNV-1a over the 20 questions, six digits.
    std::uint32_t h = 2166136261u;
    for (const TestItem& t : items)
        for (std::int32_t v : {t.Trainer, t.Type, t.Variant})
            for (int k = 0; k < 4; ++k) {
                h ^= static_cast<std::uint32_t>(v >> (8 * k)) & 0xFF;
                h *= 16777619u;
            }
    return QStringLiteral("%1").arg(h % 1000000, 6, 10, QLatin1Char('0'));
}

bool WriteWorksheetPdf(const QString& path, const ComposedTestItems& items, const QString& code, QString& error) {
    const DrawingState kept;
    // PdfPages::Add sets LineW for measuring and then restores it, while Write leaves it alone, so
    // it is set here to make painting use the measured line width.
    LineW = 1;
    PdfPages pages;
    const ShortString blank = " ________________";
    // The callbacks run again inside pages.Write, so everything captured by reference must live
    // until then.
    pages.Add([&] {
        DrawHeading(LangText(Txt::SheetTitle), LangText(Txt::SheetName) + blank + "______________"_cp +
                        "   "_cp + LangText(Txt::SheetClass) + " ______   "_cp + LangText(Txt::SheetDate) +
                        " __________"_cp,
                    kQuestionSize);
        WriteText(0, 4 * TextH(kQuestionSize, "2"), kQuestionSize, LangText(Txt::SheetInstruction));
    });
    for (int q = 0; q < kTestQuestions; ++q)
        pages.Add([&, q] { DrawWorksheetQuestion(q, items[static_cast<std::size_t>(q)], pages.Width()); });
    // The flag starts the key on a fresh page, so it can be separated from the questions.
    pages.Add([&] { DrawHeading(LangText(Txt::SheetKeyTitle), ShortString(), kQuestionSize); }, true);
    for (int q = 0; q < kTestQuestions; ++q)
        pages.Add([&, q] { DrawKeyQuestion(q, items[static_cast<std::size_t>(q)]); });
    return pages.Write(path, ToQt(LangText(Txt::SheetTitle)),
                       [&](int page, int n) { return PageFooter(code, page, n); }, error);
}

bool WriteAnalysisPdf(const QString& path, const TestSheet& sheet, const TestRecord& record, QString& error) {
    const DrawingState kept;
    LineW = 1;
    PdfPages pages;
    const ShortString kind = record.Timed ? LangText(Txt::AnaTimed)
                                          : LangText(Txt::AnaUntimed);
    const ShortString line = ShortString(ShownTimeText(LocalTimeText(record.When))) + ",  "_cp + kind + ",  "_cp +
                             LangText(Txt::PdfTime) + MinutesSeconds(record.Seconds) + ",  R = "_cp +
                             ShortString(HalfPointsText(record.HalfPoints)) + LangText(Txt::SheetOf) +
                             ShortString(HalfPointsText(record.MaxHalfPoints));
    pages.Add([&] { DrawHeading(LangText(Txt::PdfResultTitle), line, kQuestionSize); });
    for (int q = 0; q < kTestQuestions; ++q)
        pages.Add([&, q] {
            const auto i = static_cast<std::size_t>(q);
            DrawAnalysisQuestion(q, sheet.Items[i], sheet.Entries[i], record.Questions[i].Grade, pages.Width());
        });
    // Computed from the sheet's own questions, so the footer shows the same code as a worksheet
    // with these questions in this order.
    const QString code = WorksheetCode(SheetTestItems(sheet));
    return pages.Write(path, ToQt(LangText(Txt::PdfResultTitle)),
                       [&](int page, int n) { return PageFooter(code, page, n); }, error);
}

ComposedTestItems SheetTestItems(const TestSheet& sheet) {
    ComposedTestItems items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = TestItem{sheet.Items[i].Trainer, sheet.Items[i].Type, sheet.Items[i].Variant};
    return items;
}

QString DocumentsFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported location need not exist on disk, hence the directory check before it is used.
    if (!docs.isEmpty() && QFileInfo(docs).isDir()) return docs;
    return QDir::homePath();
}

QString NewDocumentPath(const QString& stem) {
    const QDir dir(DocumentsFolder());
    const QString base = stem + QDateTime::currentDateTime().toString(QStringLiteral("-yyyy-MM-dd-HHmm"));
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // exists() follows symbolic links and is false for one whose target is gone, so links are
    // tested separately and count as taken. The name is only chosen here; no file is created.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(base + QStringLiteral("-%1.pdf").arg(n));
    return path;
}

PdfNoticeHandler SetPdfNoticeHandler(PdfNoticeHandler h) {
    PdfNoticeHandler old = Notice();
    // A null handler selects the message boxes again. The previous handler is returned so that a
    // caller can put it back later.
    Notice() = h ? h : &DefaultNotice;
    return old;
}

void ShowPdfNotice(const QString& text, bool failed) { Notice()(text, failed); }

}  // namespace trv
