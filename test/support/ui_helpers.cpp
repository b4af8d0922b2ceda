// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_helpers.h"

#include <QTimer>
#include <algorithm>

#include "platform/form.h"
#include "platform/qt_canvas.h"

namespace trv::test {

// Runs a test step inside a modal form and searches a canvas image for ink. The zero timer is
// queued before ShowModal, so it fires once the form's event loop runs; the lambda may capture by
// reference because this call is still waiting in that loop.
void RunModal(Form& form, const std::function<void()>& act) {
    QTimer::singleShot(0, &form, [&] {
        act();
        if (form.isVisible()) form.done(mrCancel);
    });
    form.ShowModal();
}

bool InkIn(QtCanvas& c, int x1, int y1, int x2, int y2, Color background) {
    const QImage& img = c.Image();
    x2 = std::min(x2, img.width());
    y2 = std::min(y2, img.height());
    // The loop below reads scan lines as QRgb, which needs 32 bits a pixel; other formats are
    // converted first.
    const QImage rgb = img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
    for (int y = std::max(y1, 0); y < y2; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = std::max(x1, 0); x < x2; ++x)
            if ((line[x] & 0xFFFFFF) != background) return true;
    }
    return false;
}

int LowestDarkRow(QtCanvas& c, int x1, int x2, int y1, int y2) {
    const QImage& img = c.Image();
    // Searches upwards, so the first dark pixel found is in the lowest row. With y2 = 200 on an
    // image 100 high the search starts at row 99.
    for (int y = std::min(y2, img.height()) - 1; y >= std::max(y1, 0); --y)
        for (int x = std::max(x1, 0); x < std::min(x2, img.width()); ++x)
            if (qGray(img.pixel(x, y)) < 128) return y;
    return -1;
}

}  // namespace trv::test
