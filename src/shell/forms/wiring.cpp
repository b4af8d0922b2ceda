// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main menu meets the windows of the other activities: each hook opens
// one of them. A hook left empty keeps its button inert (the test window and the
// test window comes later).
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "trainers/geom.h"

namespace trv {

void WireMainMenu() {
    MainMenuHooks& h = MenuHooks();
    h.OnReference = [] { OpenReferenceMaterials(FZR); };
    h.OnTraining = [] { OpenTrainingMenu(); };
    h.OnAbout = [] { OpenAbout(); };
    h.EnsureArticleViewer = [] { EnsureArticleViewer(); };
    h.PrepareGeometryTables = [] { GeomBuildTables(); };
}

}  // namespace trv
