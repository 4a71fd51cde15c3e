/*
 * Pixel drawing helpers for the generated art, on ARGB pixmaps where alpha 0 means empty. Shapes
 * are painted opaque through Plot, and Outline and Composite treat any nonzero alpha as filled.
 * Flatten turns empty pixels into an opaque mask colour and makes every pixel opaque, so it comes
 * after the outlining and compositing of a sheet. RampAt and Posterize dither between colour steps
 * with the Bayer threshold of each pixel.
 */
#include "tools/assetgen/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/pixel_font.h"

namespace assetgen::art {

// Every pixel is 0, fully transparent, so Filled is false everywhere until something is drawn.
Pixmap NewLayer(int width, int height) { return Pixmap(width, height, 0u); }

// Coordinates outside the pixmap count as empty, so neighbour tests may run off the edges.
bool Filled(const Pixmap& p, int x, int y) { return p.Contains(x, y) && platform::AlphaOf(p.Get(x, y)) != 0; }

void Plot(Pixmap& p, int x, int y, Rgb colour) { p.Set(x, y, Opaque(colour)); }

Rgb ColourAt(const Pixmap& p, int x, int y) { return RgbOf(p.Get(x, y)); }

// Clipped to the pixmap, and a zero or negative size draws nothing; x = -2 with w = 5 fills
// columns 0 to 2.
void FillRect(Pixmap& p, int x, int y, int w, int h, Rgb colour) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + w, p.width);
  const int y1 = std::min(y + h, p.height);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) Plot(p, xx, yy, colour);
}

void FrameRect(Pixmap& p, int x, int y, int w, int h, Rgb colour) {
  if (w <= 0 || h <= 0) return;
  FillRect(p, x, y, w, 1, colour);
  FillRect(p, x, y + h - 1, w, 1, colour);
  FillRect(p, x, y, 1, h, colour);
  FillRect(p, x + w - 1, y, 1, h, colour);
}

void DrawLine(Pixmap& p, int x0, int y0, int x1, int y1, Rgb colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  // dy is negative, so one error term serves both axes. From (0,0) to (3,1) the line plots (0,0),
  // (1,0), (2,1) and (3,1), both ends included.
  int error = dx + dy;
  while (true) {
    Plot(p, x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// A pixel is filled when its centre lies inside the ellipse, and the scanned box is clipped to the
// pixmap.
void FillEllipse(Pixmap& p, float cx, float cy, float rx, float ry, Rgb colour) {
  if (rx <= 0.0f || ry <= 0.0f) return;
  const int x0 = std::max(0, int(std::floor(cx - rx)));
  const int x1 = std::min(p.width - 1, int(std::ceil(cx + rx)));
  const int y0 = std::max(0, int(std::floor(cy - ry)));
  const int y1 = std::min(p.height - 1, int(std::ceil(cy + ry)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float nx = (float(x) + 0.5f - cx) / rx;
      const float ny = (float(y) + 0.5f - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f) Plot(p, x, y, colour);
    }
  }
}

// Even-odd ray casting: a ray to the right of (x, y) flips inside at each edge it crosses. The
// half-open test (yi > y) != (yj > y) skips horizontal edges, so the division never has a zero
// divisor. It also counts a vertex shared by two edges only once.
bool InsidePolygon(const std::vector<std::pair<float, float>>& points, float x, float y) {
  bool inside = false;
  const size_t n = points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto [xi, yi] = points[i];
    const auto [xj, yj] = points[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Every pixel centre of the whole pixmap is tested, so the cost grows with the pixmap area, not
// the polygon's.
void FillPolygon(Pixmap& p, const std::vector<std::pair<float, float>>& points, Rgb colour) {
  if (points.size() < 3) return;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (InsidePolygon(points, float(x) + 0.5f, float(y) + 0.5f)) Plot(p, x, y, colour);
}

// t picks a place along the ramp, and the fraction between two neighbours is compared with the
// Bayer threshold to step up. With 5 colours and t = 0.6, scaled is 2.4: ramp[3] where the
// threshold is below 0.4, else ramp[2].
Rgb RampAt(std::span<const Rgb> ramp, float t, int x, int y, float dither) {
  if (ramp.empty()) return {};
  const float scaled = std::clamp(t, 0.0f, 1.0f) * float(ramp.size() - 1);
  int index = int(std::floor(scaled));
  float fraction = scaled - float(index);
  // A dither below 1 steepens the fraction around 0.5, so mixing shows only near the midpoint;
  // with 0.5, a fraction of 0.4 becomes 0.3. The 0.001 floor avoids dividing by zero.
  if (dither < 1.0f) fraction = std::clamp((fraction - 0.5f) / std::max(dither, 0.001f) + 0.5f, 0.0f, 1.0f);
  if (fraction > BayerThreshold(x, y)) ++index;
  return ramp[size_t(std::clamp(index, 0, int(ramp.size()) - 1))];
}

// Each channel drops to a multiple of step and rises one step where its remainder beats the
// threshold. With step 6, 100 gives 16.67, which becomes 102 above a 0.5 threshold. ClampByte caps
// 258 from 255 at 255.
Rgb Posterize(float r, float g, float b, int x, int y, int step) {
  const float threshold = BayerThreshold(x, y);
  auto channel = [&](float v) {
    v = std::clamp(v, 0.0f, 255.0f) / float(step);
    float base = std::floor(v);
    if (v - base > threshold) base += 1.0f;
    return ClampByte(int(base) * step);
  };
  return {channel(r), channel(g), channel(b)};
}

void Outline(Pixmap& p, Rgb ink, bool diagonal) {
  // Reading from a copy keeps new ink from counting as filled, so the outline stays one pixel
  // thick.
  const Pixmap before = p;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (Filled(before, x, y)) continue;
      bool touches = Filled(before, x - 1, y) || Filled(before, x + 1, y) || Filled(before, x, y - 1) ||
                     Filled(before, x, y + 1);
      if (!touches && diagonal)
        touches = Filled(before, x - 1, y - 1) || Filled(before, x + 1, y - 1) || Filled(before, x - 1, y + 1) ||
                  Filled(before, x + 1, y + 1);
      if (touches) Plot(p, x, y, ink);
    }
  }
}

// Only filled source pixels are copied, with their alpha, so the empty parts leave the target as
// it was.
void Composite(Pixmap& target, const Pixmap& source, int dx, int dy) {
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x)
      if (Filled(source, x, y)) target.Set(x + dx, y + dy, source.Get(x, y));
}

Pixmap MirroredX(const Pixmap& p) {
  Pixmap out(p.width, p.height, 0u);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) out.Set(p.width - 1 - x, y, p.Get(x, y));
  return out;
}

void Flatten(Pixmap& p, Rgb mask) {
  for (uint32_t& pixel : p.pixels) pixel = platform::AlphaOf(pixel) == 0 ? Opaque(mask) : (pixel | 0xff000000u);
}

// Cells fill the sheet row by row: 32-wide cells on a 160-wide sheet give 5 columns, so index 6
// lands at (32, cell height). An empty cell is skipped before its zero width could divide.
void PlaceCell(Pixmap& sheet, const Pixmap& cell, int index) {
  if (cell.Empty()) return;
  const int columns = std::max(1, sheet.width / cell.width);
  sheet.Blit(cell, 0, 0, cell.width, cell.height, (index % columns) * cell.width, (index / columns) * cell.height);
}

// Each glyph pixel becomes a scale x scale square, and each character advances by the glyph width
// plus a one-pixel gap, scaled.
void DrawText(Pixmap& p, int x, int y, std::string_view text, Rgb colour, int scale) {
  for (char c : text) {
    const Glyph& glyph = GlyphOf(c);
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (GlyphPixel(glyph, col, row)) FillRect(p, x + col * scale, y + row * scale, scale, scale, colour);
    x += (kGlyphWidth + 1) * scale;
  }
}

int TextWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  // DrawText's total advance minus the gap after the last character, so the width ends at the last
  // glyph's edge.
  return int(text.size()) * (kGlyphWidth + 1) * scale - scale;
}

}  // namespace assetgen::art
