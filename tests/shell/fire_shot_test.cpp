// One shot of the local player: ammunition, the muzzle point of the suit frame,
// the shot's place, direction and weapon.

#include <string>

#include "tests/shell/control_fixture.h"

namespace control_test {
namespace {

// Puts the player at fractional coordinates (100.5, 150.75) facing right with weapon 2, the camera
// at offset (-300, -48) and 5 rounds, so each test can trace the truncation and the offset in the
// shot's position.
class FireShot : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    local->x = 100.5f;
    local->y = 150.75f;
    local->facing = 1;
    local->weapon = 2;
    h.game.shell.camera.OffsetX = -300;
    h.game.shell.camera.OffsetY = -48;
    h.game.shell.progress.ammo = 5;
  }
  int Shots() const { return int(h.game.world.projectiles.size()); }
};

TEST_F(FireShot, PutsTheBeamAtTheMuzzlePointInWorldPixels) {
  h.game.charData.table[84] = {31, 21};  // at scale 1.5: 46, 31
  shell::FireShot(h.game, 84, 0, 1);
  ASSERT_EQ(Shots(), 1);
  const world::Projectile& shot = h.game.world.projectiles.back();
  EXPECT_FLOAT_EQ(shot.x, float(146 + 300));            // (100.5 + 46) truncated, minus OffsetX
  EXPECT_FLOAT_EQ(shot.y, float(int(150.75f + 31 + 48)));  // (y + 31 - OffsetY) truncated
  // Side follows facing 1 and level the fixture's weapon 2; angle 0 is the angle that was asked
  // for.
  EXPECT_EQ(shot.kind, world::kBeamShot);
  EXPECT_EQ(shot.side, 1);
  EXPECT_EQ(shot.level, 2);
  EXPECT_FLOAT_EQ(shot.power, -1);
  EXPECT_FLOAT_EQ(shot.a, 0);
  // The shot spent one round of five and played the shot sound once.
  EXPECT_EQ(h.game.shell.progress.ammo, 4);
  EXPECT_EQ(h.audio.Plays("sfx/shot.wav"), 1);
}

TEST_F(FireShot, StraightAheadIsTheWayThePlayerFaces) {
  h.game.charData.table[0] = {30, 30};
  for (int facing : {1, 0}) {
    local->facing = facing;
    // kStraightAhead is turned into 0 degrees facing right and 180 facing left.
    shell::FireShot(h.game, 0, shell::kStraightAhead, 1);
    EXPECT_FLOAT_EQ(h.game.world.projectiles.back().a, facing == 1 ? 0.0f : 180.0f);
    EXPECT_EQ(h.game.world.projectiles.back().side, facing);
  }
}

struct SpendCase {
  const char* name;
  int ammo;
  int frame;
  int dx, dy;  // the frame's muzzle point
  // expected
  int ammoAfter;
  int shots;
};

class Spending : public FireShot, public ::testing::WithParamInterface<SpendCase> {};

// Out of ammunition (0 or below), nothing is spent or fired; with ammunition, a frame whose
// offsets sum to zero, such as (0,0) or (5,-5), or a frame outside 0 to kCharDataFrames-1 still
// spends a round but makes no shot and no sound.
TEST_P(Spending, UsesAmmunitionAndNeedsAMuzzlePoint) {
  const SpendCase& c = GetParam();
  h.game.shell.progress.ammo = c.ammo;
  // Only frames inside the table are written, so the frames 140 and -1 reach FireShot without the
  // test touching the table.
  if (c.frame >= 0 && c.frame < shell::kCharDataFrames) h.game.charData.table[size_t(c.frame)] = {c.dx, c.dy};
  shell::FireShot(h.game, c.frame, 0, 1);
  EXPECT_EQ(h.game.shell.progress.ammo, c.ammoAfter);
  EXPECT_EQ(Shots(), c.shots);
  EXPECT_EQ(h.audio.Plays("sfx/shot.wav"), c.shots);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Spending,
    ::testing::Values(SpendCase{"WithAmmunitionAndAMuzzle", 3, 84, 30, 20, 2, 1},
                      SpendCase{"NoAmmunition", 0, 84, 30, 20, 0, 0},
                      SpendCase{"LessThanNoAmmunition", -2, 84, 30, 20, -2, 0},
                      SpendCase{"AFrameWithoutAnEntryUsesARound", 3, 84, 0, 0, 2, 0},
                      SpendCase{"OffsetsAddingUpToZeroAreNoEntry", 3, 84, 5, -5, 2, 0},
                      SpendCase{"AFrameBeyondTheTableUsesARound", 3, 140, 0, 0, 2, 0},
                      SpendCase{"ANegativeFrameUsesARound", 3, -1, 0, 0, 2, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// Online the shot is announced by a reliable message whose SendID is the shot's ID.
TEST_F(FireShot, OnlineQueuesTheShotMessageUnderTheShotsId) {
  h.game.charData.table[0] = {30, 30};  // at scale 1.5: 45, 45
  h.game.shell.onlineMode = 1;
  h.game.shell.net.netSequence = 41;
  struct Case {
    int facing, angle, weaponCode;
  };
  // Each case gives the facing, the angle asked for and the weapon code the message must carry.
  for (const Case& c : {Case{1, 200, 5}, Case{0, 180, 2}}) {
    SCOPED_TRACE(c.facing);
    h.game.net.pendingMessages.clear();
    local->facing = c.facing;
    shell::FireShot(h.game, 0, c.angle, 1);
    const world::Projectile& shot = h.game.world.projectiles.back();
    ASSERT_EQ(h.game.net.pendingMessages.size(), 1u);
    const net::ReliableMessage& m = h.game.net.pendingMessages.back();
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.sendId, shot.netId);
    EXPECT_EQ(m.a, 145 + 300);  // the world position before the shot's own shift at 200 degrees
    // y: 150.75 + 45 + 48 = 243.75, truncated to 243.
    EXPECT_EQ(m.b, int(150.75f + 45 + 48));
    EXPECT_EQ(m.c, c.angle);
    EXPECT_EQ(m.e, c.weaponCode);
  }
  // Each online shot takes one sequence number: two shots move 41 to 43.
  EXPECT_EQ(h.game.shell.net.netSequence, 43);
}

// Offline the shot is still made, but nothing waits to be sent.
TEST_F(FireShot, OfflineQueuesNoMessage) {
  h.game.charData.table[0] = {30, 30};
  shell::FireShot(h.game, 0, 0, 1);
  EXPECT_EQ(Shots(), 1);
  EXPECT_TRUE(h.game.net.pendingMessages.empty());
}

}  // namespace
}  // namespace control_test
