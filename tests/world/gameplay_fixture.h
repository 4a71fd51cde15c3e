#pragma once
// A headless game for the world's moving objects: the local player, opaque stand-ins
// for every game image (so that pixel tests hit wherever a picture is), a small tile
// set and a camera on the first screen of a two-screen room. `Step` runs the world's
// part of a frame alone: projectiles, enemies and effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/world_frame.h"
#include "tests/shell/headless_game.h"

namespace world_test {

constexpr int kPlainTile = 1;
constexpr int kBreakableTile = 7;
constexpr std::array<int, 3> kBreakableColour = {120, 80, 40};

class Gameplay : public ::testing::Test {
 protected:
  Gameplay();

  // Advances the clock, then projectiles, enemies and effects, with a frame delta of 1.
  void Step(uint32_t milliseconds = 16);
  void Steps(int count, uint32_t milliseconds = 16) {
    for (int i = 0; i < count; ++i) Step(milliseconds);
  }
  void SetCell(int x, int y, int tile) { game().world.tileMap.Set(x, y, 1, tile); }
  // A row of plain cells from column x0 to x1.
  void Floor(int row, int x0, int x1, int tile = kPlainTile) {
    for (int x = x0; x <= x1; ++x) SetCell(x, row, tile);
  }
  void GoOnline(int playerCount = 0) {
    game().shell.onlineMode = 1;
    game().net.playerCount = playerCount;
  }
  shell::Player& AddRemote(int slot, float worldX, float worldY);
  // Suits drawn 600 x 600 pixels large, to show that the pixel tests are skipped for far players.
  void GiveGiantSuit();

  world::Projectile& AddProjectile(const world::Projectile& p) {
    game().world.projectiles.push_back(p);
    return game().world.projectiles.back();
  }
  world::Effect& AddEffect(const world::Effect& e) {
    game().world.effects.push_back(e);
    return game().world.effects.back();
  }
  world::Enemy& AddEnemy(float x, float y);

  // The reliable messages waiting for the server, as "kind a b e" lines.
  std::vector<std::string> Pending() const;
  int CountEffects(int kind) const;
  int CountProjectiles(int kind) const;
  std::vector<world::Effect> EffectsOf(int kind) const;
  std::vector<world::Projectile> ProjectilesOf(int kind) const;
  // What the last step drew from one image.
  std::vector<platform::headless::DrawnImage> DrawnFrom(const platform::ImageRef& image) const;

  Game& game() { return h.game; }
  const Game& game() const { return h.game; }
  shell::GameImages& images() { return h.game.resources.images; }

  HeadlessGame h;
  shell::Player* local = nullptr;
};

}  // namespace world_test
