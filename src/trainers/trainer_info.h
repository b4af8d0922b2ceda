// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A trainer described in one place: its number, task types, window key,
// the captions of the controls every trainer window has,
// the sample and the reference article of each type, its flags, and its core
// functions. The task-family dispatch and the trainer window frame read it.
//
// A new trainer fills one TrainerInfo in its core file (an accessor such as
// `const TrainerInfo& FrcIntInfo()`) and adds that accessor to the table of
// built-in trainers in task_family.cpp.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/texts.h"
#include "platform/short_string.h"
#include "trainers/task_family.h"

namespace trv {

struct TrainerType {
    // Beside its radio button on the samples image: formula mark-up (text with
    // "$" is mark-up, other text is written as it is).
    ShortString sample;
    // The reference article and anchor "?" opens for the type.
    int article = 0;
    int anchor = 0;
    // Captioned radio buttons: the radio's caption.
    std::optional<Txt> caption;
};

// The captions of the controls every trainer window has.
struct FrameCaptions {
    Txt title;                 // the window's title (ST1)
    std::optional<Txt> types;  // "типы заданий:" (none: the window draws its own heading)
    Txt next;                  // "Следующий пример"
    Txt check;                 // "Проверить ответ"
    Txt solution;              // "Дать правильное решение"
    Txt exit;                  // "Выход"
    Txt tally;                 // the tally line's pattern (trainers/tally.h)
};

struct TrainerInfo {
    int number = 0;         // in the task-family dispatch (2..10)
    ShortString windowKey;  // the font-size key: the unit name, "UaritmInt"
    FrameCaptions captions;
    std::vector<TrainerType> types;  // type t is types[t - 1]
    // The any-type radio's caption for captioned radios (the samples image
    // writes TxtAny instead).
    std::optional<Txt> anyCaption;

    // "kim tur" + Shift+F5 in an answer field shows the boxes the test sheet
    // reserves (integers and sin/cos only).
    bool measurementDisplay = false;
    // The check may write a reference link; a new example or an edit removes it.
    bool referenceLinks = false;
    // The radio buttons carry captions; there is no samples image.
    bool captionedRadios = false;
    // The selected type survives a new activation of the window.
    bool keepsSelectedType = false;

    TaskOps ops;

    int TypeCount() const { return static_cast<int>(types.size()); }
    // Type t (1..n); a type outside that range gives the last one.
    const TrainerType& Type(int t) const;
};

// True for an example a trainer has: type 1..types and variant 1..variants(type).
// Callers may pass any int: every task operation of a trainer does nothing for
// other pairs (the measures leave their outputs, nothing is drawn, no answer line
// is made, and GradeAnswer gives -1, since no answer can be right).
inline bool HasExample(int types, int (*variants)(int), int type, int variant) {
    return type >= 1 && type <= types && variant >= 1 && variant <= variants(type);
}

// The built-in trainers, one line each in task_family.cpp.
std::span<const TrainerInfo* const> AllTrainers();
// The description of a trainer number, or nullptr.
const TrainerInfo* FindTrainer(int number);

}  // namespace trv
