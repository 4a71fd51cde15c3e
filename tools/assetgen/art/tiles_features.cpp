// Breakable blocks, harmful tiles and the jump pad of the rock set. Each kind has its
// own colour family so that a player tells them from plain ground at a glance:
// breakables are pale and cracked, harm is red and orange, the pad is a bright spring.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/tile_painters.h"

namespace assetgen::art::tiles {

namespace pal = palette;

Pixmap PaintCrackedStone() {
  // One big pale block (unlike the coursed bricks) split by dark cracks, its corners chipped.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const std::array<Rgb, 5> pale{{{92, 90, 112}, {134, 132, 152}, {172, 170, 186}, {204, 202, 214}, {232, 230, 238}}};
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      Rgb c = RampAt(pale, 0.45f + 0.3f * TileNoise(x, y, 81), x, y);
      if (x == 0 || y == 0) c = pale[4];
      if (x == 15 || y == 15) c = pale[0];
      if ((x == 14 && y > 0) || (y == 14 && x > 0)) c = pale[1];
      Plot(cell, x, y, c);
    }
  }
  // Cracks: jagged dark lines with a lit edge beside them.
  const int crackA[][2] = {{2, 0}, {3, 1}, {4, 2}, {4, 3}, {5, 4}, {6, 5}, {6, 6}, {7, 7}, {8, 8}, {8, 9},
                           {9, 10}, {9, 11}, {10, 12}, {11, 13}, {11, 14}, {12, 15}};
  const int crackB[][2] = {{15, 4}, {14, 4}, {13, 5}, {12, 5}, {11, 6}, {10, 6}, {9, 7}, {8, 7}};
  const int crackC[][2] = {{6, 6}, {5, 7}, {4, 8}, {3, 8}, {2, 9}, {1, 10}, {0, 10}};
  auto crack = [&](const auto& points) {
    for (const auto& point : points) {
      Plot(cell, point[0], point[1], pal::kInk);
      if (point[0] + 1 < kTileSize && ColourAt(cell, point[0] + 1, point[1]) != pal::kInk)
        Plot(cell, point[0] + 1, point[1], pale[4]);
    }
  };
  crack(crackA);
  crack(crackB);
  crack(crackC);
  // Chipped corners show the block is loose.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{15, 0}, std::pair{0, 15}, std::pair{15, 15}, std::pair{14, 15}})
    cell.Set(x, y, 0u);
  return cell;
}

Pixmap PaintCrate() {
  // A wooden crate: a dark frame and an X brace, warmer and brighter than the planks.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const std::array<Rgb, 5> crate{{{72, 36, 28}, {128, 66, 34}, {176, 104, 48}, {214, 146, 66}, {240, 194, 112}}};
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      Rgb c = RampAt(crate, 0.4f + 0.2f * TileNoise(x, y, 91, 1), x, y);
      if (y % 5 == 2 && (x * 3 + y) % 7 < 3) c = crate[1];  // board grain
      Plot(cell, x, y, c);
    }
  }
  // The frame.
  for (int i = 0; i < kTileSize; ++i) {
    for (int edge : {0, 1, 14, 15}) {
      const Rgb c = edge == 0 ? crate[4] : (edge == 15 ? crate[0] : crate[3]);
      Plot(cell, i, edge, c);
      Plot(cell, edge, i, c);
    }
  }
  for (int i = 1; i < 15; ++i) {
    Plot(cell, i, 14, crate[1]);
    Plot(cell, 14, i, crate[1]);
  }
  // The brace from corner to corner, two pixels wide, with a dark side.
  for (int i = 2; i < 14; ++i) {
    Plot(cell, i, i, crate[4]);
    Plot(cell, i + 1, i, crate[3]);
    if (i + 1 < 14) Plot(cell, i, i + 1, crate[0]);
    Plot(cell, 15 - i, i, crate[4]);
    Plot(cell, 14 - i, i, crate[3]);
    if (i + 1 < 14) Plot(cell, 15 - i, i + 1, crate[0]);
  }
  // Corner nails.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{13, 2}, std::pair{2, 13}, std::pair{13, 13}})
    Plot(cell, x, y, pal::kStone[5]);
  return cell;
}

Pixmap PaintCrystal() {
  // Glowing crystals in a dark socket: the cyan shows what breaks into cyan debris.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) Plot(cell, x, y, DarkRockAt(x + 5, y + 3));
  struct Shard {
    std::vector<std::pair<float, float>> left, right;
  };
  const Shard shards[] = {
      {{{2, 15}, {4, 5}, {6, 3}, {6, 15}}, {{6, 3}, {8, 6}, {8, 15}, {6, 15}}},
      {{{7, 15}, {9, 1}, {11, 0}, {11, 15}}, {{11, 0}, {13, 3}, {13, 15}, {11, 15}}},
      {{{12, 15}, {13, 9}, {14, 8}, {14, 15}}, {{14, 8}, {16, 10}, {16, 15}, {14, 15}}},
  };
  for (const Shard& shard : shards) {
    // Lit face on the left, shaded face on the right, then a bright edge on the ridge.
    Pixmap face = NewLayer(kTileSize, kTileSize);
    FillPolygon(face, shard.left, pal::kCrystal[3]);
    FillPolygon(face, shard.right, pal::kCrystal[2]);
    for (int y = 0; y < kTileSize; ++y)
      for (int x = 0; x < kTileSize; ++x)
        if (Filled(face, x, y) && y > 11) Plot(face, x, y, ColourAt(face, x, y) == pal::kCrystal[3] ? pal::kCrystal[2] : pal::kCrystal[1]);
    Composite(cell, face, 0, 0);
  }
  // Ridge highlights and the glint.
  for (int y = 1; y < 12; ++y) Plot(cell, 10, y, pal::kCrystal[4]);
  for (int y = 4; y < 12; ++y) Plot(cell, 5, y, pal::kCrystal[4]);
  Plot(cell, 10, 2, palette::kWhite);
  Plot(cell, 9, 2, pal::kCrystal[4]);
  Plot(cell, 11, 2, pal::kCrystal[4]);
  Plot(cell, 10, 3, pal::kCrystal[4]);
  return cell;
}

Pixmap PaintSpikes() {
  // Four steel spikes with red-hot tips on a dark base plate.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int s = 0; s < 4; ++s) {
    const float centre = float(s * 4) + 2.0f;
    for (int y = 1; y < 13; ++y) {
      // Half-width grows from 1 at the two-pixel tip to 2 at the base.
      const float half = 1.0f + float(y - 1) / 11.0f;
      for (int x = s * 4; x < s * 4 + 4; ++x) {
        const float dx = float(x) + 0.5f - centre;
        if (std::abs(dx) > half) continue;
        const bool lit = dx < 0.0f;
        Rgb c = lit ? pal::kMetal[4] : pal::kMetal[2];
        if (y < 4) c = lit ? pal::kFire[3] : pal::kFire[1];
        else if (y < 6) c = lit ? pal::kFire[2] : Rgb{110, 40, 60};
        Plot(cell, x, y, c);
      }
    }
    Plot(cell, s * 4 + 1, 1, pal::kFire[4]);
  }
  Outline(cell, {70, 14, 30});
  for (int x = 0; x < kTileSize; ++x) {
    Plot(cell, x, 13, (x % 4 == 1) ? pal::kFire[1] : pal::kMetal[1]);
    Plot(cell, x, 14, pal::kMetal[0]);
    Plot(cell, x, 15, {70, 14, 30});
  }
  return cell;
}

Pixmap PaintEmbers() {
  // A bed of coals: dark lumps with glowing seams and little flames licking up.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  for (int y = 5; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      const float heat = TileNoise(x, y, 101, 2);
      const float seam = std::abs(TileNoise(x, y, 103) - 0.5f);
      Rgb c;
      if (seam < 0.06f) c = y > 9 ? pal::kFire[4] : pal::kFire[3];
      else if (seam < 0.11f) c = pal::kFire[2];
      else c = RampAt(std::array<Rgb, 3>{{{52, 20, 34}, {88, 28, 36}, {130, 40, 38}}}, heat, x, y);
      Plot(cell, x, y, c);
    }
  }
  // The top of the bed is uneven.
  static constexpr int kTop[kTileSize] = {6, 5, 5, 6, 7, 6, 5, 5, 6, 6, 7, 6, 5, 6, 6, 7};
  for (int x = 0; x < kTileSize; ++x)
    for (int y = 5; y < kTop[x]; ++y) cell.Set(x, y, 0u);
  // Flames: small tongues, yellow at the root and red at the tip.
  const int flames[][3] = {{2, 5, 4}, {7, 5, 5}, {12, 5, 3}};  // x, root y, height
  for (const auto& flame : flames) {
    for (int h = 0; h < flame[2]; ++h) {
      const int y = flame[1] - h;
      const Rgb c = h == 0 ? pal::kFire[4] : (h < flame[2] - 1 ? pal::kFire[3] : pal::kFire[1]);
      Plot(cell, flame[0], y, c);
      if (h < flame[2] - 2) Plot(cell, flame[0] + 1, y, pal::kFire[2]);
    }
  }
  Plot(cell, 5, 1, pal::kFire[3]);
  Plot(cell, 10, 0, pal::kFire[2]);
  return cell;
}

Pixmap PaintJumpPad() {
  // A coiled spring under a green launch plate, with an arrow pointing up.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  // Base block.
  for (int y = 11; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) {
      Rgb c = pal::kMetal[y == 11 ? 4 : (y == 15 ? 0 : 2)];
      if (x == 0) c = pal::kMetal[3];
      if (x == 15) c = pal::kMetal[1];
      Plot(cell, x, y, c);
    }
  Plot(cell, 3, 13, pal::kMetal[5]);
  Plot(cell, 12, 13, pal::kMetal[5]);
  // Spring coils between the base and the plate: sides on every row, a wire across
  // on every other row, lit on the left.
  for (int y = 5; y < 11; ++y) {
    Plot(cell, 4, y, pal::kGold[3]);
    Plot(cell, 11, y, pal::kGold[1]);
    if (y % 2 == 0)
      for (int x = 5; x < 11; ++x) Plot(cell, x, y, x < 8 ? pal::kGold[4] : pal::kGold[2]);
  }
  // The launch plate.
  const std::array<Rgb, 4> green{{{20, 80, 50}, {40, 150, 70}, {100, 220, 100}, {200, 255, 170}}};
  for (int x = 1; x < 15; ++x) {
    Plot(cell, x, 2, green[3]);
    Plot(cell, x, 3, green[2]);
    Plot(cell, x, 4, green[1]);
  }
  Plot(cell, 0, 3, green[1]);
  Plot(cell, 15, 3, green[0]);
  // Arrow on the plate.
  Plot(cell, 7, 0, green[3]);
  Plot(cell, 8, 0, green[3]);
  for (int x = 6; x < 10; ++x) Plot(cell, x, 1, green[2]);
  Outline(cell, pal::kInk);
  return cell;
}

}  // namespace assetgen::art::tiles
