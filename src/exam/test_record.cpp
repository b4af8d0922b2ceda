// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/test_record.h"

#include <vector>

#include "drawing/draw_state.h"
#include "drawing/extent_canvas.h"
#include "foundation/list_source.h"
#include "platform/fake_canvas.h"
#include "trainers/task_family.h"

namespace trv {

namespace {

// Turns a graded sheet into a TestRecord. MakeTestRecord walks the questions, and for each one
// GivenAnswerText has DrawGivenAnswer draw on a recording canvas, then joins the recorded pieces
// by their positions. RecordGrade refines a wrong grade by reading the entries again. The drawing
// works through global state such as CurCanvas and PenX, which is swapped for the recording and
// put back afterwards.
struct Piece {
    int x, y, right;
    ShortString text;
};

// Measures as the canvas it stands in for and keeps every text drawn on it.
class TextRecorder final : public ExtentCanvas {
public:
    explicit TextRecorder(Canvas& measure) : ExtentCanvas(measure) {}
    void TextOut(int x, int y, const ShortString& s) override {
        ExtentCanvas::TextOut(x, y, s);
        // Blank texts are dropped so they cannot act as the previous piece; the extent still
        // counts the blanks trimmed from the text.
        if (!Trim(s).empty()) pieces.push_back({x, y, x + TextWidth(s), Trim(s)});
    }
    std::vector<Piece> pieces;
};

}  // namespace

std::string GivenAnswerText(const SheetItem& item, EntryItem* entries) {
    static FakeCanvas fallback;
    Canvas* const saved = CurCanvas ? CurCanvas : &fallback;
    const int penX = PenX, orgX = OrgX, orgY = OrgY, lastW = LastW, lastH = LastH, digitW = DigitW, digitH = DigitH;
    constexpr int kSize = 10;
    TextRecorder rec(*saved);
    CurCanvas = &rec;
    OrgX = OrgY = 0;
    PenX = 0;
    const int gap = 2 * TextW(kSize, "2");
    DrawGivenAnswer(item.Trainer, 0, kSize, entries);
    // rec dies with this call, so CurCanvas must stop pointing to it first.
    CurCanvas = saved;
    PenX = penX, OrgX = orgX, OrgY = orgY, LastW = lastW, LastH = lastH, DigitW = digitW, DigitH = digitH;

    ShortString text;
    const Piece* prev = nullptr;
    int right = 0;
    for (const Piece& p : rec.pieces) {
        if (prev) {
            // Overlapping in x and lower than the previous piece: "1" at x 0..6 with "2" below it
            // gives "1/2".
            const bool under = p.x < prev->right && p.right > prev->x && p.y > prev->y;
            // With a gap of 12 and right at 20, a piece at 26 gets a blank, one at 32 gets "; ".
            if (under) text += "/";
            else if (p.x - right >= gap) text += "; ";
            else if (p.x > right) text += " ";
        }
        text += p.text;
        // The furthest edge so far, so a short denominator does not widen the gap after its
        // fraction.
        right = std::max(right, p.right);
        prev = &p;
    }
    return Cp1251ToUtf8(text.view());
}

AnswerGrade RecordGrade(const SheetItem& item, EntryItem* entries, int grade) {
    if (grade == kGradeRight) return AnswerGrade::Right;
    if (grade == kGradeHalf) return AnswerGrade::Half;
    // Only a wrong grade gets here, so an answer graded right or half is never recorded as empty
    // or badly written.
    const int read = ReadAnswer(item.Trainer, entries);
    if (read == -1) return AnswerGrade::Empty;
    if (read == 1) return AnswerGrade::BadlyWritten;
    return AnswerGrade::Wrong;
}

TestRecord MakeTestRecord(const TestSheet& sheet, const std::array<int, kTestQuestions>& grades, bool timed,
                          int check, int seconds, std::time_t when) {
    TestRecord r;
    r.When = when;
    r.Timed = timed;
    r.Check = check;
    r.Seconds = seconds;
    r.HalfPoints = 0;
    for (int q = 0; q < kTestQuestions; ++q) {
        const auto i = static_cast<std::size_t>(q);
        const SheetItem& it = sheet.Items[i];
        QuestionRecord& out = r.Questions[i];
        out.Trainer = it.Trainer;
        out.Type = it.Type;
        out.Variant = it.Variant;
        out.Answer = GivenAnswerText(it, sheet.Entries[i]);
        out.Grade = RecordGrade(it, sheet.Entries[i], grades[i]);
        // Summed from the same grades as the records, so total and questions agree.
        r.HalfPoints += GradeHalfPoints(grades[i]);
    }
    return r;
}

}  // namespace trv
