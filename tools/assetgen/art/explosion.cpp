// The explosion: 19 frames of 32 x 32 from a white flash through a rolling fireball to
// thinning smoke. Its mask is black, so the background is pure black and the art never
// is; the game draws it with additive light.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"

namespace assetgen::art {

namespace {

constexpr int kCell = 32;
constexpr int kFrames = 19;
constexpr Rgb kExplosionMask{0, 0, 0};

const std::array<Rgb, 4> kSmokeRamp{{{34, 28, 40}, {60, 52, 62}, {92, 82, 88}, {128, 116, 116}}};

Pixmap PaintExplosionFrame(int i) {
  Pixmap cell = NewLayer(kCell, kCell);
  const float radius = i < 3 ? 6.0f + 4.0f * float(i) : std::min(15.0f, 13.0f + 0.3f * float(i - 3));
  const float heat = i < 3 ? 1.4f : std::max(0.0f, 1.15f - 0.12f * float(i - 3));
  const float smoke = std::clamp(float(i - 4) / 5.0f, 0.0f, 1.0f);
  const float thinning = std::clamp(float(i - 11) / 7.0f, 0.0f, 1.0f);
  // Smoke keeps spreading after the fire has stopped growing, and thins into wisps.
  const float smokeRadius = std::min(15.8f, radius + 0.3f * float(std::max(0, i - 8)));
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 16.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // The cloud boils: its noise drifts a little each frame and rises.
      const float n = FractalNoise(float(x) / 6.0f + float(i) * 0.25f, float(y) / 6.0f + float(i) * 0.35f, 3, 601);
      const float fine = FractalNoise(float(x) / 3.0f - float(i) * 0.2f, float(y) / 3.0f + float(i) * 0.3f, 2, 603);
      const float r = d / radius + (n - 0.5f) * 0.55f;
      const float rs = d / smokeRadius + (n - 0.5f) * 0.55f;
      const float fire = r < 1.0f ? heat * (1.0f - r) * 1.7f : 0.0f;
      const float density = rs < 1.0f ? 1.0f - rs * 0.6f + (fine - 0.5f) * 1.1f - thinning * 0.85f : 0.0f;
      if (fire > 0.3f) {
        Plot(cell, x, y, RampAt(palette::kFire, std::min(1.0f, fire - 0.2f), x, y, 0.6f));
      } else if (smoke > 0.0f && density > 0.35f + (1.0f - smoke) * 0.5f) {
        // Smoke lit from above, darker towards the bottom.
        const float light = 0.55f - dy / 40.0f + (n - 0.5f) * 0.8f - thinning * 0.4f;
        Plot(cell, x, y, RampAt(kSmokeRamp, light, x, y, 0.5f));
      } else if (fire > 0.12f) {
        Plot(cell, x, y, palette::kFire[0]);
      }
    }
  // Sparks thrown out during the first frames.
  if (i >= 1 && i <= 7) {
    for (int s = 0; s < 8; ++s) {
      const float angle = float(s) * std::numbers::pi_v<float> / 4.0f + 0.4f;
      const float reach = 6.0f + float(i) * 1.6f + float(s % 3);
      const int sx = int(16.0f + std::cos(angle) * reach), sy = int(16.0f + std::sin(angle) * reach);
      Plot(cell, sx, sy, i < 5 ? palette::kFire[5] : palette::kFire[3]);
    }
  }
  return cell;
}

}  // namespace

bool WriteExplosion(const std::string& dataDir) {
  Pixmap strip = NewLayer(kCell * kFrames, kCell);
  for (int i = 0; i < kFrames; ++i) PlaceCell(strip, PaintExplosionFrame(i), i);
  Flatten(strip, kExplosionMask);
  return SavePng(strip, dataDir, "gfx/misc/explode.png");
}

}  // namespace assetgen::art
