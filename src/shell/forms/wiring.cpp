// Where the main menu meets the windows of the other activities: each hook opens
// one of them. Until a window exists its hook stays empty and its button does nothing.
#include "shell/forms/Umain.h"

namespace trv {

void WireMainMenu() {
    // MainMenuHooks& h = MenuHooks();
    // h.OnReference = [] { ... open TFmenuH ... };
    // h.OnTraining  = [] { ... open TFmenuP ... };
    // h.OnTest      = [](bool timeLimited) { ... TimeLimited = timeLimited; Fwait->show(); open TFtestMan ... };
    // h.OnAbout     = [] { ... open TFabout ... };
    // h.EnsureArticleViewer   = [] { ... create TFask if absent ... };
    // h.PrepareGeometryTables = [] { ... geometry trainer's tables ... };
}

}  // namespace trv
