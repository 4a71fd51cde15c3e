// Back-layer scenery of the rock set: darker and cooler than the front art, since it
// sits behind the players and is never collided with.

#include <cmath>

#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/tile_painters.h"

namespace assetgen::art::tiles {

namespace pal = palette;

Pixmap PaintBackBrick() {
  Pixmap cell = PaintStoneBrick();
  RecedeAll(cell);
  return cell;
}

Pixmap PaintBackRock() {
  Pixmap cell = PaintDarkRock();
  RecedeAll(cell);
  return cell;
}

Pixmap PaintBackWindow() {
  // A lit arched window in a back wall: warm light from inside, dark cross bars.
  Pixmap cell = PaintBackBrick();
  const std::array<Rgb, 4> glow{{{120, 60, 50}, {200, 110, 60}, {246, 170, 80}, {255, 226, 150}}};
  for (int y = 2; y < 14; ++y) {
    for (int x = 3; x < 13; ++x) {
      const float dx = float(x) + 0.5f - 8.0f;
      const float dy = float(y) + 0.5f - 6.0f;
      const bool arch = y >= 6 || dx * dx + dy * dy <= 25.0f;
      if (!arch) continue;
      const bool frame = x == 3 || x == 12 || y == 13 || (y < 6 && dx * dx + dy * dy > 16.0f);
      if (frame) {
        Plot(cell, x, y, Recede(pal::kStone[1]));
        continue;
      }
      // Brighter towards the lower middle, as from a lamp inside.
      const float t = 1.0f - std::sqrt(dx * dx + (float(y) - 10.0f) * (float(y) - 10.0f)) / 8.0f;
      Rgb c = RampAt(glow, 0.2f + 0.8f * t, x, y);
      if (x == 7 || x == 8 || y == 8) c = {60, 36, 48};
      Plot(cell, x, y, c);
    }
  }
  for (int x = 2; x < 14; ++x) Plot(cell, x, 14, Recede(pal::kStone[4]));
  return cell;
}

Pixmap PaintBackVine() {
  // Vines hanging from the top edge with leaves along them.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const int strands[][2] = {{3, 16}, {8, 11}, {12, 14}};  // x, length
  for (int s = 0; s < 3; ++s) {
    const int x0 = strands[s][0];
    for (int y = 0; y < strands[s][1]; ++y) {
      const int x = x0 + int(std::lround(std::sin(float(y) * 0.5f + float(s)) * 1.0f));
      Plot(cell, x, y, pal::kGrass[1]);
      if ((y + s * 2) % 4 == 1) {
        const int side = ((y / 4 + s) % 2) ? 1 : -1;
        Plot(cell, x + side, y, pal::kGrass[3]);
        Plot(cell, x + 2 * side, y, pal::kGrass[2]);
        Plot(cell, x + side, y + 1, pal::kGrass[2]);
      }
    }
  }
  RecedeAll(cell);
  return cell;
}

Pixmap PaintBackPipe(bool horizontal) {
  // Painted across the cell and turned for the vertical pipe.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  static constexpr int kShade[6] = {0, 3, 4, 3, 2, 1};  // metal ramp across the pipe, lit from above
  for (int x = 0; x < kTileSize; ++x) {
    for (int i = 0; i < 6; ++i) {
      Rgb c = pal::kMetal[size_t(kShade[i])];
      if (i == 0 || i == 5) c = pal::kMetal[0];
      Plot(cell, x, 5 + i, c);
    }
  }
  // A flanged joint with bolts.
  for (int y = 4; y < 12; ++y) {
    Plot(cell, 10, y, pal::kMetal[y == 4 ? 4 : 3]);
    Plot(cell, 11, y, pal::kMetal[1]);
  }
  Plot(cell, 10, 4, pal::kMetal[4]);
  Plot(cell, 10, 11, pal::kMetal[0]);
  Plot(cell, 11, 11, pal::kMetal[0]);
  RecedeAll(cell);
  if (horizontal) return cell;
  Pixmap turned = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) turned.Set(y, x, cell.Get(x, y));
  return turned;
}

Pixmap PaintBackGrassTuft() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const int blades[][3] = {{2, 6, -1}, {4, 9, 0}, {5, 7, 1}, {7, 11, 0}, {9, 6, -1}, {10, 9, 1}, {12, 7, 0}, {13, 5, 1}};
  for (const auto& blade : blades) {
    for (int h = 0; h < blade[1]; ++h) {
      const int x = blade[0] + (h > blade[1] / 2 ? blade[2] : 0);
      Plot(cell, x, 15 - h, h < 2 ? pal::kGrass[1] : (h < blade[1] - 2 ? pal::kGrass[2] : pal::kGrass[3]));
    }
  }
  RecedeAll(cell);
  return cell;
}

Pixmap PaintBackFlower() {
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  struct Flower {
    int x, top;
    Rgb petal, centre;
  };
  const Flower flowers[] = {{4, 6, {236, 120, 170}, {255, 220, 120}},
                            {11, 4, {250, 200, 90}, {200, 90, 60}},
                            {8, 9, {170, 140, 240}, {255, 240, 200}}};
  for (const Flower& f : flowers) {
    for (int y = f.top + 2; y < kTileSize; ++y) Plot(cell, f.x, y, pal::kGrass[2]);
    Plot(cell, f.x + 1, f.top + 5, pal::kGrass[3]);
    Plot(cell, f.x - 1, f.top + 7, pal::kGrass[3]);
    Plot(cell, f.x, f.top, f.petal);
    Plot(cell, f.x - 1, f.top + 1, f.petal);
    Plot(cell, f.x + 1, f.top + 1, f.petal);
    Plot(cell, f.x, f.top + 2, f.petal);
    Plot(cell, f.x, f.top + 1, f.centre);
  }
  RecedeAll(cell);
  return cell;
}

Pixmap PaintBackSign() {
  // A wooden signpost with an arrow board pointing right.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 8; y < kTileSize; ++y) {
    Plot(cell, 6, y, pal::kWood[3]);
    Plot(cell, 7, y, pal::kWood[1]);
  }
  const std::vector<std::pair<float, float>> board{{1, 2}, {11, 2}, {15, 5.5f}, {11, 9}, {1, 9}};
  FillPolygon(cell, board, pal::kWood[3]);
  for (int x = 2; x < 11; ++x) Plot(cell, x, 2, pal::kWood[4]);
  for (int x = 1; x < 11; ++x) Plot(cell, x, 8, pal::kWood[1]);
  // Painted arrow on the board.
  for (int x = 3; x < 10; ++x) Plot(cell, x, 5, pal::kGold[4]);
  Plot(cell, 8, 4, pal::kGold[4]);
  Plot(cell, 8, 6, pal::kGold[4]);
  Plot(cell, 7, 3, pal::kGold[3]);
  Plot(cell, 7, 7, pal::kGold[3]);
  Outline(cell, pal::kInk);
  RecedeAll(cell);
  return cell;
}

}  // namespace assetgen::art::tiles
