#include "tools/assetgen/art/skin_painters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/art/noise.h"
#include "tools/assetgen/art/palette.h"

namespace assetgen::art {

namespace {

enum class State { Idle, Hover, Pressed };

// The skin's surface at brightness t, with its finish: brushed metal streaks along the
// rows, or moss speckles.
Rgb SurfaceAt(const SkinStyle& style, float t, int x, int y) {
  if (style.finish == SkinFinish::Brushed) {
    t += 0.04f * (float(Hash(0, y, 701) % 3) - 1.0f);
    return RampAt(style.surface, t, x, y, 0.25f);
  }
  const float speck = Hash01(x, y, 705);
  if (speck < 0.035f) t += 0.18f;
  else if (speck > 0.97f) t -= 0.15f;
  return RampAt(style.surface, t, x, y, 0.25f);
}

bool CornerCut(const SkinStyle& style, int x, int y, int w, int h) {
  if (!style.rounded) return false;
  const int rx = std::min(x, w - 1 - x), ry = std::min(y, h - 1 - y);
  return rx + ry < 2;
}

// A raised box filling w x h at (x, y): a gradient face, a bevel, a dark outline.
// Hover lifts it and edges it with the accent; pressed sinks it.
void RaisedBox(Pixmap& p, int x0, int y0, int w, int h, const SkinStyle& style, State state,
               float brightness = 0.5f, const Rgb* tint = nullptr) {
  const float lift = state == State::Hover ? 0.18f : (state == State::Pressed ? -0.18f : 0.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (CornerCut(style, x, y, w, h)) continue;
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool inner = !edge && (x == 1 || y == 1 || x == w - 2 || y == h - 2);
      Rgb c;
      if (edge) {
        c = state == State::Hover ? style.accent : style.ink;
        if (style.rounded && ((x == 0 || x == w - 1) && (y == 1 || y == h - 2)) && state != State::Hover) c = style.ink;
      } else {
        const float v = float(y) / float(std::max(1, h - 1));
        float t = brightness + lift + 0.25f - 0.5f * v;
        if (inner) {
          const bool litSide = x == 1 || y == 1;
          t += (state == State::Pressed ? !litSide : litSide) ? 0.3f : -0.3f;
        }
        c = SurfaceAt(style, t, x, y);
        if (tint) c = Mix(c, *tint, 0.6f);
      }
      Plot(p, x0 + x, y0 + y, c);
    }
}

Pixmap Strip(int cellWidth, int cellHeight, int frames) { return NewLayer(cellWidth * frames, cellHeight); }

void Finish(Pixmap& p) { Flatten(p, palette::kMagenta); }

}  // namespace

Pixmap PaintTitleBarTile(const SkinStyle& style) {
  // Dark enough for the light title text (palette row 0) drawn over it at (5, 0).
  Pixmap bar = NewLayer(64, 15);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 64; ++x) {
      Rgb c;
      if (y == 0) c = style.surface[3];
      else if (y == 14) c = style.ink;
      else if (y == 13) c = style.surface[0];
      else c = SurfaceAt(style, 0.5f - 0.3f * float(y) / 13.0f, x, y);
      Plot(bar, x, y, c);
    }
  // A thin accent line under the title; it repeats with the tile.
  for (int x = 0; x < 64; ++x) Plot(bar, x, 12, Mix(style.surface[1], style.accent, 0.35f));
  Finish(bar);
  return bar;
}

Pixmap PaintCloseButton(const SkinStyle& style) {
  Pixmap strip = Strip(19, 15, 3);
  const State states[3] = {State::Idle, State::Hover, State::Pressed};
  for (int f = 0; f < 3; ++f) {
    const int left = f * 19;
    const Rgb tint = f == 1 ? Mix(style.close, palette::kWhite, 0.25f) : (f == 2 ? Scaled(style.close, 0.7f) : style.close);
    RaisedBox(strip, left + 1, 1, 17, 13, style, states[f], 0.5f, &tint);
    // The cross: two thick strokes, nudged down-right when pressed.
    const int shift = f == 2 ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
      for (int k = 0; k < 2; ++k) {
        Plot(strip, left + 6 + i + k + shift, 4 + i + shift, style.glyph);
        Plot(strip, left + 12 - i - k + shift, 4 + i + shift, style.glyph);
      }
    }
  }
  Finish(strip);
  return strip;
}

Pixmap PaintTitleButtons(const SkinStyle& style) {
  Pixmap strip = Strip(16, 15, 6);
  const State states[3] = {State::Idle, State::Hover, State::Pressed};
  for (int f = 0; f < 6; ++f) {
    const int left = f * 16;
    const State state = states[f % 3];
    RaisedBox(strip, left + 1, 1, 14, 13, style, state);
    const int shift = state == State::Pressed ? 1 : 0;
    const Rgb glyph = state == State::Hover ? style.accent : style.glyph;
    if (f < 3) {
      // Minimise: a bar along the bottom.
      FillRect(strip, left + 4 + shift, 9 + shift, 8, 2, glyph);
    } else {
      // Translucency: a frame whose left half is see-through (checkered).
      FrameRect(strip, left + 4 + shift, 4 + shift, 8, 7, glyph);
      for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 8; ++x)
          if ((x + y) % 2 == 0) Plot(strip, left + x + shift, y + shift, glyph);
      FillRect(strip, left + 8 + shift, 5 + shift, 3, 5, glyph);
    }
  }
  Finish(strip);
  return strip;
}

Pixmap PaintCheckBox(const SkinStyle& style) {
  // A sunken box in the text-box colour; a check mark in the accent colour when on.
  Pixmap strip = Strip(13, 13, 5);
  for (int f = 0; f < 5; ++f) {
    const int left = f * 13;
    const bool hover = f == 1 || f == 4;
    const bool on = f >= 3;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 13; ++x) {
        if (CornerCut(style, x, y, 13, 13)) continue;
        Rgb c = style.palette[6];
        if (f == 2) c = Mix(c, style.surface[2], 0.3f);  // held down
        if (x == 0 || y == 0 || x == 12 || y == 12) c = hover ? style.accent : style.surface[3];
        else if (x == 1 || y == 1) c = style.ink;  // the sunken inner shadow
        Plot(strip, left + x, y, c);
      }
    if (on) {
      const Rgb mark = hover ? Mix(style.accent, palette::kWhite, 0.4f) : style.accent;
      const int points[][2] = {{3, 6}, {4, 7}, {5, 8}, {6, 7}, {7, 6}, {8, 5}, {9, 4}};
      for (const auto& pt : points) {
        Plot(strip, left + pt[0], pt[1], mark);
        Plot(strip, left + pt[0], pt[1] + 1, mark);
      }
      Plot(strip, left + 5, 9, mark);
    }
  }
  Finish(strip);
  return strip;
}

Pixmap PaintTab(const SkinStyle& style) {
  // A tab header with the caption (palette row 1) drawn over it at (6, 10).
  constexpr int kWidth = 110, kHeight = 26;
  Pixmap tab = NewLayer(kWidth, kHeight);
  const int radius = style.rounded ? 4 : 2;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Round off the two upper corners.
      const int cx = x < radius ? radius - x : (x >= kWidth - radius ? x - (kWidth - 1 - radius) : 0);
      const int cy = y < radius ? radius - y : 0;
      if (cx > 0 && cy > 0 && cx * cx + cy * cy > radius * radius) continue;
      const bool edge = x == 0 || x == kWidth - 1 || y == 0 ||
                        (cx > 0 && cy > 0 && (cx + 1) * (cx + 1) + (cy + 1) * (cy + 1) > radius * radius + 2);
      Rgb c;
      if (edge) c = style.ink;
      else if (y <= 2) c = style.accent;  // the active tab's coloured lip
      else if (y == kHeight - 1) c = style.palette[4];
      else c = SurfaceAt(style, 0.42f - 0.3f * float(y) / float(kHeight), x, y);
      if (!edge && (x == 1) && y > 2) c = style.surface[3];
      Plot(tab, x, y, c);
    }
  Finish(tab);
  return tab;
}

Pixmap PaintPushButton(const SkinStyle& style) {
  // Stretched sideways by the game (1.5 x 1, 2 x 1, ...), so the face has no pattern
  // across its width that would blur.
  Pixmap strip = Strip(55, 22, 3);
  const State states[3] = {State::Idle, State::Hover, State::Pressed};
  for (int f = 0; f < 3; ++f) RaisedBox(strip, f * 55, 0, 55, 22, style, states[f], 0.42f);
  Finish(strip);
  return strip;
}

Pixmap PaintCursor(const SkinStyle& style) {
  // The arrow's tip is the image's top-left pixel: the game draws it at the pointer.
  Pixmap cursor = NewLayer(12, 19);
  const std::vector<std::pair<float, float>> arrow{{1.0f, 1.0f},  {1.0f, 15.0f}, {4.5f, 11.8f},
                                                   {7.0f, 17.5f}, {9.0f, 16.5f}, {6.6f, 11.0f},
                                                   {11.0f, 11.0f}};
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 12; ++x)
      if (InsidePolygon(arrow, float(x) + 0.5f, float(y) + 0.5f))
        Plot(cursor, x, y, Mix(style.cursorFill, style.cursorShade, float(x + y) / 22.0f));
  // The tip pixel lies on the polygon's edge; fill it so that the outline reaches (0, 0).
  Plot(cursor, 1, 1, style.cursorFill);
  Outline(cursor, style.ink, true);
  Finish(cursor);
  return cursor;
}

Pixmap PaintSwatches(const SkinStyle& style) {
  Pixmap swatches(112, 16);
  for (int i = 0; i < 7; ++i) FillRect(swatches, i * 16, 0, 16, 16, style.palette[size_t(i)]);
  for (uint32_t& p : swatches.pixels) p |= 0xff000000u;
  return swatches;
}

}  // namespace assetgen::art
