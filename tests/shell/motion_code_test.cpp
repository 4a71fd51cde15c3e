// The motion code other players are told: standing and walking as they are,
// the aiming forms, the falling forms and the boosted forms.

#include <string>

#include "tests/shell/control_fixture.h"

namespace control_test {
namespace {

// One row of the table: the values copied into the local player, shell.control and shell.boosting,
// and the code MotionCode must return for them.
struct CodeCase {
  const char* name;
  int motion, aimMode, fall, airborne;
  float vSpeed;
  int facing, moveLeft, moveRight, wallState, boosting, slope;
  int code;
};

// Each instantiation below names its cases, so a failure shows which state gave the wrong code.
class MotionCode : public ControlTest, public ::testing::WithParamInterface<CodeCase> {};

// In the plain cases the code is the motion itself, -1 included; an airborne jump keeps its motion
// while vSpeed is 3.9 but takes the falling form at 4.
TEST_P(MotionCode, IsSentForTheState) {
  const CodeCase& c = GetParam();
  local->motion = c.motion;
  local->aimMode = c.aimMode;
  local->fall = c.fall;
  local->airborne = c.airborne;
  local->vSpeed = c.vSpeed;
  local->facing = c.facing;
  auto& control = h.game.shell.control;
  control.moveLeft = c.moveLeft;
  control.moveRight = c.moveRight;
  control.wallState = c.wallState;
  // A nonzero first slopePush value makes a fall count as ground: motion 3 with fall 1 stays 3
  // instead of the falling 17.
  control.slopePush = {c.slope, 0};
  h.game.shell.boosting = c.boosting;
  // MotionCode is called directly with no frame, so nothing a frame would update can change the
  // state first.
  EXPECT_EQ(shell::MotionCode(h.game), c.code);
}

//                 motion aim fall air vSpeed face mvL mvR wall boost slope code
INSTANTIATE_TEST_SUITE_P(
    Plain, MotionCode,
    ::testing::Values(CodeCase{"Standing", 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 1},
                      CodeCase{"BeforeTheFirstKey", -1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, -1},
                      CodeCase{"Walking", 2, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 2},
                      CodeCase{"Jumping", 9, 0, 1, 1, -3, 1, 0, 1, -1, 0, 0, 9},
                      CodeCase{"JumpingStillBelowSpeed4", 9, 0, 1, 1, 3.9f, 1, 0, 1, -1, 0, 0, 9},
                      CodeCase{"FallingOntoASlopeCountsAsGround", 3, 0, 1, 0, 0, 1, 0, 1, -1, 0, 1, 3}),
    [](const auto& named) { return std::string(named.param.name); });

// Aiming on the ground gives 13 facing right and 12 facing left for standing or crouching; the
// armed walks keep 11, or give 26 when boosted.
INSTANTIATE_TEST_SUITE_P(
    Aiming, MotionCode,
    ::testing::Values(CodeCase{"StandingRight", 1, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 13},
                      CodeCase{"StandingLeft", 0, 1, 0, 0, 0, 0, 0, 0, -1, 0, 0, 12},
                      CodeCase{"CrouchingRight", 5, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 13},
                      CodeCase{"CrouchingLeftFacingLeft", 4, 1, 0, 0, 0, 0, 0, 0, -1, 0, 0, 12},
                      CodeCase{"WalkingArmed", 11, 1, 0, 0, 0, 1, 0, 1, -1, 0, 0, 11},
                      CodeCase{"WalkingArmedBoosted", 10, 1, 0, 0, 0, 0, 1, 0, -1, 1, 0, 26}),
    [](const auto& named) { return std::string(named.param.name); });

// Falling gives 15 right and 14 left when still, and 17 and 16 when moving unless wallState
// matches the direction (1 right, 0 left), or 29 and 28 when boosted while moving. Armed falls
// (aimMode 2, or aimMode 1 off an edge) give 19 and 18, moving 21 and 20, and boosted 31 and 30.
INSTANTIATE_TEST_SUITE_P(
    Falling, MotionCode,
    ::testing::Values(CodeCase{"OffAnEdgeRight", 1, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 15},
                      CodeCase{"OffAnEdgeLeft", 0, 0, 1, 0, 0, 0, 0, 0, -1, 0, 0, 14},
                      CodeCase{"MovingRight", 3, 0, 1, 0, 0, 1, 0, 1, -1, 0, 0, 17},
                      CodeCase{"MovingLeft", 2, 0, 1, 0, 0, 0, 1, 0, -1, 0, 0, 16},
                      CodeCase{"MovingRightIntoAWall", 3, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 15},
                      CodeCase{"MovingLeftIntoAWall", 2, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 14},
                      CodeCase{"MovingRightBoosted", 3, 0, 1, 0, 0, 1, 0, 1, -1, 1, 0, 29},
                      CodeCase{"MovingLeftBoosted", 2, 0, 1, 0, 0, 0, 1, 0, -1, 1, 0, 28},
                      CodeCase{"StillBoostedStaysPlain", 1, 0, 1, 0, 0, 1, 0, 0, -1, 1, 0, 15},
                      CodeCase{"ArmedRight", 13, 2, 1, 1, 4, 1, 0, 0, -1, 0, 0, 19},
                      CodeCase{"ArmedLeft", 12, 2, 1, 1, 4, 0, 0, 0, -1, 0, 0, 18},
                      CodeCase{"ArmedMovingRight", 9, 2, 1, 1, 4, 1, 0, 1, -1, 0, 0, 21},
                      CodeCase{"ArmedMovingLeft", 8, 2, 1, 1, 4, 0, 1, 0, -1, 0, 0, 20},
                      CodeCase{"ArmedMovingRightBoosted", 9, 2, 1, 1, 4, 1, 0, 1, -1, 1, 0, 31},
                      CodeCase{"ArmedMovingLeftBoosted", 8, 2, 1, 1, 4, 0, 1, 0, -1, 1, 0, 30},
                      CodeCase{"ArmedOnTheGroundOffAnEdge", 13, 1, 1, 0, 0, 1, 0, 0, -1, 0, 0, 19},
                      CodeCase{"JumpAtFullFallingSpeed", 7, 0, 1, 1, 4, 1, 0, 0, -1, 0, 0, 15}),
    [](const auto& named) { return std::string(named.param.name); });

// Boosted forms apply only to sideways movement: walking 22 left and 23 right, jumping 24 and 25,
// armed jumping 26 and 27; standing and a straight jump keep their plain codes.
INSTANTIATE_TEST_SUITE_P(
    Boosted, MotionCode,
    ::testing::Values(CodeCase{"WalkingLeft", 2, 0, 0, 0, 0, 0, 1, 0, -1, 1, 0, 22},
                      CodeCase{"WalkingRight", 3, 0, 0, 0, 0, 1, 0, 1, -1, 1, 0, 23},
                      CodeCase{"JumpingLeft", 8, 0, 1, 1, -2, 0, 1, 0, -1, 1, 0, 24},
                      CodeCase{"JumpingRight", 9, 0, 1, 1, -2, 1, 0, 1, -1, 1, 0, 25},
                      CodeCase{"ArmedJumpingLeft", 10, 2, 1, 1, -2, 0, 1, 0, -1, 1, 0, 26},
                      CodeCase{"ArmedJumpingRight", 11, 2, 1, 1, -2, 1, 0, 1, -1, 1, 0, 27},
                      CodeCase{"StandingStaysPlain", 1, 0, 0, 0, 0, 1, 0, 0, -1, 1, 0, 1},
                      CodeCase{"JumpingStraightStaysPlain", 7, 0, 1, 1, -2, 1, 0, 0, -1, 1, 0, 7}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace control_test
