// Animated tiles: the numbers of their animation text and the loading of their strips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/world/tile_set_loading.h"
#include "platform/pixmap.h"
#include "tests/support/temp_folder.h"
#include "tests/world/tile_set_test_files.h"

namespace {

using tile_set_test::CellColour;
using tile_set_test::CellPicture;
using tile_set_test::MiddleOf;

// One case pairs an animation text with the frame count and delay that TileAnimFrames and
// TileAnimDelay should read from it.
struct AnimTextCase {
  std::string text;
  int frames;
  int delay;
};

// Lets gtest print each case as its quoted text.
void PrintTo(const AnimTextCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class AnimationNumbers : public ::testing::TestWithParam<AnimTextCase> {};

TEST_P(AnimationNumbers, AreTheIntegersAroundTheComma) {
  world::TileSet tiles;
  // Only entry 40 of the 50-entry table holds the text under test; all others stay empty.
  tiles.TileAnim.assign(50, "");
  tiles.TileAnim[40] = GetParam().text;
  EXPECT_EQ(world::TileAnimFrames(tiles, 40), GetParam().frames);
  EXPECT_EQ(world::TileAnimDelay(tiles, 40), GetParam().delay);
}

// A missing field reads as 0, and leading blanks and signs are accepted. A $ prefix marks
// hexadecimal and % marks binary, so $10 is 16 and %11 is 3. A third number is ignored.
INSTANTIATE_TEST_SUITE_P(Texts, AnimationNumbers,
                         ::testing::Values(AnimTextCase{"8,100", 8, 100}, AnimTextCase{"", 0, 0},
                                           AnimTextCase{"8", 8, 0}, AnimTextCase{",250", 0, 250},
                                           AnimTextCase{" 4, 50", 4, 50}, AnimTextCase{"-3,-20", -3, -20},
                                           AnimTextCase{"$10,%11", 16, 3}, AnimTextCase{"2,100,7", 2, 100}));

TEST(AnimationNumbers, TilesOutsideTheTableGiveZero) {
  world::TileSet tiles;
  tiles.TileAnim.assign(50, "8,100");
  // Index -1, the table size 50 and a huge index all read as 0 for both numbers.
  for (int tile : {-1, 50, 1 << 30}) {
    EXPECT_EQ(world::TileAnimFrames(tiles, tile), 0) << tile;
    EXPECT_EQ(world::TileAnimDelay(tiles, tile), 0) << tile;
  }
}

class AnimationStrips : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Enter();
    std::filesystem::create_directories("gfx/tiles/rock");
    tiles_.name = "rock";
    tiles_.folder = "gfx/tiles/rock/";
    // 189 entries, each still and without a loaded strip.
    tiles_.TileAnim.assign(189, "");
    tiles_.TileAnimImage.assign(189, nullptr);
  }

  void WriteStrip(int tile, int width, int height) {
    // Strips go to <folder><tile>.png, where EnsureTileAnimImage looks for them.
    ASSERT_TRUE(platform::SavePixmapPng(CellPicture(width, height), tiles_.folder + std::to_string(tile) + ".png", 1));
  }

  // EnsureTileAnimImage with its standard error kept.
  void Ensure(int tile) {
    testing::internal::CaptureStderr();
    world::EnsureTileAnimImage(tiles_, tile);
    stderr_ = testing::internal::GetCapturedStderr();
  }

  test_support::TempFolder folder_;
  world::TileSet tiles_;
  std::string stderr_;
};

TEST_F(AnimationStrips, StripIsCutIntoTheFramesOfTheAnimationText) {
  // Eight 16-pixel cells side by side, one per frame of "8,100".
  WriteStrip(40, 16 * 8, 16);
  tiles_.TileAnim[40] = "8,100";
  Ensure(40);
  const platform::ImageRef strip = tiles_.TileAnimImage[40];
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(strip->FrameCount(), 8);
  EXPECT_EQ(strip->width, 16);
  EXPECT_EQ(strip->height, 16);
  // Strips get the same masked and filtered flags as the tile image, and the corner pixel of each
  // frame comes out transparent.
  EXPECT_EQ(strip->flags, platform::kImageMasked | platform::kImageFiltered);
  for (int frame = 0; frame < 8; ++frame) {
    EXPECT_EQ(MiddleOf(strip->frames[size_t(frame)]), CellColour(frame)) << frame;
    EXPECT_EQ(platform::AlphaOf(strip->frames[size_t(frame)].Get(0, 0)), 0) << frame;
  }
}

TEST_F(AnimationStrips, OnlyTheFirstFramesCellsAreUsedRowByRow) {
  // A 32 by 32 strip holds four cells in two rows. With three frames asked for, frame 2 is the
  // first cell of the second row.
  WriteStrip(7, 32, 32);
  tiles_.TileAnim[7] = "3,100";
  Ensure(7);
  ASSERT_NE(tiles_.TileAnimImage[7], nullptr);
  ASSERT_EQ(tiles_.TileAnimImage[7]->FrameCount(), 3);
  EXPECT_EQ(MiddleOf(tiles_.TileAnimImage[7]->frames[2]), CellColour(2));
}

TEST_F(AnimationStrips, LoadedStripIsKept) {
  WriteStrip(40, 64, 16);
  tiles_.TileAnim[40] = "4,100";
  Ensure(40);
  const platform::ImageRef first = tiles_.TileAnimImage[40];
  ASSERT_NE(first, nullptr);
  // Both the file and the text change, but the entry is no longer null, so Ensure keeps the first
  // image with its 4 frames.
  WriteStrip(40, 32, 16);
  tiles_.TileAnim[40] = "2,100";
  Ensure(40);
  EXPECT_EQ(tiles_.TileAnimImage[40], first);
  EXPECT_EQ(first->FrameCount(), 4);
}

TEST_F(AnimationStrips, AMissingStripDrawsNothingAndIsReportedOnce) {
  tiles_.TileAnim[40] = "4,100";
  Ensure(40);
  // A missing file still yields a non-null, frameless image. That fills the entry, so the second
  // call neither loads nor reports.
  ASSERT_NE(tiles_.TileAnimImage[40], nullptr);
  EXPECT_EQ(tiles_.TileAnimImage[40]->FrameCount(), 0);
  EXPECT_NE(stderr_.find("gfx/tiles/rock/40.png"), std::string::npos) << stderr_;
  Ensure(40);  // the next animated cell of the same tile
  EXPECT_EQ(stderr_, "");
}

TEST_F(AnimationStrips, TilesOutsideTheTableAreLeftAlone) {
  // A strip file exists for 189, the first index past the table, yet nothing is reported and the
  // table does not grow.
  WriteStrip(189, 64, 16);
  for (int tile : {-1, 189, 1 << 30}) {
    Ensure(tile);
    EXPECT_EQ(stderr_, "") << tile;
  }
  EXPECT_EQ(tiles_.TileAnimImage.size(), 189u);
}

struct FrameCountCase {
  std::string anim;
  int frames;  // in the loaded image
};

void PrintTo(const FrameCountCase& c, std::ostream* out) { *out << '"' << c.anim << '"'; }

// Reuses the strip fixture with one frame-count text per case.
class StripFrameCounts : public AnimationStrips, public ::testing::WithParamInterface<FrameCountCase> {};

// Counts of zero or less give a frameless image that draws nothing; counts past
// what the strip holds give only the frames it holds, whatever the count asks for.
TEST_P(StripFrameCounts, StayWithinWhatTheStripHolds) {
  // A 64 by 16 strip holds four 16-pixel frames.
  WriteStrip(40, 64, 16);
  tiles_.TileAnim[40] = GetParam().anim;
  Ensure(40);
  ASSERT_NE(tiles_.TileAnimImage[40], nullptr);
  EXPECT_EQ(tiles_.TileAnimImage[40]->FrameCount(), GetParam().frames);
  // Each of these counts, whether zero, negative or past four, is reported under the set name and
  // tile number. The image kept in the entry stops a second report.
  EXPECT_NE(stderr_.find("Tile set \"rock\", tile 40"), std::string::npos) << stderr_;
  const platform::ImageRef kept = tiles_.TileAnimImage[40];
  Ensure(40);
  EXPECT_EQ(tiles_.TileAnimImage[40], kept);
  EXPECT_EQ(stderr_, "");
}

// Counts at or below zero, including the empty text and INT_MIN, give no frames; 5 and INT_MAX are
// cut to the 4 frames the strip holds.
INSTANTIATE_TEST_SUITE_P(Counts, StripFrameCounts,
                         ::testing::Values(FrameCountCase{"0,100", 0}, FrameCountCase{"-5,100", 0},
                                           FrameCountCase{"", 0}, FrameCountCase{"-2147483648,100", 0},
                                           FrameCountCase{"5,100", 4}, FrameCountCase{"2147483647,100", 4}));

}  // namespace
