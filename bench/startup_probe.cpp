// Starts as the program does and exits as soon as the main menu has been painted
// once: the child process that startup_bench times.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "platform/standard_places.h"
#include "platform/system.h"
#include "shell/forms/Umain.h"

namespace {
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Quit after this paint has run, not before it.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool seen_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    trv::Randomize();
    QApplication app(argc, argv);
    trv::UseStandardPlaces();
    if (QScreen* s = QGuiApplication::primaryScreen()) trv::SetScreenSize(s->geometry().width(), s->geometry().height());
    trv::StartProgram();
    FirstPaint probe;
    trv::FZR->installEventFilter(&probe);
    // Never hang a benchmark: give up after ten seconds without a paint.
    QTimer::singleShot(10000, qApp, [] {
        std::fprintf(stderr, "startup_probe: no paint of the main menu\n");
        QCoreApplication::exit(1);
    });
    trv::FZR->show();
    return app.exec();
}
