// Ammunition pickups and coins: fading in, taking, collecting, bouncing and fading away.

#include "tests/world/gameplay_fixture.h"

namespace {

using world::Projectile;
using world_test::Gameplay;

// Pickup tests with sound on, so that the coin sound's plays can be counted.
class Pickups : public Gameplay {
 protected:
  void SetUp() override {
    h.game.settings.soundOn = 1;
    h.game.resources.sounds.coin = h.audio.LoadSound("sfx/coin.wav");
  }
  // A pickup as the map places it, at world (300, 200): screen (292, 200).
  Projectile& Ammo(float alpha = 1) {
    Projectile p;
    p.kind = world::kAmmoPickup;
    p.x = 300;
    p.y = 200;
    p.alpha = alpha;
    // netId 4 is the pickup's id, which the online announcement "2 4 3 0" carries as its second
    // field.
    p.netId = 4;
    return AddProjectile(p);
  }
  // Puts the player 30 and 60 pixels up and left of the pickup's screen point (292, 200), close
  // enough to take it.
  void StandOnPickup() {
    local->x = 292 - 30;
    local->y = 200 - 60;
  }
};

// 30 is added and the sum capped at 99: 69 gives 99, and 70 gives 100, capped to 99.
TEST_F(Pickups, APickupGivesThirtyAmmunitionUpTo99) {
  struct Case {
    int before;
    int after;
  };
  for (const Case& c : {Case{0, 30}, Case{69, 99}, Case{70, 99}, Case{95, 99}, Case{99, 99}}) {
    SCOPED_TRACE(c.before);
    // Clearing first leaves exactly one pickup in each case.
    game().world.projectiles.clear();
    game().shell.progress.ammo = c.before;
    Ammo();
    StandOnPickup();
    Step();
    EXPECT_EQ(game().shell.progress.ammo, c.after);
  }
}

// In solo the pickup leaves the list, the coin sound plays once and nothing is queued for the
// server.
TEST_F(Pickups, InSoloAPickupPlacedByTheMapIsTakenAtOnceAndGoneForGood) {
  Ammo();
  StandOnPickup();
  Step();
  EXPECT_EQ(CountProjectiles(world::kAmmoPickup), 0);
  EXPECT_EQ(h.audio.Plays("sfx/coin.wav"), 1);
  EXPECT_TRUE(Pending().empty());
}

// Each 150 ms step moves the frame on by one through six frames, wrapping from 5 to 0.
TEST_F(Pickups, APickupAwayFromThePlayerWaitsAndAnimates) {
  Projectile& p = Ammo();
  Step(150);
  EXPECT_EQ(CountProjectiles(world::kAmmoPickup), 1);
  const auto drawn = DrawnFrom(images().ammo);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 292);
  EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1.8f);
  std::vector<int> frames{p.frame};
  for (int i = 0; i < 6; ++i) {
    Step(150);
    frames.push_back(p.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
}

TEST_F(Pickups, OutsideTheViewAPickupIsNeitherDrawnNorTaken) {
  Projectile& p = Ammo();
  p.x = 40 * 24;  // eleven columns right of the view and the two beyond it
  game().shell.progress.ammo = 5;
  // The player stands on the far pickup, so only its distance from the view keeps it from being
  // taken.
  local->x = 40 * 24 - 8 - 30;
  local->y = 140;
  Step();
  EXPECT_TRUE(DrawnFrom(images().ammo).empty());
  EXPECT_EQ(game().shell.progress.ammo, 5);
}

// The pickup starts see-through and gains 0.1 alpha per step, and level 0 means it has not been
// taken yet.
TEST_F(Pickups, OnlineAReturnedPickupFadesInBeforeItCanBeTaken) {
  GoOnline();
  game().shell.progress.ammo = 10;
  Projectile& p = Ammo(0);  // as the server's "ammunition back" leaves it
  StandOnPickup();
  int steps = 0;
  while (p.level == 0 && steps < 20) {
    EXPECT_EQ(game().shell.progress.ammo, 10);
    Step(150);
    ++steps;
  }
  // Ten steps of 0.1 to full opacity; taken in the step that reaches it, and announced.
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(Pending(), (std::vector<std::string>{"2 4 3 0"}));
  EXPECT_EQ(game().shell.progress.ammo, 40);
  // Taken, it stays in the list, hidden, until the server brings it back.
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.alpha, 0);
  Steps(20, 150);
  EXPECT_EQ(CountProjectiles(world::kAmmoPickup), 1);
  EXPECT_TRUE(DrawnFrom(images().ammo).empty());
  EXPECT_EQ(game().shell.progress.ammo, 40);
}

// A remote player over the pickup hides it (level 1, alpha 0) but gives no ammunition and plays no
// sound here.
TEST_F(Pickups, OnlineAnotherPlayerTakesAPickupWithoutGivingUsAmmunition) {
  GoOnline(1);
  game().shell.progress.ammo = 10;
  Projectile& p = Ammo();
  // Remote players are placed in world coordinates: 30 and 60 up-left of the pickup's world point.
  AddRemote(1, 300 - 30, 200 - 60);
  Step();
  EXPECT_EQ(p.level, 1);
  EXPECT_EQ(p.alpha, 0);
  EXPECT_EQ(game().shell.progress.ammo, 10);
  EXPECT_EQ(h.audio.Plays("sfx/coin.wav"), 0);
  EXPECT_TRUE(Pending().empty());  // that player's client tells the server
}

// 101 pixels away takes nothing and 100 takes it, so the limit includes 100.
TEST_F(Pickups, OnlineAPlayerFartherThan100PixelsTakesNothing) {
  GiveGiantSuit();  // its picture reaches the pickup from far away
  GoOnline(1);
  Projectile& p = Ammo();
  shell::Player& other = AddRemote(1, 300 - 101, 200 - 60);
  Step();
  EXPECT_EQ(p.level, 0);
  other.x = 300 - 100;
  Step();
  EXPECT_EQ(p.level, 1);
}

// Coins carry their horizontal speed in a and vertical speed in b, and their timer starts at the
// current clock.
class Coins : public Pickups {
 protected:
  Projectile& Coin(float x, float y, float a, float b) {
    Projectile c;
    c.kind = world::kCoin;
    c.x = x;
    c.y = y;
    c.a = a;
    c.b = b;
    c.alpha = 1;
    c.timer = game().Clock();
    return AddProjectile(c);
  }
};

// homeX turns 1 once the coin lands, and after that neither its x nor its y changes.
TEST_F(Coins, AFallingCoinLandsOnTheCellBelowIt) {
  Floor(10, 0, 20);
  Projectile& c = Coin(100, 200, 0, 3);
  for (int i = 0; i < 30 && c.homeX == 0; ++i) Step();
  EXPECT_EQ(c.homeX, 1);
  EXPECT_EQ(c.y, 9 * 24 + 3);  // its bottom on the top of row 10
  const float x = c.x;
  Steps(5);
  EXPECT_EQ(c.y, 9 * 24 + 3);
  EXPECT_EQ(c.x, x);
}

TEST_F(Coins, ARisingCoinStopsUnderACeiling) {
  // Cell (4, 7) spans x 96 to 119 and y 168 to 191, right above the coin at x 100.
  SetCell(4, 7, world_test::kPlainTile);
  Projectile& c = Coin(100, 8 * 24 + 10, 0, -6);
  Step();
  // Moved up to 196, and 191 is inside the ceiling's row: the rise stops, gravity starts.
  EXPECT_EQ(c.y, 8 * 24 + 4);
  EXPECT_FLOAT_EQ(c.b, 0.15f);
}

TEST_F(Coins, ACoinFlyingIntoAWallStopsBesideIt) {
  struct Case {
    const char* name;
    float x, a;
    int wall;
    float stoppedX;
  };
  // The wall at column 5 starts at x 120 and the one at column 3 ends at x 95. The coin stops at
  // 102 or 98 with its speed zeroed.
  for (const Case& c : {Case{"rightwards", 100, 3, 5, 4 * 24 + 6}, Case{"leftwards", 100, -3, 3, 4 * 24 + 2}}) {
    SCOPED_TRACE(c.name);
    game().world.projectiles.clear();
    game().world.tileMap.Clear();
    SetCell(c.wall, 8, world_test::kPlainTile);
    Projectile& coin = Coin(c.x, 8 * 24 + 5, c.a, 0);
    for (int i = 0; i < 10 && coin.a != 0; ++i) Step();
    EXPECT_EQ(coin.a, 0);
    EXPECT_EQ(coin.x, c.stoppedX);
  }
}

TEST_F(Coins, AFlyingCoinLeavesATrailAndALandedOneNone) {
  Floor(10, 0, 20);
  Projectile& c = Coin(100, 200, 1, 2);
  // Only the projectile walk runs here, without advancing the clock, to catch the trail in the
  // step that made it.
  world::UpdateProjectiles(game());
  auto trails = ProjectilesOf(world::kCoinTrail);
  ASSERT_EQ(trails.size(), 1u);
  EXPECT_EQ(trails[0].x, c.x);
  EXPECT_EQ(trails[0].y, c.y);
  EXPECT_EQ(trails[0].frame, c.frame);
  EXPECT_FLOAT_EQ(trails[0].alpha, 0.5f - 0.05f);  // made during the walk, so also updated in it
  for (int i = 0; i < 30 && c.homeX == 0; ++i) Step();
  const int before = CountProjectiles(world::kCoinTrail);
  Step();
  // Once landed the coin adds no trails, and those left keep fading until none remain.
  EXPECT_LE(CountProjectiles(world::kCoinTrail), before);
  for (const Projectile& trail : ProjectilesOf(world::kCoinTrail)) EXPECT_LT(trail.alpha, 0.45f);
  Steps(20);
  EXPECT_EQ(CountProjectiles(world::kCoinTrail), 0);
}

// scale counts the coin's 150 ms steps, so one step gives 1. Collecting adds between 10 and 30
// money.
TEST_F(Coins, ALandedCoinStillAnimatesAgesAndCanBeCollected) {
  Floor(10, 0, 20);
  Projectile& c = Coin(100, 9 * 24 + 3, 0, 0);
  c.homeX = 1;
  Step(150);
  EXPECT_EQ(c.frame, 1);
  EXPECT_EQ(c.scale, 1);
  game().shell.progress.money = 7;
  local->x = 100 - 8 - 30;
  local->y = 9 * 24 + 3 - 50;
  Step();
  EXPECT_EQ(CountProjectiles(world::kCoin), 0);
  EXPECT_GE(game().shell.progress.money, 7 + 10);
  EXPECT_LE(game().shell.progress.money, 7 + 30);
  EXPECT_EQ(h.audio.Plays("sfx/coin.wav"), 1);
}

// At the 50th step side flips to 1 and alpha starts falling by 0.01 per step. From 1 that takes
// about 100 steps counting the first, and float rounding allows one more.
TEST_F(Coins, AfterFiftyStepsACoinFadesAway) {
  Projectile& c = Coin(100, 100, 0, 0);
  c.homeX = 1;
  Steps(49, 150);
  EXPECT_EQ(c.side, 0);
  EXPECT_EQ(c.alpha, 1);
  Step(150);
  EXPECT_EQ(c.scale, 50);
  EXPECT_EQ(c.side, 1);
  EXPECT_FLOAT_EQ(c.alpha, 0.99f);
  int frames = 1;
  while (CountProjectiles(world::kCoin) > 0 && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 101);
}

// A coin has four frames and wraps from 3 to 0.
TEST_F(Coins, FramesCycleEvery150Milliseconds) {
  Projectile& c = Coin(100, 100, 0, 0);
  c.homeX = 1;
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    Step(150);
    frames.push_back(c.frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));
}

}  // namespace
