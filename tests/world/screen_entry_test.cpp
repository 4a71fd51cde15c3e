/*
 * Tests world::EnterScreen, which moves the camera onto the grid of 27 by 19 cell screens and
 * resets its scroll and locks. It sets the draw offsets, copies the room edges from the per-screen
 * tables, loads the room's background and snaps the local player down to 24-pixel rows, with one
 * clear and one flip of the screen. Rooms come from map records loaded through the fixture's Load.
 * Animated tiles are driven through whole frames with h.Frame, which draws them and advances their
 * frames.
 */
#include <gtest/gtest.h>

#include "client/world/world_frame.h"
#include "platform/pixmap.h"
#include "tests/world/world_fixture.h"

namespace {

using world_test::Cell;
using world_test::Room;

class ScreenEntry : public world_test::WorldFixture, public ::testing::Test {
 protected:
  shell::Camera& Camera() { return h.game.shell.camera; }
};

// Room(27, 19, 2, 1) covers screens (1, 1) and (2, 1), so screen (2, 1) takes edges 27 to 81 and
// 19 to 38.
TEST_F(ScreenEntry, AlignsTheCameraToTheScreenAndTakesTheRoomEdges) {
  Load({Room(27, 19, 2, 1, 0, 0, ""), Cell(1, 1, 1, world::kStartMarker)});
  auto& camera = Camera();
  camera = {};
  camera.camTileX = 52;  // two columns short of the third screen still lands on it
  camera.camTileY = 20;
  camera.ScrollX = -5;
  camera.ScrollY = 7;
  camera.leftLock = camera.rightLock = camera.topLock = camera.bottomLock = 1;
  camera.backdropX = 9;
  local->y = 50;
  const int flips = h.graphics.flips;
  const int clears = h.graphics.clears;

  world::EnterScreen(h.game);

  EXPECT_EQ(camera.camTileX, 27 * 2);
  EXPECT_EQ(camera.camTileY, 19);
  EXPECT_EQ(camera.ScrollX, 8);
  EXPECT_EQ(camera.ScrollY, 0);
  EXPECT_EQ(camera.leftLock + camera.rightLock + camera.topLock + camera.bottomLock, 0);
  // A screen is 27 * 24 = 648 pixels wide and 19 * 24 = 456 high: screen column 2 gives -1296,
  // less the 8 of ScrollX.
  EXPECT_EQ(camera.OffsetX, -2 * 648 - 8);
  EXPECT_EQ(camera.OffsetY, -456);
  EXPECT_EQ(camera.backdropX, 0);
  EXPECT_EQ(camera.roomLeft, 27);
  EXPECT_EQ(camera.roomRight, 81);
  EXPECT_EQ(camera.roomTop, 19);
  EXPECT_EQ(camera.roomBottom, 38);
  EXPECT_EQ(local->y, 48);  // snapped down to the cell grid
  EXPECT_EQ(h.graphics.flips, flips + 1);
  EXPECT_EQ(h.graphics.clears, clears + 1);
}

TEST_F(ScreenEntry, SnapsTheLocalPlayerDownToTheCellGrid) {
  // y is rounded down to a multiple of 24, so -1 goes to -24 rather than 0.
  const std::pair<float, float> cases[] = {{50, 48}, {48, 48}, {-1, -24}, {71.9f, 48}};
  for (auto [before, after] : cases) {
    local->y = before;
    world::EnterScreen(h.game);
    EXPECT_EQ(local->y, after) << before;
  }
}

// After the load the background comes from screen (0, 0)'s room; screen (1, 0)'s room names none,
// so entering it keeps the same image.
TEST_F(ScreenEntry, LoadsTheRoomBackgroundAndKeepsItInARoomWithoutOne) {
  WriteBackground("sky.png", platform::Argb(10, 20, 200));
  Load({Room(0, 0, 1, 1, 0, 0, "sky.png"), Room(27, 0, 1, 1, 0, 0, ""), Cell(1, 1, 1, world::kStartMarker)});
  const platform::ImageRef sky = h.game.world.background;
  ASSERT_TRUE(sky);
  EXPECT_EQ(sky->frames[0].Get(3, 3), platform::Argb(10, 20, 200));

  Camera().camTileX = 27;
  world::EnterScreen(h.game);
  EXPECT_EQ(h.game.world.background, sky);
  EXPECT_EQ(Camera().roomLeft, 27);
}

// A map load leaves the shared mask colour black (the tile set's), and the room's
// background is loaded masked and filtered: its black pixels are see-through.
TEST_F(ScreenEntry, TheBackgroundIsMaskedWithTheColourTheTileSetLeft) {
  platform::Pixmap picture(32, 32, platform::Argb(255, 0, 255));
  picture.Set(5, 5, platform::Argb(0, 0, 0));
  ASSERT_TRUE(platform::SavePixmapPng(picture, "gfx/misc/backgrounds/stars.png", 1));
  // The mask colour is set to magenta first, so a black mask colour afterwards can only come from
  // the load.
  h.game.graphics().State().maskColour = {255, 0, 255};  // as the start-up leaves it

  Load({Room(0, 0, 1, 1, 0, 0, "stars.png"), Cell(1, 1, 1, world::kStartMarker)});

  const platform::ImageRef stars = h.game.world.background;
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->flags, platform::kImageMasked | platform::kImageFiltered);
  // The black pixel becomes fully see-through while the magenta around it is kept.
  EXPECT_EQ(platform::AlphaOf(stars->frames[0].Get(5, 5)), 0);
  EXPECT_EQ(stars->frames[0].Get(6, 5), platform::Argb(255, 0, 255));
  EXPECT_EQ(h.game.graphics().State().maskColour, (platform::Rgb{0, 0, 0}));
}

// The error names the full path under gfx/misc/backgrounds, and the background is left empty.
TEST_F(ScreenEntry, AMissingBackgroundIsReportedAndLeavesNone) {
  Load({Room(0, 0, 1, 1, 0, 0, "gone.png"), Cell(1, 1, 1, world::kStartMarker)});
  testing::internal::CaptureStderr();
  world::EnterScreen(h.game);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gfx/misc/backgrounds/gone.png"), std::string::npos);
  EXPECT_FALSE(h.game.world.background);
  h.Frame();  // a frame without a background still draws
}

// With no room the edges are 0. After a map with a room on screen (0, 0), the next map's screen
// entry still finds that room's edges, since the room tables survive.
TEST_F(ScreenEntry, AScreenOutsideEveryRoomHasNoEdgesOrThoseAnEarlierMapLeft) {
  Load({Cell(1, 1, 1, world::kStartMarker)});
  EXPECT_EQ(Camera().roomRight, 0);
  EXPECT_EQ(Camera().roomBottom, 0);
  Load({Room(0, 0, 1, 1, 0, 0, ""), Cell(1, 1, 1, world::kStartMarker)});
  Load({Cell(2, 2, 1, world::kStartMarker)});
  EXPECT_EQ(Camera().roomRight, 27);
  EXPECT_EQ(Camera().roomBottom, 19);
}

// Screen column 150 and a negative row both lie outside the table, so all edges are 0.
TEST_F(ScreenEntry, AViewBeyondTheScreenTableBelongsToNoRoom) {
  Camera().camTileX = 27 * 150;
  Camera().camTileY = -40;
  world::EnterScreen(h.game);
  EXPECT_EQ(Camera().roomLeft, 0);
  EXPECT_EQ(Camera().roomRight, 0);
}

// Loads one animated tile at cell (3, 4) and keeps pointers to its record and its strip image.
class AnimatedTiles : public world_test::WorldFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    Load({Cell(3, 4, 1, world_test::kAnimatedTile), Cell(1, 1, 1, world::kStartMarker)});
    ASSERT_EQ(h.game.world.animTiles.size(), 1u);
    tile = &h.game.world.animTiles.front();
    strip = h.game.world.tileSet.TileAnimImage[world_test::kAnimatedTile].get();
  }
  // Frames drawn from the tile's strip, taken from the images the headless graphics recorded.
  std::vector<int> FramesDrawn() const {
    std::vector<int> frames;
    for (const auto& d : h.graphics.images)
      if (d.image == strip) frames.push_back(d.frame);
    return frames;
  }

  world::AnimTile* tile = nullptr;
  const platform::Image* strip = nullptr;
};

// Frame 0 is drawn before the first step. Each frame is then drawn twice over the ten 50 ms
// frames, and the fourth frame wraps back to 0.
TEST_F(AnimatedTiles, StepEveryDelayAndWrapToTheFirstFrame) {
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    h.Frame(50);
    seen.push_back(FramesDrawn().at(0));
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 0, 0}));  // drawn, then stepped
}

TEST_F(AnimatedTiles, AreDrawnAtTheirWorldPlaceOnlyNearTheView) {
  h.Frame();
  const auto& camera = h.game.shell.camera;
  const platform::headless::DrawnImage* drawn = nullptr;
  for (const auto& d : h.graphics.images)
    if (d.image == strip) drawn = &d;
  ASSERT_NE(drawn, nullptr);
  // Cell (3, 4) is world pixel (72, 96), moved by the camera's offsets.
  EXPECT_EQ(drawn->x, 72 + camera.OffsetX);
  EXPECT_EQ(drawn->y, 96 + camera.OffsetY);
  EXPECT_FLOAT_EQ(drawn->state.scaleX, 1.5f);

  // Far off to the right: not drawn, but still stepping.
  tile->x = 24 * (camera.camTileX + 30);
  const int frameBefore = tile->frame;
  h.Frame(100);
  EXPECT_TRUE(FramesDrawn().empty());
  EXPECT_NE(tile->frame, frameBefore);
}

struct StepCase {
  int frames, delay;
  std::vector<int> expected;  // the frame after each 16-ms frame
};

TEST_F(AnimatedTiles, OneFrameStaysAndNoDelayStepsEveryFrame) {
  // One frame never changes, a zero delay steps at every frame and wraps after three, and zero
  // frames stays at 0.
  const StepCase cases[] = {{1, 100, {0, 0, 0, 0}}, {3, 0, {1, 2, 0, 1}}, {0, 0, {0, 0, 0, 0}}};
  for (const StepCase& c : cases) {
    tile->frames = c.frames;
    tile->delay = c.delay;
    tile->frame = 0;
    std::vector<int> seen;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      h.Frame(16);
      seen.push_back(tile->frame);
    }
    EXPECT_EQ(seen, c.expected) << c.frames << " frames, " << c.delay << " ms";
  }
}

TEST_F(AnimatedTiles, ATileWithoutAStripStepsAndDrawsNothing) {
  // A tile number with no strip still steps, and nothing is drawn for it.
  tile->tile = 100000;
  h.Frame(200);
  EXPECT_TRUE(FramesDrawn().empty());
}

}  // namespace
