#include "trainers/task_family.h"

#include <array>

#include "trainers/aritm_int.h"
#include "trainers/frc_int.h"
#include "trainers/procent.h"

namespace trv {

namespace {

struct BuiltIn {
    int trainer;
    TaskFamily& (*family)();
};

// The trainers' own families, one line per trainer.
const BuiltIn kBuiltIns[] = {
    {kAritmIntTrainer, &AritmIntFamily},
    {kFrcIntTrainer, &FrcIntFamily},
    {kProcentTrainer, &ProcentFamily},
};

std::array<TaskFamily*, kLastTrainer + 1>& Families() {
    static std::array<TaskFamily*, kLastTrainer + 1> table = [] {
        std::array<TaskFamily*, kLastTrainer + 1> t{};
        for (const BuiltIn& b : kBuiltIns) t[static_cast<std::size_t>(b.trainer)] = &b.family();
        return t;
    }();
    return table;
}

}  // namespace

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
