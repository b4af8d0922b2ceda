// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main menu meets the windows of the other activities: each hook opens
// one of them. A hook left empty keeps its button inert (the test window and the
// geometry trainer's tables come later).
#include "articles/forms/Uask.h"
#include "articles/forms/UmenuH.h"
#include "shell/forms/Uabout.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"

namespace trv {

void WireMainMenu() {
    MainMenuHooks& h = MenuHooks();
    h.OnReference = [] { OpenReferenceMaterials(FZR); };
    h.OnTraining = [] { OpenTrainingMenu(); };
    h.OnAbout = [] { OpenAbout(); };
    h.EnsureArticleViewer = [] { EnsureArticleViewer(); };
}

}  // namespace trv
