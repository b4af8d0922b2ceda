// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// shots OUTDIR [NAME-FILTER]: opens the program's windows headless in scripted
// states and writes one PNG per scene step.
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "foundation/settings.h"
#include "trainers/sico.h"
#include "platform/qt/cp1251.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"

namespace trv::shots {

namespace {
// Runs the registered scenes one after another and counts the PNGs they save. main takes the
// language option out of the arguments, prepares Qt, the random seed and the scratch canvas, then
// passes one shared Context to each scene the filter lets through. A scene typically holds a
// WorkDir, which moves the process into a temporary directory and selects the language there. The
// language path, the scene list and the current directory belong to the whole process, so scenes
// cannot run side by side.
std::string& LanguageFile() {
    static std::string file;
    return file;
}
}  // namespace

const std::string& Language() { return LanguageFile(); }

// Works on the current directory. A scene that packs TRV.F00 has to call this again afterwards,
// because the WorkDir constructor ran before that file existed and had nothing to copy to TRV.F01.
void SelectLanguage() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (Language().empty()) {
        LangSelect(0);
    } else {
        if (!fs::exists("TRV.F01", ec) && fs::exists("TRV.F00", ec)) fs::copy_file("TRV.F00", "TRV.F01", ec);
        LangSelect(1);
    }
    RefillSharedTexts();
}

// The registrars run during static initialisation, in no fixed order across files; a
// function-local static is built on first use, so it is ready for whichever comes first.
std::vector<Scene>& Scenes() {
    static std::vector<Scene> s;
    return s;
}

void SetScreen(int width, int height) { SetScreenSize(width, height); }

// Handling one event can post others, such as a paint after a layout, hence several passes. The
// count is fixed; this does not wait until the queue is empty.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

bool SaveImage(Context& ctx, const QImage& img, const std::string& name) {
    const QString file = QDir(ctx.outDir).filePath(ToQt(std::string_view(name)) + QStringLiteral(".png"));
    if (!img.save(file, "PNG")) {
        std::fprintf(stderr, "shots: cannot write %s\n", file.toLocal8Bit().constData());
        ++ctx.failures;
        return false;
    }
    ++ctx.written;
    std::printf("%s\n", file.toLocal8Bit().constData());
    return true;
}

bool SavePng(Context& ctx, QWidget* w, const std::string& name) {
    Settle();
    return SaveImage(ctx, w->grab().toImage(), name);
}

WorkDir::WorkDir() {
    namespace fs = std::filesystem;
    previous_ = fs::current_path().string();
    std::string tmpl = (fs::temp_directory_path() / "trv-shots-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (char* p = mkdtemp(tmpl.data())) {
        path_ = p;
        fs::current_path(path_);
    }
    if (!Language().empty()) {
        std::error_code ec;
        fs::copy_file(Language(), "TRK.L01", ec);
        OpenSettings();
        SaveLanguageChoice("TRK.L01");
    }
    SelectLanguage();
}

// Leaves the directory before removing it. The ec overloads report file errors without throwing
// out of the destructor.
WorkDir::~WorkDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::current_path(previous_, ec);
    if (!path_.empty()) fs::remove_all(path_, ec);
}

bool PackList(const std::string& fileName, const std::string& utf8Source) {
    std::string error;
    if (!PackListSource(utf8Source, fileName, fileName, error)) {
        std::fprintf(stderr, "shots: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Call it right before the modal loop starts: a Settle in between would process the timer and run
// fn too early.
void OnModal(std::function<void()> fn) { QTimer::singleShot(0, std::move(fn)); }

}  // namespace trv::shots

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (std::string(args[i]) == "--language") {
            // Made absolute because each WorkDir changes the current directory before it copies
            // this file.
            trv::shots::LanguageFile() = std::filesystem::absolute(args[i + 1]).string();
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    argc = static_cast<int>(args.size());
    // args must outlive app, since QApplication keeps using argc and argv.
    argv = args.data();
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots [--language FILE] OUTDIR [NAME-FILTER]\n");
        return 2;
    }
    if (!trv::shots::Language().empty() && !std::filesystem::exists(trv::shots::Language())) {
        std::fprintf(stderr, "shots: %s: no such language file\n", trv::shots::Language().c_str());
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    trv::RandSeed(12345);  // the same pictures on every run
    // π is placed by scanning real glyphs, as the program does on its scratch
    // picture window; the core's own stand-in has no real fonts.
    trv::QtCanvas piScratch(137, 129);
    trv::SetPiScratch(&piScratch);

    trv::shots::Context ctx;
    ctx.outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(ctx.outDir);
    const std::string filter = argc > 2 ? argv[2] : "";

    auto scenes = trv::shots::Scenes();
    // Sorting a copy makes the order independent of registration. The random seed is set once for
    // the whole run, so the numbers a scene draws depend on the scenes before it.
    std::sort(scenes.begin(), scenes.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    int ran = 0;
    for (const auto& s : scenes) {
        if (!filter.empty() && s.name.find(filter) == std::string::npos) continue;
        trv::shots::SetScreen(1280, 1024);
        s.fn(ctx);
        ++ran;
    }
    // Cleared while piScratch still exists, so no pointer to it is left behind when main returns.
    trv::SetPiScratch(nullptr);
    std::fprintf(stderr, "shots: %d scene(s), %d PNG file(s), %d failure(s)\n", ran, ctx.written, ctx.failures);
    // A filter that matches no scene also gives exit code 1.
    return ctx.failures == 0 && ran > 0 ? 0 : 1;
}
