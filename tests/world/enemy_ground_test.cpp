// The enemy's ground rules on a bare cell table: no game, no camera.

#include <gtest/gtest.h>

#include "client/world/enemy_ground.h"

namespace {

using world::Enemy;
using world::TileMap;

Enemy Falling(float x, float y, float vSpeed = 2) {
  Enemy e;
  e.x = x;
  e.y = y;
  e.airborne = 1;
  e.vSpeed = vSpeed;
  return e;
}

TEST(EnemyGround, AFallingEnemyLandsWhenAFootReachesASolidCell) {
  struct Case {
    const char* name;
    float y;
    bool lands;
  };
  // Feet in columns 11 to 13 (x 240); ground on row 8 under the middle foot.
  const Case cases[] = {
      {"feet on the top edge of the row", 120, false},
      {"feet a little into the row", 120.5f, true},
      {"feet deep in the row", 140, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileMap map;
    map.Set(12, 8, 1, 0);
    Enemy e = Falling(240, c.y);
    const world::EnemyFeet feet = world::TryLanding(map, e);
    EXPECT_EQ(feet.columns, (std::array<int, 3>{11, 12, 13}));
    EXPECT_EQ(feet.AnySolid(), c.lands);
    EXPECT_EQ(e.airborne, c.lands ? 0 : 1);
    if (c.lands) {
      EXPECT_EQ(feet.row, 8);
      EXPECT_EQ(feet.solid, (std::array<bool, 3>{false, true, false}));
      EXPECT_EQ(e.y, 8 * 24 - 72);
      EXPECT_EQ(e.landing, world::kEnemyLanded);
    }
  }
}

TEST(EnemyGround, OnlyAFallingEnemyLooksForGround) {
  TileMap map;
  for (int c = 0; c < 30; ++c) map.Set(c, 8, 1, 0);
  for (float v : {0.0f, -2.0f}) {
    Enemy e = Falling(240, 130, v);
    EXPECT_FALSE(world::TryLanding(map, e).AnySolid());
    EXPECT_EQ(e.airborne, 1);
  }
}

TEST(EnemyGround, LeftOfTheMapsFirstColumnTheFeetAreOffTheMap) {
  TileMap map;
  map.Set(0, 8, 1, 0);
  Enemy e = Falling(-30, 130);
  const world::EnemyFeet feet = world::TryLanding(map, e);
  // Cell -2 holds x -30; its feet are in -1, 0 and 1.
  EXPECT_EQ(feet.columns, (std::array<int, 3>{-1, 0, 1}));
  EXPECT_TRUE(feet.AnySolid());
}

TEST(EnemyGround, ARisingEnemyBumpsItsHeadOnACellAbove) {
  TileMap map;
  map.Set(13, 8, 1, 3);
  Enemy e = Falling(240, 200, -3);
  world::StepEnemyBody(map, e);
  // The rise became a fall of 1, and the step moved it by that.
  EXPECT_FLOAT_EQ(e.y, 201);
  EXPECT_FLOAT_EQ(e.vSpeed, 1.08f);
  Enemy free = Falling(240, 240, -3);
  world::StepEnemyBody(map, free);
  EXPECT_FLOAT_EQ(free.y, 237);
}

TEST(EnemyGround, AWallStopsAHopOnEitherSide) {
  struct Case {
    const char* name;
    int facing;
    float x;
    int wallColumn;
    float settledX;  // after the frame's step of two pixels towards the wall
  };
  const Case cases[] = {
      {"hopping left", 0, 240, 10, 10 * 24 + 19 - 2},
      {"hopping right", 1, 240, 13, 9 * 24 + 13 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileMap map;
    map.Set(c.wallColumn, 9, 1, 0);  // the middle of the three body rows
    Enemy e = Falling(c.x, 8 * 24, 1);
    e.facing = c.facing;
    world::StepEnemyBody(map, e);
    EXPECT_FLOAT_EQ(e.x, c.settledX);
    // Pressing on, it stays beside the wall while it falls.
    for (int i = 0; i < 5; ++i) world::StepEnemyBody(map, e);
    EXPECT_FLOAT_EQ(e.x, c.settledX);
  }
}

TEST(EnemyGround, WithNothingUnderItsFeetAnEnemySlidesDownToTheNextGround) {
  TileMap map;
  for (int c = 10; c < 16; ++c) map.Set(c, 11, 1, 0);
  Enemy e;
  e.x = 240;
  e.y = 5 * 24;  // feet on row 8, which is empty
  world::StepEnemyBody(map, e);
  EXPECT_EQ(e.edgeFall, 1);
  EXPECT_EQ(e.y, 124);
  int frames = 1;
  while (e.edgeFall == 1 && frames < 100) {
    world::StepEnemyBody(map, e);
    ++frames;
  }
  EXPECT_EQ(e.y, 8 * 24);  // feet on row 11
  EXPECT_EQ(frames, 19);   // 72 pixels, 4 a frame, and the frame that finds the ground
  world::StepEnemyBody(map, e);
  EXPECT_EQ(e.y, 8 * 24);
}

TEST(EnemyGround, AnEnemyStandingOnAnyFootCellStaysPut) {
  for (int foot = 0; foot < 3; ++foot) {
    SCOPED_TRACE(foot);
    TileMap map;
    map.Set(11 + foot, 8, 1, 0);
    Enemy e;
    e.x = 240;
    e.y = 5 * 24;
    for (int i = 0; i < 10; ++i) world::StepEnemyBody(map, e);
    EXPECT_EQ(e.y, 5 * 24);
    EXPECT_EQ(e.edgeFall, 0);
  }
}

TEST(EnemyGround, InTheAirItFallsFasterUpToFourAndShowsItsPose) {
  struct Case {
    float vSpeed;
    int facing;
    float nextSpeed;
    int frame;
  };
  const Case cases[] = {
      {-3, 0, -2.92f, 9}, {-3, 1, -2.92f, 27}, {-0.5f, 0, -0.42f, 10}, {0.95f, 1, 1.03f, 29},
      {3.96f, 0, 4.04f, 11}, {4, 0, 4, 11},    {7, 1, 4, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vSpeed << " facing " << c.facing);
    Enemy e = Falling(100, 100, c.vSpeed);
    e.facing = c.facing;
    e.frame = -5;
    world::StepInAir(e);
    EXPECT_FLOAT_EQ(e.y, 100 + c.vSpeed);
    EXPECT_FLOAT_EQ(e.vSpeed, c.nextSpeed);
    EXPECT_FLOAT_EQ(e.x, c.facing == 1 ? 102 : 98);
    EXPECT_EQ(e.frame, c.frame);
  }
}

}  // namespace
