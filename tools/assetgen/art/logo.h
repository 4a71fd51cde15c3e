#pragma once
// The game's logo for the title screen.

#include "tools/assetgen/art/canvas.h"

namespace assetgen::art {

Pixmap PaintLogo();  // 246 x 60, magenta mask

}  // namespace assetgen::art
