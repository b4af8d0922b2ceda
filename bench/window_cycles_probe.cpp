// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes the training menu, the integer trainer and the reference topic
// menu again and again, as a pupil moving between windows does, and prints the
// heap in use and the resident size after each checkpoint. After a warm-up the
// heap must stay flat: a window must not leave anything behind.
//   window_cycles_probe [CYCLES...]      (default: 200 3000)
// ONLY=P, I or H cycles just the training menu, the trainer or the topic menu;
// ONLY=T the pupil's test window (a fresh test composed and laid out each time).
#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "articles/forms/UmenuH.h"
#include "foundation/settings.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "shell/forms/UmenuP.h"
#include "shell/forms/Umain.h"
#include "exam/forms/UtestMan.h"
#include "trainers/forms/UaritmInt.h"

namespace {

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

template <class W>
void Cycle() {
    auto* w = new W();
    w->show();
    QApplication::processEvents();
    w->close();
    delete w;
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    trv::SetScreenSize(1280, 1024);
    trv::StartProgram();
    trv::OpenSettings();  // what the main menu's activation does first
    std::vector<int> marks;
    for (int i = 1; i < argc; ++i) marks.push_back(std::atoi(argv[i]));
    if (marks.empty()) marks = {200, 3000};
    int done = 0;
    for (int mark : marks) {
        for (; done < mark; ++done) {
            const char* only = std::getenv("ONLY");
            if (!only || *only == 'P') Cycle<trv::TFmenuP>();
            if (!only || *only == 'I') Cycle<trv::TFaritmInt>();
            if (!only || *only == 'H') Cycle<trv::TFmenuH>();
            if (only && *only == 'T') Cycle<trv::TFtestMan>();
        }
        malloc_trim(0);
        const struct mallinfo2 mi = mallinfo2();
        // The glyph runs of new texts are kept up to their budget: heap, not a leak.
        std::printf("after %5d cycles: heap in use %8.1f KB (glyph runs %7.1f KB), resident %8ld KB\n", done,
                    double(mi.uordblks) / 1024.0, double(trv::GlyphRunBytes()) / 1024.0, ResidentKb());
        std::fflush(stdout);
    }
    return 0;
}
