// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Times any X11 program from its start to the first drawing into one of its
// windows (the X DAMAGE extension reports it), then ends it and reports its peak
// resident memory. The same measure serves this program and another one side by
// side on one X server: bench/startup_vs.sh builds and runs it.
//   first_paint PROGRAM [ARGS...]  ->  "ms=<float> peak_rss_kb=<int>"
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The few DAMAGE calls used, declared here: the development headers are not
// part of this project's dependencies.
extern "C" {
typedef XID Damage;
Bool XDamageQueryExtension(Display*, int*, int*);
Damage XDamageCreate(Display*, Drawable, int);
}
constexpr int kDamageReportNonEmpty = 3;

namespace {
// A window can go before its watch is set up; that is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "first_paint: no display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_paint: no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double t0 = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double painted = -1;
    // Watch every top-level window the program creates from its creation on, so
    // that no drawing can come before the watch.
    while (painted < 0) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify) {
            XDamageCreate(dpy, e.xcreatewindow.window, kDamageReportNonEmpty);
        } else if (e.type == damageEvent) {
            painted = Now() - t0;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_paint: %s ended before painting\n", argv[1]);
            return 1;
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    std::printf("ms=%.1f peak_rss_kb=%ld\n", painted, ru.ru_maxrss);
    XCloseDisplay(dpy);
    return 0;
}
