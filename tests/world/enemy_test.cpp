// Enemies in the game: shots and damage, death and return, the freeze far from the
// player, touch damage, landings, idle decisions and jumps.

#include <memory>
#include <set>

#include "client/ui/window.h"
#include "client/world/experience.h"
#include "tests/world/gameplay_fixture.h"

namespace {

using world::Enemy;
using world::Projectile;
using world_test::Gameplay;

// An enemy standing on a floor (row 8, columns 5 to 30) of the first screen, with the
// local player on the same screen but out of its reach.
class Enemies : public Gameplay {
 protected:
  // The floor on row 8 spans columns 5 to 30, so an enemy at y 120 stands with its feet on the
  // row's top edge (120 + 72 = 192 = 8 * 24). Loading the explode and level-up sounds lets the
  // audio fake count kills and level rises.
  void SetUp() override {
    Floor(8, 5, 30);
    local->x = 20;
    local->y = 100;
    h.game.settings.soundOn = 1;
    h.game.resources.sounds.explode = h.audio.LoadSound("sfx/explode.wav");
    h.game.resources.sounds.levelUp = h.audio.LoadSound("sfx/levelup.wav");
  }

  // y 5 * 24 puts the feet on row 8; the default x 240 puts them in columns 11 to 13.
  Enemy& Standing(float x = 240) { return AddEnemy(x, 5 * 24); }

  // A shot that flies into the middle of the enemy's box in this frame.
  Projectile& ShootAt(const Enemy& e, int level = 0, float power = -1) {
    // The offsets 40 and 30 place the shot inside the enemy's box. A power of -1 marks the local
    // player's own shot, which these tests pair with the progress power; an explicit power stands
    // for another player's shot, as in the online tests.
    Projectile shot;
    shot.kind = world::kBeamShot;
    shot.x = e.x + 40;
    shot.y = e.y + 30;
    shot.level = level;
    shot.power = power;
    return AddProjectile(shot);
  }
};

// The cases fit a loss of (5 + level) times power: a level 2 shot at power 1.5 takes 7 * 1.5 =
// 10.5, leaving 39.5. A level 3 shot takes nothing, yet it is still used up and still throws 51
// sparks.
TEST_F(Enemies, AShotTakesHealthByItsWeaponLevelAndThePlayersPower) {
  struct Case {
    int level;
    float power;
    float health;
  };
  const Case cases[] = {{0, 1, 45}, {1, 1, 44}, {2, 1, 43}, {0, 2, 40}, {2, 1.5f, 39.5f}, {3, 1, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " power " << c.power);
    // Each case starts from empty lists, so the counts of shots and sparks come from that case
    // alone.
    game().world.enemies.clear();
    game().world.projectiles.clear();
    game().world.effects.clear();
    game().shell.progress.power = c.power;
    Enemy& e = Standing();
    ShootAt(e, c.level);
    Step();
    EXPECT_FLOAT_EQ(e.health, c.health);
    EXPECT_EQ(CountProjectiles(world::kBeamShot), 0);
    EXPECT_EQ(CountEffects(world::kHitSpark), 51);
    EXPECT_EQ(e.life, 0);
  }
}

// Each shot takes 5: nine shots leave 50 - 45 = 5, and the tenth brings health to zero and kills.
TEST_F(Enemies, TenLevelZeroShotsKillAnEnemyForCoinsAndExperience) {
  Enemy& e = Standing();
  for (int shot = 1; shot <= 9; ++shot) {
    ShootAt(e);
    Step();
  }
  EXPECT_FLOAT_EQ(e.health, 5);
  EXPECT_EQ(e.life, 0);
  EXPECT_EQ(CountEffects(world::kExplosion), 0);

  ShootAt(e);
  Step();
  EXPECT_EQ(e.life, 1);
  EXPECT_EQ(e.deathTime, game().Clock());
  // The death raises 26 explosion clouds within the enemy's box, drops 2 to 10 coins and gives 73
  // experience.
  EXPECT_EQ(CountEffects(world::kExplosion), 26);
  for (const auto& cloud : EffectsOf(world::kExplosion)) {
    EXPECT_GE(cloud.x, e.x - 10);
    EXPECT_LE(cloud.x, e.x + 67);
    EXPECT_GE(cloud.y, e.y);
    EXPECT_LE(cloud.y, e.y + 41);
  }
  const auto coins = ProjectilesOf(world::kCoin);
  EXPECT_GE(coins.size(), 2u);
  EXPECT_LE(coins.size(), 10u);
  EXPECT_EQ(game().shell.progress.experience, 73);
  EXPECT_EQ(h.audio.Plays("sfx/explode.wav"), 1);
  // Dead, it is neither drawn nor hit.
  Step();
  // On the frame after the death nothing is drawn from the enemy sheet, and a further shot passes
  // through, staying in the list.
  EXPECT_TRUE(DrawnFrom(images().zarizoziriz).empty());
  ShootAt(e);
  Step();
  EXPECT_EQ(CountProjectiles(world::kBeamShot), 1);
}

// Two shots land in the same frame but only one is used up: health falls by a single 5 and one
// beam shot remains.
TEST_F(Enemies, OneShotAFrameCounts) {
  Enemy& e = Standing();
  ShootAt(e);
  ShootAt(e);
  Step();
  EXPECT_FLOAT_EQ(e.health, 45);
  EXPECT_EQ(CountProjectiles(world::kBeamShot), 1);
}

// At a distance of 640, a level 1 shot at power 2 takes 6 * 2 = 12. One pixel further, the shot is
// still used up but does no harm and throws no sparks.
TEST_F(Enemies, OnlineAnotherPlayersShotHurtsOnlyAnEnemyNearTheLocalPlayer) {
  GoOnline(1);
  struct Case {
    const char* name;
    float localX;
    float health;
  };
  // The enemy is drawn at screen x 232; the local player must be within 640 pixels.
  for (const Case& c : {Case{"near", 232 + 640, 50 - 6 * 2.0f}, Case{"far", 232 + 641, 50}}) {
    SCOPED_TRACE(c.name);
    game().world.enemies.clear();
    game().world.projectiles.clear();
    game().world.effects.clear();
    local->x = c.localX;
    Enemy& e = Standing();
    ShootAt(e, 1, 2.0f);
    Step();
    EXPECT_FLOAT_EQ(e.health, c.health);
    EXPECT_EQ(CountProjectiles(world::kBeamShot), 0);
    EXPECT_EQ(CountEffects(world::kHitSpark), c.health < 50 ? 51 : 0);
  }
}

// A hit by another player's shot is announced with that shot's owner id 44; a kill by an own shot
// is announced with the enemy's id 6, and the two messages differ in their third field.
TEST_F(Enemies, OnlineTheShotsAndKillsJudgedHereAreAnnounced) {
  GoOnline(1);
  Enemy& e = Standing();
  e.enemyId = 6;
  Projectile& other = ShootAt(e, 0, 1.0f);
  other.ownerShotId = 44;
  Step();
  EXPECT_EQ(Pending(), (std::vector<std::string>{"2 44 1 0"}));
  game().net.pendingMessages.clear();
  e.health = 5;
  ShootAt(e);  // an own shot: it is deleted on the other clients by the kill
  Step();
  EXPECT_EQ(e.life, 1);
  EXPECT_EQ(Pending(), (std::vector<std::string>{"2 6 2 0"}));
}

// The same kill in Solo leaves the reliable queue empty.
TEST_F(Enemies, InSoloNothingIsAnnounced) {
  Enemy& e = Standing();
  e.health = 5;
  ShootAt(e);
  Step();
  EXPECT_EQ(e.life, 1);
  EXPECT_TRUE(Pending().empty());
}

// With health 3, one level 0 hit kills; the explosion still shows, but coins and experience come
// only from kills by own shots.
TEST_F(Enemies, AKillByAnotherPlayersShotGivesNoCoinsOrExperience) {
  GoOnline(1);
  Enemy& e = Standing();
  e.health = 3;
  ShootAt(e, 0, 1.0f);
  Step();
  EXPECT_EQ(e.life, 1);
  EXPECT_EQ(CountEffects(world::kExplosion), 26);
  EXPECT_EQ(CountProjectiles(world::kCoin), 0);
  EXPECT_EQ(game().shell.progress.experience, 0);
}

// The beam appears exactly 30000 ms after deathTime: nothing at 29999, the beam at the next
// millisecond. The enemy then moves to its home (240, 120) with full health 50, facing 0 and frame
// 0, airborne with no speed, and its death time restarts at the beam's start.
TEST_F(Enemies, ADeadEnemyReturnsAfterExactly30SecondsThroughTheBeam) {
  Enemy& e = Standing();
  e.life = 1;
  e.deathTime = game().Clock();
  e.x = 600;
  e.y = 300;
  e.health = 0;
  e.facing = 1;
  e.frame = 27;
  Step(29999);
  EXPECT_EQ(CountProjectiles(world::kMaterialisingBeam), 0);
  Step(1);
  const auto beams = ProjectilesOf(world::kMaterialisingBeam);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0].homeX, 240);
  EXPECT_EQ(beams[0].homeY, 120);
  EXPECT_EQ(beams[0].level, 24);
  EXPECT_EQ(beams[0].alpha, 0);
  EXPECT_EQ(e.life, 1);
  EXPECT_EQ(e.x, 240);
  EXPECT_EQ(e.y, 120);
  EXPECT_EQ(e.health, 50);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.airborne, 1);
  EXPECT_EQ(e.vSpeed, 0);
  EXPECT_EQ(e.deathTime, game().Clock());

  // The beam takes its time; the enemy waits dead, then falls from home onto the
  // floor without raising dust.
  for (int i = 0; i < 40 && e.life == 1; ++i) Step(100);
  // Life 2 is reached while stepping 100 ms at a time, within four seconds, and by then the beam
  // is gone.
  EXPECT_EQ(e.life, 2);
  EXPECT_EQ(CountProjectiles(world::kMaterialisingBeam), 0);
  // Within three frames the enemy is standing again at y 120, alive, with no dust raised.
  Steps(3);
  EXPECT_EQ(e.life, 0);
  EXPECT_EQ(e.airborne, 0);
  EXPECT_EQ(e.y, 120);
  EXPECT_EQ(CountEffects(world::kDust), 0);
}

// The local player may be up to 700 pixels across and 480 down from the enemy's screen position.
// One pixel beyond either limit, the falling enemy neither moves nor is drawn.
TEST_F(Enemies, FarFromTheLocalPlayerAnEnemyIsFrozen) {
  struct Case {
    const char* name;
    float localX, localY;
    bool moves;
  };
  // The enemy's screen position is (592, 0).
  const Case cases[] = {
      {"within reach", 592 - 700, 480, true},
      {"too far across", 592 - 701, 0, false},
      {"too far down", 592, 481, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game().world.enemies.clear();
    local->x = c.localX;
    local->y = c.localY;
    // World x 600 minus the scroll of 8 gives screen x 592.
    Enemy& e = AddEnemy(600, 0);
    e.airborne = 1;
    e.vSpeed = 2;
    Step();
    EXPECT_EQ(e.y != 0, c.moves);
    EXPECT_EQ(DrawnFrom(images().zarizoziriz).size(), c.moves ? 1u : 0u);
  }
}

// World x 240.7 lands at screen x 232, so the fraction is dropped. The picture is offset 7 left
// and 24 up and drawn at scale 1.5, and the graphics scale is back to 1 afterwards so later draws
// are unaffected.
TEST_F(Enemies, IsDrawnAtOneAndAHalfTimesItsSize) {
  Enemy& e = Standing(240.7f);
  e.frame = 18;
  e.facing = 1;
  Step();
  const auto drawn = DrawnFrom(images().zarizoziriz);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 232 - 7);
  EXPECT_EQ(drawn[0].y, 120 - 24);
  EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1.5f);
  EXPECT_EQ(h.graphics.State().scaleX, 1);
}

// Overlap costs 0.3 a frame: 1 becomes 0.7, and 0.2 becomes -0.1. The next frame turns that into 0
// rather than going lower. At x 232 + 121 the player is past the picture and loses nothing.
TEST_F(Enemies, TouchingAnEnemyCostsHealthEachFrameDownToZero) {
  Enemy& e = Standing();
  local->x = 232 + 20;
  local->y = 120;
  local->health = 1;
  Step();
  EXPECT_FLOAT_EQ(local->health, 0.7f);
  local->health = 0.2f;
  Step();
  EXPECT_FLOAT_EQ(local->health, -0.1f);
  Step();
  EXPECT_EQ(local->health, 0);
  local->x = 232 + 121;  // just right of its picture
  local->health = 50;
  Step();
  EXPECT_EQ(local->health, 50);
  EXPECT_EQ(e.landing, -1);
}

class Landing : public Enemies {
 protected:
  void SetUp() override {
    Enemies::SetUp();
    // The tile map is emptied, so only the three foot cells chosen by each case hold ground.
    game().world.tileMap.Clear();
  }
  // An enemy at x 240 falling onto row 8, its feet in columns 11 to 13.
  Enemy& FallingOnto(const std::array<int, 3>& feet, int facing = 0) {
    for (int i = 0; i < 3; ++i) SetCell(11 + i, 8, feet[size_t(i)]);
    // y 121 sits one pixel into row 8, so with a fall speed of 3 the enemy lands in the first
    // update and snaps back to 8 * 24 - 72 = 120.
    Enemy& e = AddEnemy(240, 5 * 24 + 1);
    e.airborne = 1;
    e.vSpeed = 3;
    e.facing = facing;
    return e;
  }
};

// Only the outer feet raise dust, 26 clouds each at the row's top y 192: the left foot's within x
// 255 to 270, the right foot's within 320 to 335. The middle foot never raises any. In Solo a
// breakable tile under a foot is removed, throws 51 sparks and stops that foot's dust.
TEST_F(Landing, DustRisesFromEachFootOnPlainGround) {
  constexpr int B = world_test::kBreakableTile;
  constexpr int P = world_test::kPlainTile;
  struct Case {
    const char* name;
    std::array<int, 3> feet;
    int leftDust, rightDust;
    std::array<int, 3> after;  // in Solo breakable tiles under the feet break
  };
  const Case cases[] = {
      {"plain under every foot", {P, P, P}, 26, 26, {P, P, P}},
      {"only the left foot", {P, -1, -1}, 26, 0, {P, -1, -1}},
      {"only the middle foot", {-1, P, -1}, 0, 0, {-1, P, -1}},
      {"breakable under the left foot", {B, P, P}, 0, 26, {-1, P, P}},
      {"breakable under the middle foot", {P, B, P}, 0, 0, {P, -1, P}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game().world.enemies.clear();
    game().world.effects.clear();
    Enemy& e = FallingOnto(c.feet);
    world::UpdateEnemies(game());
    EXPECT_EQ(e.airborne, 0);
    EXPECT_EQ(e.landing, 2);
    EXPECT_EQ(e.y, 8 * 24 - 72);
    int left = 0, right = 0;
    for (const auto& dust : EffectsOf(world::kDust)) {
      EXPECT_EQ(dust.y, 8 * 24);
      (dust.x < 240 + 50 ? left : right) += 1;
      EXPECT_TRUE((dust.x >= 255 && dust.x <= 270) || (dust.x >= 320 && dust.x <= 335)) << dust.x;
    }
    EXPECT_EQ(left, c.leftDust);
    EXPECT_EQ(right, c.rightDust);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game().world.tileMap.At(11 + i, 8, 1), c.after[size_t(i)]);
    EXPECT_EQ(CountEffects(world::kHitSpark), 51 * int(c.feet != c.after));
  }
}

// Facing right, both dust bands move 9 pixels left, to 246–261 and 311–326.
TEST_F(Landing, FacingRightTheDustRisesNinePixelsFurtherLeft) {
  FallingOnto({1, 1, 1}, 1);
  world::UpdateEnemies(game());
  for (const auto& dust : EffectsOf(world::kDust))
    EXPECT_TRUE((dust.x >= 246 && dust.x <= 261) || (dust.x >= 311 && dust.x <= 326)) << dust.x;
}

// Online the two breakable tiles stay, and this landing raises no dust at all.
TEST_F(Landing, OnlineBreakableTilesStayAndRaiseNoDust) {
  GoOnline();
  constexpr int B = world_test::kBreakableTile;
  FallingOnto({B, B, 1});
  world::UpdateEnemies(game());
  EXPECT_EQ(game().world.tileMap.At(11, 8, 1), B);
  EXPECT_EQ(game().world.tileMap.At(12, 8, 1), B);
  EXPECT_EQ(CountEffects(world::kDust), 0);
}

// With every foot cell broken there is nothing to stand on, so the enemy starts an edge fall and
// within 30 frames settles on the row 11 floor at y 11 * 24 - 72 = 192.
TEST_F(Landing, OnBreakableTilesUnderEveryFootASoloEnemyBreaksThroughAndSlidesOn) {
  constexpr int B = world_test::kBreakableTile;
  Enemy& e = FallingOnto({B, B, B});
  Floor(11, 10, 15);
  world::UpdateEnemies(game());
  EXPECT_EQ(e.edgeFall, 1);
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(e.edgeFall, 0);
  EXPECT_EQ(e.y, 11 * 24 - 72);
}

class Idle : public Enemies {};

// Up to 60 jumps are collected within at most 20000 frames, and each leaves with an upward speed
// in [-5, -3). The split must be mostly away from the player (more than 45) but not all away
// (fewer than 60), so both directions occur.
TEST_F(Idle, InSoloAnIdleEnemyWindsUpAndJumpsMostlyAwayFromThePlayer) {
  Floor(8, 0, 40);
  Enemy& e = Standing(300);
  int jumps = 0, away = 0;
  for (int frame = 0; frame < 20000 && jumps < 60; ++frame) {
    const int before = e.airborne;
    Step();
    if (before == 0 && e.airborne == 1) {
      ++jumps;
      EXPECT_GE(e.vSpeed, -5);
      EXPECT_LT(e.vSpeed, -3);
      // The player stands left of it.
      if (e.facing == 1) ++away;
    }
    // Keep it in the middle of the floor, wherever the hops take it.
    if (e.airborne == 0) e.x = 300;
  }
  ASSERT_EQ(jumps, 60);
  EXPECT_GT(away, 45);
  EXPECT_LT(away, 60);
}

// Online the enemy stays on the ground for 5000 frames: action 2 never occurs, while action 1
// still does.
TEST_F(Idle, OnlineAnEnemyNeverStartsAJumpByItself) {
  GoOnline();
  Enemy& e = Standing();
  std::set<int> actions;
  for (int frame = 0; frame < 5000; ++frame) {
    Step();
    actions.insert(e.action);
    ASSERT_EQ(e.airborne, 0);
  }
  EXPECT_EQ(actions.count(2), 0u);
  EXPECT_EQ(actions.count(1), 1u);  // the short animation still plays
}

// Each 100 ms step moves the wind-up from 23 through 24, 25 and 26, and frame 18 comes with
// leaving the ground. The first airborne frame then adds 0.08 to the given -4, shows frame 27 and
// moves 2 pixels right.
TEST_F(Idle, TheServersJumpPlaysTheWindUpAndLeavesAtTheGivenSpeed) {
  GoOnline();
  Enemy& e = Standing();
  // As the jump message sets it.
  e.action = 2;
  e.facing = 1;
  e.frame = 23;
  e.vSpeed = -4;
  e.animTime = game().Clock();
  std::vector<int> frames;
  while (e.airborne == 0 && frames.size() < 10) {
    Step(100);
    frames.push_back(e.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{24, 25, 26, 18}));
  Step();
  EXPECT_FLOAT_EQ(e.vSpeed, -4 + 0.08f);
  EXPECT_EQ(e.frame, 27);
  EXPECT_FLOAT_EQ(e.x, 242);
}

// Action 1 steps through frames 1 to 4 at 150 ms each, then returns to frame 0 and action 0.
TEST_F(Idle, TheShortAnimationStepsEvery150Milliseconds) {
  Enemy& e = Standing();
  e.action = 1;
  e.frame = 0;
  e.animTime = game().Clock();
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    Step(150);
    frames.push_back(e.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_EQ(e.action, 0);
}

// Each case runs on a fresh headless game with a window in the status slot. A rise sets the
// pending flag and banner step to 1, empties that slot and plays the level-up sound once. An
// unchanged level (199 at level 1, 3001 at level 7, 2199 at level 6) leaves all of these at 0.
TEST(Experience, TheLevelTableAppliesEveryRowTheExperienceFallsIn) {
  struct Case {
    int level;
    int experience;
    int newLevel;
    int points;
  };
  const Case cases[] = {
      {1, 199, 1, 0}, {1, 200, 2, 4}, {1, 400, 3, 8}, {2, 400, 3, 4},  {1, 473, 3, 4},
      {3, 600, 4, 5}, {4, 1000, 5, 5}, {1, 3000, 7, 6}, {7, 3001, 7, 0}, {6, 2199, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", experience " << c.experience);
    HeadlessGame h;
    h.game.settings.soundOn = 1;
    h.game.resources.sounds.levelUp = h.audio.LoadSound("sfx/levelup.wav");
    h.game.ui.windows[size_t(ui::kPlayerStatusSlot)] = std::make_unique<ui::Window>();
    h.game.shell.progress.level = c.level;
    h.game.shell.progress.experience = c.experience;
    world::CheckLevelUp(h.game);
    const bool raised = c.points > 0;
    EXPECT_EQ(h.game.shell.progress.level, c.newLevel);
    EXPECT_EQ(h.game.shell.progress.statusPoints, c.points);
    EXPECT_EQ(h.game.shell.levelUpPending, raised ? 1 : 0);
    EXPECT_EQ(h.game.shell.levelBannerStep, raised ? 1 : 0);
    EXPECT_EQ(h.game.ui.IsEmptySlot(ui::kPlayerStatusSlot), raised);
    EXPECT_EQ(h.audio.Plays("sfx/levelup.wav"), raised ? 1 : 0);
  }
}

// With the level-up button already pending, experience 250 still raises level 1 to 2 but plays no
// sound.
TEST(Experience, TheLevelUpSoundPlaysOnlyWhenTheButtonWasNotShowingYet) {
  HeadlessGame h;
  h.game.settings.soundOn = 1;
  h.game.resources.sounds.levelUp = h.audio.LoadSound("sfx/levelup.wav");
  h.game.shell.levelUpPending = 1;
  h.game.shell.progress.experience = 250;
  world::CheckLevelUp(h.game);
  EXPECT_EQ(h.game.shell.progress.level, 2);
  EXPECT_EQ(h.audio.Plays("sfx/levelup.wav"), 0);
}

}  // namespace
