// Beam shots: where they start, how they fly, where they end, and what they hit.

#include "client/world/projectile_create.h"
#include "tests/world/gameplay_fixture.h"

namespace {

using world::Projectile;
using world_test::Gameplay;

class BeamShot : public Gameplay {
 protected:
  Projectile& Fire(int x, int y, int angle, int level = 0, float power = -1, int side = 1) {
    return AddProjectile(world::CreateProjectile(game(), x, y, side, angle, level, power, 0, world::kBeamShot));
  }
  int Shots() const { return CountProjectiles(world::kBeamShot); }
};

TEST_F(BeamShot, ShotsAimedDownLeftStartTenLeftAndFiveDown) {
  struct Case {
    int angle;
    float dx, dy;
  };
  const Case cases[] = {{200, -10, 5}, {181, -10, 5}, {269, -10, 5}, {180, 0, 0}, {270, 0, 0}, {0, 0, 0}, {90, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const Projectile p = world::CreateProjectile(game(), 100, 200, 0, c.angle, 1, -1, 0, world::kBeamShot);
    EXPECT_EQ(p.x, 100 + c.dx);
    EXPECT_EQ(p.y, 200 + c.dy);
    EXPECT_EQ(p.a, c.angle);
    EXPECT_EQ(p.level, 1);
  }
}

TEST_F(BeamShot, FliesTenPixelsAFrameScaledByTheFrameDelta) {
  Projectile& shot = Fire(100, 100, 90);
  Step();
  EXPECT_NEAR(shot.x, 100, 1e-4);
  EXPECT_NEAR(shot.y, 110, 1e-4);
  game().shell.frameDelta = 0.5;
  world::UpdateProjectiles(game());
  EXPECT_NEAR(shot.y, 115, 1e-4);
}

TEST_F(BeamShot, IsDrawnFromItsFrontEndAtScaleOnePointThree) {
  struct Case {
    int angle;
    int drawnX;  // at the view's offset of -8
  };
  // Shots flying leftwards (113 to 269 degrees) are drawn 10 pixels further right.
  for (const Case& c : {Case{0, 110 - 8}, Case{112, 96 - 8}, Case{113, 96 + 10 - 8}, Case{180, 90 + 10 - 8},
                        Case{270, 100 - 8}}) {
    SCOPED_TRACE(c.angle);
    game().world.projectiles.clear();
    Projectile shot;
    shot.kind = world::kBeamShot;
    shot.x = 100;
    shot.y = 100;
    shot.a = float(c.angle);
    shot.level = 2;
    AddProjectile(shot);
    Step();
    const auto drawn = DrawnFrom(images().beam2);  // the shot first, then its sparks
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].x, c.drawnX);
    EXPECT_EQ(drawn[0].frame, 2);
    EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1.3f);
  }
}

TEST_F(BeamShot, EndsOnlyPastTheRoomsEdges) {
  struct Case {
    const char* name;
    float x, y;
    int angle;
    bool inside;
  };
  // The room spans cells 0 to 54 across and 0 to 19 down; each shot moves 10 pixels first.
  const Case cases[] = {
      {"on the right edge", 54 * 24 - 10, 200, 0, true},
      {"past the right edge", 54 * 24 - 9, 200, 0, false},
      {"on the left edge", 0, 200, 180, true},  // drawn 10 right of its x: at 0
      {"past the left edge", -1, 200, 180, false},
      {"on the bottom edge", 300, 19 * 24 - 12, 90, true},  // drawn 2 lower
      {"past the bottom edge", 300, 19 * 24 - 11, 90, false},
      {"on the top edge", 300, 8, 270, true},
      {"past the top edge", 300, 7, 270, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game().world.projectiles.clear();
    Projectile shot;
    shot.kind = world::kBeamShot;
    shot.x = c.x;
    shot.y = c.y;
    shot.a = float(c.angle);
    shot.power = -1;
    AddProjectile(shot);
    Step();
    EXPECT_EQ(Shots(), c.inside ? 1 : 0);
  }
}

TEST_F(BeamShot, ALivingShotLeavesFiveSparksAFrame) {
  Fire(100, 100, 0, 1, -1, 0);
  world::UpdateProjectiles(game());
  const auto sparks = EffectsOf(world::kShotSpark);
  ASSERT_EQ(sparks.size(), 5u);
  for (const auto& spark : sparks) {
    EXPECT_EQ(spark.level, 1);
    EXPECT_NEAR(spark.x, 110 + 10, 1.6);  // side 0 starts 10 further right
    EXPECT_NEAR(spark.y, 103, 1.6);
  }
}

TEST_F(BeamShot, APlainTileStopsTheShotAndStays) {
  SetCell(5, 4, world_test::kPlainTile);
  h.game.settings.soundOn = 1;
  game().resources.sounds.explode = h.audio.LoadSound("sfx/explode.wav");
  Fire(5 * 24 - 15, 4 * 24 + 5, 0);
  Step();
  EXPECT_EQ(Shots(), 1);  // its front is still short of the cell
  Step();
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(game().world.tileMap.At(5, 4, 1), world_test::kPlainTile);
  EXPECT_EQ(CountEffects(world::kHitSpark), 0);
  EXPECT_EQ(h.audio.Plays("sfx/explode.wav"), 0);
}

TEST_F(BeamShot, ABreakableTileGoesWithTheShotInDebrisOfItsColour) {
  SetCell(5, 4, world_test::kBreakableTile);
  h.game.settings.soundOn = 1;
  game().resources.sounds.explode = h.audio.LoadSound("sfx/explode.wav");
  Fire(5 * 24 - 5, 4 * 24 + 5, 0);
  world::UpdateProjectiles(game());
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(game().world.tileMap.At(5, 4, 1), -1);
  const auto debris = EffectsOf(world::kHitSpark);
  ASSERT_EQ(debris.size(), 51u);
  for (const auto& piece : debris) {
    EXPECT_EQ(piece.colour, world_test::kBreakableColour);
    EXPECT_EQ(piece.size, 0);  // drawn in that colour
    EXPECT_EQ(piece.x, 5 * 24 + 12);
    EXPECT_EQ(piece.y, 4 * 24 + 12);
  }
  EXPECT_EQ(h.audio.Plays("sfx/explode.wav"), 1);
}

TEST_F(BeamShot, InSoloABrokenTileIsNotAnnounced) {
  SetCell(5, 4, world_test::kBreakableTile);
  Fire(5 * 24 - 5, 4 * 24 + 5, 0);
  Step();
  EXPECT_TRUE(Pending().empty());
}

TEST_F(BeamShot, OnlineABrokenTileIsAnnouncedToTheServer) {
  GoOnline();
  SetCell(5, 4, world_test::kBreakableTile);
  SetCell(9, 4, world_test::kPlainTile);
  Fire(5 * 24 - 5, 4 * 24 + 5, 0);
  Fire(9 * 24 - 5, 4 * 24 + 5, 0);
  Step();
  // Kind 3: column, row and a count of one; the plain tile is not mentioned.
  EXPECT_EQ(Pending(), (std::vector<std::string>{"3 5 4 1"}));
}

TEST_F(BeamShot, AShotLeftOfTheViewTestsTheCellItIsIn) {
  // The room reaches a screen to the left of the view.
  shell::Camera& camera = game().shell.camera;
  camera.camTileX = 27;
  camera.OffsetX = -27 * 24 - 8;
  camera.roomLeft = 0;
  SetCell(26, 4, world_test::kPlainTile);
  SetCell(25, 4, -1);
  // Its front (drawn 10 further right, flying left) is in cell 25, one left of cell 26.
  Fire(25 * 24 + 20, 4 * 24 + 5, 180);
  Step();
  EXPECT_EQ(Shots(), 1);
}

TEST_F(BeamShot, InSoloShotsPassThroughPlayers) {
  local->x = 60;
  local->y = 80;
  Fire(80, 100, 0);
  Step();
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(local->health, 100);
}

TEST_F(BeamShot, OnlineAnOwnShotPassesTheLocalPlayerAndHitsAnother) {
  GoOnline(1);
  local->x = 60;
  local->y = 80;
  shell::Player& other = AddRemote(1, 300, 80);
  other.health = 100;
  Fire(80, 100, 0, 2);
  Step();
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(local->health, 100);
  // On towards the other player at world x 300.
  for (int i = 0; i < 25 && Shots() > 0; ++i) Step();
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(other.health, 100);  // its own client judges its health
  EXPECT_EQ(local->health, 100);
  EXPECT_TRUE(Pending().empty());
  const auto sparks = EffectsOf(world::kHitSpark);
  ASSERT_EQ(sparks.size(), 51u);
  EXPECT_EQ(sparks[0].size, 3);
}

TEST_F(BeamShot, AnotherPlayersShotIsHarmlessForItsFirst75Milliseconds) {
  struct Case {
    int flownMs;
    bool hits;
  };
  for (const Case& c : {Case{0, false}, Case{74, false}, Case{75, true}, Case{500, true}}) {
    SCOPED_TRACE(c.flownMs);
    game().world.projectiles.clear();
    game().world.effects.clear();
    GoOnline(1);
    local->x = 60;
    local->y = 80;
    local->health = 100;
    game().net.pendingMessages.clear();
    Projectile& shot = Fire(95, 100, 90, 1, 2.0f);
    shot.ownerShotId = 31;
    shot.timer = game().Clock() + 16 - c.flownMs;  // as it will be after the step
    Step();
    // The hit is announced, so that every client deletes the shot: what 1, its owner's ID.
    EXPECT_EQ(Pending(), c.hits ? std::vector<std::string>{"2 31 1 0"} : std::vector<std::string>{});
    EXPECT_EQ(Shots(), c.hits ? 0 : 1);
    EXPECT_FLOAT_EQ(local->health, c.hits ? 100 - (1 + 5) * 2.0f : 100);
    EXPECT_EQ(CountEffects(world::kHitSpark), c.hits ? 51 : 0);
  }
}

TEST_F(BeamShot, ADeadLocalPlayerLosesNoMoreHealth) {
  GoOnline(0);
  local->x = 60;
  local->y = 80;
  local->health = 0;
  Projectile& shot = Fire(95, 100, 90, 0, 1.0f);
  shot.timer = game().Clock() - 1000;
  Step();
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(local->health, 0);
  EXPECT_EQ(Pending().size(), 1u);  // announced all the same
}

TEST_F(BeamShot, PlayersFartherThan100PixelsAreNotTestedPixelByPixel) {
  GiveGiantSuit();  // its pixels reach the shot from 150 pixels away
  GoOnline(1);
  // Its picture reaches right and down from its position, over the shot.
  AddRemote(1, 110 - 150, 50);
  Fire(100, 100, 0);
  Step();
  EXPECT_EQ(Shots(), 1);
  game().players.At(1)->x = 120 - 100;
  Step();
  EXPECT_EQ(Shots(), 0);
}

TEST_F(BeamShot, ShotsOfOtherPlayersKeepTheirOwnersIdAndOwnShotsTakeTheSequence) {
  GoOnline(1);
  game().shell.net.netSequence = 77;
  const Projectile own = world::CreateProjectile(game(), 0, 0, 1, 0, 0, -1, 5, world::kBeamShot);
  EXPECT_EQ(own.netId, 77);
  EXPECT_EQ(own.ownerShotId, 0);
  const Projectile other = world::CreateProjectile(game(), 0, 0, 1, 0, 0, 1.5f, 5, world::kBeamShot);
  EXPECT_EQ(other.ownerShotId, 5);
  EXPECT_EQ(other.timer, game().Clock());
}

}  // namespace
