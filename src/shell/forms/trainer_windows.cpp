// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer windows the training menu opens, one line per trainer.
#include "shell/forms/UmenuP.h"
#include "trainers/forms/Ualg.h"
#include "trainers/forms/UaritmInt.h"
#include "trainers/forms/UfrcInt.h"
#include "trainers/forms/Ugeom.h"
#include "trainers/forms/Ulineq.h"
#include "trainers/forms/Upoten.h"
#include "trainers/forms/Uprocent.h"
#include "trainers/forms/Uquadr.h"
#include "trainers/forms/Usico.h"

namespace trv {

namespace {

// Each opening starts the trainer afresh: a new window, destroyed when it closes.
template <class W>
void Open() {
    W w;
    w.ShowModal();
}

struct TrainerWindow {
    int trainer;
    void (*open)();
};

const TrainerWindow kTrainerWindows[] = {
    {2, &Open<TFgeom>},
    {3, &Open<TFsico>},
    {4, &Open<TFlineq>},
    {5, &Open<TFaritmInt>},
    {6, &Open<TFfrcInt>},
    {7, &Open<TFpoten>},
    {8, &Open<TFalg>},
    {9, &Open<TFquadr>},
    {10, &Open<TFprocent>},
};

}  // namespace

bool OpenTrainerWindow(int trainer) {
    for (const TrainerWindow& w : kTrainerWindows)
        if (w.trainer == trainer) {
            w.open();
            return true;
        }
    return false;
}

}  // namespace trv
