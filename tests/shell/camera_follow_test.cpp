// The camera following the local player: vertical scrolling and its locks, the
// horizontal scroll, rest and screen flips, and the wrapping of the pixel scroll.

#include <string>

#include "client/shell/player.h"
#include "tests/shell/player_update_fixture.h"

namespace {

class CameraFollow : public PlayerUpdateTest {
 protected:
  // Shortcut to the camera that Update moves.
  shell::Camera& camera() { return h.game.shell.camera; }
};

struct VerticalCase {
  const char* name;
  // The player's y going in.
  float y;
  int camTileY, ScrollY;
  // The slope pushes are fed in through control.slopePush; the locks are the camera's own before
  // the update.
  int fall, airborne, slopeLeft, slopeRight, bottomLock, topLock;
  // expected
  float yAfter;
  int ScrollYAfter, OffsetYAfter, camTileYAfter, backdropYAfter, bottomLockAfter, topLockAfter;
};

class VerticalFollow : public CameraFollow, public ::testing::WithParamInterface<VerticalCase> {};

TEST_P(VerticalFollow, ScrollsLocksAndClamps) {
  const VerticalCase& c = GetParam();
  shell::Camera& cam = camera();
  cam.roomTop = 19;
  cam.roomBottom = 57;  // the lowest screen of the room starts at row 38
  cam.camTileY = c.camTileY;
  cam.ScrollY = c.ScrollY;
  // OffsetY starts at -600, so its change reads as a difference: -603 is three pixels of scroll
  // down.
  cam.OffsetY = -600;
  cam.backdropY = 5;
  cam.bottomLock = c.bottomLock;
  cam.topLock = c.topLock;
  h.game.shell.control.slopePush = {c.slopeLeft, c.slopeRight};
  local->motion = 0;  // standing: no horizontal camera work
  local->y = c.y;
  local->fall = c.fall;
  local->airborne = c.airborne;
  Update();
  EXPECT_FLOAT_EQ(local->y, c.yAfter);
  EXPECT_EQ(cam.ScrollY, c.ScrollYAfter);
  EXPECT_EQ(cam.OffsetY, c.OffsetYAfter);
  EXPECT_EQ(cam.camTileY, c.camTileYAfter);
  EXPECT_EQ(cam.backdropY, c.backdropYAfter);
  EXPECT_EQ(cam.bottomLock, c.bottomLockAfter);
  EXPECT_EQ(cam.topLock, c.topLockAfter);
}

// Down on the ground, y 210 becomes 206 and the view scrolls 3. Falling or jumping scrolls 4,
// unless a slope pushes, which gives 3 again. Scrolling down clears topLock and scrolling up
// clears bottomLock. At y 198 or 192 nothing moves and the locks stay, while 198.5 still scrolls.
// Wrap: ScrollY 22 + 4 = 26 passes 24, so ScrollY becomes 2 and camTileY and backdropY each go up
// one. At a clamp, ScrollY goes to 0 and OffsetY to -(camTileY * 24), e.g. -912 for row 38 or -360
// for row 15, and the matching lock is set. From ScrollY 5 at row 38 the view still scrolls: 5 + 3
// = 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalFollow,
    ::testing::Values(
        VerticalCase{"DownOnTheGround", 210, 25, 0, 0, 0, 0, 0, 0, 1, 206, 3, -603, 25, 5, 0, 0},
        VerticalCase{"DownFalling", 210, 25, 0, 1, 0, 0, 0, 0, 1, 206, 4, -604, 25, 5, 0, 0},
        VerticalCase{"DownJumping", 210, 25, 0, 0, 1, 0, 0, 0, 1, 206, 4, -604, 25, 5, 0, 0},
        VerticalCase{"DownFallingOnALeftSlope", 210, 25, 0, 1, 0, 1, 0, 0, 1, 206, 3, -603, 25, 5, 0, 0},
        VerticalCase{"DownJumpingOnARightSlope", 210, 25, 0, 0, 1, 0, 1, 0, 1, 206, 3, -603, 25, 5, 0, 0},
        VerticalCase{"DownWrapsIntoTheNextRow", 210, 25, 22, 1, 0, 0, 0, 0, 1, 206, 2, -604, 26, 6, 0, 0},
        VerticalCase{"DownJustAbove198", 198.5f, 25, 0, 0, 0, 0, 0, 0, 1, 194.5f, 3, -603, 25, 5, 0, 0},
        VerticalCase{"StillAt198", 198, 25, 0, 0, 0, 0, 0, 0, 1, 198, 0, -600, 25, 5, 0, 1},
        VerticalCase{"Up", 150, 25, 0, 0, 0, 0, 0, 1, 0, 153, -3, -597, 25, 5, 0, 0},
        VerticalCase{"UpWrapsIntoTheRowAbove", 150, 25, -21, 0, 0, 0, 0, 0, 0, 153, 0, -597, 24, 4, 0, 0},
        VerticalCase{"StillAt192", 192, 25, 0, 0, 0, 0, 0, 1, 0, 192, 0, -600, 25, 5, 1, 0},
        VerticalCase{"ClampedAtTheRoomTop", 150, 19, 0, 0, 0, 0, 0, 0, 0, 150, 0, -456, 19, 5, 0, 1},
        VerticalCase{"ClampedAboveTheRoom", 150, 15, 5, 0, 0, 0, 0, 0, 0, 150, 0, -360, 15, 5, 0, 1},
        VerticalCase{"NotClampedInsideTheTopRow", 150, 19, 3, 0, 0, 0, 0, 0, 0, 153, 0, -597, 19, 5, 0, 0},
        VerticalCase{"BottomLocks", 210, 38, 3, 0, 0, 0, 0, 0, 0, 210, 0, -912, 38, 5, 1, 0},
        VerticalCase{"BottomLocksFromMinusFour", 210, 38, -4, 1, 0, 0, 0, 0, 0, 210, 0, -912, 38, 5, 1, 0},
        VerticalCase{"NoBottomLockWhileScrolledFive", 210, 38, 5, 0, 0, 0, 0, 0, 0, 206, 8, -603, 38, 5, 0, 0},
        VerticalCase{"TheLockedBottomHolds", 210, 38, 0, 1, 0, 0, 0, 1, 0, 210, 0, -600, 38, 5, 1, 0}),
    [](const auto& named) { return std::string(named.param.name); });

struct HorizontalCase {
  const char* name;
  int motion;  // 2 walks left, 3 walks right
  // The player's screen x going in.
  float x;
  // runSpeed is the step per frame, for the player and for the view alike.
  int camTileX, ScrollX, runSpeed, leftLock, rightLock;
  // expected
  float xAfter;
  int ScrollXAfter, camTileXAfter, backdropXAfter, leftLockAfter, rightLockAfter;
};

// The room spans two screens, columns 27 to 81.
constexpr int kRoomLeft = 27;
// 81 - 27 = 54 columns: a view at column 54 shows the room's last screen.
constexpr int kRoomRight = 81;

class HorizontalFollow : public CameraFollow, public ::testing::WithParamInterface<HorizontalCase> {};

TEST_P(HorizontalFollow, MovesThePlayerOrTheView) {
  const HorizontalCase& c = GetParam();
  shell::Camera& cam = camera();
  cam.roomLeft = kRoomLeft;
  cam.roomRight = kRoomRight;
  cam.camTileX = c.camTileX;
  cam.ScrollX = c.ScrollX;
  // OffsetX starts in step with the view, e.g. -(40 * 24 + 8) = -968.
  cam.OffsetX = -(c.camTileX * 24 + c.ScrollX);
  cam.backdropX = 5;
  cam.leftLock = c.leftLock;
  cam.rightLock = c.rightLock;
  h.game.shell.runSpeed = c.runSpeed;
  local->motion = c.motion;
  local->x = c.x;
  local->y = 195;
  // Counted so the test can show Update entered no new screen.
  const int flipsBefore = h.graphics.flips;
  Update();
  EXPECT_FLOAT_EQ(local->x, c.xAfter);
  EXPECT_EQ(cam.ScrollX, c.ScrollXAfter);
  EXPECT_EQ(cam.camTileX, c.camTileXAfter);
  EXPECT_EQ(cam.backdropX, c.backdropXAfter);
  EXPECT_EQ(cam.leftLock, c.leftLockAfter);
  EXPECT_EQ(cam.rightLock, c.rightLockAfter);
  // Scrolling, resting and wrapping all keep the world-to-screen offset in step with the view.
  EXPECT_EQ(cam.OffsetX, -(cam.camTileX * 24 + cam.ScrollX));
  EXPECT_EQ(h.graphics.flips, flipsBefore);  // no screen was entered
  EXPECT_FLOAT_EQ(local->y, 195.0f);
}

// The centre is x 283. A step that would stop short of it lands on it (279 + 3 = 282 becomes 283),
// but a player already past it just walks on (284 to 287). Wrap: 22 + 3 = 25 goes to column 41
// with ScrollX 1, and backdropX steps too. At column 54 the view rests at ScrollX 8: from 6 it
// stops there and sets rightLock, while from 5 it simply reaches 8.
INSTANTIATE_TEST_SUITE_P(
    Right, HorizontalFollow,
    ::testing::Values(
        HorizontalCase{"WalksTowardTheCentre", 3, 200, 40, 8, 3, 1, 0, 203, 8, 40, 5, 0, 0},
        HorizontalCase{"BoostsTowardTheCentre", 3, 200, 40, 8, 4, 0, 0, 204, 8, 40, 5, 0, 0},
        HorizontalCase{"LandsOnTheCentreFromTwoShort", 3, 279, 40, 8, 3, 0, 0, 283, 8, 40, 5, 0, 0},
        HorizontalCase{"ScrollsAtTheCentre", 3, 283, 40, 8, 3, 0, 0, 283, 11, 40, 5, 0, 0},
        HorizontalCase{"ScrollWrapsIntoTheNextColumn", 3, 283, 40, 22, 3, 0, 0, 283, 1, 41, 6, 0, 0},
        HorizontalCase{"BoostedScrollWraps", 3, 283, 40, 20, 4, 0, 0, 283, 0, 41, 6, 0, 0},
        HorizontalCase{"ScrollsUpToTheRoomsRightEdge", 3, 283, 54, 5, 3, 0, 0, 283, 8, 54, 5, 0, 0},
        HorizontalCase{"RestsAtTheRoomsRightEdge", 3, 283, 54, 6, 3, 0, 0, 283, 8, 54, 5, 0, 1},
        HorizontalCase{"RestingPlayerWalksOnPastTheCentre", 3, 283, 54, 8, 3, 0, 1, 286, 8, 54, 5, 0, 1},
        HorizontalCase{"PastTheCentreWalksOn", 3, 290, 40, 8, 3, 0, 0, 293, 8, 40, 5, 0, 0},
        HorizontalCase{"OnePastTheCentreIsNotSnapped", 3, 284, 40, 8, 3, 0, 0, 287, 8, 40, 5, 0, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// Going left, 287 - 3 = 284 snaps to 283, and -22 - 3 = -25 wraps to column 39 with ScrollX -1.
// The rest point is column 27 at ScrollX 8, i.e. pixel 656. From column 28, -13 - 3 = -16 gives 28
// * 24 - 16 = 656 exactly, which is allowed. -14 - 3 = -17 gives 655, one pixel past it, so the
// view rests at column 27, ScrollX 8, and sets leftLock.
INSTANTIATE_TEST_SUITE_P(
    Left, HorizontalFollow,
    ::testing::Values(
        HorizontalCase{"WalksTowardTheCentre", 2, 300, 40, 8, 3, 0, 1, 297, 8, 40, 5, 0, 0},
        HorizontalCase{"LandsOnTheCentreFromTwoOver", 2, 287, 40, 8, 3, 0, 0, 283, 8, 40, 5, 0, 0},
        HorizontalCase{"ScrollsAtTheCentre", 2, 283, 40, 8, 3, 0, 0, 283, 5, 40, 5, 0, 0},
        HorizontalCase{"ScrollWrapsIntoTheColumnToTheLeft", 2, 283, 40, -22, 3, 0, 0, 283, -1, 39, 4, 0, 0},
        HorizontalCase{"RestsAtTheRoomsLeftEdge", 2, 283, 27, 8, 3, 0, 0, 283, 8, 27, 5, 1, 0},
        HorizontalCase{"RestsFromInsideTheEdgeColumn", 2, 283, 27, 2, 3, 0, 0, 283, 8, 27, 5, 1, 0},
        HorizontalCase{"ScrollsNextToTheEdgeFromMinus12", 2, 283, 28, -12, 3, 0, 0, 283, -15, 28, 5, 0, 0},
        HorizontalCase{"ScrollsNextToTheEdgeFromMinus13", 2, 283, 28, -13, 3, 0, 0, 283, -16, 28, 5, 0, 0},
        HorizontalCase{"StepsBackOntoTheEdgeFromMinus14", 2, 283, 28, -14, 3, 0, 0, 283, 8, 27, 5, 1, 0},
        HorizontalCase{"LockedLeftWalksOn", 2, 283, 27, 8, 3, 1, 0, 280, 8, 27, 5, 1, 0},
        // Only a view left of every room gets here; the map's first column is a hard stop.
        HorizontalCase{"WrapStopsAtTheMapsFirstColumn", 2, 283, 1, -22, 3, 0, 0, 283, -1, 0, 5, 1, 0}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(CameraFollow, OtherStatesLeaveTheViewAlone) {
  // None of these motions moves the player or the horizontal view.
  for (int motion : {-1, 0, 1, 4, 5, 6, 7}) {
    shell::Camera& cam = camera();
    cam.camTileX = 40;
    cam.ScrollX = 8;
    cam.OffsetX = -968;
    cam.roomLeft = kRoomLeft;
    cam.roomRight = kRoomRight;
    cam.leftLock = cam.rightLock = 0;
    local->motion = motion;
    local->x = 283;
    local->y = 195;
    local->vSpeed = 0;
    Update();
    EXPECT_EQ(local->x, 283.0f) << motion;
    EXPECT_EQ(cam.ScrollX, 8) << motion;
    EXPECT_EQ(cam.OffsetX, -968) << motion;
  }
}

TEST_F(CameraFollow, AirStatesFollowWithTheirFacing) {
  camera().camTileX = 40;
  camera().ScrollX = 8;
  camera().roomLeft = kRoomLeft;
  camera().roomRight = kRoomRight;
  local->y = 195;
  local->x = 283;
  local->motion = 9;  // in the air, right
  Update();
  // Facing right in the air scrolls 3, from 8 to 11; facing left scrolls it back to 8.
  EXPECT_EQ(camera().ScrollX, 11);
  local->motion = 8;  // in the air, left
  Update();
  EXPECT_EQ(camera().ScrollX, 8);
}

// The view flips a whole screen when the player walks off a resting edge.
class ScreenFlip : public CameraFollow {
 protected:
  void SetUp() override {
    CameraFollow::SetUp();
    // Screens (1, 0) and (2, 0) form one room, screen (3, 0) another.
    for (int sx : {1, 2}) h.game.world.RoomBounds[size_t(sx)][0] = {27, 81, 0, 19, 0};
    // Screens 1 and 2 share room bounds starting at column 27; screen 3 starts at column 81, the
    // next room.
    h.game.world.RoomBounds[3][0] = {81, 108, 0, 38, 0};
    shell::Camera& cam = camera();
    cam.roomLeft = 27;
    cam.roomRight = 81;
    cam.roomTop = 0;
    cam.roomBottom = 100;  // far below: the bottom lock stays out of the way
    cam.backdropX = 7;
    cam.backdropY = 2;
    local->y = 245;  // low enough to scroll the view down this frame
  }

  // Puts the view at the given column with ScrollX 8 and OffsetX in step, and the player at the
  // given x and motion.
  void StandAt(int camTileX, float x, int motion) {
    camera().camTileX = camTileX;
    camera().ScrollX = 8;
    camera().OffsetX = -(camTileX * 24 + 8);
    local->x = x;
    local->motion = motion;
  }
};

TEST_F(ScreenFlip, RightEntersTheNextScreen) {
  // 622 + 3 = 625 is past the right edge, so the view flips; 621 + 3 = 624 does not, as
  // NotBeforeTheEdge shows.
  StandAt(54, 622, 3);
  camera().rightLock = 1;
  const int flips = h.graphics.flips;
  Update();
  const shell::Camera& cam = camera();
  EXPECT_EQ(local->x, -20.0f);
  // The view jumps to column 81, the new room's left edge, keeping ScrollX 8.
  EXPECT_EQ(cam.camTileX, 81);
  EXPECT_EQ(cam.ScrollX, 8);
  EXPECT_EQ(cam.OffsetX, -81 * 24 - 8);
  // The new screen's room and a fresh backdrop: the screen was entered.
  EXPECT_EQ(cam.roomLeft, 81);
  EXPECT_EQ(cam.roomRight, 108);
  EXPECT_EQ(cam.roomBottom, 38);
  EXPECT_EQ(cam.backdropX, 0);
  EXPECT_EQ(h.graphics.flips, flips + 1);  // its one blank frame
  // Entering a screen releases every lock, also the one the flip set.
  EXPECT_EQ(cam.leftLock, 0);
  // This frame's scroll down is dropped: y is the stored 245 aligned to the grid.
  EXPECT_EQ(local->y, 240.0f);
  EXPECT_EQ(cam.ScrollY, 0);
  EXPECT_EQ(cam.OffsetY, 0);
}

TEST_F(ScreenFlip, LeftEntersThePreviousScreen) {
  // -49 - 3 = -52 flips left, while -48 - 3 = -51 still does not.
  StandAt(54, -49, 2);
  camera().leftLock = 1;
  const int flips = h.graphics.flips;
  Update();
  const shell::Camera& cam = camera();
  EXPECT_EQ(local->x, 591.0f);
  // The view lands on column 27, the left edge of the two-screen room.
  EXPECT_EQ(cam.camTileX, 27);
  EXPECT_EQ(cam.ScrollX, 8);
  EXPECT_EQ(cam.OffsetX, -27 * 24 - 8);
  EXPECT_EQ(cam.roomLeft, 27);
  EXPECT_EQ(cam.roomRight, 81);
  EXPECT_EQ(h.graphics.flips, flips + 1);
  EXPECT_EQ(cam.rightLock, 0);
  EXPECT_EQ(local->y, 240.0f);
}

TEST_F(ScreenFlip, NotBeforeTheEdge) {
  struct Case {
    float x;
    int motion;
    float xAfter;
  };
  for (const Case c : {Case{621, 3, 624}, Case{-48, 2, -51}}) {
    StandAt(54, c.x, c.motion);
    // Both locks are set, and y 195 keeps the vertical view out of it.
    camera().leftLock = camera().rightLock = 1;
    local->y = 195;
    const int flips = h.graphics.flips;
    Update();
    EXPECT_EQ(local->x, c.xAfter);
    EXPECT_EQ(camera().camTileX, 54);
    EXPECT_EQ(h.graphics.flips, flips);
  }
}

// A replay of a walk to the right across a two-screen room and into the next one.
TEST_F(ScreenFlip, AWalkAcrossTheRoomScrollsRestsAndFlips) {
  // 202 + 27 * 3 = 283: the player reaches the centre after 27 frames.
  StandAt(27, 202, 3);  // 27 steps of 3 from the centre
  local->y = 195;
  h.game.shell.runSpeed = 3;
  // The player's world x is his screen x minus OffsetX. It grows by 3 each frame whether the
  // player or the view moves.
  float worldX = local->x - float(camera().OffsetX);
  int frames = 0;
  int scrollFrames = 0;
  int stillFrames = 0;
  // The 1000-frame cap stops the loop if no flip ever comes.
  while (camera().camTileX < 81 && frames < 1000) {
    const int scrollBefore = camera().ScrollX + camera().camTileX * 24;
    Update();
    ++frames;
    // After the flip, world x jumps, so the count stops here.
    if (camera().camTileX == 81) break;
    const float nowWorldX = local->x - float(camera().OffsetX);
    if (nowWorldX == worldX) {
      ++stillFrames;  // the frame the view comes to rest
      ASSERT_EQ(camera().rightLock, 1);
    } else {
      ASSERT_FLOAT_EQ(nowWorldX, worldX + 3) << "frame " << frames;
    }
    worldX = nowWorldX;
    if (camera().ScrollX + camera().camTileX * 24 != scrollBefore) {
      ++scrollFrames;
      ASSERT_EQ(local->x, 283.0f) << "the view moves only while the player is at the centre";
    }
  }
  // The view scrolled from column 27 to rest at column 54, one screen of 648 pixels.
  EXPECT_EQ(scrollFrames, 648 / 3);
  EXPECT_EQ(stillFrames, 1);
  // 27 frames to reach the centre, 216 of scrolling, 1 at rest, then 114 of walking: 283 + 114 * 3
  // = 625 is the first x past 624.
  EXPECT_EQ(frames, 27 + 216 + 1 + 114);
  EXPECT_EQ(camera().camTileX, 81);
  EXPECT_EQ(local->x, -20.0f);
  EXPECT_EQ(camera().roomLeft, 81);
}

TEST(ScreenToWorldX, AddsOrTakesAwayTheViewPosition) {
  shell::Camera camera;
  camera.camTileX = 27;
  camera.ScrollX = 8;
  // 27 * 24 + 8 = 656 is added to go from screen to world, and taken away to go back.
  EXPECT_FLOAT_EQ(shell::ScreenToWorldX(camera, 100.5f, true), 756.5f);
  EXPECT_FLOAT_EQ(shell::ScreenToWorldX(camera, 756.5f, false), 100.5f);
  camera.camTileX = 0;
  camera.ScrollX = -5;
  // A negative ScrollX works the same way: 10 + (-5) = 5, and 10 - (-5) = 15.
  EXPECT_FLOAT_EQ(shell::ScreenToWorldX(camera, 10, true), 5);
  EXPECT_FLOAT_EQ(shell::ScreenToWorldX(camera, 10, false), 15);
}

}  // namespace
