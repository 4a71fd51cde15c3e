// The status panel and the title pictures fit the places where the game draws them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/assets/art_test_support.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/art/art_parts.h"

namespace {

using art_test::ArtPixels;
using art_test::kMagenta;
using art_test::LoadArt;
using art_test::SameColour;
using platform::Pixmap;
using test_support::TempFolder;

int Luminance(uint32_t c) {
  return (platform::RedOf(c) * 30 + platform::GreenOf(c) * 59 + platform::BlueOf(c) * 11) / 100;
}

// The HUD is drawn at scale 1.5 at screen (520, 432).
int ImageX(double screenX) { return int(std::floor((screenX - 520.0) / 1.5)); }
int ImageY(double screenY) { return int(std::floor((screenY - 432.0) / 1.5)); }

class InterfaceArt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(assetgen::art::WriteHudImages(folder_.Path()));
    hud_ = LoadArt(folder_.Path(), "gfx/misc/HUD.png");
    ASSERT_EQ(hud_.width, 80);
    ASSERT_EQ(hud_.height, 32);
  }
  TempFolder folder_;
  Pixmap hud_;
};

TEST_F(InterfaceArt, HudLeavesTheBarsVisible) {
  // The health (549, 435) and energy (549, 445) bars, 90 x 8 each, are drawn before the
  // panel: every panel pixel wholly inside their area must be transparent.
  const int left = ImageX(549) + 1, right = ImageX(639), top = ImageY(435) + 1, bottom = ImageY(453) - 1;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x < right; ++x) EXPECT_TRUE(SameColour(hud_.Get(x, y), kMagenta)) << x << "," << y;
}

TEST_F(InterfaceArt, HudHasDarkPlatesUnderTheNumbers) {
  // White 8 x 16 text at (523, 438) for health (three digits) and (523, 462) for ammunition.
  for (int screenY : {438, 462}) {
    for (int y = ImageY(screenY) + 1; y <= ImageY(screenY + 15); ++y)
      for (int x = ImageX(523) + 1; x <= ImageX(523 + 23); ++x) {
        const uint32_t c = hud_.Get(x, y);
        EXPECT_FALSE(SameColour(c, kMagenta)) << x << "," << y;
        EXPECT_LT(Luminance(c), 60) << x << "," << y;
      }
  }
}

// Bright pixels per image column inside the rectangle of the screen range given.
std::vector<int> BrightColumns(const Pixmap& hud, int x0, int x1, int y0, int y1) {
  std::vector<int> counts;
  for (int x = ImageX(x0); x <= ImageX(x1); ++x) {
    int n = 0;
    for (int y = ImageY(y0); y <= ImageY(y1); ++y)
      if (!SameColour(hud.Get(x, y), kMagenta) && Luminance(hud.Get(x, y)) > 120) ++n;
    counts.push_back(n);
  }
  return counts;
}

TEST_F(InterfaceArt, HudShowsTheWeaponArrowsWhereTheyAreClicked) {
  // "<" at screen x 550..558 and ">" at 564..572, y 460..477: each is a triangle whose
  // tip (the narrow end) points its way.
  const std::vector<int> left = BrightColumns(hud_, 550, 558, 460, 477);
  const std::vector<int> right = BrightColumns(hud_, 564, 572, 460, 477);
  ASSERT_GE(left.size(), 3u);
  ASSERT_GE(right.size(), 3u);
  auto widest = [](const std::vector<int>& v) { return int(std::max_element(v.begin(), v.end()) - v.begin()); };
  auto firstLit = [](const std::vector<int>& v) { return int(std::find_if(v.begin(), v.end(), [](int n) { return n > 0; }) - v.begin()); };
  auto lastLit = [](const std::vector<int>& v) {
    int last = -1;
    for (int i = 0; i < int(v.size()); ++i)
      if (v[i] > 0) last = i;
    return last;
  };
  ASSERT_LT(firstLit(left), int(left.size()));
  ASSERT_LT(firstLit(right), int(right.size()));
  EXPECT_LT(left[size_t(firstLit(left))], left[size_t(widest(left))]);
  EXPECT_GT(widest(left), firstLit(left));
  EXPECT_LT(right[size_t(lastLit(right))], right[size_t(widest(right))]);
  EXPECT_LT(widest(right), lastLit(right));
}

TEST_F(InterfaceArt, WeaponIndicatorsDifferPerWeapon) {
  const Pixmap p = LoadArt(folder_.Path(), "gfx/misc/beam.png");
  ASSERT_EQ(p.width, 63);
  for (int a = 0; a < 3; ++a) {
    EXPECT_GT(ArtPixels(p, a * 21, 0, 21, 14, kMagenta), 50);
    for (int b = a + 1; b < 3; ++b) {
      int differing = 0;
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 21; ++x)
          if (!SameColour(p.Get(a * 21 + x, y), p.Get(b * 21 + x, y))) ++differing;
      EXPECT_GT(differing, 10) << a << " vs " << b;
    }
  }
}

class TitleArt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(assetgen::art::WriteTitleImages(folder_.Path())); }
  TempFolder folder_;
};

TEST_F(TitleArt, BackdropIsOpaque) {
  const Pixmap p = LoadArt(folder_.Path(), "gfx/misc/title.png");
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_EQ(ArtPixels(p, 0, 0, p.width, p.height, kMagenta), p.width * p.height);
}

TEST_F(TitleArt, HaloLeavesThePlanetDiscClear) {
  // The halo is drawn at (262, 70) over the planet, whose frames (radius 45) are drawn
  // at scale 2 at (412, 50): its centre is at screen (508, 146), radius 90.
  const Pixmap halo = LoadArt(folder_.Path(), "gfx/misc/halo.png");
  ASSERT_FALSE(halo.Empty());
  const double cx = 508 - 262, cy = 146 - 70;
  int glow = 0;
  for (int y = 0; y < halo.height; ++y)
    for (int x = 0; x < halo.width; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const bool clear = SameColour(halo.Get(x, y), kMagenta);
      if (d < 88.0) {
        EXPECT_TRUE(clear) << x << "," << y;
      }
      if (!clear) ++glow;
    }
  EXPECT_GT(glow, 500);
  // No glow is cut off by the picture's edges.
  EXPECT_EQ(ArtPixels(halo, 0, 0, halo.width, 1, kMagenta), 0);
  EXPECT_EQ(ArtPixels(halo, 0, halo.height - 1, halo.width, 1, kMagenta), 0);
  EXPECT_EQ(ArtPixels(halo, 0, 0, 1, halo.height, kMagenta), 0);
  EXPECT_EQ(ArtPixels(halo, halo.width - 1, 0, 1, halo.height, kMagenta), 0);
}

TEST_F(TitleArt, LogoSitsCentredOnTheScreen) {
  // Drawn at scale 1.5 with its left edge at x = 135.
  const Pixmap logo = LoadArt(folder_.Path(), "gfx/misc/logo.png");
  ASSERT_FALSE(logo.Empty());
  int minX = logo.width, maxX = -1;
  for (int y = 0; y < logo.height; ++y)
    for (int x = 0; x < logo.width; ++x)
      if (!SameColour(logo.Get(x, y), kMagenta)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  ASSERT_GE(maxX, minX);
  const double centre = 135.0 + 1.5 * (minX + maxX + 1) / 2.0;
  EXPECT_NEAR(centre, 320.0, 4.0);
  EXPECT_GT(1.5 * (maxX - minX + 1), 300.0);
}

TEST_F(InterfaceArt, CrosshairIsCentredOnItsMiddlePixel) {
  // Drawn at the pointer less 6, so pixel (6, 6) is the aim point.
  const Pixmap cross = LoadArt(folder_.Path(), "gfx/misc/crosshair.bmp");
  ASSERT_EQ(cross.width, 13);
  EXPECT_GT(Luminance(cross.Get(6, 6)), 200);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 13; ++x) {
      EXPECT_TRUE(SameColour(cross.Get(x, y), cross.Get(12 - x, y))) << x << "," << y;
      EXPECT_TRUE(SameColour(cross.Get(x, y), cross.Get(x, 12 - y))) << x << "," << y;
    }
}

TEST_F(InterfaceArt, ChatTailJoinsTheWhiteBubble) {
  const Pixmap tail = LoadArt(folder_.Path(), "gfx/misc/chat.png");
  ASSERT_FALSE(tail.Empty());
  const uint32_t white = platform::Argb(255, 255, 255);
  for (uint32_t c : tail.pixels) EXPECT_TRUE(SameColour(c, white) || SameColour(c, kMagenta));
  // Wide where it meets the bubble's bottom edge, narrowing to a point.
  EXPECT_GE(ArtPixels(tail, 0, 0, tail.width, 1, kMagenta), tail.width - 2);
  const int lastRow = ArtPixels(tail, 0, tail.height - 1, tail.width, 1, kMagenta);
  EXPECT_GE(lastRow, 1);
  EXPECT_LE(lastRow, 2);
}

TEST_F(InterfaceArt, MiniMapBackingCoversTheScreenSquares) {
  // Drawn at (x + 8, y + 23); the squares cover x + 11 .. x + 129 and y + 26 .. y + 96.
  const Pixmap mini = LoadArt(folder_.Path(), "gfx/misc/mini.png");
  ASSERT_FALSE(mini.Empty());
  EXPECT_GE(mini.width, 129 - 8);
  EXPECT_GE(mini.height, 96 - 23);
  EXPECT_EQ(ArtPixels(mini, 3, 3, 118, 70, kMagenta), 118 * 70);
}

}  // namespace
