#pragma once
// World pixels to map cells. The world's objects test cells in world pixels: a cell
// (x, y) covers pixels x*24 to x*24+23, also left of and above the view, where a
// division that rounds toward zero would name the neighbouring cell.

#include <cmath>

#include "platform/text.h"

namespace world {

constexpr int kCellPixels = 24;

// The cell that holds a world pixel.
inline int CellOf(double pixel) { return platform::Truncate(std::floor(pixel / kCellPixels)); }
// The cell whose top or left edge is at or after a pixel (a row "rounded up").
inline int CellAtOrAfter(double pixel) { return platform::Truncate(std::ceil(pixel / kCellPixels)); }

}  // namespace world
