// The animated tiles of the rock set. Each loops: the last frame leads back to the first.

#include <cmath>
#include <numbers>

#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/tile_painters.h"

namespace assetgen::art::tiles {

namespace pal = palette;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

int Wrap16(int v) { return ((v % kTileSize) + kTileSize) % kTileSize; }

}  // namespace

Pixmap PaintLava(int frame) {
  // Molten rock whose crust drifts four pixels a frame (a whole tile in four frames),
  // under a surface that ripples with the same period.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const float phase = float(frame) * kTwoPi / 4.0f;
  for (int x = 0; x < kTileSize; ++x) {
    const int surface = 3 + int(std::lround(std::sin(float(x) * kTwoPi / 8.0f + phase)));
    for (int y = surface; y < kTileSize; ++y) {
      // Cooler and darker with depth; the crust plates drift right, the glow left.
      const float heat = TileNoise(Wrap16(x - frame * 4), y, 111, 2);
      const float crust = TileNoise(Wrap16(x + frame * 4), y, 113, 2);
      const float depth = float(y - surface) / 13.0f;
      Rgb c = RampAt(pal::kFire, 0.5f + 0.45f * heat - 0.35f * depth, x, y);
      if (crust < 0.34f && y > surface + 1) c = crust < 0.27f ? pal::kFire[0] : pal::kFire[1];
      if (y == surface) c = pal::kFire[5];
      else if (y == surface + 1) c = pal::kFire[4];
      Plot(cell, x, y, c);
    }
  }
  // A bubble rises and pops over the four frames.
  static constexpr int kBubbleY[4] = {12, 8, 4, 2};
  const int bx = 10;
  if (frame < 3) {
    Plot(cell, bx, kBubbleY[frame], pal::kFire[5]);
    Plot(cell, bx + 1, kBubbleY[frame], pal::kFire[4]);
    Plot(cell, bx, kBubbleY[frame] + 1, pal::kFire[3]);
  } else {
    Plot(cell, bx - 1, 1, pal::kFire[4]);
    Plot(cell, bx + 2, 0, pal::kFire[3]);
  }
  return cell;
}

Pixmap PaintWaterfall(int frame) {
  // Falling water: streaks scroll down four pixels a frame, a whole tile in four frames.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  const std::array<Rgb, 5> water{{{24, 44, 92}, {34, 74, 124}, {50, 112, 156}, {96, 162, 196}, {176, 220, 236}}};
  static constexpr float kColumn[kTileSize] = {0.2f, 0.35f, 0.5f, 0.4f, 0.3f, 0.55f, 0.7f, 0.5f,
                                               0.35f, 0.45f, 0.65f, 0.5f, 0.3f, 0.4f, 0.55f, 0.3f};
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      const int sy = Wrap16(y - frame * 4);
      // Long vertical streaks: noise stretched eight times along the fall.
      const float streak = FractalNoise(float(x) / 2.0f, float(sy) / 8.0f, 2, 121, 8, 2);
      Rgb c = RampAt(water, 0.35f * kColumn[x] + 0.65f * streak, x, y);
      // Foam dashes travel with the water in a few columns.
      if ((x == 2 || x == 6 || x == 10 || x == 13) && Wrap16(sy + x * 5) < 4) c = water[4];
      // It hangs on the back layer, so it is dimmed like the other scenery.
      Plot(cell, x, y, Mix(c, {16, 16, 44}, 0.3f));
    }
  }
  return cell;
}

Pixmap PaintTorch(int frame) {
  // A wall torch: an iron bracket, a wooden handle and a flickering flame with a faint glow.
  Pixmap cell = NewLayer(kTileSize, kTileSize);
  static constexpr int kHeight[4] = {6, 7, 5, 7};
  static constexpr int kLean[4] = {0, 1, 0, -1};
  const int height = kHeight[frame % 4];
  const int lean = kLean[frame % 4];
  // Glow: sparse dim pixels around the flame, denser nearer to it.
  for (int y = 0; y < 12; ++y) {
    for (int x = 2; x < 14; ++x) {
      const float dx = float(x) + 0.5f - 8.0f;
      const float dy = float(y) + 0.5f - 5.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > 2.5f && d < 5.0f && Hash01(x, y, 131 + frame) < (5.0f - d) / 5.0f)
        Plot(cell, x, y, d < 3.8f ? Rgb{130, 64, 40} : Rgb{84, 40, 42});
    }
  }
  // Handle and bracket.
  for (int y = 9; y < 15; ++y) {
    Plot(cell, 7, y, pal::kWood[3]);
    Plot(cell, 8, y, pal::kWood[1]);
  }
  for (int x = 5; x < 11; ++x) Plot(cell, x, 12, pal::kMetal[2]);
  Plot(cell, 5, 11, pal::kMetal[3]);
  Plot(cell, 10, 11, pal::kMetal[1]);
  Plot(cell, 7, 15, pal::kMetal[1]);
  Plot(cell, 8, 15, pal::kMetal[0]);
  // The flame: widest at its root just above the handle, leaning with the flicker.
  const int root = 8;
  for (int h = 0; h < height; ++h) {
    const int y = root - h;
    const float widthAt = h < 2 ? 2.0f : 2.0f * float(height - h) / float(height - 1);
    const int shift = h >= height / 2 ? lean : 0;
    for (int x = 5; x < 11; ++x) {
      const float dx = float(x) + 0.5f - 8.0f - float(shift);
      if (std::abs(dx) > widthAt) continue;
      Rgb c = h < 2 ? pal::kFire[5] : (h < height - 2 ? pal::kFire[4] : pal::kFire[3]);
      if (std::abs(dx) > widthAt - 1.0f) c = h < height - 2 ? pal::kFire[3] : pal::kFire[2];
      Plot(cell, x, y, c);
    }
  }
  Plot(cell, 8 + lean, root - height, pal::kFire[2]);
  return cell;
}

Pixmap PaintSignalLight(int frame) {
  // A metal block with a lamp that blinks: frame 0 lit, frame 1 dark.
  Pixmap cell = PaintMetalPlate();
  const bool lit = frame % 2 == 0;
  const std::array<Rgb, 4> red{{{70, 20, 34}, {150, 30, 40}, {240, 70, 60}, {255, 190, 160}}};
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) {
      const float dx = float(x) + 0.5f - 8.0f;
      const float dy = float(y) + 0.5f - 8.0f;
      const float d2 = dx * dx + dy * dy;
      if (d2 > 16.0f) continue;
      Rgb c;
      if (d2 > 10.0f) c = pal::kMetal[0];  // the lamp's rim
      else if (!lit) c = (dx + dy < -2.0f) ? red[1] : red[0];
      else c = (dx + dy < -2.5f) ? red[3] : (d2 < 4.0f ? red[2] : red[1]);
      Plot(cell, x, y, c);
    }
  }
  if (lit) {
    // Light spilling onto the plate around the lamp.
    for (auto [x, y] : {std::pair{8, 2}, std::pair{2, 8}, std::pair{13, 7}, std::pair{7, 13}})
      Plot(cell, x, y, red[2]);
  }
  return cell;
}

}  // namespace assetgen::art::tiles
