// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_modal.h"

#include <QTimer>

#include "platform/qt_canvas.h"

namespace trv::test {

// Queues a step on a zero timer, to be called before the modal window opens so that the window's
// loop runs it, and counts pixels of one colour.
void OnNextModal(const std::function<void()>& act) { QTimer::singleShot(0, act); }

int CountPixels(QtCanvas& c, Color colour) {
    const QImage& img = c.Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == colour) ++n;
    return n;
}

}  // namespace trv::test
