// Dispatch of the numbered figures. The table below is the one place a figure is
// added: give its entry a draw and a measure routine.
#include "articles/figures.h"

#include <array>

namespace trv {

namespace {

// Index 0 is unused so that figure n sits at index n.
const std::array<FigureRoutines, FigureCount + 1> kFigureTable = {};

const FigureRoutines* Routines(int n) {
    if (n < 1 || n > FigureCount) return nullptr;
    return &kFigureTable[static_cast<std::size_t>(n)];
}

}  // namespace

void DrawFigure(int n, int x, int y, int size) {
    const FigureRoutines* r = Routines(n);
    if (r && r->draw) r->draw(x, y, size);
}

ObjectExtent MeasureFigure(int n, int size) {
    const FigureRoutines* r = Routines(n);
    if (r && r->measure) return r->measure(size);
    return {};
}

}  // namespace trv
