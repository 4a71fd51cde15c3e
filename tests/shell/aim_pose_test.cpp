// The aiming pose: the eight aiming groups by the pointer's angle, standing,
// crouched and in the air, the turn toward the aim, and straight down.

#include <string>

#include "tests/shell/control_fixture.h"

namespace control_test {
namespace {

using AimPose = ControlTest;

// One row of the table, tested in every pose.
struct GroupCase {
  int angle;
  int base;  // -1: no group
  // The facing the player should have after the call.
  int facing;  // after, starting from `startFacing`
  // Set before the call. In the straight-down band the facing stays as given here.
  int startFacing;
};

class AimGroups : public AimPose, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(AimGroups, ChooseTheFrameAndTheFacing) {
  const GroupCase& c = GetParam();
  Map({});
  // The offset is added to the group's base frame; standing adds nothing.
  struct Pose {
    const char* name;
    int motion, airborne, offset;
  };
  for (const Pose& pose : {Pose{"standing", 13, 0, 0}, Pose{"crouched", 5, 0, 8}, Pose{"in the air", 7, 1, 7},
                           Pose{"crouched in the air", 4, 1, 8}}) {
    SCOPED_TRACE(pose.name);
    // The weapon is drawn in every pose, with aimMode 2 in the air and 1 on the ground.
    local->aimMode = pose.airborne == 1 ? 2 : 1;
    local->motion = pose.motion;
    local->airborne = pose.airborne;
    local->fall = pose.airborne;
    local->facing = c.startFacing;
    // Frame 3 shows whether the call left the frame alone.
    local->frame = 3;
    h.game.shell.aimAngle = c.angle;
    shell::AimPose(h.game);
    EXPECT_EQ(local->facing, c.facing);
    if (c.base < 0) {
      EXPECT_EQ(h.game.shell.control.aimValid, 0);
      // Straight down on the ground shows the level aim of the facing; in the air
      // the frame stays.
      const int level = c.facing == 1 ? 84 : 98;
      EXPECT_EQ(local->frame, pose.airborne == 0 ? level : 3);
    } else {
      EXPECT_EQ(h.game.shell.control.aimValid, 1);
      // For example, angle 294 crouched gives 28 + 8 = 36.
      EXPECT_EQ(local->frame, c.base + pose.offset);
    }
  }
}

// The rows sit on both sides of each group boundary, such as 293 (base 112) and 294 (base 28).
// Angles 68 to 112 form the no-group band, where the facing stays as it started. Angles from 270
// round to 67 turn the player to facing 1, and 113 to 269 turn him to facing 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AimGroups,
    ::testing::Values(GroupCase{270, 112, 1, 0}, GroupCase{293, 112, 1, 0}, GroupCase{294, 28, 1, 0},
                      GroupCase{337, 28, 1, 0}, GroupCase{338, 84, 1, 0}, GroupCase{359, 84, 1, 0},
                      GroupCase{0, 84, 1, 0}, GroupCase{23, 84, 1, 0}, GroupCase{24, 56, 1, 0},
                      GroupCase{67, 56, 1, 0}, GroupCase{68, -1, 0, 0}, GroupCase{90, -1, 1, 1},
                      GroupCase{112, -1, 0, 0}, GroupCase{113, 70, 0, 1}, GroupCase{156, 70, 0, 1},
                      GroupCase{157, 98, 0, 1}, GroupCase{202, 98, 0, 1}, GroupCase{203, 42, 0, 1},
                      GroupCase{246, 42, 0, 1}, GroupCase{247, 126, 0, 1}, GroupCase{269, 126, 0, 1}),
    [](const auto& named) { return "Angle" + std::to_string(named.param.angle); });

TEST_F(AimPose, DoesNothingWithTheWeaponAway) {
  Map({});
  // aimMode 0: frame and facing stay as they were.
  local->aimMode = 0;
  local->frame = 3;
  local->facing = 0;
  h.game.shell.aimAngle = 0;
  shell::AimPose(h.game);
  EXPECT_EQ(local->frame, 3);
  EXPECT_EQ(local->facing, 0);
}

TEST_F(AimPose, WhileAWindowHoldsTheKeyboardOnlyTheLevelFrameFollowsAnEarlierDownAim) {
  Map({});
  local->aimMode = 1;
  local->facing = 0;
  local->frame = 3;
  // A window holds the keyboard.
  h.game.ui.uiActive = 1;
  h.game.shell.aimAngle = 0;
  h.game.shell.control.aimValid = 1;
  shell::AimPose(h.game);
  // With aimValid set, nothing changes.
  EXPECT_EQ(local->frame, 3);
  EXPECT_EQ(local->facing, 0);
  h.game.shell.control.aimValid = 0;
  shell::AimPose(h.game);
  // Once aimValid is cleared, the frame becomes 98, the level frame of facing 0.
  EXPECT_EQ(local->frame, 98);
}

TEST_F(AimPose, AFallWithTheWeaponDrawnShowsTheInAirFrameAfter200ms) {
  Map({});
  local->aimMode = 1;
  local->motion = 13;
  local->fall = 1;
  h.game.shell.aimAngle = 0;
  h.game.shell.control.fallStart = h.game.Clock();
  // At 199 ms since the fall began, the frame is still 84, the standing frame for angle 0.
  h.ticks.Advance(199);
  shell::AimPose(h.game);
  EXPECT_EQ(local->frame, 84);
  EXPECT_EQ(h.game.shell.control.fallingPose, 0);
  h.ticks.Advance(1);
  shell::AimPose(h.game);
  // At 200 ms the in-air offset of 7 is added, and fallingPose is set.
  EXPECT_EQ(local->frame, 84 + 7);
  EXPECT_EQ(h.game.shell.control.fallingPose, 1);
}

// The frame keeps the falling pose until the feet are back on the ground.
TEST_F(AimPose, TheFrameClearsTheFallingPoseOnceTheFeetAreDown) {
  // Twelve empty rows above a floor 27 cells wide.
  Map({"", "", "", "", "", "", "", "", "", "", "", "", std::string(27, '#')});
  StandAt(100, 12);
  h.game.shell.control.fallingPose = 1;
  local->fall = 1;
  h.Frame();  // lands in this frame's physics
  EXPECT_EQ(local->fall, 0);
  EXPECT_EQ(h.game.shell.control.fallingPose, 0);
}

}  // namespace
}  // namespace control_test
