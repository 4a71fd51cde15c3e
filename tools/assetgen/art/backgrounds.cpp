// Room backgrounds, tiled over the screen behind the map. Each repeats seamlessly both
// ways: all noise repeats with the picture, and features near an edge wrap around.
// They stay dark and muted so that the tiles and sprites in front read clearly.

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"

namespace assetgen::art {

namespace {

struct Colour {
  float r, g, b;
};

Colour Lerp(Colour a, Colour b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

float SmoothStep(float a, float b, float v) {
  const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Colour along a list of stops at positions 0..1.
template <size_t N>
Colour Gradient(const std::array<float, N>& at, const std::array<Colour, N>& colours, float v) {
  if (v <= at[0]) return colours[0];
  for (size_t i = 1; i < N; ++i)
    if (v <= at[i]) return Lerp(colours[i - 1], colours[i], (v - at[i - 1]) / (at[i] - at[i - 1]));
  return colours[N - 1];
}

void Put(Pixmap& p, int x, int y, Colour c, int step = 6) { p.Set(x, y, Opaque(Posterize(c.r, c.g, c.b, x, y, step))); }

// Distance along a wrapped axis.
float WrapDistance(float a, float b, float period) {
  float d = std::fmod(std::abs(a - b), period);
  return std::min(d, period - d);
}

Pixmap PaintSky() {
  // A dusk sky: deep violet above, a warm glow low down, streaks of lit cloud, and a
  // sea of dark cloud tops at the foot that leads back into the sky's top colour.
  constexpr int kWidth = 256, kHeight = 480;
  Pixmap sky(kWidth, kHeight);
  const Colour top{18, 14, 44};
  const std::array<float, 5> at{0.0f, 0.45f, 0.68f, 0.78f, 0.86f};
  const std::array<Colour, 5> colours{{top, {50, 32, 88}, {110, 58, 112}, {186, 98, 118}, {226, 140, 120}}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float v = float(y) / float(kHeight);
      Colour c = Gradient(at, colours, v);
      const float n = FractalNoise(float(x) / 64.0f, float(y) / 24.0f, 4, 801, 4, 20);
      const float band = SmoothStep(0.2f, 0.35f, v) * (1.0f - SmoothStep(0.7f, 0.8f, v));
      const float cloud = SmoothStep(0.55f, 0.72f, n) * band;
      // Clouds are lit from below by the low sun: warmer where the noise falls away under them.
      const float below = FractalNoise(float(x) / 64.0f, float(y + 3) / 24.0f, 4, 801, 4, 20);
      const Colour cloudColour = below < n ? Colour{226, 132, 128} : Colour{100, 62, 124};
      c = Lerp(c, Lerp(cloudColour, c, 0.2f), cloud);
      if (v < 0.4f && Hash01(x, y, 803) < 0.002f * (1.0f - v / 0.4f) * 3.0f) c = Lerp(c, {230, 220, 255}, 0.8f);
      // The cloud sea.
      // Billows: rounded humps of three sizes, each a whole number of times across.
      const float angle = float(x) * 3.14159265f / float(kWidth);
      const float surface = 0.84f * float(kHeight) + 10.0f * FractalNoise(float(x) / 32.0f, 0.5f, 3, 805, 8, 0) -
                            6.0f * std::abs(std::sin(angle * 8.0f)) - 5.0f * std::abs(std::sin(angle * 5.0f)) -
                            3.0f * std::abs(std::sin(angle * 13.0f));
      if (float(y) >= surface) {
        const float depth = (float(y) - surface) / (float(kHeight) - surface);
        c = Lerp(Colour{164, 90, 124}, Colour{46, 28, 72}, std::min(1.0f, depth * 4.0f));
        c = Lerp(c, top, SmoothStep(0.35f, 1.0f, depth));
      }
      Put(sky, x, y, c);
    }
  return sky;
}

Pixmap PaintForest() {
  // Three ranks of pointed trees fading into a violet haze, darker as they come closer.
  constexpr int kWidth = 256, kHeight = 480;
  Pixmap forest(kWidth, kHeight);
  const Colour top{14, 16, 34};
  const std::array<float, 4> at{0.0f, 0.4f, 0.55f, 1.0f};
  const std::array<Colour, 4> colours{{top, {44, 40, 84}, {112, 76, 112}, {60, 46, 84}}};
  struct Rank {
    float base;     // y of the tree feet, as a share of the height
    int spacing;    // pixels between trees (divides the width)
    float height;   // typical tree height in pixels
    float slope;    // crown widening per pixel downwards
    Colour colour;  // silhouette colour
    int seed;
  };
  const Rank ranks[] = {{0.62f, 16, 70.0f, 0.32f, {62, 56, 98}, 811},
                        {0.74f, 32, 110.0f, 0.38f, {36, 38, 68}, 813},
                        {0.9f, 64, 170.0f, 0.42f, {18, 22, 40}, 815}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float v = float(y) / float(kHeight);
      Colour c = Gradient(at, colours, v);
      for (const Rank& rank : ranks) {
        const float feet = rank.base * float(kHeight);
        bool inside = float(y) >= feet;
        for (int i = 0; i < kWidth / rank.spacing && !inside; ++i) {
          const float tx = float(i * rank.spacing) + Hash01(i, 0, rank.seed) * float(rank.spacing) * 0.6f;
          const float height = rank.height * (0.7f + 0.5f * Hash01(i, 1, rank.seed));
          const float tipY = feet - height;
          const float dx = WrapDistance(float(x) + 0.5f, tx, float(kWidth));
          // Jagged crown: the edge steps in every few pixels like branch tiers.
          const float tier = float(int(float(y) - tipY) % 9) * 0.35f;
          if (float(y) >= tipY && dx <= (float(y) - tipY) * rank.slope - tier + 1.0f) inside = true;
        }
        if (inside) c = rank.colour;
      }
      // The bottom of the picture darkens back into the top colour.
      c = Lerp(c, top, SmoothStep(0.93f, 1.0f, v));
      // Haze between the ranks.
      const float haze = FractalNoise(float(x) / 32.0f, float(y) / 16.0f, 3, 817, 8, 30);
      if (v > 0.55f && v < 0.8f) c = Lerp(c, {120, 90, 130}, 0.18f * haze);
      // Fireflies.
      if (v > 0.65f && v < 0.9f && Hash01(x, y, 819) < 0.0008f) c = {230, 220, 120};
      Put(forest, x, y, c);
    }
  return forest;
}

Pixmap PaintCave() {
  // Dark cavern rock with embossed faces, cracks and a few crystal glints.
  constexpr int kSize = 256;
  Pixmap cave(kSize, kSize);
  const std::array<Rgb, 5> rock{{{14, 12, 24}, {24, 20, 38}, {36, 30, 54}, {52, 44, 72}, {70, 60, 92}}};
  auto height = [](int x, int y) {
    return FractalNoise(float(x) / 32.0f, float(y) / 32.0f, 5, 821, 8, 8);
  };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float h = height(x, y);
      const float relief = (height(x - 1, y - 1) - height(x + 1, y + 1)) * 6.0f;
      float t = 0.25f + 0.6f * (h - 0.3f) + relief;
      const float crack = std::abs(FractalNoise(float(x) / 32.0f, float(y) / 32.0f, 3, 823, 8, 8) - 0.5f);
      Rgb c = RampAt(rock, t, x, y, 0.5f);
      if (crack < 0.012f) c = {8, 6, 16};
      if (Hash01(x / 2, y / 2, 825) < 0.0015f) c = {80, 180, 200};
      cave.Set(x, y, Opaque(c));
    }
  return cave;
}

Pixmap PaintFactory() {
  // Large riveted wall panels with a pipe run, vents and a hazard band, in a dim
  // blue-grey.
  constexpr int kSize = 256;
  constexpr int kPanel = 64;
  Pixmap factory(kSize, kSize);
  const std::array<Rgb, 5> steel{{{20, 24, 36}, {30, 36, 52}, {42, 50, 70}, {58, 68, 92}, {80, 92, 120}}};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int px = x / kPanel, py = y / kPanel;
      const int ix = x % kPanel, iy = y % kPanel;
      float t = 0.4f + 0.12f * (Hash01(px, py, 831) - 0.5f) + 0.04f * (FractalNoise(float(x) / 8.0f, float(y) / 8.0f, 2, 833, 32, 32) - 0.5f);
      Rgb c = RampAt(steel, t, x, y, 0.3f);
      if (ix == 0 || iy == 0) c = steel[4];
      if (ix == kPanel - 1 || iy == kPanel - 1) c = steel[0];
      if (ix == kPanel - 2 || iy == kPanel - 2) c = steel[1];
      // Rivets in the panel corners.
      const bool rivetX = ix == 4 || ix == kPanel - 6, rivetY = iy == 4 || iy == kPanel - 6;
      if (rivetX && rivetY) c = steel[4];
      if ((ix == 5 || ix == kPanel - 5) && (iy == 5 || iy == kPanel - 5)) c = steel[0];
      // Vents on some panels.
      if (Hash01(px, py, 835) < 0.4f && ix > 14 && ix < 50 && iy > 20 && iy < 44 && (iy % 5) < 2)
        c = (iy % 5) == 0 ? steel[0] : Rgb{12, 14, 22};
      factory.Set(x, y, Opaque(c));
    }
  // A hazard band across one row of panels.
  for (int y = 180; y < 188; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool stripe = ((x + y) / 6) % 2 == 0;
      Plot(factory, x, y, stripe ? Rgb{120, 96, 40} : Rgb{26, 24, 30});
    }
  // A vertical pipe and a horizontal one, with their shading across.
  static constexpr int kPipeShade[8] = {0, 2, 4, 3, 3, 2, 1, 0};
  for (int y = 0; y < kSize; ++y)
    for (int i = 0; i < 8; ++i) Plot(factory, 150 + i, y, steel[size_t(kPipeShade[i])]);
  for (int x = 0; x < kSize; ++x)
    for (int i = 0; i < 8; ++i) Plot(factory, x, 96 + i, steel[size_t(kPipeShade[i])]);
  for (int y : {40, 200})
    for (int i = -1; i < 9; ++i) {
      Plot(factory, 149 + i, y, steel[4]);
      Plot(factory, 149 + i, y + 1, steel[1]);
    }
  // Small amber warning lamps.
  for (auto [x, y] : {std::pair{30, 150}, std::pair{222, 30}})
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) Plot(factory, x + dx, y + dy, dx + dy == 0 ? Rgb{255, 210, 120} : Rgb{200, 120, 40});
  return factory;
}

}  // namespace

bool WriteBackgrounds(const std::string& dataDir) {
  const std::string folder = "gfx/misc/backgrounds/";
  bool ok = SavePng(PaintSky(), dataDir, folder + "sky.png");
  ok = SavePng(PaintCave(), dataDir, folder + "cave.png") && ok;
  ok = SavePng(PaintForest(), dataDir, folder + "forest.png") && ok;
  ok = SavePng(PaintFactory(), dataDir, folder + "factory.png") && ok;
  return ok;
}

}  // namespace assetgen::art
