#pragma once
// Draws the suited figure of a rig: helmet with visor, armoured suit, boots and
// the beam gun, facing right. The suit is painted in the recolourable material.

#include "tools/assetgen/suits/suit_canvas.h"
#include "tools/assetgen/suits/suit_rig.h"

namespace assetgen::suits {

void DrawFigure(const Rig& rig, FigureCanvas& canvas);

}  // namespace assetgen::suits
