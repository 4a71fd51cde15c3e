// Effects: how each kind moves, draws, fades and leaves the list.

#include <cmath>

#include "client/world/effect_create.h"
#include "platform/text.h"
#include "tests/world/gameplay_fixture.h"

namespace {

using platform::BlendMode;
using world::Effect;
using world_test::Gameplay;

// Adds nothing to the Gameplay fixture.
class Effects : public Gameplay {};

TEST_F(Effects, AShotSparkStartsBesideTheShotAndFacesAwayFromTheLeftSide) {
  struct Case {
    int side;
    float shiftX;
  };
  for (const Case& c : {Case{0, 10}, Case{1, 0}}) {
    SCOPED_TRACE(c.side);
    // Direction, opacity and growth are random, so 20 sparks are made per side and checked against
    // ranges. The position is checked against each spark's own direction: 1.5 pixels along it from
    // (100 + shift, 53).
    for (int i = 0; i < 20; ++i) {
      const Effect e = world::CreateEffect(game(), 100, 50, c.side, 123, 2, world::kShotSpark);
      EXPECT_NEAR(e.x, 100 + c.shiftX + platform::CosDeg(e.dir) * 1.5, 1e-3);
      EXPECT_NEAR(e.y, 53 + platform::SinDeg(e.dir) * 1.5, 1e-3);
      EXPECT_GE(e.alpha, 0.3f);
      EXPECT_LT(e.alpha, 0.8f);
      EXPECT_GE(e.growth, 0.5f);
      EXPECT_LT(e.growth, 1.0f);
      EXPECT_GE(e.dir, 0);
      EXPECT_LE(e.dir, 359);
      EXPECT_EQ(e.fade, 123);
      EXPECT_EQ(e.level, 2);
    }
  }
}

TEST_F(Effects, OtherKindsAreMadeWithOnlyTheirPlace) {
  const Effect e = world::CreateEffect(game(), 7, 9, 1, 45, 2, world::kExplosion);
  EXPECT_EQ(e.x, 7);
  EXPECT_EQ(e.y, 9);
  // An explosion gets no random fields, so alpha and growth stay at 0.
  EXPECT_EQ(e.alpha, 0);
  EXPECT_EQ(e.growth, 0);
}

TEST_F(Effects, AShotSparkDriftsFadesAndFollowsTheOffsetsTakenBeforeThePlayersMoved) {
  Effect spark;
  spark.kind = world::kShotSpark;
  spark.x = 100;
  spark.y = 100;
  spark.dir = 90;
  spark.alpha = 0.05f;
  spark.growth = 0.7f;
  spark.level = 1;
  AddEffect(spark);
  Step();
  // Step copies the offsets first; here the copy is set apart from the live offsets.
  game().shell.prevOffsetX = -20;
  game().shell.prevOffsetY = -30;
  // Clears the recorded drawing so that only this UpdateEffects call is checked.
  h.graphics.ForgetDrawing();
  world::UpdateEffects(game());
  const auto drawn = DrawnFrom(images().beam2);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 80);   // 100 + (-20), moving straight down
  EXPECT_EQ(drawn[0].y, 74);   // 100 + 2 + 2 - 30
  EXPECT_EQ(drawn[0].frame, 1);
  EXPECT_EQ(drawn[0].state.blend, BlendMode::Light);
  EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 0.7f);
  EXPECT_EQ(drawn[0].state.rotation, 5);
  // 0.05 less 0.02 a frame: gone after the third frame.
  EXPECT_EQ(CountEffects(world::kShotSpark), 1);
  world::UpdateEffects(game());
  EXPECT_EQ(CountEffects(world::kShotSpark), 0);
}

TEST_F(Effects, HitSparksShowTheShotsFrameAndDebrisItsTilesColour) {
  struct Case {
    const char* name;
    float size;
    std::array<int, 3> colour;
    int frame;
    float scale;
    platform::Rgb drawnColour;
  };
  // A size of 3 takes the shot's frame and draws it white at 2.5 times its growth. A size of 0 is
  // debris, drawn as frame 3 in its tile's colour at 3 times its growth, black included: 0.2 × 2.5
  // = 0.5 and 0.2 × 3 = 0.6.
  const Case cases[] = {
      {"hit spark of a level-2 shot", 3, {255, 0, 0}, 2, 2.5f, {255, 255, 255}},
      {"debris of a coloured tile", 0, {120, 80, 40}, 3, 3, {120, 80, 40}},
      {"debris of a black tile", 0, {0, 0, 0}, 3, 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game().world.effects.clear();
    Effect e;
    e.kind = world::kHitSpark;
    e.x = 50;
    e.y = 60;
    e.dir = 0;
    e.speed = 2;
    e.size = c.size;
    e.colour = c.colour;
    e.growth = 0.2f;
    e.alpha = 1;
    e.fade = 0.5f;
    AddEffect(e);
    Step();
    const auto drawn = DrawnFrom(images().beam2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].frame, c.frame);
    EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 0.2f * c.scale);
    EXPECT_EQ(drawn[0].state.colour, c.drawnColour);
    EXPECT_EQ(drawn[0].state.blend, BlendMode::Light);
    EXPECT_EQ(drawn[0].x, 52 - 8);  // moved 2 to the right, the view 8 into the screen
    Step();
    EXPECT_EQ(CountEffects(world::kHitSpark), 0);  // 1 less 0.5 twice
  }
}

TEST_F(Effects, AnExplosionShowsEveryFrameEverySixtyMillisecondsAndEndsAfterTheLast) {
  Effect e;
  e.kind = world::kExplosion;
  e.alpha = 1;
  e.fade = 0;  // the opacity lasts
  e.growth = 1.5f;
  // size holds the clock at creation, and the shown frame comes from the time since then.
  e.size = float(game().Clock());
  AddEffect(e);
  std::vector<int> shown;
  // Steps of 30 ms show each 60 ms frame twice. The 40-step limit bounds the loop if the explosion
  // never ends.
  for (int step = 0; step < 40 && CountEffects(world::kExplosion) > 0; ++step) {
    Step(30);
    const auto drawn = DrawnFrom(images().explode);
    ASSERT_EQ(drawn.size(), 1u);
    // Only changes of frame are recorded, so the list must be 0 to 18, each once and in order.
    if (shown.empty() || shown.back() != drawn[0].frame) shown.push_back(drawn[0].frame);
    EXPECT_EQ(drawn[0].state.blend, BlendMode::Light);
  }
  std::vector<int> expected;
  for (int f = 0; f <= 18; ++f) expected.push_back(f);
  EXPECT_EQ(shown, expected);
  // Frame 18 came 18 steps of 60 ms in; the step after it, 60 ms later, ends it.
  EXPECT_EQ(game().Clock(), 19 * 60);
}

TEST_F(Effects, AnExplosionEndsEarlierWhenItsOpacityRunsOut) {
  Effect e;
  e.kind = world::kExplosion;
  e.alpha = 1;
  e.fade = 0.3f;
  e.size = float(game().Clock());
  AddEffect(e);
  // Opacity falls by 0.3 a step: 0.7, 0.4 and 0.1 after three steps, below zero on the fourth.
  Steps(3);
  EXPECT_EQ(CountEffects(world::kExplosion), 1);
  Step();
  EXPECT_EQ(CountEffects(world::kExplosion), 0);
}

TEST_F(Effects, ABannerLetterStartedAt650LeavesAfter99Frames) {
  game().shell.levelBannerStep = 0;
  Effect letter;
  letter.kind = world::kBannerLetter;
  letter.x = 650;
  letter.y = 200;
  letter.side = 1;
  AddEffect(letter);
  float lowest = 200, highest = 200;
  for (int frame = 1; frame <= 98; ++frame) {
    Step();
    ASSERT_EQ(CountEffects(world::kBannerLetter), 1) << "frame " << frame;
    const Effect now = EffectsOf(world::kBannerLetter)[0];
    lowest = std::min(lowest, now.y);
    highest = std::max(highest, now.y);
  }
  // Drawn in screen pixels, whatever the view.
  EXPECT_EQ(DrawnFrom(images().level).at(0).x, 650 - 97 * 7);
  Step();
  EXPECT_EQ(CountEffects(world::kBannerLetter), 0);
  // On its way it bobs down by about 40 pixels and back up to where it started.
  EXPECT_GT(highest, 235);
  EXPECT_LT(highest, 245);
  EXPECT_LE(lowest, 200.5f);
}

TEST_F(Effects, DustRisesDarkensToAFloorAndShrinksAway) {
  Effect dust;
  dust.kind = world::kDust;
  dust.x = 40;
  dust.y = 100;
  dust.dir = 0.5f;
  dust.fade = 90;
  dust.speed = 5;
  dust.growth = 0.22f;
  AddEffect(dust);
  Step();
  auto drawn = DrawnFrom(images().dust);
  ASSERT_EQ(drawn.size(), 1u);
  // The grey starts from fade 90, drawn with alpha blending at 0.7, unlike the light-blended
  // sparks.
  EXPECT_EQ(drawn[0].state.colour, (platform::Rgb{90, 90, 90}));
  EXPECT_FLOAT_EQ(drawn[0].state.alpha, 0.7f);
  EXPECT_EQ(drawn[0].state.blend, BlendMode::Alpha);
  Step();
  Step();
  drawn = DrawnFrom(images().dust);
  EXPECT_EQ(drawn[0].state.colour, (platform::Rgb{80, 80, 80}));  // 90, 85, 80: darker while above 78
  EXPECT_FLOAT_EQ(drawn[0].y, 99.0f);
  Step();
  Step();
  // Growth 0.22 falls to 0.02 after four steps and below zero on the fifth.
  EXPECT_EQ(CountEffects(world::kDust), 0);  // 0.22 shrinks by 0.05 a frame
}

TEST_F(Effects, SpawnSparksAreWhiteOrGreenForLevelZeroAndRedOtherwise) {
  struct Case {
    int side;
    int level;
    platform::Rgb colour;
  };
  // White unless the side is 0. Side 0 gives green at level 0 and red at any other level.
  for (const Case& c : {Case{1, 0, {255, 255, 255}}, Case{0, 0, {0, 255, 0}}, Case{0, 1, {255, 0, 0}},
                        Case{1, 1, {255, 255, 255}}}) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " level " << c.level);
    game().world.effects.clear();
    Effect spark;
    spark.kind = world::kSpawnSpark;
    spark.x = 100;
    spark.y = 300;
    spark.side = c.side;
    spark.level = c.level;
    spark.alpha = 1;
    spark.fade = 15;
    spark.speed = 90;  // a quarter turn a frame
    spark.size = 2;
    spark.scale2 = 0.5f;
    spark.growth = 0.6f;
    AddEffect(spark);
    Step();
    const auto drawn = DrawnFrom(images().beam2);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].state.colour, c.colour);
    EXPECT_EQ(drawn[0].frame, 3);
    EXPECT_EQ(drawn[0].x, 115 - 8);  // swayed to the right by the wobble width
    EXPECT_EQ(drawn[0].y, 298);
    Step();
    EXPECT_EQ(CountEffects(world::kSpawnSpark), 0);
  }
}

TEST_F(Effects, AGrowingTileOffScreenWaitsAndCompletesOnceBackOnScreen) {
  world::AddGrowingTile(game(), 100, 5, 42);
  game().shell.camera.camTileX = 0;  // cell 100 is far right of the view
  // 30 steps of 150 ms: off screen, the tile neither gains opacity nor draws.
  Steps(30, 150);
  EXPECT_EQ(game().world.tileMap.At(100, 5, 1), -1);
  ASSERT_EQ(CountEffects(world::kGrowingTile), 1);
  EXPECT_EQ(EffectsOf(world::kGrowingTile)[0].alpha, 0);
  EXPECT_TRUE(DrawnFrom(game().world.tileSet.image).empty());

  game().shell.camera.camTileX = 81;
  // The offset follows the camera cell the same way as elsewhere: −81 × 24 − 8 puts cell 100 on
  // screen.
  game().shell.camera.OffsetX = -81 * 24 - 8;
  int steps = 0;
  // 20 steps bound the wait in case the tile never completes.
  while (CountEffects(world::kGrowingTile) > 0 && steps < 20) {
    Step(150);
    ++steps;
  }
  // Ten steps of 0.1 to full opacity, and one more to write the tile.
  EXPECT_EQ(steps, 11);
  EXPECT_EQ(game().world.tileMap.At(100, 5, 1), 42);
}

TEST_F(Effects, AGrowingTileStepsOnlyEvery150Milliseconds) {
  world::AddGrowingTile(game(), 3, 3, 9);
  // 149 ms is short of the 150 ms interval. One more millisecond gives the first 0.1 step, and the
  // tile draws for the first time.
  Step(149);
  EXPECT_EQ(EffectsOf(world::kGrowingTile)[0].alpha, 0);
  Step(1);
  EXPECT_FLOAT_EQ(EffectsOf(world::kGrowingTile)[0].alpha, 0.1f);
  const auto drawn = DrawnFrom(game().world.tileSet.image);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].frame, 9);
  // Drawn at the cell's x of 3 × 24, moved by the view's −8.
  EXPECT_EQ(drawn[0].x, 3 * 24 - 8);
  EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1.5f);
}

TEST_F(Effects, EveryKindPutsTheDrawingStateBack) {
  // Kind 2 is left out; the last test shows it is simply dropped from the list.
  for (int kind : {1, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(kind);
    game().world.effects.clear();
    Effect e;
    e.kind = kind;
    e.alpha = 0.5f;
    e.growth = 0.5f;
    e.scale2 = 2;
    e.rotation = 33;
    e.fade = 100;
    e.colour = {1, 2, 3};
    AddEffect(e);
    Step();
    // Each kind changes colour, scale, opacity, rotation and blend while drawing. After the step,
    // all of them must be back at their defaults, or later drawing would inherit them.
    const platform::DrawState& state = h.graphics.State();
    EXPECT_EQ(state.colour, (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(state.scaleX, 1);
    EXPECT_EQ(state.scaleY, 1);
    EXPECT_EQ(state.alpha, 1);
    EXPECT_EQ(state.rotation, 0);
    EXPECT_EQ(state.blend, BlendMode::Alpha);
  }
}

TEST_F(Effects, AnEffectOfAnUnknownKindLeavesTheList) {
  Effect e;
  e.kind = 2;
  AddEffect(e);
  Step();
  EXPECT_TRUE(game().world.effects.empty());
}

}  // namespace
