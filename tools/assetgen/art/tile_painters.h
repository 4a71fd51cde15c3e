#pragma once
// The painters of the rock tile set. A tile is a 16 x 16 layer: empty pixels become the
// set's black mask, so the art itself never uses pure black.

#include "tools/assetgen/art/canvas.h"

namespace assetgen::art::tiles {

constexpr int kTileSize = 16;

// Texture noise that repeats every 16 pixels both ways, so equal tiles join seamlessly.
float TileNoise(int x, int y, int seed, int octaves = 2);
// The shared textures: ground tiles next to each other must agree at their edges.
Rgb EarthAt(int x, int y);
Rgb DarkRockAt(int x, int y);
Rgb GrassAt(int x, int depth);  // depth: pixels below the grass surface
// Back-layer scenery is a darker, cooler copy of the front art.
Rgb Recede(Rgb c);
void RecedeAll(Pixmap& cell);

// Front ground and walls (solid).
Pixmap PaintGrassTop();
Pixmap PaintEarth();
Pixmap PaintStoneBrick();
Pixmap PaintMetalPlate();
Pixmap PaintWoodPlank();
Pixmap PaintStonePillar();
Pixmap PaintDarkRock();
Pixmap PaintGrassTopEnd(bool leftEnd);
// Slopes: `risingLeft` is high on the left (opaque where y >= x); otherwise high on
// the right (opaque where x + y >= 15).
Pixmap PaintSlope(bool risingLeft);

// Breakable, harmful and jump pad.
Pixmap PaintCrackedStone();
Pixmap PaintCrate();
Pixmap PaintCrystal();
Pixmap PaintSpikes();
Pixmap PaintEmbers();
Pixmap PaintJumpPad();

// Back-layer scenery.
Pixmap PaintBackBrick();
Pixmap PaintBackRock();
Pixmap PaintBackWindow();
Pixmap PaintBackVine();
Pixmap PaintBackPipe(bool horizontal);
Pixmap PaintBackGrassTuft();
Pixmap PaintBackFlower();
Pixmap PaintBackSign();

// Animated tiles, one frame each.
Pixmap PaintLava(int frame);          // 4 frames
Pixmap PaintWaterfall(int frame);     // 4 frames
Pixmap PaintTorch(int frame);         // 4 frames
Pixmap PaintSignalLight(int frame);   // 2 frames

}  // namespace assetgen::art::tiles
