// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/task_family.h"

#include <array>
#include <vector>

#include "answers/int_answer.h"
#include "drawing/draw_state.h"
#include "drawing/primitives.h"
#include "trainers/alg.h"
#include "trainers/aritm_int.h"
#include "trainers/frc_int.h"
#include "trainers/geom.h"
#include "trainers/lineq.h"
#include "trainers/poten.h"
#include "trainers/procent.h"
#include "trainers/quadr.h"
#include "trainers/sico.h"
#include "trainers/trainer_info.h"

namespace trv {

namespace {

// The built-in trainers, one line per trainer. The table names each trainer's
// accessor, so its object file is linked wherever the dispatch is (a
// self-registering static alone would be dropped from the static library).
// Accessors, not descriptions: the table is ready before any static
// initialisation (benchmarks register by trainer at start-up).
const TrainerInfo& (*const kBuiltIns[])() = {
    &GeomInfo,
    &SicoInfo,
    &AritmIntInfo,
    &FrcIntInfo,
    &LineqInfo,
    &QuadrInfo,
    &PotenInfo,
    &AlgInfo,
    &ProcentInfo,
};

// The dispatch table, indexed directly by trainer number. It is filled from the built-in
// descriptions on first use, which avoids depending on static initialisation order;
// RegisterTaskOps later overwrites slots in this same array. Slots 0 and 1 exist only so that the
// number needs no offset.
std::array<const TaskOps*, kLastTrainer + 1>& Registered() {
    static std::array<const TaskOps*, kLastTrainer + 1> table = [] {
        std::array<const TaskOps*, kLastTrainer + 1> t{};
        // Stores the address of the ops inside the description, not a copy, so each accessor must
        // return an object that lives as long as the table. The number is not checked here and
        // must be within 0..kLastTrainer.
        for (const TrainerInfo* info : AllTrainers()) t[static_cast<std::size_t>(info->number)] = &info->ops;
        return t;
    }();
    return table;
}

}  // namespace

// Calls the accessors once, on the first call, and keeps their addresses in table order. The
// vector is not changed afterwards, so the returned span stays valid.
std::span<const TrainerInfo* const> AllTrainers() {
    static const std::vector<const TrainerInfo*> all = [] {
        std::vector<const TrainerInfo*> v;
        for (auto* info : kBuiltIns) v.push_back(&info());
        return v;
    }();
    return all;
}

// Searches the descriptions, not the dispatch table, so operations replaced by RegisterTaskOps do
// not show up here.
const TrainerInfo* FindTrainer(int number) {
    for (const TrainerInfo* info : AllTrainers())
        if (info->number == number) return info;
    return nullptr;
}

const TrainerType& TrainerInfo::Type(int t) const {
    static const TrainerType none;
    if (types.empty()) return none;
    // With three types, 0 and 5 both become 3 and give types[2]. The empty case has to be handled
    // first, since TypeCount() would then be 0 and the index -1.
    if (t < 1 || t > TypeCount()) t = TypeCount();
    return types[static_cast<std::size_t>(t - 1)];
}

void RegisterTaskOps(int trainer, const TaskOps* ops) {
    if (trainer < kFirstTrainer || trainer > kLastTrainer) return;
    Registered()[static_cast<std::size_t>(trainer)] = ops;
}

// The range test guards the array index: the table has 11 slots, so 11 or a negative number would
// read outside it.
const TaskOps* FindTaskOps(int trainer) {
    if (trainer < kFirstTrainer || trainer > kLastTrainer) return nullptr;
    return Registered()[static_cast<std::size_t>(trainer)];
}

int TaskVariants(int trainer, int type) {
    const TaskOps* o = FindTaskOps(trainer);
    return o && o->TaskVariants ? o->TaskVariants(type) : 1;
}

// Callers should set height, width and top beforehand, because without an operation they keep
// their old values.
void MeasureQuestion(int trainer, int type, int variant, int size, int& height, int& width, int& top) {
    const TaskOps* o = FindTaskOps(trainer);
    if (o && o->MeasureQuestion) o->MeasureQuestion(type, variant, size, height, width, top);
}

void MeasureAnswer(int trainer, int type, int variant, int size, int& height, int& width, int& top) {
    const TaskOps* o = FindTaskOps(trainer);
    if (o && o->MeasureAnswer) o->MeasureAnswer(type, variant, size, height, width, top);
}

void DrawQuestion(int trainer, int x, int y, int size, int type, int variant) {
    const TaskOps* o = FindTaskOps(trainer);
    if (o && o->DrawQuestion) o->DrawQuestion(x, y, size, type, variant);
}

void BuildAnswerEntry(int trainer, int x, int y, int size, int type, int variant, EntryItem*& entries) {
    const TaskOps* o = FindTaskOps(trainer);
    if (o && o->BuildAnswerEntry) o->BuildAnswerEntry(x, y, size, type, variant, entries);
}

void DrawSolution(int trainer, int x, int y, int size, int type, int variant) {
    const TaskOps* o = FindTaskOps(trainer);
    if (o && o->DrawSolution) o->DrawSolution(x, y, size, type, variant);
}

// A registered trainer without its own operation falls back to the text of its edit field, while
// an unregistered number writes nothing. A line without an edit also writes nothing.
void DrawGivenAnswer(int trainer, int y, int size, EntryItem* entries) {
    const TaskOps* o = FindTaskOps(trainer);
    if (!o) return;
    if (o->DrawGivenAnswer) o->DrawGivenAnswer(y, size, entries);
    else if (const EntryItem* e = NthEdit(entries)) WriteText(PenX, y, size, e->Text);
}

int ReadAnswer(int trainer, EntryItem* entries) {
    const TaskOps* o = FindTaskOps(trainer);
    // The condition groups as (o && o->ReadAnswer) ? call : 0, so the pointer is tested before it
    // is used.
    return o && o->ReadAnswer ? o->ReadAnswer(entries) : 0;
}

int GradeAnswer(int trainer, int type, int variant, EntryItem* entries) {
    const TaskOps* o = FindTaskOps(trainer);
    return o && o->GradeAnswer ? o->GradeAnswer(type, variant, entries) : 0;
}

}  // namespace trv
