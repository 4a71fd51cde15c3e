// Shots against an enemy: damage by weapon level and power, death with smoke, and,
// for the local player's own shot, coins and experience.

#include <algorithm>
#include <cmath>

#include "client/net/net_frame.h"
#include "client/net/reliable_message.h"
#include "client/net/wire/shared_messages.h"
#include "client/shell/game.h"
#include "client/world/effect_create.h"
#include "client/world/enemy_parts.h"
#include "client/world/experience.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::Truncate;

constexpr int kExperiencePerKill = 73;
// Another player's shot only counts here while the enemy is near the local player:
// each client judges the enemies it can see.
constexpr float kJudgedWidth = 640;
constexpr float kJudgedHeight = 480;

// Damage per unit of power for weapon levels 0, 1 and 2.
float DamageOf(int level, float power) {
  if (level < 0 || level > 2) return 0;
  return power * float(5 + level);
}

bool BoxesMeet(const Game& game, const Projectile& shot, const Enemy& enemy) {
  const shell::Camera& camera = game.shell.camera;
  return shell::RectsOverlap(Truncate(shot.x) + camera.OffsetX - 4, Truncate(shot.y + float(camera.OffsetY) - 4), 8,
                             8, Truncate(enemy.x + float(camera.OffsetX) + 5),
                             Truncate(enemy.y + float(camera.OffsetY) + 10), 99, 55);
}

bool JudgedHere(const Game& game, const Enemy& enemy) {
  const shell::Player* local = game.players.Local();
  if (local == nullptr) return false;
  const shell::Camera& camera = game.shell.camera;
  return std::fabs(local->x - (enemy.x + float(camera.OffsetX))) <= kJudgedWidth &&
         std::fabs(local->y - (enemy.y + float(camera.OffsetY))) <= kJudgedHeight;
}

void DropCoins(Game& game, const Enemy& enemy) {
  platform::Random& random = game.platform.random;
  const int now = game.Clock();
  const int count = random.Int(2, 10);
  for (int i = 0; i < count; ++i) {
    Projectile coin;
    coin.kind = kCoin;
    coin.x = enemy.x + 33;
    coin.y = enemy.y + 21;
    coin.frame = random.Int(0, 3);
    coin.timer = now;
    coin.a = random.Real(-3, 3);
    coin.b = random.Real(-8, -5);
    coin.alpha = 1;
    game.world.projectiles.push_back(coin);
  }
}

void Die(Game& game, Enemy& enemy, bool ownShot) {
  const int now = game.Clock();
  AddEnemyExplosion(game, enemy.x, enemy.y);
  if (game.shell.onlineMode > 0) net::QueueReliable(game, enemy.enemyId, wire::kEnemyKilled, 0, 0, net::kDeleteMessage);
  if (ownShot) {
    DropCoins(game, enemy);
    game.shell.progress.experience += kExperiencePerKill;
    CheckLevelUp(game);
  }
  game.PlaySound(game.resources.sounds.explode);
  enemy.life = kEnemyDead;
  enemy.deathTime = now;
}

}  // namespace

void TakeShots(Game& game, Enemy& enemy) {
  const bool online = game.shell.onlineMode > 0;
  ProjectileList& list = game.world.projectiles;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->kind != kBeamShot || !BoxesMeet(game, *it, enemy)) continue;
    const Projectile shot = *it;
    const bool ownShot = shot.power == -1;
    if (online && !ownShot) {
      const bool judged = JudgedHere(game, enemy);
      if (judged) net::QueueReliable(game, shot.ownerShotId, wire::kShotGone, 0, 0, net::kDeleteMessage);
      list.erase(it);
      if (!judged) return;
    } else {
      list.erase(it);
    }

    // A power below -1 can only come from a damaged message; it heals nobody.
    const float power = ownShot ? game.shell.progress.power : std::max(shot.power, 0.0f);
    const float damage = DamageOf(shot.level, power);
    if (Truncate(enemy.health - damage) < 1) {
      Die(game, enemy, ownShot);
    } else {
      enemy.health -= damage;
    }
    AddHitSparks(game, Truncate(shot.x) + 4, Truncate(shot.y) + 4, shot.level);
    return;
  }
}

}  // namespace world
