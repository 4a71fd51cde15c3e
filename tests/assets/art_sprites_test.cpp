// Sprites and scenery: every cell that the game shows has art, masks are where the
// game expects them, the enemy's two facings mirror each other, the planet loops and
// the backgrounds tile without seams.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/art_test_support.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/art/art_parts.h"

namespace {

using art_test::ArtPixels;
using art_test::CellArtPixels;
using art_test::kBlack;
using art_test::kMagenta;
using art_test::LoadArt;
using art_test::SameColour;
using platform::Pixmap;
using test_support::TempFolder;

struct SpriteSheet {
  const char* path;
  int cellWidth;
  int cellHeight;
  int cells;
  uint32_t mask;
  std::set<int> blank;  // cells the game never shows
};

const std::vector<SpriteSheet>& Sheets() {
  static const std::vector<SpriteSheet> sheets = {
      {"gfx/misc/asteroids.png", 32, 28, 5, kMagenta, {}},
      {"gfx/misc/beam2.bmp", 9, 9, 5, kMagenta, {}},
      {"gfx/misc/ammo.png", 21, 19, 6, kMagenta, {}},
      {"gfx/misc/level.png", 20, 23, 5, kMagenta, {}},
      {"gfx/misc/coin.png", 10, 14, 4, kMagenta, {}},
      {"gfx/misc/explode.png", 32, 32, 19, kBlack, {}},
      {"gfx/misc/zarizoziriz.png", 80, 64, 32, kMagenta, {12, 13, 14, 15, 16, 17, 30, 31}},
      {"gfx/misc/star.png", 15, 15, 1, kMagenta, {}},
      {"gfx/misc/dust.bmp", 16, 16, 1, kMagenta, {}},
      {"gfx/misc/crosshair.bmp", 13, 13, 1, kMagenta, {}},
  };
  return sheets;
}

class SpriteArt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(assetgen::art::WriteSpriteImages(folder_.Path()));
    ASSERT_TRUE(assetgen::art::WriteEnemy(folder_.Path()));
    ASSERT_TRUE(assetgen::art::WriteExplosion(folder_.Path()));
    ASSERT_TRUE(assetgen::art::WriteHudImages(folder_.Path()));
    ASSERT_TRUE(assetgen::art::WriteTitleImages(folder_.Path()));  // the asteroids
  }
  TempFolder folder_;
};

TEST_F(SpriteArt, EveryShownCellHasArtAndMaskedCorners) {
  for (const SpriteSheet& sheet : Sheets()) {
    SCOPED_TRACE(sheet.path);
    const Pixmap p = LoadArt(folder_.Path(), sheet.path);
    ASSERT_FALSE(p.Empty());
    const int columns = p.width / sheet.cellWidth;
    for (int cell = 0; cell < sheet.cells; ++cell) {
      SCOPED_TRACE("cell " + std::to_string(cell));
      const int art = CellArtPixels(p, cell, sheet.cellWidth, sheet.cellHeight, sheet.mask);
      if (sheet.blank.count(cell)) {
        EXPECT_EQ(art, 0);
        continue;
      }
      EXPECT_GE(art, 4);
      // Sprites float on their mask: the four corners of every cell are transparent.
      const int x = (cell % columns) * sheet.cellWidth, y = (cell / columns) * sheet.cellHeight;
      for (auto [cx, cy] : {std::pair{x, y}, std::pair{x + sheet.cellWidth - 1, y},
                            std::pair{x, y + sheet.cellHeight - 1},
                            std::pair{x + sheet.cellWidth - 1, y + sheet.cellHeight - 1}})
        EXPECT_TRUE(SameColour(p.Get(cx, cy), sheet.mask)) << "corner " << cx << "," << cy;
    }
  }
}

TEST_F(SpriteArt, ExplosionUsesBlackAsItsOnlyBackground) {
  // It is loaded with black as the mask, so magenta would show as magenta.
  const Pixmap p = LoadArt(folder_.Path(), "gfx/misc/explode.png");
  ASSERT_FALSE(p.Empty());
  EXPECT_EQ(ArtPixels(p, 0, 0, p.width, p.height, kMagenta), p.width * p.height);
  // The flash is brightest early and the smoke is dim late.
  auto brightness = [&](int cell) {
    long sum = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = cell * 32; x < cell * 32 + 32; ++x) {
        const uint32_t c = p.Get(x, y);
        sum += platform::RedOf(c) + platform::GreenOf(c) + platform::BlueOf(c);
      }
    return sum;
  };
  EXPECT_GT(brightness(2), 4 * brightness(18));
}

TEST_F(SpriteArt, EnemyFacesRightAsTheMirrorOfFacingLeft) {
  const Pixmap p = LoadArt(folder_.Path(), "gfx/misc/zarizoziriz.png");
  ASSERT_EQ(p.width, 640);
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const int lx = (frame % 8) * 80, ly = (frame / 8) * 64;
    const int rx = ((frame + 18) % 8) * 80, ry = ((frame + 18) / 8) * 64;
    int mismatches = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 80; ++x)
        if (!SameColour(p.Get(lx + x, ly + y), p.Get(rx + 79 - x, ry + y))) ++mismatches;
    EXPECT_EQ(mismatches, 0);
    // Neighbouring frames are different pictures (the animation moves).
    if (frame > 0) {
      int changed = 0;
      const int px = ((frame - 1) % 8) * 80, py = ((frame - 1) / 8) * 64;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 80; ++x)
          if (!SameColour(p.Get(lx + x, ly + y), p.Get(px + x, py + y))) ++changed;
      EXPECT_GT(changed, 10);
    }
  }
}

TEST_F(SpriteArt, EnemyStandsOnTheBottomOfItsCell) {
  const Pixmap p = LoadArt(folder_.Path(), "gfx/misc/zarizoziriz.png");
  // Standing and wind-up frames touch the bottom row and leave room above the head.
  for (int frame = 0; frame <= 8; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const int x = (frame % 8) * 80, y = (frame / 8) * 64;
    EXPECT_GT(ArtPixels(p, x, y + 63, 80, 1, kMagenta), 0);
    EXPECT_EQ(ArtPixels(p, x, y, 80, 4, kMagenta), 0);
  }
  // The rising frame is stretched taller than the deepest crouch.
  auto topRow = [&](int frame) {
    const int x = (frame % 8) * 80, y = (frame / 8) * 64;
    for (int row = 0; row < 64; ++row)
      if (ArtPixels(p, x, y + row, 80, 1, kMagenta) > 0) return row;
    return 64;
  };
  EXPECT_LT(topRow(9), topRow(7));
}

TEST(PlanetArt, FiftyFiveEvenFramesThatLoop) {
  TempFolder folder;
  ASSERT_TRUE(assetgen::art::WritePlanetFrames(folder.Path()));
  std::vector<Pixmap> frames;
  for (int n = 0; n <= 110; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "gfx/movies/title/planet%04d.bmp", n);
    const bool exists = std::filesystem::exists(folder.Path() + "/" + name);
    SCOPED_TRACE(name);
    if (n % 2 == 1 || n > 108) {
      EXPECT_FALSE(exists);
      continue;
    }
    ASSERT_TRUE(exists);
    frames.push_back(LoadArt(folder.Path(), name));
    const Pixmap& f = frames.back();
    ASSERT_EQ(f.width, 96);
    ASSERT_EQ(f.height, 96);
    EXPECT_TRUE(SameColour(f.Get(0, 0), kMagenta));
    EXPECT_TRUE(SameColour(f.Get(95, 95), kMagenta));
    EXPECT_FALSE(SameColour(f.Get(48, 48), kMagenta));
  }
  ASSERT_EQ(frames.size(), 55u);
  auto difference = [](const Pixmap& a, const Pixmap& b) {
    long sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      sum += std::abs(platform::RedOf(a.pixels[i]) - platform::RedOf(b.pixels[i]));
      sum += std::abs(platform::GreenOf(a.pixels[i]) - platform::GreenOf(b.pixels[i]));
      sum += std::abs(platform::BlueOf(a.pixels[i]) - platform::BlueOf(b.pixels[i]));
    }
    return double(sum);
  };
  // The planet turns at an even pace: every step changes the picture, and the step
  // from the last frame back to the first is neither a jump nor a pause.
  double largestStep = 0.0, smallestStep = 1e18;
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    const double step = difference(frames[i], frames[i + 1]);
    largestStep = std::max(largestStep, step);
    smallestStep = std::min(smallestStep, step);
  }
  EXPECT_GT(smallestStep, 0.0);
  const double loopStep = difference(frames.back(), frames.front());
  EXPECT_LE(loopStep, largestStep * 1.2);
  EXPECT_GE(loopStep, smallestStep * 0.8);
}

// Mean colour difference between two columns (or rows) of a picture.
double LineDifference(const Pixmap& p, bool columns, int a, int b) {
  const int length = columns ? p.height : p.width;
  long sum = 0;
  for (int i = 0; i < length; ++i) {
    const uint32_t c1 = columns ? p.Get(a, i) : p.Get(i, a);
    const uint32_t c2 = columns ? p.Get(b, i) : p.Get(i, b);
    sum += std::abs(platform::RedOf(c1) - platform::RedOf(c2)) + std::abs(platform::GreenOf(c1) - platform::GreenOf(c2)) +
           std::abs(platform::BlueOf(c1) - platform::BlueOf(c2));
  }
  return double(sum) / double(length);
}

TEST(BackgroundArt, OpaqueAndTileWithoutSeams) {
  TempFolder folder;
  ASSERT_TRUE(assetgen::art::WriteBackgrounds(folder.Path()));
  // Painted skies and rock change smoothly, so the wrap must be as gentle as the
  // picture's own steps; the factory's panels have hard joints, so its wrap may be
  // as hard as a joint but no harder.
  const std::pair<const char*, bool> kPictures[] = {
      {"sky.png", false}, {"cave.png", false}, {"forest.png", false}, {"factory.png", true}};
  for (const auto& [name, jointed] : kPictures) {
    SCOPED_TRACE(name);
    const Pixmap p = LoadArt(folder.Path(), std::string("gfx/misc/backgrounds/") + name);
    ASSERT_FALSE(p.Empty());
    // Loaded with the magenta mask: any magenta pixel would be a hole.
    EXPECT_EQ(ArtPixels(p, 0, 0, p.width, p.height, kMagenta), p.width * p.height);
    for (bool columns : {true, false}) {
      SCOPED_TRACE(columns ? "columns" : "rows");
      const int size = columns ? p.width : p.height;
      double mean = 0.0, largest = 0.0;
      for (int i = 1; i < size; ++i) {
        const double step = LineDifference(p, columns, i - 1, i);
        mean += step;
        largest = std::max(largest, step);
      }
      mean /= double(size - 1);
      const double wrap = LineDifference(p, columns, size - 1, 0);
      if (jointed) {
        EXPECT_LE(wrap, largest * 1.1);
      } else {
        EXPECT_LE(wrap, mean * 2.5 + 6.0);
      }
    }
  }
}

}  // namespace
