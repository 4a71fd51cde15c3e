// The "VURODUV" logo: chunky gold letters with cut corners, a deep violet extrusion
// and a dark outline, on the magenta mask. Drawn at scale 1.5 at (135, 25) over the
// title backdrop, its 246 pixels become 369 and sit centred on the 640-pixel screen.

#include <array>
#include <string_view>

#include "tools/assetgen/art/canvas.h"
#include "tools/assetgen/art/logo.h"
#include "tools/assetgen/art/palette.h"

namespace assetgen::art {

namespace {

namespace pal = palette;

constexpr int kLogoWidth = 246;
constexpr int kLogoHeight = 60;
// Letters are drawn on a 6 x 8 grid of blocks, each block 5 pixels wide and 6 high.
constexpr int kGridWidth = 6;
constexpr int kGridHeight = 8;
constexpr int kBlockWidth = 5;
constexpr int kBlockHeight = 6;
constexpr int kLetterGap = 4;
constexpr int kExtrude = 4;

struct LogoGlyph {
  char code;
  const char* rows[kGridHeight];
};

constexpr LogoGlyph kLogoGlyphs[] = {
    {'V', {"##..##", "##..##", "##..##", "##..##", "##..##", ".####.", ".####.", "..##.."}},
    {'U', {"##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "######", ".####."}},
    {'R', {"#####.", "######", "##..##", "##..##", "#####.", "####..", "##.##.", "##..##"}},
    {'O', {".####.", "######", "##..##", "##..##", "##..##", "##..##", "######", ".####."}},
    {'D', {"#####.", "######", "##..##", "##..##", "##..##", "##..##", "######", "#####."}},
};

const LogoGlyph* FindGlyph(char c) {
  for (const LogoGlyph& g : kLogoGlyphs)
    if (g.code == c) return &g;
  return nullptr;
}

bool Block(const LogoGlyph& g, int col, int row) {
  if (col < 0 || row < 0 || col >= kGridWidth || row >= kGridHeight) return false;
  return g.rows[row][col] == '#';
}

// Marks the letter's pixels; outer corners of the blocks are cut on the diagonal so
// the chunky letters get bevelled corners.
void MarkLetter(Pixmap& mask, const LogoGlyph& g, int left, int top) {
  constexpr int kCut = 3;
  for (int row = 0; row < kGridHeight; ++row)
    for (int col = 0; col < kGridWidth; ++col) {
      if (!Block(g, col, row)) continue;
      const bool up = Block(g, col, row - 1), down = Block(g, col, row + 1);
      const bool leftN = Block(g, col - 1, row), rightN = Block(g, col + 1, row);
      for (int dy = 0; dy < kBlockHeight; ++dy)
        for (int dx = 0; dx < kBlockWidth; ++dx) {
          const int rx = kBlockWidth - 1 - dx, ry = kBlockHeight - 1 - dy;
          if (!up && !leftN && dx + dy < kCut) continue;
          if (!up && !rightN && rx + dy < kCut) continue;
          if (!down && !leftN && dx + ry < kCut) continue;
          if (!down && !rightN && rx + ry < kCut) continue;
          Plot(mask, left + col * kBlockWidth + dx, top + row * kBlockHeight + dy, pal::kWhite);
        }
    }
}

}  // namespace

Pixmap PaintLogo() {
  constexpr std::string_view kWord = "VURODUV";
  constexpr int kLetterWidth = kGridWidth * kBlockWidth;
  constexpr int kLetterHeight = kGridHeight * kBlockHeight;
  constexpr int kWordWidth = int(kWord.size()) * kLetterWidth + (int(kWord.size()) - 1) * kLetterGap;
  const int left = (kLogoWidth - kWordWidth - kExtrude) / 2;
  const int top = (kLogoHeight - kLetterHeight - kExtrude) / 2;
  Pixmap mask = NewLayer(kLogoWidth, kLogoHeight);
  for (size_t i = 0; i < kWord.size(); ++i)
    if (const LogoGlyph* g = FindGlyph(kWord[i])) MarkLetter(mask, *g, left + int(i) * (kLetterWidth + kLetterGap), top);

  Pixmap logo = NewLayer(kLogoWidth, kLogoHeight);
  // Extrusion: copies stepping down and right, darkening with depth.
  const std::array<Rgb, kExtrude> depth{{{128, 52, 112}, {104, 40, 100}, {80, 30, 86}, {58, 22, 70}}};
  for (int k = kExtrude; k >= 1; --k)
    for (int y = 0; y < kLogoHeight; ++y)
      for (int x = 0; x < kLogoWidth; ++x)
        if (Filled(mask, x, y)) Plot(logo, x + k, y + k, depth[size_t(k - 1)]);
  // The face: a gold gradient from pale at the top to deep orange at the foot, with a
  // bright band across the upper third and bevelled edges.
  const std::array<Rgb, 6> face{{{156, 58, 76}, {214, 98, 58}, {246, 156, 58}, {255, 206, 100}, {255, 236, 160}, {255, 252, 226}}};
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x) {
      if (!Filled(mask, x, y)) continue;
      const float v = float(y - top) / float(kLetterHeight - 1);
      float t = 0.95f - 0.9f * v;
      if (v > 0.28f && v < 0.36f) t += 0.25f;
      if (!Filled(mask, x, y - 1) || !Filled(mask, x - 1, y)) t = 1.0f;
      else if (!Filled(mask, x, y + 1) || !Filled(mask, x + 1, y)) t -= 0.3f;
      Plot(logo, x, y, RampAt(face, t, x, y, 0.5f));
    }
  Outline(logo, pal::kInk);
  // A glint on the crown of the O.
  const int glintX = left + 3 * (kLetterWidth + kLetterGap) + 22;
  const int glintY = top + 4;
  for (int i = -3; i <= 3; ++i) {
    Plot(logo, glintX + i, glintY, pal::kWhite);
    Plot(logo, glintX, glintY + i, pal::kWhite);
  }
  Flatten(logo, pal::kMagenta);
  return logo;
}

}  // namespace assetgen::art
