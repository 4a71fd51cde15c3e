// The boost trail: an after-image every 100 ms behind a boosting player.

#include <vector>

#include "client/world/projectile.h"
#include "tests/shell/player_update_fixture.h"

namespace {

class BoostTrail : public PlayerUpdateTest {
 protected:
  // Keeps only boost trails, so other projectiles in the list are not counted; the caller gets
  // copies.
  std::vector<world::Projectile> Trails() const {
    std::vector<world::Projectile> out;
    for (const auto& p : h.game.world.projectiles)
      if (p.kind == world::kBoostTrail) out.push_back(p);
    return out;
  }
};

TEST_F(BoostTrail, TheBoostingLocalPlayerLeavesOneEvery100Milliseconds) {
  h.game.shell.boosting = 1;
  h.game.shell.runSpeed = 0;  // the player stays where the test puts it
  h.game.shell.camera.OffsetX = -656;
  h.game.shell.camera.OffsetY = -456;
  local->motion = 3;
  local->x = 50.7f;
  local->y = 150.2f;
  // With offsets -656 and -456 and the player at 50.7, 150.2, the trail lands at 50 + 656 = 706
  // and 150 + 456 = 606.
  Update(100);
  ASSERT_EQ(Trails().size(), 1u);
  const world::Projectile trail = Trails()[0];
  // In the world: the screen position less the offsets, cut to whole pixels.
  EXPECT_EQ(trail.x, 706.0f);
  EXPECT_EQ(trail.y, 606.0f);
  EXPECT_EQ(trail.frame, BodiesFrom(1).at(0).frame);
  EXPECT_EQ(trail.timer, h.game.Clock());
  EXPECT_EQ(local->trailTime, h.game.Clock());

  // 60 and 39 ms make 99 since the last trail, which is too few. The next ms reaches 100, and five
  // more 100 ms steps give seven in all.
  Update(60);
  EXPECT_EQ(Trails().size(), 1u);
  Update(39);
  EXPECT_EQ(Trails().size(), 1u);
  Update(1);
  EXPECT_EQ(Trails().size(), 2u);
  for (int i = 0; i < 5; ++i) Update(100);
  EXPECT_EQ(Trails().size(), 7u);
}

// Each 100 ms step advances the armed walk frame by one before the trail copies it, so 30 gives
// 31, 32 and 33.
TEST_F(BoostTrail, CarriesTheWeaponWalkFrameDrawn) {
  h.game.shell.boosting = 1;
  h.game.shell.runSpeed = 0;
  local->motion = 11;
  local->frame = 30;
  local->x = 100;
  local->y = 150;
  for (int i = 0; i < 3; ++i) Update(100);
  const auto trails = Trails();
  ASSERT_EQ(trails.size(), 3u);
  EXPECT_EQ(trails[0].frame, 31);
  EXPECT_EQ(trails[2].frame, 33);
}

// trailTime follows the clock even without a boost. Boosting from 100 therefore waits a full 100
// ms: nothing at 150, one trail at 200.
TEST_F(BoostTrail, WithoutTheBoostTheLocalPlayerLeavesNoneButTheTimerRuns) {
  h.game.shell.runSpeed = 0;
  local->motion = 3;
  local->y = 150;
  Update(100);
  EXPECT_TRUE(Trails().empty());
  EXPECT_EQ(local->trailTime, 100);
  h.game.shell.boosting = 1;
  Update(50);
  EXPECT_TRUE(Trails().empty());
  Update(50);
  EXPECT_EQ(Trails().size(), 1u);
}

struct TrailRow {
  int motion;
  bool trails;
};

class LocalTrailStates : public BoostTrail, public ::testing::WithParamInterface<TrailRow> {};

TEST_P(LocalTrailStates, OnlyMovingStatesLeaveOne) {
  h.game.shell.boosting = 1;
  h.game.shell.runSpeed = 0;
  local->motion = GetParam().motion;
  local->y = 150;
  Update(100);
  EXPECT_EQ(Trails().size(), GetParam().trails ? 1u : 0u);
}

// Stands and crouches (0, 1, 4, 5) and -1 leave no trail; walks, jumps and drifts leave one.
INSTANTIATE_TEST_SUITE_P(States, LocalTrailStates,
                         ::testing::Values(TrailRow{0, false}, TrailRow{1, false}, TrailRow{4, false},
                                           TrailRow{5, false}, TrailRow{-1, false}, TrailRow{2, true},
                                           TrailRow{3, true}, TrailRow{6, true}, TrailRow{9, true},
                                           TrailRow{11, true}));

class RemoteTrailStates : public BoostTrail, public ::testing::WithParamInterface<TrailRow> {};

// Another player trails by its boosted states alone; the local boost flag is not its.
TEST_P(RemoteTrailStates, OnlyTheBoostedFormsLeaveOne) {
  GoOnline(0);
  h.game.shell.boosting = 1;
  h.game.shell.camera.OffsetX = -300;
  AddRemote(1, 100.5f, 200.5f, GetParam().motion);
  // State 0 keeps the local player from trailing, so any trail here is the remote player's.
  local->motion = 0;
  Update(100);
  EXPECT_EQ(Trails().size(), GetParam().trails ? 1u : 0u);
}

// Only states 22 to 31 trail; plain walks, drifts and 32 do not.
INSTANTIATE_TEST_SUITE_P(States, RemoteTrailStates,
                         ::testing::Values(TrailRow{2, false}, TrailRow{3, false}, TrailRow{8, false},
                                           TrailRow{11, false}, TrailRow{21, false}, TrailRow{22, true},
                                           TrailRow{25, true}, TrailRow{29, true}, TrailRow{31, true},
                                           TrailRow{32, false}));

TEST_F(BoostTrail, ARemoteTrailStandsWhereThePlayerHasMovedTo) {
  GoOnline(0);
  h.game.shell.camera.OffsetX = -300;
  h.game.shell.camera.OffsetY = -100;
  shell::Player& booster = AddRemote(1, 100.5f, 200.5f, 29);  // boosted fall to the right
  booster.frame = 3;
  // State 29 steps 4 right and 4 down: 100.5 + 4 and 200.5 + 4 are cut to 104 and 204, with no
  // offset added.
  Update(100);
  ASSERT_EQ(Trails().size(), 1u);
  // The world position after this frame's step, not the screen position.
  EXPECT_EQ(Trails()[0].x, 104.0f);
  EXPECT_EQ(Trails()[0].y, 204.0f);
  EXPECT_EQ(Trails()[0].frame, 3);  // the frame drawn, before the state set 7
  EXPECT_EQ(booster.frame, 7);
  EXPECT_EQ(booster.trailTime, 100);
}

}  // namespace
