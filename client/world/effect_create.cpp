/*
 * Builds effects and appends them to the world's effect list. A shot spark gets its random look
 * here, hit sparks and debris share one burst routine that differs only in colour and size, and
 * explosions, dust and growing tiles get the random or clock values their updates read.
 */
#include "client/world/effect_create.h"

#include "client/shell/game.h"
#include "platform/text.h"

namespace world {

namespace {

constexpr int kSparkBurst = 51;
constexpr int kCloudBurst = 26;

// Hit sparks and debris fly the same way; only their look differs.
void AddSparks(Game& game, int x, int y, const std::array<int, 3>& colour, float size) {
  // Size is later read as a frame number plus one, with 0 meaning debris drawn in the given
  // colour. Alpha starts at 1 and loses 0.01 to 0.1 a frame, so a spark lasts about 10 to 100
  // frames.
  platform::Random& random = game.platform.random;
  for (int i = 0; i < kSparkBurst; ++i) {
    Effect spark;
    spark.kind = kHitSpark;
    spark.x = float(x);
    spark.y = float(y);
    spark.colour = colour;
    spark.dir = float(random.Int(0, 359));
    spark.growth = random.Real(0.1f, 0.4f);
    spark.alpha = 1;
    spark.speed = random.Real(0.5f, 2.0f);
    spark.fade = random.Real(0.01f, 0.1f);
    spark.size = size;
    game.world.effects.push_back(spark);
  }
}

}  // namespace

Effect CreateEffect(Game& game, int x, int y, int side, int angle, int level, int kind) {
  Effect e;
  e.x = float(x);
  e.y = float(y);
  e.side = side;
  e.level = level;
  e.kind = kind;
  // Other kinds keep only these fields; everything else stays zero.
  if (kind != kShotSpark) return e;

  platform::Random& random = game.platform.random;
  e.y += 3;
  e.alpha = random.Real(0.3f, 0.8f);
  e.dir = float(random.Int(0, 359));
  e.scale2 = random.Real(1, 3);
  if (level >= 0 && level <= 2) e.growth = random.Real(0.5f, 1);
  if (side == 0) e.x += 10;
  // The shot's angle is kept in fade.
  e.fade = float(angle);
  e.speed = 0;
  e.x += float(platform::CosDeg(e.dir) * 1.5);
  e.y += float(platform::SinDeg(e.dir) * 1.5);
  return e;
}

void AddHitSparks(Game& game, int x, int y, int level) { AddSparks(game, x, y, {255, 0, 0}, float(level + 1)); }

void AddDebris(Game& game, int x, int y, const std::array<int, 3>& colour) { AddSparks(game, x, y, colour, 0); }

void AddEnemyExplosion(Game& game, float enemyX, float enemyY) {
  platform::Random& random = game.platform.random;
  const int now = game.Clock();
  for (int i = 0; i < kCloudBurst; ++i) {
    Effect cloud;
    cloud.kind = kExplosion;
    // Clouds spread from 10 pixels left to 67 right of the enemy and 0 to 41 further down; size
    // holds the clock of the last frame step.
    cloud.x = enemyX + float(random.Int(0, 77) - 10);
    cloud.y = enemyY + float(random.Int(0, 41));
    cloud.alpha = 1;
    cloud.growth = random.Real(1, 2);
    cloud.fade = random.Real(0.01f, 0.1f);
    cloud.frame = 0;
    cloud.size = float(now);
    game.world.effects.push_back(cloud);
  }
}

void AddLandingDust(Game& game, float x, int spreadFrom, int spreadTo, int y) {
  platform::Random& random = game.platform.random;
  for (int i = 0; i < kCloudBurst; ++i) {
    Effect dust;
    dust.kind = kDust;
    dust.x = x + float(random.Int(spreadFrom, spreadTo));
    dust.y = float(y);
    dust.growth = random.Real(1, 2);
    dust.dir = random.Real(0.1f, 1);
    // Fade holds the cloud's grey level, 178 to 255, and speed holds how much darker it turns each
    // frame.
    dust.fade = float(random.Int(178, 255));
    dust.speed = float(random.Int(3, 5));
    dust.rotation = random.Int(0, 359);
    game.world.effects.push_back(dust);
  }
}

void AddGrowingTile(Game& game, int tx, int ty, int tile) {
  Effect grow;
  grow.kind = kGrowingTile;
  grow.x = float(tx * 24);
  grow.y = float(ty * 24);
  grow.frame = tile;
  grow.alpha = 0;
  grow.size = float(game.Clock());
  game.world.effects.push_back(grow);
}

}  // namespace world
