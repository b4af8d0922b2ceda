// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the program does and exits as soon as the main menu has been painted
// once: the child process that startup_bench times. With --phases it prints
// where the time went: loading (process start to main), the application and its
// platform plugin, StartProgram, and show to the end of the first paint.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "shell/standard_places.h"
#include "platform/system.h"
#include "shell/forms/Umain.h"

namespace {
double Ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds since the process started (field 22 of /proc/self/stat, on the
// same clock as steady_clock on Linux).
double SinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::size_t pos = close + 2;
    for (int field = 3; field < 22 && pos != std::string::npos; ++field) pos = stat.find(' ', pos) + 1;
    const double ticks = std::stod(stat.substr(pos));
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return (t.tv_sec + t.tv_nsec / 1e9) * 1000.0 - ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            paintStart_ = Ms();
            // Quit after this paint has run, not before it.
            QTimer::singleShot(0, qApp, [this] {
                paintEnd_ = Ms();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

    double paintStart_ = 0, paintEnd_ = 0;

private:
    bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    const bool phases = argc > 1 && std::strcmp(argv[1], "--phases") == 0;
    const double loaded = phases ? SinceProcessStart() : 0;
    const double t0 = Ms();
    trv::Randomize();
    QApplication app(argc, argv);
    const double t1 = Ms();
    trv::UseStandardPlaces();
    if (QScreen* s = QGuiApplication::primaryScreen()) trv::SetScreenSize(s->geometry().width(), s->geometry().height());
    trv::StartProgram();
    const double t2 = Ms();
    FirstPaint probe;
    trv::FZR->installEventFilter(&probe);
    // Never hang a benchmark: give up after ten seconds without a paint.
    QTimer::singleShot(10000, qApp, [] {
        std::fprintf(stderr, "startup_probe: no paint of the main menu\n");
        QCoreApplication::exit(1);
    });
    trv::FZR->show();
    const int rc = app.exec();
    if (phases)
        std::fprintf(stderr, "loading %.1f ms, QApplication %.1f ms, StartProgram %.1f ms, show to first paint %.1f ms (the paint itself %.1f ms)\n",
                     loaded, t1 - t0, t2 - t1, probe.paintEnd_ - t2, probe.paintEnd_ - probe.paintStart_);
    return rc;
}
