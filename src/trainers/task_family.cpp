// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "trainers/task_family.h"

#include <array>
#include <map>
#include <memory>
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

std::array<TaskFamily*, kLastTrainer + 1>& Families() {
    static std::array<TaskFamily*, kLastTrainer + 1> table = [] {
        std::array<TaskFamily*, kLastTrainer + 1> t{};
        for (const TrainerInfo* info : AllTrainers()) t[static_cast<std::size_t>(info->number)] = &FamilyOf(*info);
        return t;
    }();
    return table;
}

}  // namespace

std::span<const TrainerInfo* const> AllTrainers() {
    static const std::vector<const TrainerInfo*> all = [] {
        std::vector<const TrainerInfo*> v;
        for (auto* info : kBuiltIns) v.push_back(&info());
        return v;
    }();
    return all;
}

const TrainerInfo* FindTrainer(int number) {
    for (const TrainerInfo* info : AllTrainers())
        if (info->number == number) return info;
    return nullptr;
}

TaskFamily& FamilyOf(const TrainerInfo& info) {
    static std::map<const TrainerInfo*, std::unique_ptr<OpsFamily>> made;
    std::unique_ptr<OpsFamily>& f = made[&info];
    if (!f) f = std::make_unique<OpsFamily>(info.ops);
    return *f;
}

const TrainerType& TrainerInfo::Type(int t) const {
    static const TrainerType none;
    if (types.empty()) return none;
    if (t < 1 || t > TypeCount()) t = TypeCount();
    return types[static_cast<std::size_t>(t - 1)];
}

int OpsFamily::TaskVariants(int type) { return ops_.TaskVariants ? ops_.TaskVariants(type) : 1; }

void OpsFamily::MeasureQuestion(int type, int variant, int size, int& height, int& width, int& top) {
    if (ops_.MeasureQuestion) ops_.MeasureQuestion(type, variant, size, height, width, top);
}

void OpsFamily::MeasureAnswer(int type, int variant, int size, int& height, int& width, int& top) {
    if (ops_.MeasureAnswer) ops_.MeasureAnswer(type, variant, size, height, width, top);
}

void OpsFamily::DrawQuestion(int x, int y, int size, int type, int variant) {
    if (ops_.DrawQuestion) ops_.DrawQuestion(x, y, size, type, variant);
}

void OpsFamily::BuildAnswerEntry(int x, int y, int size, int type, int variant, EntryItem*& entries) {
    if (ops_.BuildAnswerEntry) ops_.BuildAnswerEntry(x, y, size, type, variant, entries);
}

void OpsFamily::DrawSolution(int x, int y, int size, int type, int variant) {
    if (ops_.DrawSolution) ops_.DrawSolution(x, y, size, type, variant);
}

void OpsFamily::DrawGivenAnswer(int y, int size, EntryItem* entries) {
    if (ops_.DrawGivenAnswer) ops_.DrawGivenAnswer(y, size, entries);
    else if (const EntryItem* e = NthEdit(entries)) WriteText(PenX, y, size, e->Text);
}

int OpsFamily::ReadAnswer(EntryItem* entries) { return ops_.ReadAnswer ? ops_.ReadAnswer(entries) : 0; }

int OpsFamily::GradeAnswer(int type, int variant, EntryItem* entries) {
    return ops_.GradeAnswer ? ops_.GradeAnswer(type, variant, entries) : 0;
}

void RegisterTaskFamily(int trainer, TaskFamily* family) {
    if (trainer < kFirstTrainer || trainer > kLastTrainer) return;
    Families()[static_cast<std::size_t>(trainer)] = family;
}

TaskFamily* FindTaskFamily(int trainer) {
    if (trainer < kFirstTrainer || trainer > kLastTrainer) return nullptr;
    return Families()[static_cast<std::size_t>(trainer)];
}

int TaskVariants(int trainer, int type) {
    TaskFamily* f = FindTaskFamily(trainer);
    return f ? f->TaskVariants(type) : 1;
}

void MeasureQuestion(int trainer, int type, int variant, int size, int& height, int& width, int& top) {
    if (TaskFamily* f = FindTaskFamily(trainer)) f->MeasureQuestion(type, variant, size, height, width, top);
}

void MeasureAnswer(int trainer, int type, int variant, int size, int& height, int& width, int& top) {
    if (TaskFamily* f = FindTaskFamily(trainer)) f->MeasureAnswer(type, variant, size, height, width, top);
}

void DrawQuestion(int trainer, int x, int y, int size, int type, int variant) {
    if (TaskFamily* f = FindTaskFamily(trainer)) f->DrawQuestion(x, y, size, type, variant);
}

void BuildAnswerEntry(int trainer, int x, int y, int size, int type, int variant, EntryItem*& entries) {
    if (TaskFamily* f = FindTaskFamily(trainer)) f->BuildAnswerEntry(x, y, size, type, variant, entries);
}

void DrawSolution(int trainer, int x, int y, int size, int type, int variant) {
    if (TaskFamily* f = FindTaskFamily(trainer)) f->DrawSolution(x, y, size, type, variant);
}

void DrawGivenAnswer(int trainer, int y, int size, EntryItem* entries) {
    if (TaskFamily* f = FindTaskFamily(trainer)) f->DrawGivenAnswer(y, size, entries);
}

int ReadAnswer(int trainer, EntryItem* entries) {
    TaskFamily* f = FindTaskFamily(trainer);
    return f ? f->ReadAnswer(entries) : 0;
}

int GradeAnswer(int trainer, int type, int variant, EntryItem* entries) {
    TaskFamily* f = FindTaskFamily(trainer);
    return f ? f->GradeAnswer(type, variant, entries) : 0;
}

}  // namespace trv
