/*
 * Checks how the local player is spawned, working through the world fixture. Load builds a map
 * from cells and spawns the player once, as the sound and missing-start tests show.
 * world::SpawnLocalPlayer picks one of h.game.world.StartPoints and moves the camera to the 27 by
 * 19 tile screen that holds it. It then places the player within that screen, resets the player's
 * pose and adds a 101-spark burst to the world's effects. Online, shell::ApplyDeath brings a dead
 * player back the same way.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/shell/frame_parts.h"
#include "client/world/world_frame.h"
#include "tests/world/world_fixture.h"

namespace {

using world_test::Cell;

// WorldFixture supplies Load, the harness h and the local player pointer that every test below
// uses.
class Spawn : public world_test::WorldFixture, public ::testing::Test {};

TEST_F(Spawn, PlacesThePlayerOnTheStartCellsScreenAndResetsItsPose) {
  Load({Cell(1, 1, 1, world::kStartMarker)});
  local->motion = 7;
  local->frame = 40;
  local->aimMode = 2;
  local->airborne = 1;
  local->fall = 1;
  // This is set after Load, so the list replaces the start points Load found. Point 60,45 lies on
  // screen (2, 2), which starts at tiles 54 and 38, leaving cell (6, 7) within that screen.
  h.game.world.StartPoints = {"60,45"};
  world::SpawnLocalPlayer(h.game);

  const auto& camera = h.game.shell.camera;
  EXPECT_EQ(camera.camTileX, 54);
  EXPECT_EQ(camera.camTileY, 38);
  EXPECT_EQ(camera.ScrollX, 8);
  // OffsetX is minus the screen's pixel origin, 2 * 27 * 24 = 1296, and a further 8 for ScrollX;
  // OffsetY is the same without the scroll, 2 * 19 * 24.
  EXPECT_EQ(camera.OffsetX, -2 * 648 - 8);
  EXPECT_EQ(camera.OffsetY, -2 * 456);
  // Positions are relative to the screen: column 6 times 24 minus 26, and row 7 times 24 minus 48.
  EXPECT_EQ(h.game.shell.spawnX, 6 * 24 - 26);
  EXPECT_EQ(h.game.shell.spawnY, 7 * 24 - 48);
  EXPECT_EQ(local->x, 6 * 24 - 26);
  EXPECT_EQ(local->y, 7 * 24 - 48);
  EXPECT_EQ(local->motion, -1);
  EXPECT_EQ(local->frame, 13);
  EXPECT_EQ(local->aimMode + local->airborne + local->fall, 0);
}

TEST_F(Spawn, ChoosesAmongTheStartPointsAtRandom) {
  Load({Cell(1, 1, 1, world::kStartMarker), Cell(30, 1, 1, world::kStartMarker), Cell(60, 1, 1, world::kStartMarker)});
  std::set<int> screens;
  // Sixty draws from three points; the chance of never hitting one screen is 3 * (2/3)^60, far too
  // small to matter.
  for (int i = 0; i < 60; ++i) {
    world::SpawnLocalPlayer(h.game);
    screens.insert(h.game.shell.camera.camTileX);
  }
  // Start cells at columns 1, 30 and 60 fall on the screens that begin at tiles 0, 27 and 54.
  EXPECT_EQ(screens, (std::set<int>{0, 27, 54}));
}

TEST_F(Spawn, PlaysTheSpawnSoundWhenSoundIsOn) {
  h.game.resources.sounds.spawn = h.audio.LoadSound("sfx/spawn.wav");
  h.game.settings.soundOn = 1;
  Load({Cell(1, 1, 1, world::kStartMarker)});
  // Load already spawned once with sound on. Turning sound off must keep the count at 1 through
  // the next spawn.
  EXPECT_EQ(h.audio.Plays("sfx/spawn.wav"), 1);
  h.game.settings.soundOn = 0;
  world::SpawnLocalPlayer(h.game);
  EXPECT_EQ(h.audio.Plays("sfx/spawn.wav"), 1);
}

TEST_F(Spawn, WithoutAStartPointThePlayerStaysAndTheScreenIsStillEntered) {
  local->x = 100;
  local->y = 130;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // Kind 4 is not a start marker, so Load reports zero spawns on stdout and a missing start point
  // on stderr.
  Load({Cell(3, 3, 1, 4)});
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Spawn Total: 0"), std::string::npos);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no start point"), std::string::npos);
  EXPECT_EQ(local->x, 100);
  // x is untouched while y moves from 130 to 120, and the camera still gets its ScrollX of 8.
  EXPECT_EQ(local->y, 120);
  EXPECT_EQ(h.game.shell.camera.ScrollX, 8);
}

TEST_F(Spawn, ABurstOf101SparksRisesFromTheStartPoint) {
  Load({Cell(1, 1, 1, world::kStartMarker)});
  h.game.world.effects.clear();
  h.game.world.StartPoints = {"30,20"};
  world::SpawnLocalPlayer(h.game);
  // The player stands at screen (3 * 24 - 26, 1 * 24 - 48) of the screen starting at cell (27, 19).
  const int x = 3 * 24 - 26 + 27 * 24;
  // These are world coordinates: the player's screen position plus the screen origin. The sparks
  // sit 96 pixels below the player's y and spread 30 to 60 pixels right of the player's x.
  const int y = 1 * 24 - 48 + 96 + 19 * 24;
  ASSERT_EQ(h.game.world.effects.size(), 101u);
  int white = 0;
  for (const world::Effect& e : h.game.world.effects) {
    EXPECT_EQ(e.kind, world::kSpawnSpark);
    EXPECT_GE(e.x, x + 30);
    EXPECT_LE(e.x, x + 60);
    EXPECT_EQ(e.y, y);
    EXPECT_EQ(e.alpha, 1);
    EXPECT_EQ(e.level, 0);
    EXPECT_EQ(e.fade, 15);
    EXPECT_GE(e.size, 0.1f);
    EXPECT_LT(e.size, 2.0f);
    EXPECT_GE(e.growth, 0.01f);
    EXPECT_LT(e.growth, 0.03f);
    EXPECT_GE(e.speed, -7);
    EXPECT_LT(e.speed, 7);
    white += e.side;
  }
  // Some white, the rest in the level's colour.
  EXPECT_GT(white, 20);
  // Summing side counts the white sparks; a band of 21 to 80 out of 101 leaves room for the random
  // split.
  EXPECT_LT(white, 81);
}

TEST_F(Spawn, ABurstCarriesItsLevel) {
  // Called directly with level 1 and no map loaded, the burst still holds 101 sparks, each
  // carrying level 1.
  world::SpawnBurst(h.game, 500, 300, 1);
  ASSERT_EQ(h.game.world.effects.size(), 101u);
  for (const world::Effect& e : h.game.world.effects) EXPECT_EQ(e.level, 1);
}

TEST_F(Spawn, OnlineADeadPlayerComesBackWithFullHealthAtAStartPoint) {
  h.game.shell.onlineMode = 1;
  Load({Cell(1, 1, 1, world::kOnlineStartMarker)});
  h.game.shell.progress.bonusHealth = 20;
  local->x = 400;
  local->health = -3;
  h.game.world.effects.clear();
  // The player returns to the online start cell at column 1, that is 1 * 24 - 26, with health 120
  // given bonusHealth 20, and with a fresh 101-spark burst.
  shell::ApplyDeath(h.game);
  EXPECT_EQ(local->health, 120);
  EXPECT_EQ(local->x, 1 * 24 - 26);
  EXPECT_EQ(h.game.world.effects.size(), 101u);
}

}  // namespace
