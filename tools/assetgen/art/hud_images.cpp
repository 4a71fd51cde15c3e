// The pictures of the status bar and small interface pieces: the status panel, the
// weapon indicator, the mini-map backing, the chat bubble's tail and the crosshair.
// Positions below are in image pixels; the status panel is drawn at scale 1.5 at
// screen (520, 432), so image (x, y) covers screen (520 + 1.5x, 432 + 1.5y).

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

namespace pal = palette;

// Status panel layout (image pixels).
constexpr int kHudWidth = 80;
constexpr int kHudHeight = 32;
// The health and energy bars show through this window (screen 548.5..640 x 435..453).
constexpr int kBarsLeft = 19, kBarsTop = 2, kBarsRight = 79, kBarsBottom = 14;  // right/bottom exclusive
// Dark plates under the health number (screen 523, 438) and the ammunition count (523, 462),
// columns kPlateLeft..kPlateRight inclusive.
constexpr int kPlateLeft = 1, kPlateRight = 18;
constexpr int kHealthPlateTop = 2, kHealthPlateBottom = 15;
constexpr int kAmmoPlateTop = 18, kAmmoPlateBottom = 31;
// Weapon selector arrows: "<" over screen x 550..558, ">" over 564..572, y 460..477.
constexpr int kArrowTop = 19, kArrowBottom = 30;
constexpr int kLeftArrowX = 20, kRightArrowX = 29, kArrowWidth = 6;
// The weapon indicator (21 x 14) is drawn at screen (592, 456): image (48, 16).
constexpr int kSlotLeft = 47, kSlotTop = 15, kSlotWidth = 23, kSlotHeight = 16;

const std::array<Rgb, 5> kPanel{{{18, 20, 34}, {30, 34, 54}, {46, 52, 78}, {70, 80, 110}, {110, 124, 156}}};

void Bevel(Pixmap& p, int x, int y, int w, int h, Rgb light, Rgb dark) {
  FillRect(p, x, y, w, 1, light);
  FillRect(p, x, y, 1, h, light);
  FillRect(p, x, y + h - 1, w, 1, dark);
  FillRect(p, x + w - 1, y, 1, h, dark);
}

void PaintArrow(Pixmap& p, int left, bool pointsLeft) {
  // A small chevron button: a raised key with a glowing teal arrow on it.
  FillRect(p, left, kArrowTop, kArrowWidth, kArrowBottom - kArrowTop, kPanel[2]);
  Bevel(p, left, kArrowTop, kArrowWidth, kArrowBottom - kArrowTop, kPanel[3], kPanel[0]);
  // A filled triangle, its tip one pixel in from the pointing side.
  const int cy = (kArrowTop + kArrowBottom) / 2;
  for (int dy = -3; dy <= 3; ++dy) {
    const int reach = 4 - std::abs(dy);
    for (int i = 0; i < reach; ++i) {
      const int x = pointsLeft ? left + 4 - i : left + 1 + i;
      Plot(p, x, cy + dy, dy < 0 ? pal::kTeal[4] : pal::kTeal[3]);
    }
  }
}

Pixmap PaintHud() {
  Pixmap hud = NewLayer(kHudWidth, kHudHeight);
  // The panel body: brushed dark metal with a faint horizontal grain.
  for (int y = 0; y < kHudHeight; ++y)
    for (int x = 0; x < kHudWidth; ++x) {
      const float grain = 0.08f * float(Hash(0, y, 201) % 3);
      Plot(hud, x, y, RampAt(kPanel, 0.42f + grain - 0.012f * float(y), x, y, 0.3f));
    }
  Bevel(hud, 0, 0, kHudWidth, kHudHeight, kPanel[4], kPanel[0]);
  // A teal seam along the middle, where the panel meets the black status strip.
  FillRect(hud, 1, 16, kHudWidth - 2, 1, pal::kTeal[1]);
  FillRect(hud, 1, 17, kHudWidth - 2, 1, kPanel[0]);
  // Bars window: a recessed frame around a clear opening.
  FrameRect(hud, kBarsLeft - 1, kBarsTop - 1, kBarsRight - kBarsLeft + 2, kBarsBottom - kBarsTop + 2, kPanel[0]);
  FillRect(hud, kBarsLeft, kBarsBottom, kBarsRight - kBarsLeft, 1, kPanel[4]);
  for (int y = kBarsTop; y < kBarsBottom; ++y)
    for (int x = kBarsLeft; x < kBarsRight; ++x) hud.Set(x, y, 0u);
  // Number plates, sunk into the panel.
  for (int top : {kHealthPlateTop, kAmmoPlateTop}) {
    const int bottom = top == kHealthPlateTop ? kHealthPlateBottom : kAmmoPlateBottom;
    // Sunk into the panel; even its lit lower edge stays dark under the white digits.
    FillRect(hud, kPlateLeft, top, kPlateRight - kPlateLeft + 1, bottom - top, {10, 10, 20});
    Bevel(hud, kPlateLeft, top, kPlateRight - kPlateLeft + 1, bottom - top, kPanel[0], kPanel[2]);
  }
  // Weapon selector arrows and the indicator's slot.
  PaintArrow(hud, kLeftArrowX, true);
  PaintArrow(hud, kRightArrowX, false);
  FillRect(hud, kSlotLeft, kSlotTop, kSlotWidth, kSlotHeight, {12, 12, 24});
  Bevel(hud, kSlotLeft, kSlotTop, kSlotWidth, kSlotHeight, kPanel[0], kPanel[3]);
  // Rivets and a few vents fill the spare metal.
  for (auto [x, y] : {std::pair{38, 20}, std::pair{38, 27}, std::pair{74, 20}, std::pair{74, 27}}) {
    Plot(hud, x, y, kPanel[4]);
    Plot(hud, x + 1, y + 1, kPanel[0]);
  }
  for (int i = 0; i < 3; ++i) FillRect(hud, 41, 20 + i * 3, 4, 1, kPanel[0]);
  Flatten(hud, pal::kMagenta);
  return hud;
}

Pixmap PaintWeaponIndicator(int weapon) {
  // A plate with the weapon's barrel, its shot colour glowing at the muzzle and one
  // to three pips for the weapon number.
  Pixmap cell = NewLayer(21, 14);
  const Rgb glow = pal::kWeaponGlow[size_t(weapon)];
  const Rgb deep = pal::kWeaponDeep[size_t(weapon)];
  FillRect(cell, 1, 0, 19, 14, {16, 16, 30});
  FillRect(cell, 0, 1, 21, 12, {16, 16, 30});
  // Barrel: longer and thicker for the stronger weapons.
  const int length = 9 + weapon * 2;
  const int thick = 3 + (weapon == 2 ? 1 : 0);
  for (int y = 0; y < thick; ++y)
    for (int x = 2; x < 2 + length; ++x)
      Plot(cell, x, 3 + y, y == 0 ? pal::kMetal[4] : (y == thick - 1 ? pal::kMetal[1] : pal::kMetal[3]));
  // Grip.
  FillRect(cell, 3, 3 + thick, 3, 3, pal::kMetal[1]);
  FillRect(cell, 3, 3 + thick, 1, 3, pal::kMetal[2]);
  // Charge cell on the barrel in the weapon colour.
  FillRect(cell, 5, 3, 3, thick, deep);
  Plot(cell, 5, 3, glow);
  // Muzzle flare.
  const int mx = 2 + length;
  const int my = 3 + thick / 2;
  Plot(cell, mx, my, pal::kWhite);
  Plot(cell, mx + 1, my, glow);
  Plot(cell, mx, my - 1, glow);
  Plot(cell, mx, my + 1, glow);
  Plot(cell, mx + 2, my, deep);
  // Pips.
  for (int i = 0; i <= weapon; ++i) FillRect(cell, 11 + i * 3, 10, 2, 2, glow);
  Flatten(cell, pal::kMagenta);
  return cell;
}

Pixmap PaintWeaponIndicators() {
  Pixmap strip(63, 14);
  for (int weapon = 0; weapon < 3; ++weapon) PlaceCell(strip, PaintWeaponIndicator(weapon), weapon);
  return strip;
}

Pixmap PaintMiniMap() {
  // The backing of the mini map: a dark glassy panel with a faint grid on the 24-pixel
  // pitch of the screen squares (drawn at cell + 1, 22 wide, from image (2, 2)).
  constexpr int kWidth = 124, kHeight = 76;
  Pixmap panel = NewLayer(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Scanlines and a soft diagonal sheen make it read as glass.
      Rgb c = (y % 2 == 0) ? Rgb{14, 20, 36} : Rgb{18, 26, 44};
      if (std::abs((x - y * 2) % 90) < 10) c = Added(c, {6, 8, 12});
      const int gx = (x - 2) % 24;
      const int gy = (y - 2) % 24;
      if (x >= 2 && y >= 2 && (gx == 0 || gx == 23 || gy == 0 || gy == 23)) c = {28, 52, 70};
      if (x >= 2 && y >= 2 && (gx == 0 || gx == 23) && (gy == 0 || gy == 23)) c = {50, 90, 110};
      Plot(panel, x, y, c);
    }
  Bevel(panel, 0, 0, kWidth, kHeight, {70, 90, 120}, {8, 10, 20});
  // Rounded corners.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{kWidth - 1, 0}, std::pair{0, kHeight - 1},
                      std::pair{kWidth - 1, kHeight - 1}})
    panel.Set(x, y, 0u);
  Flatten(panel, pal::kMagenta);
  return panel;
}

Pixmap PaintChatTail() {
  // A white tail under the speech bubble, full width where it meets the bubble's lower
  // edge and narrowing to a point that leans towards the speaker.
  static constexpr int kRows[7][2] = {{0, 8}, {0, 7}, {1, 6}, {1, 5}, {2, 4}, {2, 3}, {2, 2}};
  Pixmap tail = NewLayer(9, 7);
  for (int y = 0; y < 7; ++y)
    for (int x = kRows[y][0]; x <= kRows[y][1]; ++x) Plot(tail, x, y, pal::kWhite);
  Flatten(tail, pal::kMagenta);
  return tail;
}

Pixmap PaintCrosshair() {
  // Four ticks around a centre dot at (6, 6), light on a dark outline so it shows on
  // bright and dark scenery alike.
  Pixmap cross = NewLayer(13, 13);
  const Rgb tick{200, 255, 230};
  for (int i = 0; i < 4; ++i) {
    Plot(cross, 6, i, tick);
    Plot(cross, 6, 12 - i, tick);
    Plot(cross, i, 6, tick);
    Plot(cross, 12 - i, 6, tick);
  }
  Plot(cross, 6, 6, pal::kWhite);
  Outline(cross, pal::kInk);
  Flatten(cross, pal::kMagenta);
  return cross;
}

}  // namespace

bool WriteHudImages(const std::string& dataDir) {
  bool ok = SavePng(PaintHud(), dataDir, "gfx/misc/HUD.png");
  ok = SavePng(PaintWeaponIndicators(), dataDir, "gfx/misc/beam.png") && ok;
  ok = SavePng(PaintMiniMap(), dataDir, "gfx/misc/mini.png") && ok;
  ok = SavePng(PaintChatTail(), dataDir, "gfx/misc/chat.png") && ok;
  ok = SaveBmp(PaintCrosshair(), dataDir, "gfx/misc/crosshair.bmp") && ok;
  return ok;
}

}  // namespace assetgen::art
