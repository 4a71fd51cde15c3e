// The keyboard and mouse control of the local player: the weapon key, walking
// and crouching, jumping, boosting, the number keys and firing.

#include <string>

#include "platform/input.h"
#include "tests/shell/control_fixture.h"

namespace control_test {
namespace {

using PlayerControl = ControlTest;

constexpr int kShift = platform::key::kShift;

// One press of the weapon key: the state before it, then the aim mode and motion expected after
// one control step.
struct ShiftCase {
  const char* name;
  int aimMode, airborne, motion, facing;
  // expected
  int aimModeAfter, motionAfter;
};

class ShiftKey : public PlayerControl, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftKey, DrawsOrPutsAwayTheWeapon) {
  const ShiftCase& c = GetParam();
  Map({});
  local->aimMode = c.aimMode;
  local->airborne = c.airborne;
  local->motion = c.motion;
  local->facing = c.facing;
  // subFrame starts at 4 so the check below can tell whether the step restarted the walk cycle at
  // 0.
  local->subFrame = 4;
  h.input.HitKey(kShift);
  h.input.HoldKey(39);  // movement keys wait for the next step
  Control();
  EXPECT_EQ(local->aimMode, c.aimModeAfter);
  EXPECT_EQ(local->motion, c.motionAfter);
  // Drawing the weapon (aim mode below 1 before) and putting it away from an armed walk (10 or 11)
  // reset subFrame; the other put-aways keep it.
  const bool restartsWalk = c.aimMode < 1 || c.motion == 10 || c.motion == 11;
  EXPECT_EQ(local->subFrame, restartsWalk ? 0 : 4);
}

// Drawing sets aim mode 1 on the ground and 2 in the air and keeps the motion, except that -1
// becomes the stand for the facing. Putting away sets aim mode 0 and swaps in the facing's form:
// crouch 4 to 5, jump 8 to 6, armed walk 10 to 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftKey,
    ::testing::Values(ShiftCase{"DrawOnTheGround", 0, 0, 3, 1, 1, 3},
                      ShiftCase{"DrawInTheAir", 0, 1, 9, 1, 2, 9},
                      ShiftCase{"DrawBeforeTheFirstKeyTakesTheFacing", 0, 0, -1, 0, 1, 0},
                      ShiftCase{"AwayWhileCrouchingStaysCrouched", 1, 0, 4, 1, 0, 5},
                      ShiftCase{"AwayWhileJumpingKeepsJumping", 2, 1, 8, 0, 0, 6},
                      ShiftCase{"AwayWhileWalkingArmedWalksOn", 1, 0, 10, 1, 0, 11},
                      ShiftCase{"AwayWhileStandingStands", 1, 0, 3, 0, 0, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// In these cases wallState -1 is no wall, 1 is a wall on the right and 0 is one on the left. Each
// case gives the expected motion, facing and steering flags after one step.
struct MoveCase {
  const char* name;
  int key;  // 0: none
  int motion, aimMode, airborne, wallState, facing;
  // expected
  int motionAfter, facingAfter, moveLeft, moveRight;
};

class MovementKeys : public PlayerControl, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovementKeys, SetTheMotion) {
  const MoveCase& c = GetParam();
  Map({});
  local->motion = c.motion;
  local->aimMode = c.aimMode;
  local->airborne = c.airborne;
  local->facing = c.facing;
  // The wall goes straight into the control state, as the physics result this step reads.
  h.game.shell.control.wallState = c.wallState;
  if (c.key != 0) h.input.HoldKey(c.key);
  Control();
  EXPECT_EQ(local->motion, c.motionAfter);
  EXPECT_EQ(local->facing, c.facingAfter);
  EXPECT_EQ(h.game.shell.control.moveLeft, c.moveLeft);
  EXPECT_EQ(h.game.shell.control.moveRight, c.moveRight);
}

// Arrows and WASD pair up: 39 and 68 walk right (3), 37 and 65 walk left (2), 40 and 83 crouch, 38
// and 87 stand. Armed, the walks become 10 and 11; in the air they become drifts 8 and 9. A wall
// in the way gives the facing's stand or straight jump, while the steering flag stays set.
INSTANTIATE_TEST_SUITE_P(
    Keys, MovementKeys,
    ::testing::Values(MoveCase{"RightWalks", 39, 1, 0, 0, -1, 0, 3, 1, 0, 1},
                      MoveCase{"DWalksRight", 68, 1, 0, 0, -1, 0, 3, 1, 0, 1},
                      MoveCase{"RightArmedWalksArmed", 39, 13, 1, 0, -1, 1, 11, 1, 0, 1},
                      MoveCase{"RightInTheAirDrifts", 39, 7, 2, 1, -1, 1, 9, 1, 0, 1},
                      MoveCase{"RightAgainstAWallStands", 39, 3, 0, 0, 1, 1, 1, 1, 0, 1},
                      MoveCase{"RightAgainstAWallInTheAir", 39, 9, 0, 1, 1, 1, 7, 1, 0, 1},
                      MoveCase{"RightWithAWallOnTheLeftWalks", 39, 1, 0, 0, 0, 1, 3, 1, 0, 1},
                      MoveCase{"LeftWalks", 37, 1, 0, 0, -1, 1, 2, 0, 1, 0},
                      MoveCase{"AWalksLeft", 65, 1, 0, 0, -1, 1, 2, 0, 1, 0},
                      MoveCase{"LeftArmedWalksArmed", 37, 1, 1, 0, -1, 1, 10, 0, 1, 0},
                      MoveCase{"LeftInTheAirDrifts", 37, 6, 0, 1, -1, 0, 8, 0, 1, 0},
                      MoveCase{"LeftAgainstAWallStands", 37, 2, 0, 0, 0, 0, 0, 0, 1, 0},
                      MoveCase{"LeftAgainstAWallInTheAir", 37, 8, 0, 1, 0, 0, 6, 0, 1, 0},
                      MoveCase{"DownCrouches", 40, 1, 0, 0, -1, 1, 5, 1, 0, 0},
                      MoveCase{"SCrouchesLeft", 83, 0, 0, 0, -1, 0, 4, 0, 0, 0},
                      MoveCase{"DownInTheAirCountsAsNoKey", 40, 9, 0, 1, -1, 1, 7, 1, 0, 0},
                      MoveCase{"UpStandsUp", 38, 4, 0, 0, -1, 0, 0, 0, 0, 0},
                      MoveCase{"WStandsUp", 87, 5, 0, 0, -1, 1, 1, 1, 0, 0},
                      MoveCase{"UpInTheAirCountsAsNoKey", 38, 8, 0, 1, -1, 0, 6, 0, 0, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// With no key, ground walks drop to the facing's stand (3 to 1, 10 to 0) and drifts become
// straight jumps (8 to 6, 9 to 7). -1, crouches and jumps are left as they are.
INSTANTIATE_TEST_SUITE_P(
    NoKey, MovementKeys,
    ::testing::Values(MoveCase{"BeforeTheFirstKeyNothing", 0, -1, 0, 0, -1, 1, -1, 1, 0, 0},
                      MoveCase{"WalkingStops", 0, 3, 0, 0, -1, 1, 1, 1, 0, 0},
                      MoveCase{"CrouchingStaysCrouched", 0, 4, 0, 0, -1, 0, 4, 0, 0, 0},
                      MoveCase{"ArmedWalkingStops", 0, 10, 1, 0, -1, 0, 0, 0, 0, 0},
                      MoveCase{"DriftingLeftGoesStraightUp", 0, 8, 0, 1, -1, 0, 6, 0, 0, 0},
                      MoveCase{"DriftingRightGoesStraightUp", 0, 9, 2, 1, -1, 1, 7, 1, 0, 0},
                      MoveCase{"JumpingStaysJumping", 0, 7, 0, 1, -1, 1, 7, 1, 0, 0},
                      MoveCase{"ArmedCrouchStaysCrouched", 0, 5, 1, 0, -1, 1, 5, 1, 0, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// Turning out of crouch 4 sets the new direction's standing frame, whatever frame (22 here) it
// had: 0 for right, 14 for left.
TEST_F(PlayerControl, TurningOutOfACrouchShowsTheStandingFrame) {
  Map({});
  for (int key : {39, 37}) {
    SCOPED_TRACE(key);
    local->motion = 4;
    local->frame = 22;
    // The second argument holds or releases the key, so each pass has just one arrow down.
    h.input.HoldKey(39, key == 39);
    h.input.HoldKey(37, key == 37);
    Control();
    EXPECT_EQ(local->frame, key == 39 ? 0 : 14);
  }
}

// The player stands on row 12 under open sky unless a case says otherwise.
struct JumpCase {
  const char* name;
  bool click;    // a press since the last frame
  int heldMs;    // how long the button has been down, -1: not down
  // In these cases a fall of 1 stands for falling; airborne and aimMode are the state before the
  // press.
  int fall, airborne, aimMode;
  bool ceiling;  // a cell right over the head
  // expected
  bool jumps;
  int aimModeAfter;
};

class JumpButton : public PlayerControl, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpButton, JumpsOnlyWhenFreshOnTheGroundAndUnderOpenSky) {
  const JumpCase& c = GetParam();
  std::vector<std::string> rows(12);
  if (c.ceiling) rows[8] = ".....#";  // head cells: columns 5 and 6, row 8
  rows.push_back(std::string(27, '#'));
  Map(rows);
  StandAt(100, 12);
  local->fall = c.fall;
  local->airborne = c.airborne;
  local->aimMode = c.aimMode;
  // An airborne case starts rising at -2, as right after take-off.
  local->vSpeed = c.airborne == 1 ? -2.0f : 0.0f;
  Control();  // the button is seen up
  if (c.heldMs >= 0) {
    h.input.HoldButton(2);
    Control(uint32_t(c.heldMs));  // the last step that saw it up was this long ago
  }
  // rightClick is set after the earlier steps, so only the final step sees the click.
  h.game.shell.rightClick = c.click ? 1 : 0;
  Control();
  // Only a change from ground to air counts, so a case that starts airborne can never pass as a
  // jump.
  const bool jumped = local->airborne == 1 && c.airborne == 0;
  EXPECT_EQ(jumped, c.jumps);
  if (c.jumps) {
    EXPECT_FLOAT_EQ(local->vSpeed, -5);
    EXPECT_EQ(local->motion, 7);
    // A jump sets speed -5 and motion 7 and plays the sound exactly once.
    EXPECT_EQ(h.audio.Plays("sfx/jump.wav"), 1);
  } else {
    EXPECT_EQ(h.audio.Plays("sfx/jump.wav"), 0);
  }
  EXPECT_EQ(local->aimMode, c.aimModeAfter);
}

// A click counts, and so does a hold of 84 ms, but not one of 100 ms. Falling or a ceiling blocks
// the jump. With the weapon drawn, a click lifts aim mode 1 to 2 even when no jump follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, JumpButton,
    ::testing::Values(JumpCase{"AClick", true, -1, 0, 0, 0, false, true, 0},
                      JumpCase{"HeldFor84ms", false, 84, 0, 0, 0, false, true, 0},
                      JumpCase{"HeldFor100msIsTooOld", false, 100, 0, 0, 0, false, false, 0},
                      JumpCase{"AClickWhileFalling", true, -1, 1, 0, 0, false, false, 0},
                      JumpCase{"AClickUnderACeiling", true, -1, 0, 0, 0, true, false, 0},
                      JumpCase{"AClickWithTheWeaponDrawn", true, -1, 0, 0, 1, false, true, 2},
                      JumpCase{"AClickRightAfterTakingOffOnlyKeepsTheWeaponUp", true, -1, 0, 1, 1, false, false, 2}),
    [](const auto& named) { return std::string(named.param.name); });

// LaunchJump takes the drift from the held key, not the facing, which is right in every pass. Left
// gives 8, right 9, and a wall on that side gives the straight jump 7.
TEST_F(PlayerControl, AJumpWhileAKeyIsHeldDriftsThatWayUnlessAWallStandsThere) {
  Map({});
  struct Case {
    int key, wallState, motion;
  };
  for (const Case& c : {Case{37, -1, 8}, Case{37, 0, 7}, Case{39, -1, 9}, Case{39, 1, 7}}) {
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.wallState));
    StandAt(100, 12);
    local->airborne = 0;
    local->facing = 1;
    h.input.HoldKey(37, c.key == 37);
    h.input.HoldKey(39, c.key == 39);
    // The wall is what this frame's physics found; the keys cannot change it.
    h.game.shell.control.wallState = c.wallState;
    shell::LaunchJump(h.game, *local, -5);
    EXPECT_EQ(local->motion, c.motion);
  }
}

// Space boosts only above 5 energy: 5.1 does, while 5 and 0 do not. The dash sound plays once per
// press, holding adds none, and releasing clears the flag.
TEST_F(PlayerControl, SpaceBoostsWhileEnergyIsAboveFive) {
  Map({});
  struct Case {
    float energy;
    int boosting;
  };
  for (const Case& c : {Case{50, 1}, Case{5.1f, 1}, Case{5, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.energy);
    h.game.shell.boosting = 0;
    local->energy = c.energy;
    // Plays counts across passes, so the count before the press is the baseline.
    const int dashes = h.audio.Plays("sfx/dash.wav");
    h.input.HoldKey(platform::key::kSpace);
    Control();
    EXPECT_EQ(h.game.shell.boosting, c.boosting);
    EXPECT_EQ(h.audio.Plays("sfx/dash.wav"), dashes + c.boosting);
    Control();  // held on: no second dash
    EXPECT_EQ(h.audio.Plays("sfx/dash.wav"), dashes + c.boosting);
    h.input.ReleaseKey(platform::key::kSpace);
    Control();
    EXPECT_EQ(h.game.shell.boosting, 0);
  }
}

// Keys 1 to 3 pick weapons 0 to 2. Key 4 takes health 12 with a bonus of 30 to 130, which is 100
// plus the bonus, and leaves the weapon at 1.
TEST_F(PlayerControl, NumberKeysPickTheWeaponAndFourRestoresHealth) {
  Map({});
  for (int weapon : {2, 0, 1}) {
    h.input.HitKey(platform::key::k0 + 1 + weapon);
    Control();
    EXPECT_EQ(local->weapon, weapon);
  }
  local->health = 12;
  h.game.shell.progress.bonusHealth = 30;
  h.input.HitKey(platform::key::k0 + 4);
  Control();
  EXPECT_FLOAT_EQ(local->health, 130);
  EXPECT_EQ(local->weapon, 1);
}

class FireButton : public PlayerControl {
 protected:
  void SetUp() override {
    PlayerControl::SetUp();
    Map({});
    StandAt(100, 12);
    for (auto& row : h.game.charData.table) row = {30, 20};
    h.game.shell.progress.ammo = 10;
    // Setting lastShot 750 ms back lets the very first step fire.
    h.game.shell.control.lastShot = h.game.Clock() - 750;
    // The mouse starts at 300, 200, above the band the status bar test uses, with the fire button
    // held.
    h.input.MoveMouse(300, 200);
    h.input.HoldButton(1);
  }
  int Shots() const { return h.audio.Plays("sfx/shot.wav"); }
  const world::Projectile& LastShot() const { return h.game.world.projectiles.back(); }
};

// The gap counts from the last shot: 749 ms is too soon, one more ms fires, and a released button
// never fires.
TEST_F(FireButton, FiresAtMostEvery750ms) {
  Control(0);
  EXPECT_EQ(Shots(), 1);
  Control(749);
  EXPECT_EQ(Shots(), 1);
  Control(1);
  EXPECT_EQ(Shots(), 2);
  h.input.HoldButton(1, false);
  Control(750);
  EXPECT_EQ(Shots(), 2);
}

// Rows 456 to 479 never fire, even 800 ms apart. Row 455 fires at once because no shot has been
// made since SetUp.
TEST_F(FireButton, DoesNotFireOverTheStatusBar) {
  for (int y : {456, 470, 479}) {
    h.input.MoveMouse(300, y);
    Control(800);
  }
  EXPECT_EQ(Shots(), 0);
  h.input.MoveMouse(300, 455);
  Control(0);
  EXPECT_EQ(Shots(), 1);
}

// An aim mode of 1 or 2 with aimValid fires along aimAngle 300. Any other pose fires at 0 when
// facing right and at 180 when facing left.
TEST_F(FireButton, AimsAlongTheAimAngleOnlyWithAValidAimingPose) {
  h.game.shell.aimAngle = 300;
  struct Case {
    int aimMode, aimValid, facing, angle;
  };
  for (const Case& c : {Case{1, 1, 1, 300}, Case{2, 1, 0, 300}, Case{0, 1, 1, 0}, Case{0, 1, 0, 180},
                        Case{1, 0, 1, 0}, Case{1, 0, 0, 180}}) {
    SCOPED_TRACE(std::to_string(c.aimMode) + " " + std::to_string(c.aimValid) + " " + std::to_string(c.facing));
    local->aimMode = c.aimMode;
    local->facing = c.facing;
    h.game.shell.control.aimValid = c.aimValid;
    // Stepping 750 ms each pass keeps the fire gap met every time.
    Control(750);
    ASSERT_FALSE(h.game.world.projectiles.empty());
    EXPECT_FLOAT_EQ(LastShot().a, float(c.angle));
  }
}

// The frame runs the control only while no window holds the keyboard and the
// chat line is closed.
TEST_F(PlayerControl, IsNotRunWhileAWindowOrTheChatLineHoldsTheKeyboard) {
  Map({"", "", "", "", "", "", "", "", "", "", "", "", std::string(27, '#')});
  StandAt(100, 12);
  h.input.HoldKey(39);
  for (int held : {0, 1}) {
    SCOPED_TRACE(held);
    // uiActive is tried alone, then chatTyping alone; each is cleared so only one blocker is on at
    // a time.
    h.game.ui.uiActive = held;
    h.game.shell.chatTyping = 0;
    local->motion = 1;
    h.Frame();
    // Motion 1 with the right arrow held becomes walk 3 only when the frame ran the control.
    EXPECT_EQ(local->motion, held ? 1 : 3);
    h.game.ui.uiActive = 0;
    h.game.shell.chatTyping = held;
    local->motion = 1;
    h.Frame();
    EXPECT_EQ(local->motion, held ? 1 : 3);
  }
}

}  // namespace
}  // namespace control_test
