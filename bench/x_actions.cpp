// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Input to paint on a real X server: starts as the program does, then plays one
// pupil's scenario with synthetic input (XTest: the pointer moves, buttons are
// pressed, the wheel turns) and times every action from the input to the first
// drawing that reaches the window it is for (the DAMAGE extension reports it on
// a connection of its own, watched by a thread). One scenario per process, so a
// "first opening" is the first in the process, as for a pupil.
//   x_actions test SIZE          the test as the first action, font changes,
//                                "заполнение" and "проверка" (sizes of the test,
//                                results and analysis windows)
//   x_actions viewer SIZE        the viewer's first and second opening, font
//                                changes, wheel steps in the longest article
//   x_actions trainer N SIZE     trainer number N: first opening, font changes,
//                                new examples
//   x_actions blank SIZE         what Qt alone takes: a plain window as large as
//                                the screen, shown for the first time (a floor
//                                under every first opening)
// Prints one line per timed action: "row<TAB>milliseconds". Runs in the current
// directory (a copy of the run folder: its ZR.PRM is overwritten).
// bench/x_actions.sh runs the scenarios on Xvfb screens and sums them up;
// bench/x_actions_counts.sh counts each action's instructions under callgrind.
// XA_SEED fixes the test's questions; XA_TIMES writes each action's input and
// the windows it drew into to stderr; with bench/round_trips.c preloaded each
// line also tells the round trips to the X server.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "articles/forms/Uask.h"
#include "platform/qt/image_box.h"
#include "articles/forms/UmenuH.h"
#include "articles/show_article.h"
#include "exam/forms/Uanalize.h"
#include "exam/forms/UresEx.h"
#include "exam/forms/UtestMan.h"
#include "foundation/lang.h"
#include "foundation/settings.h"
#include "foundation/star.h"
#include "platform/system.h"
#include "shell/forms/Umain.h"
#include "shell/forms/UmenuP.h"
#include "shell/standard_places.h"
#include "trainers/forms/trainer_frame.h"
#include "trainers/trainer_info.h"

// Last: Xlib's macros (Bool, Status, None ...) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#undef Button1  // a control's name here, a mouse button's there
#undef Expose   // an event of Qt's here

// The start-up as the program's main has it. Declared weak: x_actions is also
// built in older trees (bench/build_rev.sh) that start without it.
namespace trv {
[[gnu::weak]] void StartFontConfiguration();
}

namespace {

using namespace trv;

double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Windows going away while a watch is set on them is no fault here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Every drawing into a top-level window, with its time, from a connection and a
// thread of its own: the program's thread is busy painting when it happens.
class DamageWatch {
public:
    bool Start() {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_) return false;
        int ev = 0, err = 0;
        if (!XDamageQueryExtension(dpy_, &ev, &err)) return false;
        damageEvent_ = ev + XDamageNotify;
        XSetErrorHandler(IgnoreErrors);
        const Window root = DefaultRootWindow(dpy_);
        XSelectInput(dpy_, root, SubstructureNotifyMask);
        XSync(dpy_, False);
        thread_ = std::thread([this] { Loop(); });
        thread_.detach();
        return true;
    }

    // The time of the first drawing into window after t0, or a negative value.
    double FirstAfter(unsigned long window, double t0) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [w, t] : log_)
            if (w == window && t >= t0) return t;
        return -1;
    }

    void Dump(double t0) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [w, t] : log_)
            if (t >= t0 && t < t0 + 200) std::fprintf(stderr, "  damage %lx at +%.2f\n", w, t - t0);
    }

private:
    void Loop() {
        for (;;) {
            XEvent e;
            XNextEvent(dpy_, &e);
            const double t = Now();
            if (e.type == CreateNotify) {
                // Watched from its creation on, so no drawing comes before the watch.
                XDamageCreate(dpy_, e.xcreatewindow.window, XDamageReportRawRectangles);
                XFlush(dpy_);
            } else if (e.type == damageEvent_) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
                const std::lock_guard<std::mutex> lock(mutex_);
                if (log_.empty() || log_.back().first != d.drawable || t - log_.back().second > 0.5)
                    log_.emplace_back(d.drawable, t);
            }
        }
    }

    Display* dpy_ = nullptr;
    int damageEvent_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::pair<unsigned long, double>> log_;
};

DamageWatch Watch;

// Under callgrind, each timed action gets a profile of its own: the counts are
// dumped when its input is sent (the pause before) and when it has painted.
void ProfileMark(const std::string& what) {
#ifdef CALLGRIND_DUMP_STATS_AT
    if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT(what.c_str());
#else
    (void)what;
#endif
}

// With bench/round_trips.c preloaded, its count of waits for X replies.
long RoundTrips() {
    static auto* count = static_cast<const long*>(dlsym(RTLD_DEFAULT, "trv_round_trips"));
    return count ? *count : -1;
}
Display* Input = nullptr;  // the synthetic input's own connection

void MovePointer(QPoint p) {
    XTestFakeMotionEvent(Input, -1, p.x(), p.y(), CurrentTime);
    XFlush(Input);
}

void Button(unsigned button, bool down) {
    XTestFakeButtonEvent(Input, button, down ? True : False, CurrentTime);
    XFlush(Input);
}

template <class W>
W* FindTop() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<W*>(w); t && t->isVisible()) return t;
    return nullptr;
}

using Getter = std::function<QWidget*()>;

struct Action {
    enum Kind { Click, SpinDown, SpinUp, WheelDown, Call, AwaitPainted } kind;
    Getter widget;       // the control the input goes to
    std::string row;     // empty: not timed
    Getter target;       // the window whose drawing ends the action (default: the control's)
    std::function<void()> call;
    int pauseMs = 400;   // after the action, before the next one
};

// The centre of an arrow of a spin box, in screen coordinates.
QPoint SpinArrow(QSpinBox* spin, bool up) {
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.rect = spin->rect();
    opt.frame = spin->hasFrame();
    opt.buttonSymbols = spin->buttonSymbols();
    opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect r = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
    return spin->mapToGlobal(r.isValid() ? r.center() : QPoint(spin->width() - 4, up ? spin->height() / 4 : 3 * spin->height() / 4));
}

// The pauses between actions, stretched by XA_SLOW (a factor) under a profiler
// that slows the program down, so that idle work still ends before the next action.
int Pause(int ms) {
    static const double slow = std::getenv("XA_SLOW") ? std::atof(std::getenv("XA_SLOW")) : 1.0;
    return static_cast<int>(ms * std::max(slow, 1.0));
}

// The end of the first paint of the window an action is for, in the process:
// under callgrind the action's counts end there (the damage the thread sees
// comes after idle work the program may do once it has painted).
class App : public QApplication {
public:
    using QApplication::QApplication;
    // The window and the row of the action waiting for its paint.
    std::function<QWidget*()> paintTarget;
    std::string paintRow;

    bool notify(QObject* o, QEvent* e) override {
        const bool r = QApplication::notify(o, e);
        if (paintTarget && (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose)) {
            QWidget* t = paintTarget();
            if (t) t = t->window();
            if (t && (o == t || o == static_cast<QObject*>(t->windowHandle()))) {
                paintTarget = nullptr;
                ProfileMark(paintRow);
            }
        }
        return r;
    }
};

App* TheApp = nullptr;

// Plays the actions one after the other, each when the one before has been
// painted and the program has had a pause (a pupil is slower than that).
class Player {
public:
    std::vector<Action> actions;

    void Start(int firstPauseMs) { QTimer::singleShot(firstPauseMs, [this] { Next(); }); }

private:
    void Next() {
        if (index_ >= actions.size()) {
            std::fflush(stdout);
            _exit(0);
        }
        Action& a = actions[index_++];
        if (a.kind == Action::Call) {
            // The call may open a modal window and not return until it closes.
            if (!a.row.empty()) {
                const double t0 = Now();
                QTimer::singleShot(0, a.call);
                Await(a, t0);
                return;
            }
            QTimer::singleShot(0, a.call);
            QTimer::singleShot(Pause(a.pauseMs), [this] { Next(); });
            return;
        }
        if (a.kind == Action::AwaitPainted) {
            Await(a, 0);
            return;
        }
        QWidget* w = a.widget ? a.widget() : nullptr;
        if (!w || !w->isVisible()) Fail(a, "no control to act on");
        if (a.kind == Action::SpinDown || a.kind == Action::SpinUp) {
            auto* spin = qobject_cast<QSpinBox*>(w);
            if (!spin) Fail(a, "not a spin box");
            MovePointer(SpinArrow(spin, a.kind == Action::SpinUp));
            // The spin steps on the press; the release follows once it has painted.
            QTimer::singleShot(60, [this, &a] {
                const double t0 = Now();
                Button(1, true);
                Await(a, t0, [] { Button(1, false); });
            });
            return;
        }
        MovePointer(w->mapToGlobal(w->rect().center()));
        if (a.kind == Action::WheelDown) {
            QTimer::singleShot(60, [this, &a] {
                const double t0 = Now();
                Button(5, true);
                Button(5, false);
                Await(a, t0);
            });
            return;
        }
        // A button acts on its release.
        QTimer::singleShot(60, [this, &a] {
            Button(1, true);
            QTimer::singleShot(60, [this, &a] {
                const double t0 = Now();
                Button(1, false);
                Await(a, t0);
            });
        });
    }

    // Waits for the first drawing into the target window after t0, then records
    // it and goes on after the action's pause.
    void Await(Action& a, double t0, std::function<void()> then = {}) {
        const double started = Now();
        const long trips = RoundTrips();
        if (!a.row.empty()) {
            ProfileMark("before " + a.row);
            TheApp->paintRow = a.row;
            TheApp->paintTarget = [&a] { return a.target ? a.target() : (a.widget ? a.widget() : nullptr); };
        }
        if (std::getenv("XA_TIMES") && !a.row.empty()) std::fprintf(stderr, "start %s\n", a.row.c_str());
        auto* poll = new QTimer();
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [this, &a, t0, started, trips, poll, then] {
            QWidget* target = a.target ? a.target() : (a.widget ? a.widget() : nullptr);
            if (target) target = target->window();
            double painted = -1;
            if (target && target->isVisible() && target->testAttribute(Qt::WA_WState_Created))
                painted = Watch.FirstAfter(target->winId(), t0);
            if (painted < 0) {
                if (Now() - started > 10000) Fail(a, "nothing painted within 10 s");
                return;
            }
            poll->stop();
            poll->deleteLater();
            if (!a.row.empty()) {
                if (std::getenv("XA_TIMES")) { std::fprintf(stderr, "span %.3f %.3f %s\n", t0, painted, a.row.c_str()); Watch.Dump(t0); }
                std::printf("%s\t%.2f", a.row.c_str(), painted - t0);
                if (trips >= 0) std::printf("\tround trips %ld", RoundTrips() - trips);
                std::printf("\n");
            }
            if (then) then();
            QTimer::singleShot(Pause(a.pauseMs), [this] { Next(); });
        });
        poll->start();
    }

    [[noreturn]] void Fail(const Action& a, const char* why) {
        std::fprintf(stderr, "x_actions: action %zu (%s): %s\n", index_, a.row.empty() ? "untimed" : a.row.c_str(), why);
        std::fflush(stdout);
        _exit(1);
    }

    std::size_t index_ = 0;
};

Action ClickOn(Getter control, std::string row = {}, Getter target = {}) {
    return Action{Action::Click, std::move(control), std::move(row), std::move(target), {}, 400};
}

// Font changes: one step down and one up, `pairs` times (at the top of a spin's
// range the first step down is the only way to move).
void FontSteps(std::vector<Action>& out, Getter spin, const std::string& row, int pairs) {
    for (int i = 0; i < pairs; ++i) {
        out.push_back(Action{Action::SpinDown, spin, row, {}, {}, 400});
        out.push_back(Action{Action::SpinUp, spin, row, {}, {}, 400});
    }
}

QPushButton* TrainingButton(int trainer) {
    TFmenuP* m = FindTop<TFmenuP>();
    if (!m) return nullptr;
    switch (trainer) {
    case 2: return m->Bgeom;
    case 3: return m->Btrig;
    case 4: return m->Blin;
    case 5: return m->Bint;
    case 6: return m->Bfrc;
    case 7: return m->Bpot;
    case 8: return m->Balg;
    case 9: return m->Bquadr;
    case 10: return m->Bproc;
    default: return nullptr;
    }
}

TrainerFrame* OpenTrainer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TrainerFrame*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// The article with the most source lines.
int LongestArticle() {
    int best = 1, lines = -1;
    for (int s = 1; s <= 255; ++s) {
        const int n = StarItemCount(ArticleList, static_cast<std::uint16_t>(s));
        if (n > lines) {
            lines = n;
            best = s;
        }
    }
    return best;
}

int Usage() {
    std::fprintf(stderr, "usage: x_actions test SIZE | viewer SIZE | trainer NUMBER SIZE | blank SIZE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string scenario = argv[1];
    const int trainer = scenario == "trainer" && argc > 3 ? std::atoi(argv[2]) : 0;
    const int size = std::atoi(argv[scenario == "trainer" ? 3 : 2]);
    if (size < 6 || size > 32 || (scenario == "trainer" && !FindTrainer(trainer))) return Usage();
    if (scenario != "test" && scenario != "viewer" && scenario != "trainer" && scenario != "blank") return Usage();

    // XA_SEED makes the test's questions the same run after run (and build after build).
    if (const char* seed = std::getenv("XA_SEED")) RandSeed(static_cast<unsigned>(std::atol(seed)));
    else Randomize();
    if (&StartFontConfiguration) StartFontConfiguration();
    App app(argc, argv);
    TheApp = &app;
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "x_actions: needs an X server (the xcb platform)\n");
        return 2;
    }
    Input = XOpenDisplay(nullptr);
    int ev = 0, err = 0, major = 0, minor = 0;
    if (!Input || !XTestQueryExtension(Input, &ev, &err, &major, &minor) || !Watch.Start()) {
        std::fprintf(stderr, "x_actions: no XTest or DAMAGE on this display\n");
        return 2;
    }
    // A blinking text cursor would be taken for the answer to the input.
    QApplication::setCursorFlashTime(0);
    UseStandardPlaces();
    if (QScreen* s = QGuiApplication::primaryScreen()) SetScreenSize(s->geometry().width(), s->geometry().height());

    // The sizes the scenario's windows open at, as a pupil would have saved them.
    OpenSettings();
    std::vector<const char*> keys;
    if (scenario == "test") keys = {"UtestMan", "UresEx", "Uanalize"};
    if (scenario == "viewer") keys = {"Uask"};
    for (const char* k : keys) SaveFontSize(size, ShortString(k));
    const TrainerInfo* info = FindTrainer(trainer);
    if (info) SaveFontSize(size, info->windowKey);

    StartProgram();
    Player player;
    std::vector<Action>& a = player.actions;
    const Getter menu = [] { return static_cast<QWidget*>(FZR); };
    // The main menu's first paint, then a pupil's pause before the first click.
    a.push_back(Action{Action::AwaitPainted, {}, {}, menu, {}, 1000});

    if (scenario == "test") {
        const Getter test = [] { return static_cast<QWidget*>(FindTop<TFtestMan>()); };
        a.push_back(ClickOn([] { return FZR->B3; }, "test first opening", test));
        FontSteps(a, [] { return FtestMan ? static_cast<QWidget*>(FtestMan->SpinEdit1) : nullptr; }, "test font change", 3);
        a.push_back(ClickOn([] { return FtestMan ? FtestMan->B3 : nullptr; }, "results opening",
                            [] { return static_cast<QWidget*>(FindTop<TFresEx>()); }));
        a.push_back(ClickOn([] { TFresEx* r = FindTop<TFresEx>(); return r ? r->Button1 : nullptr; }, {}, test));
        a.push_back(ClickOn([] { return FtestMan ? FtestMan->B2 : nullptr; }, "analysis opening",
                            [] { return static_cast<QWidget*>(FindTop<TFanalize>()); }));
    } else if (scenario == "blank") {
        static QWidget* blank = nullptr;
        a.push_back(Action{Action::Call, {}, "blank window first opening", [] { return blank; }, [] {
                               blank = new QWidget();
                               blank->setAutoFillBackground(true);
                               blank->setGeometry(QGuiApplication::primaryScreen()->geometry());
                               blank->show();
                           }, 400});
    } else if (scenario == "viewer") {
        const Getter viewer = [] { return static_cast<QWidget*>(FindTop<TFask>()); };
        const Getter topics = [] { return static_cast<QWidget*>(FindTop<TFmenuH>()); };
        const Getter percent = [] { TFmenuH* m = FindTop<TFmenuH>(); return m ? m->Bproc : nullptr; };
        const Getter viewerExit = [] { TFask* v = FindTop<TFask>(); return v ? v->Bex : nullptr; };
        a.push_back(ClickOn([] { return FZR->B1; }, "topic menu first opening", topics));
        a.push_back(ClickOn(percent, "viewer first opening", viewer));
        a.push_back(ClickOn(viewerExit, {}, topics));
        a.push_back(ClickOn(percent, "viewer second opening", viewer));
        FontSteps(a, [] { return Fask ? static_cast<QWidget*>(Fask->SE1) : nullptr; }, "viewer font change", 3);
        a.push_back(ClickOn(viewerExit, {}, topics));
        a.push_back(Action{Action::Call, {}, {}, {}, [] { ShowArticle(LongestArticle(), 0); }, 0});
        a.push_back(Action{Action::AwaitPainted, {}, {}, viewer, {}});
        for (int i = 0; i < 6; ++i)
            a.push_back(Action{Action::WheelDown, [] { return Fask ? static_cast<QWidget*>(Fask->Image1) : nullptr; },
                               "viewer wheel step, longest article", {}, {}, 200});
    } else {
        const std::string name = info->windowKey.str();
        a.push_back(ClickOn([] { return FZR->B2; }, "training menu first opening",
                            [] { return static_cast<QWidget*>(FindTop<TFmenuP>()); }));
        a.push_back(ClickOn([trainer] { return TrainingButton(trainer); }, name + " first opening",
                            [] { return static_cast<QWidget*>(OpenTrainer()); }));
        FontSteps(a, [] { TrainerFrame* t = OpenTrainer(); return t ? static_cast<QWidget*>(t->SpinEdit1) : nullptr; },
                  name + " font change", 2);
        for (int i = 0; i < 3; ++i)
            a.push_back(ClickOn([] { TrainerFrame* t = OpenTrainer(); return t ? t->Bnext : nullptr; }, name + " new example"));
    }
    FZR->show();
    player.Start(0);
    return app.exec();
}
