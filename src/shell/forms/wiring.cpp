// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main menu meets the windows of the other activities: each hook opens
// one of them, so the main menu itself names none of the windows it opens.
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "shell/forms/Uwait.h"
#include "exam/forms/UtestMan.h"
#include "trainers/geom.h"

namespace trv {

void WireMainMenu() {
    MainMenuHooks& h = MenuHooks();
    h.OnReference = [] { OpenReferenceMaterials(FZR); };
    h.OnTraining = [] { OpenTrainingMenu(); };
    h.OnAbout = [] { OpenAbout(); };
    h.EnsureArticleViewer = [] { ArticleViewerOnFirstUse(); };
    h.PrepareGeometryTables = [] { GeomBuildTables(); };
    h.OnTest = [](bool timeLimited) {
        EnsureArticleViewer();
        if (Fwait) Fwait->show();
        RunPupilTest(timeLimited);
        if (Fwait) Fwait->close();
    };
}

}  // namespace trv
