// The title screen's backdrop (640 x 480, opaque) and the halo around the planet.
// The backdrop is deep space over a dusky horizon: a gradient sky, drifting nebula,
// stars and two ranges of alien hills with a few lights of an outpost.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/title_images.h"
#include "tools/assetgen/art/title_layout.h"

namespace assetgen::art {

namespace {

using namespace title;

struct Colour {
  float r, g, b;
};

Colour Lerp(Colour a, Colour b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Plus(Colour a, Colour b, float f) { return {a.r + b.r * f, a.g + b.g * f, a.b + b.b * f}; }

float SmoothStep(float a, float b, float v) {
  const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Colour SkyAt(float y) {
  // Stops from the zenith to the glowing horizon.
  constexpr float kStops[] = {0.0f, 0.45f, 0.7f, 0.82f, 0.9f};
  const Colour kColours[] = {{8, 8, 26}, {20, 16, 50}, {50, 30, 86}, {118, 56, 112}, {214, 112, 104}};
  const float v = y / float(kScreenHeight);
  for (int i = 4; i > 0; --i)
    if (v >= kStops[i - 1]) return Lerp(kColours[i - 1], kColours[i], (v - kStops[i - 1]) / (kStops[i] - kStops[i - 1]));
  return kColours[0];
}

// Heights of the two hill ranges (screen y of their crests).
float FarRidge(int x) { return 372.0f + 46.0f * FractalNoise(float(x) / 70.0f, 0.5f, 4, 401); }
float NearRidge(int x) { return 414.0f + 40.0f * FractalNoise(float(x) / 55.0f, 3.5f, 4, 403); }

}  // namespace

Pixmap PaintTitleBackdrop() {
  Pixmap picture(kScreenWidth, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const float fx = float(x), fy = float(y);
      Colour c = SkyAt(fy);
      // Nebula: two veils of noise, teal and violet, thinning towards the horizon.
      const float veil = 1.0f - SmoothStep(250.0f, 420.0f, fy);
      const float teal = SmoothStep(0.5f, 0.78f, FractalNoise(fx / 110.0f, fy / 80.0f, 5, 405));
      const float violet = SmoothStep(0.52f, 0.8f, FractalNoise(fx / 130.0f + 9.0f, fy / 95.0f, 5, 407));
      c = Plus(c, {14, 64, 84}, teal * veil);
      c = Plus(c, {80, 26, 96}, violet * veil);
      // The planet's light on the dust around it.
      const float dx = fx - kPlanetScreenCentreX, dy = fy - kPlanetScreenCentreY;
      const float d = std::sqrt(dx * dx + dy * dy);
      c = Plus(c, {40, 70, 130}, 0.55f * std::exp(-std::max(0.0f, d - kPlanetScreenRadius) / 60.0f));
      // Stars: sparse, dimmer nearer the horizon; a few bright ones with rays.
      const float starChance = Hash01(x, y, 409);
      if (starChance < 0.0035f * veil) {
        const float b = 0.4f + 0.6f * Hash01(x, y, 411);
        c = Lerp(c, {230, 230, 255}, b);
      }
      // Hills: the far range in dusky violet with a warm rim, the near range darker.
      const float far = FarRidge(x), near = NearRidge(x);
      if (fy >= near) {
        const float below = fy - near;
        c = below < 1.0f ? Colour{110, 60, 96} : Lerp(Colour{32, 20, 50}, Colour{16, 12, 30}, below / 40.0f);
      } else if (fy >= far) {
        const float below = fy - far;
        c = below < 1.0f ? Colour{196, 108, 112} : (below < 2.0f ? Colour{128, 66, 104} : Colour{58, 34, 84});
        c = Lerp(c, SkyAt(fy), 0.15f);
      }
      picture.Set(x, y, Opaque(Posterize(c.r, c.g, c.b, x, y, 8)));
    }
  }
  // Bright stars with four rays, placed where the sky is open.
  Scatter scatter(413);
  for (int i = 0; i < 22; ++i) {
    const int sx = scatter.Int(4, kScreenWidth - 5);
    const int sy = scatter.Int(4, 330);
    const float dx = float(sx) - kPlanetScreenCentreX, dy = float(sy) - kPlanetScreenCentreY;
    if (dx * dx + dy * dy < (kPlanetScreenRadius + 8.0f) * (kPlanetScreenRadius + 8.0f)) continue;
    const Rgb ray{150, 150, 200};
    for (int k = 1; k <= 2; ++k) {
      Plot(picture, sx + k, sy, ray);
      Plot(picture, sx - k, sy, ray);
      Plot(picture, sx, sy + k, ray);
      Plot(picture, sx, sy - k, ray);
    }
    Plot(picture, sx, sy, palette::kWhite);
  }
  // Lights of an outpost on the near hills.
  for (int i = 0; i < 14; ++i) {
    const int lx = 60 + scatter.Int(0, 180) + (i % 2) * 300;
    const int ly = int(NearRidge(lx)) + 4 + scatter.Int(0, 20);
    Plot(picture, lx, ly, i % 3 == 0 ? Rgb{255, 210, 120} : Rgb{120, 220, 210});
  }
  return picture;
}

Pixmap PaintHalo() {
  // A glowing crescent on the planet's sunlit side (lower left). The disc itself is
  // left clear: the halo is drawn over the planet. The glow thins out by dithering,
  // since the mask allows no partial transparency.
  constexpr int kWidth = 384;
  constexpr int kHeight = 208;
  const float cx = kPlanetScreenCentreX - float(kHaloScreenX);
  const float cy = kPlanetScreenCentreY - float(kHaloScreenY);
  const float inner = kPlanetScreenRadius;
  const float width = 56.0f;
  const float sunLength = std::sqrt(kSunX * kSunX + kSunY * kSunY);
  Pixmap halo = NewLayer(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d <= inner || d > inner + width) continue;
      const float facing = (dx * kSunX + dy * kSunY) / (d * sunLength);
      const float side = std::clamp(facing * 1.3f + 0.1f, 0.0f, 1.0f);
      const float fall = 1.0f - (d - inner) / width;
      // Fade out before the picture's edges so that no glow is cut off by them.
      const float edge = std::min({float(x), float(y), float(kWidth - 1 - x), float(kHeight - 1 - y)}) / 36.0f;
      const float strength = side * fall * fall * std::min(1.0f, edge);
      if (strength <= BayerThreshold(x, y) * 0.9f + 0.05f) continue;
      Rgb c = d - inner < 3.0f ? Rgb{210, 240, 255} : Mix({60, 90, 180}, {140, 200, 255}, strength);
      Plot(halo, x, y, c);
    }
  Flatten(halo, palette::kMagenta);
  return halo;
}

}  // namespace assetgen::art
