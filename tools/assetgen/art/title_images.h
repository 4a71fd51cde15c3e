#pragma once
// The pictures of the title screen.

#include "tools/assetgen/art/canvas.h"

namespace assetgen::art {

Pixmap PaintTitleBackdrop();  // 640 x 480, opaque
Pixmap PaintHalo();           // magenta mask, drawn at (262, 70)
Pixmap PaintAsteroids();      // five 32 x 28 cells

}  // namespace assetgen::art
