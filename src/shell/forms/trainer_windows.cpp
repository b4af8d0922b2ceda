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

// Each opening starts the trainer afresh: a new window, destroyed when it closes.
template <class W>
void Open() {
    W w;
    w.ShowModal();
}

// A window and the description it is built from, which gives its number.
struct TrainerWindow {
    const TrainerInfo& (*info)();
    void (*open)();
};

const TrainerWindow kTrainerWindows[] = {
    {&GeomInfo, &Open<TFgeom>},
    {&SicoInfo, &Open<TFsico>},
    {&LineqInfo, &Open<TFlineq>},
    {&AritmIntInfo, &Open<TFaritmInt>},
    {&FrcIntInfo, &Open<TFfrcInt>},
    {&PotenInfo, &Open<TFpoten>},
    {&AlgInfo, &Open<TFalg>},
    {&QuadrInfo, &Open<TFquadr>},
    {&ProcentInfo, &Open<TFprocent>},
};

}  // namespace

bool OpenTrainerWindow(int trainer) {
    for (const TrainerWindow& w : kTrainerWindows)
        if (w.info().number == trainer) {
            w.open();
            return true;
        }
    return false;
}

}  // namespace trv
