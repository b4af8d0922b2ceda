// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as formulas: measuring and drawing must neither crash nor
// recurse without bound, and measuring must agree with drawing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "drawing/composite.h"
#include "drawing/draw_state.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "platform/fake_canvas.h"

using namespace trv;

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

template <typename F>
void MeasureThenDraw(F put) {
    put(false);
    const int pen = PenX, w = LastW, h = LastH;
    put(true);
    Check(pen == PenX && w == LastW && h == LastH);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FakeCanvas canvas(400, 200, FakeCanvas::Pixels::None);
    CurCanvas = &canvas;
    if (size == 0) return 0;
    // The first byte picks the font size, the rest splits into two formulas.
    const int fontSize = 6 + data[0] % 27;
    std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = all.find('\n');
    const ShortString s(all.substr(0, cut));
    const ShortString t(cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1));

    canvas.ClearRecords();
    MeasureThenDraw([&](bool d) { PutMarkup(10, 100, fontSize, d, s); });
    MeasureThenDraw([&](bool d) { PutPowers(10, 100, fontSize, d, s); });
    MeasureThenDraw([&](bool d) { PutGreekText(10, 100, fontSize, d, s); });
    MeasureThenDraw([&](bool d) { PutMarkupFrac(10, 100, fontSize, d, s, t); });
    MeasureThenDraw([&](bool d) { PutPowersFrac(10, 100, fontSize, d, s, t); });
    // A measure alone paints nothing.
    canvas.ClearRecords();
    PutMarkup(10, 100, fontSize, false, s);
    PutMarkupFrac(10, 100, fontSize, false, s, t);
    Check(canvas.Records().empty());
    return 0;
}
