// The integer trainer's core: sums, differences, products and quotients of
// signed integers in eight task types. Every example follows from (type,
// variant) by fixed arithmetic; the task family registers as trainer 5.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/short_string.h"

namespace trv {

class TaskFamily;

inline constexpr int kAritmIntTrainer = 5;
inline constexpr int kAritmIntTypes = 8;

// One entry (p, q, m) of the factor table: p * q = m.
struct FactorEntry {
    std::uint8_t p, q, m;
};
// Built afresh on every call: for m = 18..60 and every divisor j of m in
// 2..m/2, the entries (j, m/j, m) and (m/j, j, m). 246 entries.
std::vector<FactorEntry> BuildFactorTable();

// The current example: type, variant, the numbers A, B, C and the answer R.
struct AritmIntExample {
    int type = 0;
    int variant = 0;
    int A = 0, B = 0, C = 0;
    int R = 0;
};
extern AritmIntExample AritmCur;

// Variants of a type (0 for types outside 1..8).
int AritmIntVariants(int type);
// Makes (type, variant) current and derives its numbers. An unknown type gives
// zeros.
const AritmIntExample& AritmIntMake(int type, int variant);
// The numbers of (type, variant) without touching the current example.
AritmIntExample AritmIntExampleOf(int type, int variant);

// Drawing on CurCanvas with the drawing state; each makes (type, variant) current.
void AritmIntDrawQuestion(int x, int y, int size, int type, int variant);
void AritmIntDrawSolution(int x, int y, int size, int type, int variant);
void AritmIntMeasureQuestion(int type, int variant, int size, int& height, int& width, int& top);
void AritmIntMeasureAnswer(int type, int variant, int size, int& height, int& width, int& top);

// The check of a typed answer against the right value, over the field's text.
enum class IntVerdict {
    Empty,       // nothing typed: MsgEnterAnswer
    Plus,        // "+" before the right value: MsgNoPlus
    InputError,  // not a number (or beyond 32 bits): "Ошибка ввода!"
    Right,       // MsgRight
    Wrong        // red canvas, MsgWrong
};
IntVerdict CheckIntAnswer(const ShortString& text, int right);
// The verdict's text (language-dependent).
ShortString IntVerdictText(IntVerdict v);
// Writes the verdict on CurCanvas at (x, y) (red canvas for Wrong) and sets
// VerdictText.
void WriteIntVerdict(IntVerdict v, int x, int y, int size);

// The reference article and anchor that explain a type.
void AritmIntArticle(int type, int& article, int& anchor);

// The type samples shown beside the task-type radio buttons (mark-up).
ShortString AritmIntSample(int type);

// The nine operations of trainer 5.
TaskFamily& AritmIntFamily();

}  // namespace trv
