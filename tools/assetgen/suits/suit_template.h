#pragma once
// The suit's template sheet: 140 cells of 48 x 64 in 14 columns and 10 rows
// (672 x 640, small enough for the suit colour tool's window), the figure in the
// template's key colours on the mask colour.

#include "platform/pixmap.h"
#include "tools/assetgen/suits/suit_poses.h"

namespace assetgen::suits {

inline constexpr int kSheetColumns = 14;
inline constexpr int kSheetRows = 10;

// One cell: the figure in the cell's pose, or only mask colour for an unused cell.
platform::Pixmap DrawCell(int cell);

// The muzzle of a cell in cell pixels, mirrored with the picture for left-facing cells.
PixelPoint MuzzleOfCell(const CellPose& cellPose);

platform::Pixmap DrawTemplateSheet();

}  // namespace assetgen::suits
