// After-images, message triggers and the materialising beam of a returning enemy.

#include "client/ui/window.h"
#include "tests/world/gameplay_fixture.h"

namespace {

using world::Projectile;
using world_test::Gameplay;

// Tests for projectile kinds other than pickups and coins, run through the Gameplay fixture's
// Step.
class Projectiles : public Gameplay {};

// The trail is drawn from suit sheet 1 at x 200 - 8, green, light-blended and 1.5 times wide. a
// loses 0.1 once 40 ms have passed, so 39 ms leaves it and one more millisecond takes it.
TEST_F(Projectiles, AnAfterImageIsAGreenGlowOfTheSuitThatFadesEvery40Milliseconds) {
  Projectile trail;
  trail.kind = world::kBoostTrail;
  trail.x = 200;
  trail.y = 100;
  trail.frame = 31;
  trail.a = 1;
  trail.timer = game().Clock();
  AddProjectile(trail);
  Step(39);
  const auto drawn = DrawnFrom(game().ui.suitSheets[1]);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].frame, 31);
  EXPECT_EQ(drawn[0].x, 192);
  EXPECT_EQ(drawn[0].state.colour, (platform::Rgb{0, 255, 0}));
  EXPECT_EQ(drawn[0].state.blend, platform::BlendMode::Light);
  EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1.5f);
  EXPECT_EQ(ProjectilesOf(world::kBoostTrail)[0].a, 1);
  Step(1);
  EXPECT_FLOAT_EQ(ProjectilesOf(world::kBoostTrail)[0].a, 0.9f);
  // The draw colour is back to white after the trail, so later pictures are not tinted.
  EXPECT_EQ(h.graphics.State().colour, (platform::Rgb{255, 255, 255}));
  int steps = 1;
  while (CountProjectiles(world::kBoostTrail) > 0 && steps < 30) {
    Step(40);
    ++steps;
  }
  // From 1, ten losses of 0.1 reach zero and the trail is removed.
  EXPECT_EQ(steps, 10);
}

TEST_F(Projectiles, AMessageTriggerOnTheScreenOpensTheSystemMessageWithItsLines) {
  struct Case {
    int column;
    int row;
    bool opens;
  };
  // The view's first cell is (27, 19); the screen reaches 27 columns and 19 rows on, ends included.
  const Case cases[] = {{27, 19, true}, {54, 38, true}, {55, 19, false}, {27, 39, false}, {26, 20, false}};
  // A trigger on the screen is removed and sets a 296 by 85 open request for the system message
  // slot; one off the screen stays and requests nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << ", " << c.row);
    game().world.projectiles.clear();
    game().ui.openRequest = {};
    game().ui.systemMessage = {};
    game().shell.camera.camTileX = 27;
    game().shell.camera.camTileY = 19;
    Projectile trigger;
    trigger.kind = world::kMessageTrigger;
    trigger.x = float(c.column * 24);
    trigger.y = float(c.row * 24);
    trigger.lines = {"Welcome", "to the", "cave", ""};
    AddProjectile(trigger);
    Step();
    EXPECT_EQ(CountProjectiles(world::kMessageTrigger), c.opens ? 0 : 1);
    const ui::OpenRequest& request = game().ui.openRequest;
    EXPECT_EQ(request.requestOpen, c.opens ? 1 : 0);
    if (!c.opens) continue;
    EXPECT_EQ(request.requestW, 296);
    EXPECT_EQ(request.requestH, 85);
    EXPECT_EQ(request.requestId, ui::kSystemMessageSlot);
    EXPECT_EQ(request.requestTitle, "System Message");
    EXPECT_EQ(game().ui.systemMessage, trigger.lines);
  }
}

// A beam starts at level 24 and at the current clock, and homeX and homeY give the place of the
// enemy it brings back.
class MaterialisingBeam : public Gameplay {
 protected:
  Projectile& AddBeam(int homeX, int homeY) {
    Projectile beam;
    beam.kind = world::kMaterialisingBeam;
    beam.homeX = homeX;
    beam.homeY = homeY;
    beam.level = 24;
    beam.timer = game().Clock();
    return AddProjectile(beam);
  }
};

// 60 strips of 2 pixels cover 120 screen columns starting at 200 - 8 - 8 = 184. Each strip is
// clipped to its two columns by a viewport, fully see-through at level 24.
TEST_F(MaterialisingBeam, DrawsTheEnemysPictureInStripsTwoPixelsWide) {
  AddBeam(200, 120);
  Step();
  const auto strips = DrawnFrom(images().zarizoziriz);
  ASSERT_EQ(strips.size(), 60u);
  for (size_t i = 0; i < strips.size(); ++i) {
    SCOPED_TRACE(i);
    const int column = int(i) * 2;
    // Each strip shows two screen columns of the whole picture, drawn at one place.
    EXPECT_EQ(strips[i].x, 200 - 8 - 8);
    EXPECT_EQ(strips[i].frame, 0);
    EXPECT_EQ(strips[i].viewport.x, 200 - 8 - 8 + column);
    EXPECT_EQ(strips[i].viewport.w, 2);
    EXPECT_EQ(strips[i].viewport.h, 96);
    EXPECT_EQ(strips[i].viewport.y, int(strips[i].y));
    EXPECT_FLOAT_EQ(strips[i].state.scaleX, 1.5f);
    EXPECT_EQ(strips[i].state.alpha, 0);
  }
  // The wave lifts and lowers the strips by up to about eight pixels.
  float low = 1e9f, high = -1e9f;
  for (const auto& strip : strips) {
    low = std::min(low, strip.y);
    high = std::max(high, strip.y);
  }
  EXPECT_GT(high - low, 4);
  EXPECT_LE(high, 120 - 20 + 24 + 9);
  EXPECT_GE(low, 120 - 20 + 24 - 9);
  // The viewport is restored to the full 640 by 480 screen after the strips.
  EXPECT_EQ(h.graphics.Viewport(), (platform::Rect{0, 0, 640, 480}));
}

// Every 100 ms the level falls by 1 and alpha rises by 0.04, so 25 steps reach full opacity,
// followed by one more. Only enemies at the beam's home go from life 1 to 2.
TEST_F(MaterialisingBeam, RisesAndGrowsOpaqueEvery100MillisecondsThenWakesTheEnemiesAtItsHome) {
  world::Enemy& returning = AddEnemy(200, 120);
  returning.life = 1;
  world::Enemy& elsewhere = AddEnemy(500, 120);
  elsewhere.life = 1;
  Projectile& beam = AddBeam(200, 120);
  Step(99);
  EXPECT_EQ(beam.level, 24);
  Step(1);
  EXPECT_EQ(beam.level, 23);
  EXPECT_FLOAT_EQ(beam.alpha, 0.04f);
  int steps = 1;
  while (CountProjectiles(world::kMaterialisingBeam) > 0 && steps < 40) {
    EXPECT_EQ(returning.life, 1);
    Step(100);
    ++steps;
  }
  // 0.04 at a time to full opacity, then one more step.
  EXPECT_GE(steps, 26);
  EXPECT_LE(steps, 27);
  EXPECT_EQ(returning.life, 2);
  EXPECT_EQ(elsewhere.life, 1);
}

// Kind 12 is handled by no case, so the projectile is left in the list untouched.
TEST_F(Projectiles, AProjectileOfAnUnknownKindWaits) {
  Projectile odd;
  odd.kind = 12;
  AddProjectile(odd);
  Steps(3);
  EXPECT_EQ(game().world.projectiles.size(), 1u);
}

}  // namespace
