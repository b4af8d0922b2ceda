// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot tool's scene registry. Each area adds its scenes in its own file
// tools/shots/shots_<area>.cpp:
//
//     #include "shots.h"
//     SHOT_SCENE(main_menu_1280) {
//         trv::shots::WorkDir dir;              // fresh temp directory, cwd while alive
//         trv::shots::SetScreen(1280, 1024);
//         trv::TFZR w; w.show(); trv::shots::Settle();
//         trv::shots::SavePng(ctx, &w, "main_menu_1280");
//     }
//
// `shots [--language FILE] OUTDIR [NAME-FILTER]` runs every scene whose name
// contains the filter, under QT_QPA_PLATFORM=offscreen, and writes
// OUTDIR/<name>.png files. With --language (a packed language file such as
// build/run/TRK.L01) every scene runs in that language: each WorkDir holds it as
// TRK.L01 with the choice in ZR.PRM, so the main menu starts in it too.
// Modal windows: open them with Form::show() instead of exec() (FormActivate runs
// on show), or exec() from OnModal (a zero-time timer) and close from inside.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/short_string.h"

class QWidget;
class QImage;

namespace trv::shots {

struct Context {
    QString outDir;
    int written = 0;   // PNG files written so far
    int failures = 0;  // files that could not be written
};

using SceneFn = void (*)(Context&);

struct Scene {
    std::string name;
    SceneFn fn;
};

std::vector<Scene>& Scenes();

struct SceneRegistrar {
    SceneRegistrar(const char* name, SceneFn fn) { Scenes().push_back({name, fn}); }
};

// The program's screen size (what ScreenWidth/ScreenHeight report).
void SetScreen(int width, int height);

// Lets pending events (shows, layouts, paints) run.
void Settle();

// Writes OUTDIR/<name>.png from QWidget::grab(); false (and counted) on failure.
bool SavePng(Context& ctx, QWidget* w, const std::string& name);
bool SaveImage(Context& ctx, const QImage& img, const std::string& name);

// The language file the shots run in; "" for the built-in language.
const std::string& Language();
// Selects the shots' language in the current directory and refills the shared
// texts (scenes call it where the program would select a language). Until a
// language has articles of its own, the Russian ones stand in for them.
void SelectLanguage();

// A fresh temporary directory that is the current directory while this lives;
// the previous one comes back and the directory is removed afterwards. It holds
// the shots' language, selected.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Writes a list file in the current directory from UTF-8 source text in the
// trvtool format ("## N" lines start sections); false with a note on stderr.
bool PackList(const std::string& fileName, const std::string& utf8Source);

// Runs fn from the event loop once the next modal loop has started (for exec()).
void OnModal(std::function<void()> fn);

}  // namespace trv::shots

#define TRV_SHOT_CAT2(a, b) a##b
#define TRV_SHOT_CAT(a, b) TRV_SHOT_CAT2(a, b)
// Defines and registers a scene; the body sees `trv::shots::Context& ctx`.
#define SHOT_SCENE(name)                                                                              \
    static void TRV_SHOT_CAT(shot_scene_, name)(::trv::shots::Context & ctx);                         \
    static ::trv::shots::SceneRegistrar TRV_SHOT_CAT(shot_reg_, name)(#name,                          \
                                                                       &TRV_SHOT_CAT(shot_scene_, name)); \
    static void TRV_SHOT_CAT(shot_scene_, name)([[maybe_unused]] ::trv::shots::Context & ctx)
