/*
 * Checks how a frame draws the tile map: the back layer and then the front layer of each visible
 * cell, taken from the tile set image at scale 1.5 so that 16-pixel tiles fill 24-pixel cells,
 * with animated and unset cells skipped. Drawn tiles are picked out of the recorded images by the
 * tile image pointer and mapped back to cells to find which columns and rows count as visible.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/shell/headless_game.h"

namespace {

class MapLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    local = &h.AddLocalPlayer();
    auto& tiles = h.game.world.tileSet;
    // 189 frames of 16 by 16 pixels; frames from 100 up lie past the TileAnim table and must still
    // be drawn as still tiles.
    tiles.image = platform::CreateImage(16, 16, 189, 0);
    tiles.tileCount = 189;
    // A configuration kept from a smaller set: its tables end before the tile count.
    tiles.TileAnim.assign(100, "");
    tiles.TileAnim[40] = "4,100";
  }
  const platform::Image* TileImage() const { return h.game.world.tileSet.image.get(); }
  std::vector<platform::headless::DrawnImage> TilesDrawn() const {
    std::vector<platform::headless::DrawnImage> out;
    for (const auto& d : h.graphics.images)
      if (d.image == TileImage()) out.push_back(d);
    return out;
  }

  HeadlessGame h;
  shell::Player* local = nullptr;
};

TEST_F(MapLayers, DrawsBothLayersOfACellAtScaleOneAndAHalf) {
  auto& camera = h.game.shell.camera;
  camera.camTileX = 27;
  camera.camTileY = 19;
  camera.ScrollX = 8;
  h.game.world.tileMap.Set(30, 21, 0, 45);
  h.game.world.tileMap.Set(30, 21, 1, 2);
  h.Frame();
  const auto drawn = TilesDrawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].frame, 45);  // the back layer first
  EXPECT_EQ(drawn[1].frame, 2);
  // Cell (30, 21) is 3 columns and 2 rows past camera tile (27, 19): x = 3 * 24 - ScrollX 8 = 64
  // and y = 48. The 1.5 scale applies only to the draw, and the state goes back to 1.
  EXPECT_EQ(drawn[1].x, 3 * 24 - 8);
  EXPECT_EQ(drawn[1].y, 2 * 24);
  EXPECT_FLOAT_EQ(drawn[1].state.scaleX, 1.5f);
  EXPECT_FLOAT_EQ(h.graphics.State().scaleX, 1.0f);
}

// Set takes x, y, layer and frame: frame 40 is animated and left out, 0 and 150 are drawn, and
// cells never set draw nothing.
TEST_F(MapLayers, LeavesAnimatedAndEmptyCellsToOthers) {
  h.game.world.tileMap.Set(1, 1, 1, 40);  // animated
  h.game.world.tileMap.Set(2, 1, 1, 0);
  h.game.world.tileMap.Set(3, 1, 1, 150);  // past the animation table: still
  h.Frame();
  std::set<int> frames;
  for (const auto& d : TilesDrawn()) frames.insert(d.frame);
  EXPECT_EQ(frames, (std::set<int>{0, 150}));
}

struct VisibleCase {
  const char* name;
  int camTileX, camTileY, scrollX, scrollY, facing;
  int firstColumn, lastColumn, firstRow, lastRow;
};

std::string NameOf(const ::testing::TestParamInfo<VisibleCase>& c) { return c.param.name; }

class VisibleCells : public MapLayers, public ::testing::WithParamInterface<VisibleCase> {};

// Every cell holds a tile; the drawn ones show which cells count as visible.
TEST_P(VisibleCells, CoverTheScreenAndWhatScrollingBringsIn) {
  const auto& c = GetParam();
  auto& camera = h.game.shell.camera;
  camera.camTileX = c.camTileX;
  camera.camTileY = c.camTileY;
  camera.ScrollX = c.scrollX;
  camera.ScrollY = c.scrollY;
  local->facing = c.facing;
  for (int x = 0; x < 120; ++x)
    for (int y = 0; y < 80; ++y) h.game.world.tileMap.Set(x, y, 1, 1);
  h.Frame();
  int minColumn = 1000, maxColumn = -1000, minRow = 1000, maxRow = -1000;
  for (const auto& d : TilesDrawn()) {
    // Cells sit on exact multiples of 24 pixels, so the division is exact.
    const int column = (int(d.x) + c.scrollX) / 24 + c.camTileX;
    const int row = (int(d.y) + c.scrollY) / 24 + c.camTileY;
    minColumn = std::min(minColumn, column);
    maxColumn = std::max(maxColumn, column);
    minRow = std::min(minRow, row);
    maxRow = std::max(maxRow, row);
  }
  EXPECT_EQ(minColumn, c.firstColumn);
  EXPECT_EQ(maxColumn, c.lastColumn);
  EXPECT_EQ(minRow, c.firstRow);
  EXPECT_EQ(maxRow, c.lastRow);
}

// Resting at (27, 19) draws columns 27 to 54, the last of them at x 640, and rows 19 to 37. Facing
// left, or ScrollX -3, adds column 26; ScrollY -5 adds row 18 and ScrollY 5 adds row 38; at the
// map's corner no column or row before 0 is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cameras, VisibleCells,
    ::testing::Values(VisibleCase{"restingFacingRight", 27, 19, 8, 0, 1, 27, 54, 19, 37},
                      VisibleCase{"facingLeft", 27, 19, 8, 0, 0, 26, 54, 19, 37},
                      VisibleCase{"leftEdgeOfTheMap", 0, 0, 8, 0, 0, 0, 27, 0, 18},
                      VisibleCase{"scrolledUp", 27, 19, 8, -5, 1, 27, 54, 18, 37},
                      VisibleCase{"scrolledDown", 27, 19, 8, 5, 1, 27, 54, 19, 38},
                      VisibleCase{"scrolledLeftFacingRight", 27, 19, -3, 0, 1, 26, 54, 19, 37}),
    NameOf);

}  // namespace
