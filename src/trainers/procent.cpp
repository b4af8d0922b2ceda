// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/procent.h"

#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/placement.h"
#include "drawing/primitives.h"
#include "foundation/lang.h"
#include "answers/answers.h"
#include "platform/system.h"
#include "answers/int_answer.h"
#include "answers/entry_item.h"
#include "trainers/trainer_info.h"

namespace trv {

// Makes percent exercises in words, lays them out, draws their solutions and judges the answers. A
// (type, variant) pair picks a row of one shared table, and ProcentMake turns that row into the
// numbers X, Y and Z of ProcentCur. The drawing, measuring and grading operations pass through
// ProcentMake and so replace the current example, while ProcentCheck makes nothing and compares
// with whatever is current, so the example on show has to be the last one made. Text is laid out
// with a shared pen: PenX carries the position from call to call and RightEdge decides where lines
// break.
ProcentExample ProcentCur;

namespace {

// For a given p the numbers N are multiples of u, so P = N * p / 100 leaves no remainder. For p =
// 15, g is 5 and u is 20, giving N = 20, 40, 60, 80, 120 and so on up to 320. In all there are
// 1254 rows; their order numbers the variants, so changing a bound here renumbers the examples.
std::vector<ProcentEntry> BuildTable() {
    std::vector<ProcentEntry> t;
    for (int p = 2; p <= 98; ++p) {
        const int g = Gcd(100, p);
        const int u = 100 / g;  // the smallest number of which p percent is whole
        int c = 1;
        // Percentages that share more with 100 get more rows: p = 3 has three (N = 200, 300, 400),
        // p = 50 has 150.
        for (int i = 0; i < 3 * g; ++i) {
            if (c * u == 100) ++c;  // "p percent of 100" would give the answer away
            // N stays at or below 400 and P below N, so the casts to 16 bits lose nothing.
            t.push_back({static_cast<std::uint16_t>(c * u * p / 100), static_cast<std::uint16_t>(p),
                         static_cast<std::uint16_t>(c * u)});
            ++c;
        }
    }
    return t;
}

// Built at the first call, so the table is ready even if another static object asks for it during
// start-up.
std::vector<ProcentEntry>& Table() {
    static std::vector<ProcentEntry> table = BuildTable();
    return table;
}

}  // namespace

const std::vector<ProcentEntry>& ProcentTable() { return Table(); }

// Assigns into the same vector: references to the table stay valid, references or iterators to its
// rows do not. ProcentExampleOf copies its row and is not affected.
void RebuildProcentTable() { Table() = BuildTable(); }

int ProcentVariants(int) { return static_cast<int>(Table().size()); }

namespace {

// Every task operation does nothing for an example the trainer lacks.
bool Known(int type, int variant) { return HasExample(kProcentTypes, &ProcentVariants, type, variant); }

}  // namespace

ProcentExample ProcentExampleOf(int t, int v) {
    ProcentExample e;
    e.type = t;
    e.variant = v;
    const std::vector<ProcentEntry>& table = Table();
    // In C++ the remainder of a negative number is negative, hence the added n below: variant 0
    // gives -1, then n - 1, the last row. e.variant keeps the number as it was passed.
    const int n = static_cast<int>(table.size());
    // Variants beyond the table wrap round rather than read past it.
    e.entry = table[static_cast<std::size_t>((((v - 1) % n) + n) % n)];
    // The row P = 12, p = 15, N = 80 yields "15 percent of 80" with answer 12 for type 1, 80
    // raised by 15% to 92 for type 2 and lowered to 68 for type 3. Types 4 to 6 ask for the 15:
    // from 12 of 80, from 80 to 92, and from 80 to 68. As p is at most 98, N - P stays positive.
    const int P = e.entry.P, p = e.entry.p, N = e.entry.N;
    switch (t) {
        case 1: e.X = p; e.Y = N; e.Z = P; break;
        case 2: e.X = N; e.Y = p; e.Z = N + P; break;
        case 3: e.X = N; e.Y = p; e.Z = N - P; break;
        case 4: e.X = P; e.Y = N; e.Z = p; break;
        case 5: e.X = N; e.Y = N + P; e.Z = p; break;
        case 6: e.X = N; e.Y = N - P; e.Z = p; break;
        default: break;
    }
    return e;
}

// The result refers to ProcentCur itself, so the next call changes what an earlier caller still
// holds.
const ProcentExample& ProcentMake(int type, int variant) {
    ProcentCur = ProcentExampleOf(type, variant);
    return ProcentCur;
}

// ProcentPutQuestion cuts this text at blanks and picks the style word by word, so a number must
// stand as its own word, with at most a "%", "?" or "," attached. An unknown type gives an empty
// sentence.
ShortString ProcentSentence(const ProcentExample& e) {
    const ShortString x = IntToStr(e.X), y = IntToStr(e.Y);
    const ShortString number = LangText(Txt::PctNumber);
    const ShortString by = LangText(Txt::PctBy);
    switch (e.type) {
        case 1: return LangText(Txt::PctCompute) + x + LangText(Txt::PctPercentOf) + y;
        case 2: return LangText(Txt::PctIncrease) + number + x + by + y + "%";
        case 3: return LangText(Txt::PctDecrease) + number + x + by + y + "%";
        case 4:
            return LangText(Txt::PctWhatPercent) + x + LangText(Txt::PctOf) + y + "?";
        case 5:
        case 6:
            return LangText(Txt::PctHowMuchTo) +
                   (e.type == 5 ? LangText(Txt::PctToIncrease) : LangText(Txt::PctToDecrease)) + number + x +
                   LangText(Txt::PctToGet) + number + y + "?";
        default: return ShortString();
    }
}

namespace {

// A word of the question: numbers and percentages bold; a trailing "?" or ","
// follows the bold rest in regular style.
void PutWord(int x, int y, int size, bool draw, const ShortString& word) {
    PenX = x;
    const char last = word.empty() ? '\0' : word[word.size() - 1];
    // The length test keeps a lone "?" out of this branch, where nothing would be left for the
    // bold part. "92?" becomes a bold 92 and a regular question mark.
    if (word.size() > 1 && (last == '?' || last == ',')) {
        CurCanvas->SetFontStyle(fsBold);
        PutText(PenX, y, size, draw, word.substr(0, word.size() - 1));
        CurCanvas->SetFontStyle(fsNone);
        PutText(PenX, y, size, draw, ShortString(1, last));
    } else {
        int value = 0;
        CurCanvas->SetFontStyle(TryStrToInt(word, value) || last == '%' ? fsBold : fsNone);
        PutText(PenX, y, size, draw, word);
    }
    // Covers the whole word, also when it was put in two pieces; the line breaking relies on this
    // width.
    LastW = PenX - x;
}

}  // namespace

void ProcentPutQuestion(int x, int y, int size, int t, int v, bool draw, int& height, int& width) {
    const ProcentExample& e = ProcentMake(t, v);
    SaveFont();
    SetBold();
    TextSize(size, "2", DigitW, DigitH);
    const ShortString sentence = ProcentSentence(e);
    height = DigitH;
    width = 0;
    // One digit width to the left, because the first word adds that width as its space and so
    // lands exactly on x.
    PenX = x - DigitW;
    int lineY = y;
    bool first = true;
    std::size_t i = 0;
    while (i < sentence.size()) {
        if (sentence[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < sentence.size() && sentence[j] != ' ') ++j;
        const ShortString word = sentence.substr(i, j - i);
        i = j;
        // Measuring moves PenX even with draw off, so the pen is kept here and put back before the
        // word is placed.
        const int pen = PenX;
        PutWord(0, 0, size, false, word);
        const int wordW = LastW;
        PenX = pen;
        // The first word stays on the first line, however narrow the image.
        if (first || wordW + 2 * DigitW + PenX < RightEdge) {
            // The test above counts one digit width for the space before the word and one more as
            // a margin at the right edge.
            PenX += DigitW;
        } else {
            width = MaxOf(width, PenX - x);
            height += DigitH;
            PenX = x;
            lineY += DigitH;
        }
        first = false;
        PutWord(PenX, lineY, size, draw, word);
    }
    // The last line has not been counted by a wrap yet. With an empty sentence PenX - x is
    // negative and width stays 0.
    width = MaxOf(width, PenX - x);
    RestoreFont();
}

void ProcentDrawQuestion(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    int h = 0, w = 0;
    ProcentPutQuestion(x, y, size, t, v, true, h, w);
}

void ProcentMeasureQuestion(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    // Uses the drawing routine itself with draw off, so the measured line breaks match the drawn
    // ones if RightEdge and the left position are the same.
    ProcentPutQuestion(QuestionLeft, 0, size, t, v, false, height, width);
    top = 0;
}

void ProcentMeasureAnswer(int t, int v, int size, int& height, int& width, int& top) {
    if (!Known(t, v)) return;
    ProcentMake(t, v);
    TextSize(size, "21%", width, height);
    top = 0;
}

namespace {

// p·q/r reduced, then " %"; the reduction wraps early enough to keep room for the sign.
void WritePercentResult(int y, int size, int p, int q, int r) {
    const ShortString percent = " %";
    const int rightEdge = RightEdge;
    // RightEdge is shared by the drawing code, so it must be restored before the sign is written,
    // or later text would wrap too early.
    RightEdge -= TextW(size, percent);
    const int last = WriteProductSteps(y, size, p, q, r);
    RightEdge = rightEdge;
    WriteText(PenX, last, size, percent);
}

}  // namespace

void ProcentDrawSolution(int x, int y, int size, int t, int v) {
    if (!Known(t, v)) return;
    const ProcentExample& e = ProcentMake(t, v);
    const ShortString dot = "$|$.$|";
    const int lineStep = RoundHalfEven(2.0 * TextH(size, "2"));
    PenX = x;
    switch (t) {
        case 1:
        case 2:
        case 3: {
            // The part: N·p% over 100%.
            const int N = e.entry.N, p = e.entry.p;
            // For 15% of 80 this shows 80·15% over 100%, and the steps after it arrive at 12. Type
            // 1 ends there; types 2 and 3 go on to 80 + 12 = 92 or 80 - 12 = 68.
            WriteMarkupFrac(PenX, y, size, IntToStr(N) + dot + IntToStr(p) + "%", "100%");
            const int last = WriteProductSteps(y, size, N, p, 100);
            if (t == 1) break;
            // Below the part's line, even when it was continued on a second one.
            int y2 = last + lineStep;
            WriteText(x, y2, size, LangText(Txt::PctResult));
            WriteInt(PenX, y2, size, e.X);
            WriteSignedInt(PenX, y2, size, 2, e.Z - e.X);
            // "  =  " and the result start the next line rather than pass the edge.
            if (PenX + TextW(size, "  =  " + IntToStr(e.Z)) > RightEdge) {
                y2 += lineStep;
                PenX = x;
            }
            WriteText(PenX, y2, size, "  =  ");
            WriteInt(PenX, y2, size, e.Z);
            break;
        }
        case 4: {
            WriteMarkupFrac(PenX, y, size, IntToStr(e.X) + dot + "100%", IntToStr(e.Y));
            WritePercentResult(y, size, e.X, 100, e.Y);
            break;
        }
        case 5:
        case 6: {
            // Larger minus smaller keeps d positive for both types. The divisor below is X, the
            // starting number, not the larger one: from 80 to 68 gives 12·100% over 80, which is
            // 15%.
            const int a = MaxOf(e.X, e.Y), b = MinOf(e.X, e.Y), d = a - b;
            WriteInt(x, y, size, a);
            WriteText(PenX, y, size, "  -  ");
            WriteInt(PenX, y, size, b);
            WriteText(PenX, y, size, "  =  ");
            WriteInt(PenX, y, size, d);
            const int y2 = y + lineStep;
            PenX = x;
            WriteMarkupFrac(PenX, y2, size, IntToStr(d) + dot + "100%", IntToStr(e.X));
            WritePercentResult(y2, size, d, 100, e.X);
            break;
        }
        default: break;
    }
}

CheckOutcome ProcentCheck(const ShortString& text, int x, int y, int size, int right) {
    // Here a "+" before the number is read, not refused.
    const IntVerdict v = CheckIntAnswer(text, ProcentCur.Z, false);
    WriteIntVerdict(v, LangText(Txt::PctInputError), x, y, size, LangText(Txt::PctHint), right);
    return OutcomeOf(v);
}

// The task family ---------------------------------------------------------------

namespace {

// ProcentDrawGivenAnswer recognises the sign's entry by comparing with this text, so the builder
// must use the same constant.
const ShortString kPercentSign = " %";

}  // namespace

void ProcentBuildAnswerEntry(int x, int y, int size, int t, int v, EntryItem*& entries) {
    if (!Known(t, v)) return;
    // The test sheet sizes its controls as the adaptation form's prototypes are sized.
    AdpForm& a = AdpFrm();
    a.ST1.Caption = "  = ";
    PlaceStaticAt(a.ST1, size, 0, 0);
    a.ST2.Caption = kPercentSign;
    PlaceStaticAt(a.ST2, size, 0, 0);
    PlaceEditAt(a.E1, size, 3, 0, 0);
    EntryItem* ed = AddEntry(entries, ekEdit);
    // The entry takes its place from the prototypes laid out just above, so they have to be placed
    // first. The width 3 matches the one given to PlaceEditAt.
    ed->X = a.ST1.Right();
    ed->W = 3;
    EntryItem* st = AddEntry(entries, ekStatic);
    st->Text = "  = ";
    if (t > 3) {
        EntryItem* pc = AddEntry(entries, ekStatic);
        pc->Text = kPercentSign;
        pc->X = a.ST1.Right() + a.E1.Width;
    }
    ProcentDrawQuestion(x, y, size, t, v);
}

// Nothing is written for a blank answer. The task type is not passed in, so the percent sign is
// added only if the list holds its entry.
void ProcentDrawGivenAnswer(int y, int size, EntryItem* entries) {
    EntryItem* ed = NthEdit(entries);
    ShortString s = ed ? Trim(ed->Text) : ShortString();
    if (s.empty()) return;
    for (EntryItem* e = entries; e; e = e->Next)
        if (e->Kind == ekStatic && e->Text == kPercentSign) {
            s += kPercentSign;
            break;
        }
    WriteText(PenX, y, size, s);
}

int ProcentReadAnswer(EntryItem* entries) {
    int value = 0;
    // Only the status is handed on; the number read is dropped, and grading reads the entry again.
    return ReadIntEntry(entries, value);
}

int ProcentGradeAnswer(int t, int v, EntryItem* entries) {
    if (!Known(t, v)) return -1;
    return GradeIntEntry(entries, ProcentMake(t, v).Z);
}

// The description is built once, at the first call. Its entries under .types stand in the order of
// task types 1 to 6, which the switches above also use.
const TrainerInfo& ProcentInfo() {
    static const TrainerInfo info{
        .number = kProcentTrainer,
        .windowKey = "Uprocent",
        .captions =
            {
                .title = Txt::PctTitle,
                .types = Txt::PctTypes,
                .next = Txt::PctNext,
                .check = Txt::PctCheck,
                .solution = Txt::PctSolution,
                .exit = Txt::PctExit,
                .tally = Txt::PctTally,
            },
        .types =
            {
                {"", kProcentArticle, 0, Txt::PctType1},
                {"", kProcentArticle, 0, Txt::PctType2},
                {"", kProcentArticle, 0, Txt::PctType3},
                {"", kProcentArticle, 0, Txt::PctType4},
                {"", kProcentArticle, 0, Txt::PctType5},
                {"", kProcentArticle, 0, Txt::PctType6},
            },
        .anyCaption = Txt::PctAnyType,
        .captionedRadios = true,
        .keepsSelectedType = true,
        .ops =
            {
                .TaskVariants = &ProcentVariants,
                .MeasureQuestion = &ProcentMeasureQuestion,
                .MeasureAnswer = &ProcentMeasureAnswer,
                .DrawQuestion = &ProcentDrawQuestion,
                .BuildAnswerEntry = &ProcentBuildAnswerEntry,
                .DrawSolution = &ProcentDrawSolution,
                .DrawGivenAnswer = &ProcentDrawGivenAnswer,
                .ReadAnswer = &ProcentReadAnswer,
                .GradeAnswer = &ProcentGradeAnswer,
            },
    };
    return info;
}

}  // namespace trv
