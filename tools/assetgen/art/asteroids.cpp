// Five lumpy asteroids for the title screen, each in a 32 x 28 cell. The game spins
// and scales them, so each is lit from the upper left and outlined.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/title_images.h"

namespace assetgen::art {

namespace {

constexpr int kCellWidth = 32;
constexpr int kCellHeight = 28;
constexpr int kCount = 5;

const std::array<Rgb, 5> kRock{{{40, 30, 46}, {68, 54, 66}, {102, 84, 88}, {140, 118, 112}, {182, 160, 146}}};

Pixmap PaintAsteroid(int index) {
  Pixmap cell = NewLayer(kCellWidth, kCellHeight);
  const float cx = 16.0f, cy = 14.0f;
  const float base = 8.5f + float(index % 3) * 1.4f;
  const float stretch = 1.0f + 0.12f * float(index % 2);
  const int seed = 500 + index * 17;
  auto radiusAt = [&](float angle) {
    // Lumps from noise around the circle (sampled on a circle, so it closes up).
    const float n = FractalNoise(2.0f + std::cos(angle) * 1.3f, 2.0f + std::sin(angle) * 1.3f, 3, seed);
    return base * (0.78f + 0.45f * n);
  };
  // Craters: position and radius in cell pixels.
  Scatter scatter{uint32_t(seed)};
  struct Crater {
    float x, y, r;
  };
  std::array<Crater, 3> craters{};
  for (Crater& c : craters) c = {cx + scatter.Real(-5.0f, 5.0f), cy + scatter.Real(-4.0f, 4.0f), scatter.Real(1.6f, 3.0f)};
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x) {
      const float dx = (float(x) + 0.5f - cx) / stretch, dy = float(y) + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float r = radiusAt(std::atan2(dy, dx));
      if (d > r) continue;
      // A rounded body lit from the upper left, roughened by noise.
      const float nx = dx / r, ny = dy / r;
      const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
      float light = 0.25f + 0.75f * std::max(0.0f, -0.55f * nx - 0.6f * ny + 0.58f * nz);
      light += 0.25f * (FractalNoise(float(x) / 3.0f, float(y) / 3.0f, 2, seed + 1) - 0.5f);
      for (const Crater& c : craters) {
        const float ex = float(x) + 0.5f - c.x, ey = float(y) + 0.5f - c.y;
        const float e = std::sqrt(ex * ex + ey * ey);
        if (e < c.r) light = (ex + ey > 0.0f) ? light - 0.1f : light - 0.35f;  // dark bowl, lit far wall
        else if (e < c.r + 1.0f && ex + ey > 0.0f) light += 0.2f;            // bright rim
      }
      Plot(cell, x, y, RampAt(kRock, light, x, y, 0.5f));
    }
  Outline(cell, palette::kInk);
  return cell;
}

}  // namespace

Pixmap PaintAsteroids() {
  Pixmap strip = NewLayer(kCellWidth * kCount, kCellHeight);
  for (int i = 0; i < kCount; ++i) PlaceCell(strip, PaintAsteroid(i), i);
  Flatten(strip, palette::kMagenta);
  return strip;
}

}  // namespace assetgen::art
