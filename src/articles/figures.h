// The numbered figures that articles place with "~f" and "~F": one draw and one
// measure routine per number 1..FigureCount, chosen from one table in
// figures.cpp (the only place a figure is added). Numbers outside the table, and
// entries not yet filled, draw nothing and measure 0.
#pragma once

#include "articles/render.h"

namespace trv {

inline constexpr int FigureCount = 82;

// Draws figure n with its reference point at (x, y).
void DrawFigure(int n, int x, int y, int size);
// Width, depth and rise of figure n; paints nothing.
ObjectExtent MeasureFigure(int n, int size);

// One table entry. draw paints at (x, y); measure reports the extent.
struct FigureRoutines {
    void (*draw)(int x, int y, int size) = nullptr;
    ObjectExtent (*measure)(int size) = nullptr;
};

}  // namespace trv
