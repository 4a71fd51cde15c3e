// Ground and wall tiles of the rock set.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/tile_painters.h"

namespace assetgen::art::tiles {

namespace pal = palette;

float TileNoise(int x, int y, int seed, int octaves) {
  // Lattice cells of 4 pixels, four to a tile: the pattern repeats every 16 pixels.
  return FractalNoise(float(x) / 4.0f, float(y) / 4.0f, octaves, seed, 4, 4);
}

Rgb EarthAt(int x, int y) {
  const int wx = ((x % kTileSize) + kTileSize) % kTileSize;
  const int wy = ((y % kTileSize) + kTileSize) % kTileSize;
  float t = 0.25f + 0.55f * TileNoise(wx, wy, 11);
  // Scattered pebbles: a lighter pixel with a dark one under it.
  if (Hash01(wx, wy, 12) < 0.05f) return pal::kEarth[4];
  if (Hash01(wx, (wy + kTileSize - 1) % kTileSize, 12) < 0.05f) return pal::kEarth[0];
  return RampAt(pal::kEarth, t, wx, wy);
}

Rgb DarkRockAt(int x, int y) {
  const int wx = ((x % kTileSize) + kTileSize) % kTileSize;
  const int wy = ((y % kTileSize) + kTileSize) % kTileSize;
  const float n = TileNoise(wx, wy, 21, 3);
  // Ridges of the noise read as cracks between rock faces.
  const float ridge = std::abs(TileNoise(wx, wy, 23) - 0.5f);
  if (ridge < 0.035f) return pal::kInk;
  const std::array<Rgb, 4> ramp{{{30, 26, 46}, {44, 38, 64}, {62, 54, 84}, {86, 76, 108}}};
  Rgb c = RampAt(ramp, 0.1f + 0.8f * n, wx, wy);
  if (Hash01(wx, wy, 24) < 0.02f) c = {120, 110, 150};
  return c;
}

Rgb GrassAt(int x, int depth) {
  if (depth <= 0) return pal::kGrass[4];
  if (depth == 1) return (x % 5 == 2) ? pal::kGrass[4] : pal::kGrass[3];
  if (depth == 2) return pal::kGrass[2];
  if (depth == 3) return (x % 3 == 0) ? pal::kGrass[1] : pal::kGrass[2];
  return pal::kGrass[1];
}

Rgb Recede(Rgb c) {
  // Darker, cooler and flatter, so that it stays behind the main layer.
  const int grey = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
  Rgb flat = Mix(c, {grey, grey, grey}, 0.45f);
  Rgb dim = Scaled(flat, 0.5f);
  return Added(dim, {10, 10, 26});
}

void RecedeAll(Pixmap& cell) {
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      if (Filled(cell, x, y)) Plot(cell, x, y, Recede(ColourAt(cell, x, y)));
}

namespace {

// The depth of the grass surface below the cell top at column x: a gently uneven edge
// that matches at the tile's left and right borders.
int GrassSurface(int x) {
  static constexpr int kSurface[kTileSize] = {1, 1, 0, 1, 1, 1, 2, 1, 1, 0, 1, 1, 1, 2, 1, 1};
  return kSurface[((x % kTileSize) + kTileSize) % kTileSize];
}

// How far grass hangs down into the earth at column x (drips of the turf).
int GrassDepth(int x) {
  static constexpr int kDepth[kTileSize] = {5, 5, 6, 7, 5, 4, 5, 5, 6, 5, 4, 5, 7, 6, 5, 5};
  return kDepth[((x % kTileSize) + kTileSize) % kTileSize];
}

void PaintTurfColumn(Pixmap& cell, int x, int surface) {
  const int depth = GrassDepth(x);
  for (int y = surface; y < kTileSize; ++y) {
    const int below = y - surface;
    if (y < surface + depth - 1) {
      Plot(cell, x, y, GrassAt(x, below));
    } else if (y == surface + depth - 1) {
      Plot(cell, x, y, pal::kGrass[0]);  // the turf's dark lower lip
    } else {
      Plot(cell, x, y, EarthAt(x, y));
    }
  }
  // Single blades poke above the surface here and there.
  if (surface > 0 && Hash01(x, 0, 31) < 0.35f) Plot(cell, x, surface - 1, pal::kGrass[3]);
}

}  // namespace

Pixmap PaintGrassTop() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int x = 0; x < kTileSize; ++x) PaintTurfColumn(cell, x, GrassSurface(x));
  return cell;
}

Pixmap PaintEarth() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) Plot(cell, x, y, EarthAt(x, y));
  return cell;
}

Pixmap PaintGrassTopEnd(bool leftEnd) {
  // Painted as the left end and mirrored for the right one: the turf rounds over the
  // corner and hangs down the exposed earth side.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  static constexpr int kEndSurface[4] = {4, 2, 1, 1};
  for (int x = 0; x < kTileSize; ++x) PaintTurfColumn(cell, x, x < 4 ? kEndSurface[x] : GrassSurface(x));
  static constexpr int kSideTurf[3] = {10, 8, 7};  // how far the turf hangs at columns 0..2
  for (int x = 0; x < 3; ++x) {
    for (int y = kEndSurface[x]; y < kTileSize; ++y) {
      Rgb c;
      if (y < kSideTurf[x] - 1) c = x == 0 ? pal::kGrass[2] : pal::kGrass[3 - (y % 3 == 0 ? 1 : 0)];
      else if (y == kSideTurf[x] - 1) c = pal::kGrass[0];
      else c = x == 0 ? pal::kEarth[0] : (x == 1 ? pal::kEarth[1] : EarthAt(x, y));
      Plot(cell, x, y, c);
    }
  }
  Plot(cell, 0, kEndSurface[0], pal::kGrass[3]);
  Plot(cell, 1, kEndSurface[1], pal::kGrass[4]);
  return leftEnd ? cell : MirroredX(cell);
}

Pixmap PaintSlope(bool risingLeft) {
  // Painted high on the left (opaque where y >= x) and mirrored for the other slope:
  // the mirror of x is 15 - x, which gives exactly x + y >= 15.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x <= y; ++x) {
      const int below = y - x;  // pixels under the slope surface
      Rgb c;
      if (below == 0) c = pal::kGrass[4];
      else if (below == 1) c = pal::kGrass[3];
      else if (below < 4) c = GrassAt(x, below);
      else if (below == 4) c = (x % 4 == 1) ? pal::kGrass[1] : pal::kGrass[0];
      else c = EarthAt(x, y);
      Plot(cell, x, y, c);
    }
  }
  return risingLeft ? cell : MirroredX(cell);
}

Pixmap PaintStoneBrick() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    const int course = y / 8;
    const int inY = y % 8;
    for (int x = 0; x < kTileSize; ++x) {
      const int shifted = (x + (course == 1 ? 4 : 0)) % kTileSize;
      const int inX = shifted % 8;
      Rgb c;
      if (inY == 7 || inX == 7) {
        c = pal::kStone[0];  // mortar
      } else if (inY == 0 || inX == 0) {
        c = pal::kStone[4];  // lit upper-left bevel
      } else if (inY == 6 || inX == 6) {
        c = pal::kStone[1];  // shaded lower-right bevel
      } else {
        c = RampAt(pal::kStone, 0.35f + 0.35f * TileNoise(x, y, 41), x, y);
      }
      Plot(cell, x, y, c);
    }
  }
  // A few chips knocked out of the faces.
  Plot(cell, 3, 3, pal::kStone[1]);
  Plot(cell, 12, 11, pal::kStone[1]);
  Plot(cell, 13, 11, pal::kStone[2]);
  return cell;
}

Pixmap PaintMetalPlate() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      // A faint diagonal sheen over the brushed face.
      const float sheen = std::abs(float(x + y) - 11.0f) < 2.5f ? 0.18f : 0.0f;
      const float grain = 0.06f * float(Hash(0, y, 51) % 3);
      Rgb c = RampAt(pal::kMetal, 0.42f + sheen + grain, x, y);
      if (x == 0 || y == 0) c = pal::kMetal[4];
      if (x == 15 || y == 15) c = pal::kMetal[0];
      if ((x == 1 && y > 0 && y < 15) || (y == 1 && x > 0 && x < 15)) c = pal::kMetal[3];
      if ((x == 14 && y > 0 && y < 15) || (y == 14 && x > 0 && x < 15)) c = pal::kMetal[1];
      Plot(cell, x, y, c);
    }
  }
  // Rivets in the four corners: a bright head with a shadow below-right.
  for (int ry : {3, 11})
    for (int rx : {3, 11}) {
      Plot(cell, rx, ry, pal::kMetal[5]);
      Plot(cell, rx + 1, ry, pal::kMetal[3]);
      Plot(cell, rx, ry + 1, pal::kMetal[3]);
      Plot(cell, rx + 1, ry + 1, pal::kMetal[0]);
    }
  return cell;
}

Pixmap PaintWoodPlank() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  // Three boards; each board's end joint sits at a different column.
  static constexpr int kTop[3] = {0, 5, 10};
  static constexpr int kHeight[3] = {5, 5, 6};
  static constexpr int kJoint[3] = {11, 3, 8};
  for (int board = 0; board < 3; ++board) {
    for (int dy = 0; dy < kHeight[board]; ++dy) {
      const int y = kTop[board] + dy;
      for (int x = 0; x < kTileSize; ++x) {
        const int grainLine = int(std::floor(2.0f * std::sin(float(x) * 0.55f + float(board) * 2.0f) + 0.5f));
        Rgb c = RampAt(pal::kWood, 0.55f + 0.2f * TileNoise(x, y, 61 + board, 1), x, y);
        if (dy == 2 + grainLine % 2 && (x + board) % 7 < 4) c = pal::kWood[1];
        if (dy == 0) c = pal::kWood[4];
        if (dy == kHeight[board] - 1) c = pal::kWood[0];
        if (x == kJoint[board]) c = pal::kWood[0];
        if (x == (kJoint[board] + 1) % kTileSize && dy > 0 && dy < kHeight[board] - 1) c = pal::kWood[3];
        Plot(cell, x, y, c);
      }
    }
    // Nails beside the joint.
    const int nailY = kTop[board] + kHeight[board] / 2;
    Plot(cell, (kJoint[board] + kTileSize - 2) % kTileSize, nailY, pal::kStone[4]);
    Plot(cell, (kJoint[board] + 3) % kTileSize, nailY, pal::kStone[4]);
  }
  return cell;
}

Pixmap PaintStonePillar() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const std::array<Rgb, 6> sandstone{{{50, 40, 60}, {80, 62, 76}, {114, 90, 90}, {150, 120, 104}, {184, 154, 124}, {214, 190, 150}}};
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      // Round column lit from the left: brightness follows the cosine across it.
      const float across = (float(x) + 0.5f) / 16.0f * 2.0f - 1.0f;
      float light = 0.5f + 0.5f * (std::sqrt(std::max(0.0f, 1.0f - across * across)) - 0.45f * across);
      const bool groove = x == 4 || x == 8 || x == 12;
      if (groove) light -= 0.3f;
      if (x == 5 || x == 9 || x == 13) light += 0.12f;
      light += 0.08f * (TileNoise(x, y, 71) - 0.5f);
      Rgb c = RampAt(sandstone, light, x, y);
      if (x == 0 || x == 15) c = sandstone[0];
      Plot(cell, x, y, c);
    }
  }
  return cell;
}

Pixmap PaintDarkRock() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) Plot(cell, x, y, DarkRockAt(x, y));
  return cell;
}

}  // namespace assetgen::art::tiles
