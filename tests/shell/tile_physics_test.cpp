// The local player against the cells of small maps: what the feet stand on,
// landing, jump pads, hurting cells, walls, ceilings and walking off an edge.

#include <string>

#include "tests/shell/control_fixture.h"

namespace control_test {
namespace {

using TilePhysics = ControlTest;

// A floor on row 12 made of one kind of cell under the player's feet.
std::vector<std::string> FloorOf(char cell) {
  std::vector<std::string> rows(12, std::string(27, '.'));
  rows.push_back(std::string(27, cell));
  return rows;
}

struct FeetCase {
  const char* name;
  std::string floor;  // row 12
  float x;
  // expected
  int fall;
  float y;  // after the step
  float health;
};

class FeetOn : public TilePhysics, public ::testing::WithParamInterface<FeetCase> {};

TEST_P(FeetOn, HoldOrDropThePlayer) {
  const FeetCase& c = GetParam();
  std::vector<std::string> rows(12);
  rows.push_back(c.floor);
  Map(rows);
  StandAt(c.x, 12);
  Physics();
  EXPECT_EQ(local->fall, c.fall);
  EXPECT_FLOAT_EQ(local->y, c.y);
  EXPECT_FLOAT_EQ(local->health, c.health);
}

const std::string kFull = std::string(27, '#');

// The feet strip spans x + 12 to x + 53; column 5 is drawn from 112, and the
// post's picture covers only 112 to 117 of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeetOn,
    ::testing::Values(FeetCase{"SolidFloorHolds", kFull, 100, 0, 192, 100},
                      FeetCase{"NothingUnderTheFeetDrops4", "", 100, 1, 196, 100},
                      FeetCase{"HurtingFloorCosts015", std::string(27, '^'), 100, 0, 192, 99.85f},
                      FeetCase{"JumpPadHoldsAStandingPlayerWithoutLaunching", std::string(27, 'J'), 100, 0, 192, 100},
                      FeetCase{"TileWithoutPictureCountsAsSquare", ".....?", 106, 0, 192, 100},
                      FeetCase{"PostPixelsUnderTheFeetHold", ".....|", 100, 0, 192, 100},
                      FeetCase{"PostPixelsBesideTheFeetDrop", ".....|", 106, 1, 196, 100},
                      FeetCase{"OneCellUnderTheStripsRightEndHolds", "......#", 100, 0, 192, 100},
                      FeetCase{"ACellJustBeyondTheStripDrops", ".......#", 100, 1, 196, 100}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(TilePhysics, SlopesUnderTheFeetAreNotFloorButMarkTheSide) {
  Map({"", "", "", "", "", "", "", "", "", "", "", "", "\\\\\\\\//////"});
  StandAt(30, 12);  // feet over columns 1 to 4: two of each kind
  Physics();
  EXPECT_EQ(h.game.shell.control.slopePush[0], 1);
  EXPECT_EQ(h.game.shell.control.slopePush[1], 1);
  EXPECT_EQ(local->fall, 1);
}

TEST_F(TilePhysics, ALandingPutsTheFeetOnTheRowAndEndsTheJump) {
  Map(FloorOf('#'));
  StandAt(100, 12);
  local->y += 3;  // three pixels into the floor row
  local->fall = 1;
  local->airborne = 1;
  local->vSpeed = 4;
  local->aimMode = 2;
  local->motion = 9;
  h.game.shell.control.fallStart = 500;
  Physics();
  EXPECT_FLOAT_EQ(local->y, StandingY(12));
  EXPECT_EQ(local->fall, 0);
  EXPECT_EQ(local->airborne, 0);
  EXPECT_FLOAT_EQ(local->vSpeed, 0);
  EXPECT_EQ(local->aimMode, 1);  // the drawn weapon is back on the ground
  EXPECT_EQ(local->motion, 1);   // standing, facing right
  EXPECT_EQ(h.game.shell.control.fallStart, 0);
}

struct LandingCase {
  const char* name;
  int airborne, uiActive, chatTyping, facing;
  // expected
  int motion, frame;
};

class LandingWhileHeld : public TilePhysics, public ::testing::WithParamInterface<LandingCase> {};

// A player that walked off an edge keeps walking on landing, unless a window or
// the chat line holds it: then it stands, in the standing frame.
TEST_P(LandingWhileHeld, StandsTheWayItFaces) {
  const LandingCase& c = GetParam();
  Map(FloorOf('#'));
  StandAt(100, 12);
  local->y += 2;
  local->fall = 1;
  local->airborne = c.airborne;
  local->facing = c.facing;
  local->motion = c.facing == 1 ? 3 : 2;
  local->frame = 5;
  h.game.ui.uiActive = c.uiActive;
  h.game.shell.chatTyping = c.chatTyping;
  Physics();
  EXPECT_EQ(local->motion, c.motion);
  EXPECT_EQ(local->frame, c.frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, LandingWhileHeld,
                         ::testing::Values(LandingCase{"WalkingOnKeepsWalking", 0, 0, 0, 1, 3, 5},
                                           LandingCase{"ChatLineOpenFacingRight", 0, 0, 1, 1, 1, 0},
                                           LandingCase{"WindowOpenFacingLeft", 0, 1, 0, 0, 0, 14},
                                           LandingCase{"FromAJumpKeepsTheFrame", 1, 0, 0, 0, 0, 5}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(TilePhysics, OnlineALandingMakesThePositionUpdateDueAtOnce) {
  Map(FloorOf('#'));
  for (int online : {0, 1}) {
    SCOPED_TRACE(online);
    StandAt(100, 12);
    local->y += 2;
    local->fall = 1;
    h.game.shell.onlineMode = online;
    h.game.shell.net.lastPositionSend = 7;
    h.game.shell.net.positionInterval = 100;
    Physics();
    EXPECT_EQ(h.game.shell.net.lastPositionSend, online ? h.game.Clock() - 100 : 7);
  }
}

TEST_F(TilePhysics, ANearTopRestPlayerOnTheGroundGoesBackTo192WhileTheTopIsLocked) {
  Map(FloorOf('#'));
  for (int topLock : {1, 0}) {
    for (float y : {193.0f, 194.0f}) {
      SCOPED_TRACE(std::to_string(topLock) + " " + std::to_string(y));
      StandAt(100, 12);
      local->y = y;
      h.game.shell.camera.topLock = topLock;
      Physics();
      EXPECT_FLOAT_EQ(local->y, topLock == 1 ? 192.0f : y);
    }
  }
}

struct PadCase {
  const char* name;
  int facing, aimMode;
  int heldKey;  // 0 for none
  // expected
  int motion, aimModeAfter;
};

class JumpPad : public TilePhysics, public ::testing::WithParamInterface<PadCase> {};

TEST_P(JumpPad, LaunchesALandingPlayer) {
  const PadCase& c = GetParam();
  Map(FloorOf('J'));
  StandAt(100, 12);
  local->y += 2;
  local->fall = 1;
  local->airborne = 1;
  local->vSpeed = 4;
  local->facing = c.facing;
  local->aimMode = c.aimMode;
  if (c.heldKey != 0) h.input.HoldKey(c.heldKey);
  Physics();
  EXPECT_FLOAT_EQ(local->y, StandingY(12));
  EXPECT_EQ(local->airborne, 1);
  EXPECT_FLOAT_EQ(local->vSpeed, -6);
  EXPECT_EQ(local->fall, 0);
  EXPECT_EQ(local->motion, c.motion);
  EXPECT_EQ(local->aimMode, c.aimModeAfter);
  EXPECT_EQ(h.audio.Plays("sfx/jump.wav"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpPad,
                         ::testing::Values(PadCase{"FacingRight", 1, 0, 0, 7, 0},
                                           PadCase{"FacingLeft", 0, 0, 0, 6, 0},
                                           PadCase{"RightKeyHeld", 0, 0, 39, 9, 0},
                                           PadCase{"AKeyHeld", 1, 0, 65, 8, 0},
                                           PadCase{"WeaponDrawnGoesUpDrawn", 1, 2, 0, 7, 2}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(TilePhysics, AJumpIntoACeilingTurnsIntoAFallOfSpeed1AtOnce) {
  // The ceiling's row is the one ceil(y / 24) names: row 7 for y 145 to 168.
  Map({"", "", "", "", "", "", "", "....#######", "", "", "", "", std::string(27, '#')});
  struct Case {
    float y, vSpeed;
    int airborne;
    float vSpeedAfter;
  };
  for (const Case& c : {Case{166, -3.4f, 1, 1}, Case{145, -0.5f, 1, 1}, Case{166, 2.0f, 1, 2.0f},
                        Case{170, -3.0f, 1, -3.0f}, Case{166, -3.0f, 0, -3.0f}}) {
    SCOPED_TRACE(std::to_string(c.y) + " " + std::to_string(c.vSpeed));
    StandAt(150, 12);  // head cells: columns 7 and 8
    local->y = c.y;
    local->fall = 1;
    local->airborne = c.airborne;
    local->vSpeed = c.vSpeed;
    Physics();
    EXPECT_FLOAT_EQ(local->vSpeed, c.vSpeedAfter);
  }
}

struct WallCase {
  const char* name;
  std::vector<std::string> rows;
  float x;
  int wallState;
};

class Walls : public TilePhysics, public ::testing::WithParamInterface<WallCase> {};

TEST_P(Walls, BlockTheSideTheyStandOn) {
  const WallCase& c = GetParam();
  std::vector<std::string> rows = c.rows;
  rows.resize(12);
  rows.push_back(std::string(27, '#'));
  Map(rows);
  StandAt(c.x, 12);
  Physics();
  EXPECT_EQ(h.game.shell.control.wallState, c.wallState);
}

std::vector<std::string> Rows(int row, const std::string& cells) {
  std::vector<std::string> rows(size_t(row) + 1);
  rows[size_t(row)] = cells;
  return rows;
}

// The right strip is x + 56 to x + 60, tested against the column after the one
// ScrollX puts under x + 48; the left strip is x + 2 to x + 6, tested against the
// column under x + 12. Column c is drawn from c * 24 - 8; rows 9 to 11 meet the
// strips' height (y + 30 to y + 95 is 222 to 287).
INSTANTIATE_TEST_SUITE_P(
    Cases, Walls,
    ::testing::Values(WallCase{"NoneInTheOpen", {}, 100, -1},
                      WallCase{"RightWallTouching", Rows(11, ".......#"), 100, 1},
                      WallCase{"RightWallOnePixelAway", Rows(11, ".......#"), 99, -1},
                      WallCase{"RightWallAtTheTopOfTheBody", Rows(9, ".......#"), 100, 1},
                      WallCase{"RightCellAboveTheBody", Rows(8, ".......#"), 100, -1},
                      WallCase{"LeftWallTouching", Rows(11, ".....#"), 106, 0},
                      WallCase{"LeftWallOnePixelAway", Rows(11, ".....#"), 105, -1},
                      WallCase{"WallsBothSidesBlockTheRight", Rows(11, ".....#.#"), 106, 1},
                      WallCase{"LowSlopeRisingTowardTheRightIsNoWall", Rows(11, "......./"), 100, -1},
                      WallCase{"HighSlopeRisingTowardTheRightIsAWall", Rows(9, "......./"), 100, 1},
                      WallCase{"LowSlopeRisingTowardTheLeftIsNoWall", Rows(11, ".....\\"), 106, -1},
                      WallCase{"SlopeRisingAwayIsAWall", Rows(11, ".......\\"), 100, 1}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(TilePhysics, WalkingOffAnEdgeDropsAndShowsTheFallingFrameAfter200ms) {
  Map({});
  StandAt(100, 12);
  local->frame = 3;
  Physics();  // the fall begins
  const int start = h.game.shell.control.fallStart;
  EXPECT_GT(start, 0);
  EXPECT_FLOAT_EQ(local->y, StandingY(12) + 4);
  EXPECT_EQ(local->frame, 3);
  Physics(150);
  EXPECT_EQ(local->frame, 3);
  Physics(50);  // 200 ms since the fall began
  EXPECT_EQ(local->frame, 7);
  EXPECT_FLOAT_EQ(local->y, StandingY(12) + 12);
  EXPECT_EQ(h.game.shell.control.fallStart, start);

  local->facing = 0;
  Physics();
  EXPECT_EQ(local->frame, 21);
  local->aimMode = 1;  // the aiming pose chooses the frame with the weapon drawn
  local->frame = 84;
  Physics();
  EXPECT_EQ(local->frame, 84);
}

TEST_F(TilePhysics, AJumpingPlayerIsNotDroppedByTheEdgeRule) {
  Map({});
  StandAt(100, 12);
  local->airborne = 1;
  local->vSpeed = -3;
  Physics();
  EXPECT_EQ(local->fall, 1);
  EXPECT_FLOAT_EQ(local->y, StandingY(12));
  EXPECT_EQ(h.game.shell.control.fallStart, 0);
}

TEST_F(TilePhysics, AViewFarOutsideTheMapFindsNoCells) {
  Map(FloorOf('#'));
  StandAt(100, 12);
  h.game.shell.camera.camTileX = 2000000000;
  h.game.shell.camera.camTileY = -2000000000;
  local->x = 3e9f;
  local->y = -3e9f;
  Physics();
  EXPECT_EQ(local->fall, 1);
  EXPECT_EQ(h.game.shell.control.wallState, -1);
}

}  // namespace
}  // namespace control_test
