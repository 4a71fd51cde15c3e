#pragma once
// The pictures of one widget skin. Magenta is the mask of every skin picture.

#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/skin_style.h"

namespace assetgen::art {

Pixmap PaintTitleBarTile(const SkinStyle& style);  // 64 x 15, repeats sideways
Pixmap PaintCloseButton(const SkinStyle& style);   // 3 frames of 19 x 15: idle, hover, pressed
Pixmap PaintTitleButtons(const SkinStyle& style);  // 6 frames of 16 x 15: minimise x3, translucency x3
Pixmap PaintCheckBox(const SkinStyle& style);      // 5 frames of 13 x 13: off, off+hover, off+pressed, on, on+hover
Pixmap PaintTab(const SkinStyle& style);           // 110 x 26
Pixmap PaintPushButton(const SkinStyle& style);    // 3 frames of 55 x 22: idle, hover, pressed
Pixmap PaintCursor(const SkinStyle& style);        // the arrow, tip at (0, 0)
Pixmap PaintSwatches(const SkinStyle& style);      // 112 x 16, seven 16 x 16 swatches

}  // namespace assetgen::art
