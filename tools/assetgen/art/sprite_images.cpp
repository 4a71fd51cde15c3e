// Small sprites of play: the shots and sparks, the star, the ammunition canister, the
// level-up letters, the landing dust and the coin.

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"
#include "tools/assetgen/art/pixel_font.h"

namespace assetgen::art {

namespace {

namespace pal = palette;

float Distance(int x, int y, float cx, float cy) {
  const float dx = float(x) + 0.5f - cx;
  const float dy = float(y) + 0.5f - cy;
  return std::sqrt(dx * dx + dy * dy);
}

// A glowing orb: white core, bright ring, coloured glow thinning out at the edge.
Pixmap PaintOrb(Rgb bright, Rgb deep) {
  Pixmap cell = NewLayer(9, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      const float d = Distance(x, y, 4.5f, 4.5f);
      if (d < 1.6f) Plot(cell, x, y, pal::kWhite);
      else if (d < 2.6f) Plot(cell, x, y, Mix(bright, pal::kWhite, 0.5f));
      else if (d < 3.5f) Plot(cell, x, y, bright);
      else if (d < 4.6f && BayerThreshold(x, y) < 0.55f) Plot(cell, x, y, deep);
    }
  return cell;
}

// A four-pointed sparkle of the given reach.
Pixmap PaintSparkle(int size, Rgb core, Rgb middle, Rgb tip, int diagonal) {
  Pixmap cell = NewLayer(size, size);
  const int c = size / 2;
  const int reach = c;
  for (int i = -reach; i <= reach; ++i) {
    const int a = std::abs(i);
    const Rgb colour = a <= 1 ? core : (a <= reach / 2 ? middle : tip);
    Plot(cell, c + i, c, colour);
    Plot(cell, c, c + i, colour);
    if (a < reach / 3) {
      // Thicker near the centre.
      Plot(cell, c + i, c - 1, middle);
      Plot(cell, c + i, c + 1, middle);
      Plot(cell, c - 1, c + i, middle);
      Plot(cell, c + 1, c + i, middle);
    }
  }
  for (int i = 1; i <= diagonal; ++i)
    for (auto [sx, sy] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}})
      Plot(cell, c + sx * i, c + sy * i, i == 1 ? middle : tip);
  Plot(cell, c, c, core);
  return cell;
}

Pixmap PaintShots() {
  // Frames 0-2: the three weapons' shots; 3: a neutral spark that the game tints;
  // 4: a small star spark.
  Pixmap strip = NewLayer(45, 9);
  for (int level = 0; level < 3; ++level)
    PlaceCell(strip, PaintOrb(pal::kWeaponGlow[size_t(level)], pal::kWeaponDeep[size_t(level)]), level);
  PlaceCell(strip, PaintOrb({214, 214, 224}, {140, 140, 156}), 3);
  PlaceCell(strip, PaintSparkle(9, pal::kWhite, {200, 240, 255}, {120, 180, 230}, 1), 4);
  Flatten(strip, pal::kMagenta);
  return strip;
}

Pixmap PaintStar() {
  Pixmap star = PaintSparkle(15, pal::kWhite, {255, 240, 176}, {238, 184, 80}, 2);
  Flatten(star, pal::kMagenta);
  return star;
}

Pixmap PaintAmmoFrame(float pulse) {
  // An energy canister: metal caps, a glass body full of glowing charge and an aura
  // that swells with the pulse.
  Pixmap cell = NewLayer(21, 19);
  Pixmap aura = NewLayer(21, 19);
  const float reach = 2.0f + 2.5f * pulse;
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 21; ++x) {
      const float dx = std::max(0.0f, std::abs(float(x) + 0.5f - 10.5f) - 4.5f);
      const float dy = std::max(0.0f, std::abs(float(y) + 0.5f - 9.5f) - 6.5f);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > 0.0f && d < reach && BayerThreshold(x, y) < (1.0f - d / reach) * (0.5f + 0.5f * pulse))
        Plot(aura, x, y, d < reach * 0.5f ? pal::kTeal[3] : pal::kTeal[2]);
    }
  Pixmap body = NewLayer(21, 19);
  for (int y = 3; y < 16; ++y)
    for (int x = 6; x < 15; ++x) {
      const float across = (float(x) + 0.5f - 10.5f) / 4.5f;  // -1 .. 1, lit from the left
      const float shade = 0.5f - 0.45f * across;
      const bool cap = y < 5 || y > 13;
      Rgb c;
      if (cap) {
        c = RampAt(pal::kMetal, shade + (y == 3 || y == 14 ? 0.2f : 0.0f), x, y);
      } else {
        const float glow = 0.25f + 0.55f * pulse + 0.25f * (1.0f - std::abs(across));
        c = RampAt(pal::kTeal, glow, x, y);
        if (x == 7) c = Mix(c, pal::kWhite, 0.6f);  // glass highlight
        // A bright bolt in the middle of the charge.
        const int bolt[][2] = {{11, 6}, {10, 7}, {10, 8}, {9, 9}, {10, 9}, {11, 9}, {11, 10}, {10, 11}, {10, 12}};
        for (const auto& b : bolt)
          if (b[0] == x && b[1] == y) c = Mix(pal::kTeal[4], pal::kWhite, pulse);
      }
      Plot(body, x, y, c);
    }
  // The caps are a little wider than the glass.
  for (int y : {3, 4, 14, 15}) {
    Plot(body, 5, y, pal::kMetal[3]);
    Plot(body, 15, y, pal::kMetal[1]);
  }
  Outline(body, pal::kInk);
  Composite(cell, aura, 0, 0);
  Composite(cell, body, 0, 0);
  return cell;
}

Pixmap PaintAmmo() {
  // Six frames played in a loop: the glow rises and falls.
  constexpr std::array<float, 6> kPulse{0.0f, 0.35f, 0.7f, 1.0f, 0.7f, 0.35f};
  Pixmap strip = NewLayer(21 * 6, 19);
  for (int i = 0; i < 6; ++i) PlaceCell(strip, PaintAmmoFrame(kPulse[size_t(i)]), i);
  Flatten(strip, pal::kMagenta);
  return strip;
}

Pixmap PaintLetter(char letter) {
  // The font letter at three times its size, made bold, shaded from pale gold at the top
  // to deep orange at the foot, with a dark outline and a drop shadow.
  constexpr int kScale = 3;
  Pixmap cell = NewLayer(20, 23);
  Pixmap glyph = NewLayer(20, 23);
  const Glyph& g = GlyphOf(letter);
  const int left = 1;
  const int top = 1;
  for (int row = 0; row < kGlyphHeight; ++row)
    for (int col = 0; col < kGlyphWidth; ++col) {
      if (!GlyphPixel(g, col, row)) continue;
      FillRect(glyph, left + col * kScale, top + row * kScale, kScale + 1, kScale, pal::kGold[2]);
    }
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 20; ++x) {
      if (!Filled(glyph, x, y)) continue;
      float t = 1.0f - float(y - top) / 21.0f;
      if (!Filled(glyph, x, y - 1)) t += 0.35f;        // lit top edges
      if (!Filled(glyph, x - 1, y)) t += 0.15f;        // lit left edges
      if (!Filled(glyph, x, y + 1) || !Filled(glyph, x + 1, y)) t -= 0.25f;
      Plot(glyph, x, y, RampAt(pal::kGold, 0.15f + 0.85f * t, x, y, 0.4f));
    }
  Pixmap shadow = NewLayer(20, 23);
  Composite(shadow, glyph, 1, 1);
  for (uint32_t& p : shadow.pixels)
    if (platform::AlphaOf(p) != 0) p = Opaque({70, 30, 60});
  Composite(cell, shadow, 0, 0);
  Composite(cell, glyph, 0, 0);
  Outline(cell, pal::kInk);
  return cell;
}

Pixmap PaintLevelLetters() {
  constexpr std::string_view kLetters = "LEVUP";
  Pixmap strip = NewLayer(20 * int(kLetters.size()), 23);
  for (size_t i = 0; i < kLetters.size(); ++i) PlaceCell(strip, PaintLetter(kLetters[i]), int(i));
  Flatten(strip, pal::kMagenta);
  return strip;
}

Pixmap PaintDust() {
  // A soft puff in light greys: the game tints it darker as it fades.
  Pixmap puff = NewLayer(16, 16);
  const std::array<Rgb, 4> grey{{{150, 150, 160}, {190, 190, 198}, {224, 224, 230}, {248, 248, 250}}};
  constexpr float kBlobs[][3] = {{6.0f, 9.5f, 4.2f}, {10.5f, 9.0f, 4.4f}, {8.0f, 5.8f, 3.6f}, {3.8f, 7.2f, 2.6f},
                                 {12.5f, 5.8f, 2.4f}};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      float best = 0.0f;
      float light = 0.0f;
      for (const auto& b : kBlobs) {
        const float dx = (float(x) + 0.5f - b[0]) / b[2];
        const float dy = (float(y) + 0.5f - b[1]) / b[2];
        const float inside = 1.0f - (dx * dx + dy * dy);
        if (inside > best) {
          best = inside;
          light = 0.55f - 0.35f * dx - 0.45f * dy;
        }
      }
      if (best <= 0.0f) continue;
      // The rim is ragged: thin pixels drop out near the edge.
      if (best < 0.25f && BayerThreshold(x, y) > best * 4.0f) continue;
      Plot(puff, x, y, RampAt(grey, light, x, y, 0.5f));
    }
  Flatten(puff, pal::kMagenta);
  return puff;
}

Pixmap PaintCoinFrame(float halfWidth, bool back) {
  Pixmap cell = NewLayer(10, 14);
  const float cx = 5.0f, cy = 7.0f, ry = 6.5f;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 10; ++x) {
      const float nx = (float(x) + 0.5f - cx) / halfWidth;
      const float ny = (float(y) + 0.5f - cy) / ry;
      const float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      float t = 0.55f - 0.3f * nx - 0.3f * ny;
      if (d > 0.55f) t -= 0.2f;  // the raised rim
      if (back) t -= 0.15f;
      Plot(cell, x, y, RampAt(pal::kGold, t, x, y, 0.3f));
    }
  if (halfWidth > 3.5f) {
    // An embossed diamond on the face.
    for (auto [x, y] : {std::pair{5, 4}, std::pair{4, 5}, std::pair{6, 5}, std::pair{4, 6}, std::pair{6, 6},
                        std::pair{4, 7}, std::pair{6, 7}, std::pair{4, 8}, std::pair{6, 8}, std::pair{5, 9}})
      Plot(cell, x, y, x < 5 ? pal::kGold[4] : pal::kGold[1]);
  } else if (halfWidth < 2.0f) {
    // Edge-on: a bright line down the rim.
    for (int y = 2; y < 12; ++y) Plot(cell, 5, y, pal::kGold[4]);
  }
  Outline(cell, pal::kGold[0]);
  Plot(cell, 3, 3, pal::kWhite);
  return cell;
}

Pixmap PaintCoin() {
  // A spin: face, turning, edge-on, the back turning.
  Pixmap strip = NewLayer(40, 14);
  PlaceCell(strip, PaintCoinFrame(4.3f, false), 0);
  PlaceCell(strip, PaintCoinFrame(2.8f, false), 1);
  PlaceCell(strip, PaintCoinFrame(1.2f, false), 2);
  PlaceCell(strip, PaintCoinFrame(2.8f, true), 3);
  Flatten(strip, pal::kMagenta);
  return strip;
}

}  // namespace

bool WriteSpriteImages(const std::string& dataDir) {
  bool ok = SaveBmp(PaintShots(), dataDir, "gfx/misc/beam2.bmp");
  ok = SavePng(PaintStar(), dataDir, "gfx/misc/star.png") && ok;
  ok = SavePng(PaintAmmo(), dataDir, "gfx/misc/ammo.png") && ok;
  ok = SavePng(PaintLevelLetters(), dataDir, "gfx/misc/level.png") && ok;
  ok = SaveBmp(PaintDust(), dataDir, "gfx/misc/dust.bmp") && ok;
  ok = SavePng(PaintCoin(), dataDir, "gfx/misc/coin.png") && ok;
  return ok;
}

}  // namespace assetgen::art
