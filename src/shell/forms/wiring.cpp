// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main menu meets the windows of the other activities: each hook opens
// one of them, so the main menu itself names none of the windows it opens.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "shell/forms/Uwait.h"
#include "exam/forms/UtestMan.h"
#include "foundation/settings.h"
#include "platform/qt/pixel_store.h"
#include "platform/qt/qt_canvas.h"
#include "trainers/geom.h"

namespace trv {

void WireMainMenu() {
    MainMenuHooks& h = MenuHooks();
    h.OnReference = [] { OpenReferenceMaterials(FZR); };
    h.OnTraining = [] { OpenTrainingMenu(); };
    h.OnAbout = [] { OpenAbout(); };
    h.EnsureArticleViewer = [] { ArticleViewerOnFirstUse(); };
    h.PrepareGeometryTables = [] { GeomBuildTables(); };
    // In idle time once the main menu is on screen: the faces of the sizes the
    // pupil's windows open at (three sizes at most: a face kept ready costs some
    // 30 KB), so that a window opened for the first time finds them; and the
    // wait cover's window with its hourglass, whose loading from the cursor
    // theme is a fifth of what the first test would wait for. Memory for two
    // full-screen pictures (the viewer's beside a trainer's or the test's) is
    // touched on a thread of its own, so no first opening waits on page faults.
    h.AfterFirstPaint = [] {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize px = screen->size() * screen->devicePixelRatio();
            WarmPictureMemory(static_cast<std::size_t>(px.width()) * static_cast<std::size_t>(px.height()) * 4, 2);
        }
        std::vector<int> sizes = SavedFontSizes();
        if (sizes.size() > 3) sizes.resize(3);
        WarmFacesOfSizes(sizes);
        if (Fwait && Fwait->winId() && Fwait->windowHandle()) Fwait->windowHandle()->setCursor(Fwait->cursor());
    };
    h.OnTest = [](bool timeLimited) {
        EnsureArticleViewer();
        if (Fwait) Fwait->show();
        RunPupilTest(timeLimited);
        if (Fwait) Fwait->close();
    };
}

}  // namespace trv
