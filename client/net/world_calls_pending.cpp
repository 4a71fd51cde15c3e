/*
 * Adds visual effects to game.world.effects, each function pushing a fixed number of effect
 * records with fields drawn from game.platform.random. Nothing else is changed. The explosion
 * clouds and the growing tile keep the current game.Clock() value in their size field.
 */
#include "client/net/world_calls_pending.h"

#include "client/shell/game.h"

namespace net::world_pending {

void SpawnBurst(Game& game, int x, int y, int level) {
  platform::Random& random = game.platform.random;
  for (int i = 0; i < 101; ++i) {
    world::Effect spark;
    spark.kind = world::kSpawnSpark;
    // Each spark starts a random 30 to 60 to the right of x, all on the same y.
    spark.x = float(x + random.Int(30, 60));
    spark.y = float(y);
    spark.alpha = 1;
    spark.side = random.Int(0, 1);
    spark.level = level;
    spark.size = random.Real(0.1f, 2.0f);
    game.world.effects.push_back(spark);
  }
}

void AddDebris(Game& game, int x, int y, const std::array<int, 3>& colour) {
  platform::Random& random = game.platform.random;
  for (int i = 0; i < 51; ++i) {
    world::Effect piece;
    piece.kind = world::kHitSpark;
    piece.x = float(x);
    piece.y = float(y);
    piece.colour = colour;
    // Each piece gets its own random direction value from 0 to 359.
    piece.dir = float(random.Int(0, 359));
    piece.growth = random.Real(0.1f, 0.4f);
    piece.alpha = 1;
    piece.speed = random.Real(0.5f, 2.0f);
    piece.fade = random.Real(0.01f, 0.1f);
    game.world.effects.push_back(piece);
  }
}

void AddEnemyExplosion(Game& game, float enemyX, float enemyY) {
  platform::Random& random = game.platform.random;
  const int now = game.Clock();
  for (int i = 0; i < 26; ++i) {
    world::Effect cloud;
    cloud.kind = world::kExplosion;
    // Int(0, 77) − 10 spreads the clouds from 10 left of enemyX to the right of it.
    cloud.x = enemyX + float(random.Int(0, 77) - 10);
    cloud.y = enemyY + float(random.Int(0, 41));
    cloud.alpha = 1;
    cloud.growth = random.Real(1, 2);
    cloud.fade = random.Real(0.01f, 0.1f);
    // The size field holds the start time here, not a size.
    cloud.size = float(now);
    game.world.effects.push_back(cloud);
  }
}

void AddGrowingTile(Game& game, int tx, int ty, int tile) {
  world::Effect grow;
  grow.kind = world::kGrowingTile;
  // Cell to pixels at 24 per tile: tx 5 gives x 120.
  grow.x = float(tx * 24);
  grow.y = float(ty * 24);
  grow.frame = tile;
  // Starts fully transparent.
  grow.alpha = 0;
  grow.size = float(game.Clock());
  game.world.effects.push_back(grow);
}

}  // namespace net::world_pending
