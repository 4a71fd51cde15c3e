// Incoming messages about the shared world: another player's shot, an enemy's
// jump, and shots, enemies, pickups and tiles that are gone elsewhere.

#include <algorithm>

#include "client/net/dispatch_handlers.h"
#include "client/net/log_lines.h"
#include "client/net/net_log.h"
#include "client/net/server_link.h"
#include "client/shell/game.h"
#include "client/world/effect_create.h"
#include "client/world/projectile_create.h"

namespace net {

namespace {

// Tile coordinates become pixels by this factor, and DeleteTile adds half of it to reach a cell's
// centre: tile (2, 3) gives debris at (60, 84).
constexpr int kCellPixels = 24;
constexpr int kJumping = 2;
constexpr int kDead = 1;
constexpr int kLeftJumpFrame = 5;
constexpr int kRightJumpFrame = 23;

// A linear search that returns the first enemy with this ID, or nullptr when none has it, so
// messages about unknown enemies change nothing.
world::Enemy* FindEnemy(Game& game, int enemyId) {
  auto& enemies = game.world.enemies;
  auto it = std::find_if(enemies.begin(), enemies.end(), [&](const world::Enemy& e) { return e.enemyId == enemyId; });
  return it == enemies.end() ? nullptr : &*it;
}

// Both kind and network ID must match, so a beam shot and an ammo pickup with the same ID are
// never mixed up. Returns end() when nothing matches.
world::ProjectileList::iterator FindProjectile(Game& game, int kind, int netId) {
  auto& list = game.world.projectiles;
  return std::find_if(list.begin(), list.end(),
                      [&](const world::Projectile& p) { return p.kind == kind && p.netId == netId; });
}

// The receipt is logged before the lookup, so a delete for a shot that is not here logs only this
// first line. Only the first match is erased.
void DeleteShot(Game& game, int shotId) {
  NetLog(game, lines::DeleteBulletReceived(shotId));
  auto shot = FindProjectile(game, world::kBeamShot, shotId);
  if (shot == game.world.projectiles.end()) return;
  game.world.projectiles.erase(shot);
  NetLog(game, lines::StrayBulletDeleted(shotId));
}

// The explosion and sound come only while life is 0. Life is then set to kDead either way, so a
// repeated kill finds life 1 and only refreshes deathTime.
void KillEnemy(Game& game, int enemyId) {
  world::Enemy* enemy = FindEnemy(game, enemyId);
  if (!enemy) return;
  if (enemy->life == 0) {
    world::AddEnemyExplosion(game, enemy->x, enemy->y);
    game.PlaySound(game.resources.sounds.explode);
  }
  enemy->life = kDead;
  enemy->deathTime = game.Clock();
  NetLog(game, lines::EnemyDeleted(enemyId));
}

// An unknown pickup ID changes nothing and writes no log line.
void SetAmmoTaken(Game& game, int pickupId, bool taken) {
  auto pickup = FindProjectile(game, world::kAmmoPickup, pickupId);
  if (pickup == game.world.projectiles.end()) return;
  if (taken) {
    pickup->level = 1;
    NetLog(game, lines::AmmoDeleted(pickupId));
  } else {
    // Back, fading in again from nothing.
    pickup->level = 0;
    pickup->alpha = 0;
    NetLog(game, lines::AmmoRespawned(pickupId));
  }
}

// Only layer 1 is touched. An already empty cell returns early, so a repeated delete makes no
// second debris. A tile index outside the colour table is still emptied, but without debris.
void DeleteTile(Game& game, int tx, int ty) {
  auto& world = game.world;
  const int tile = world.tileMap.At(tx, ty, 1);
  if (tile == world::kEmptyCell) return;
  const auto& colours = world.tileSet.TileParticleColour;
  if (tile >= 0 && size_t(tile) < colours.size())
    world::AddDebris(game, tx * kCellPixels + kCellPixels / 2, ty * kCellPixels + kCellPixels / 2, colours[size_t(tile)]);
  world.tileMap.Set(tx, ty, 1, world::kEmptyCell);
  NetLog(game, lines::TileDeleted(tx, ty));
}

}  // namespace

// Codes 3 and up face right with level code - 3. Code 4 gives side 1 and level 1, while code 2
// gives side 0 and level 2.
void HandleShot(Game& game, const wire::ShotRelay& m) {
  SendAck(game, m.sendId);
  const bool facingRight = m.weaponCode >= 3;
  const int side = facingRight ? 1 : 0;
  const int level = facingRight ? m.weaponCode - 3 : m.weaponCode;
  game.world.projectiles.push_back(
      world::CreateProjectile(game, m.x, m.y, side, m.angle, level, m.power, m.shotId, world::kBeamShot));
}

// The ACK and the log line go out even when the enemy is unknown. A direction other than 0 or 1
// sets facing but keeps the current frame.
void HandleEnemyJump(Game& game, const wire::EnemyJump& m) {
  SendAck(game, m.sendId);
  if (world::Enemy* enemy = FindEnemy(game, m.enemyId)) {
    enemy->x = float(m.x);
    enemy->y = float(m.y);
    enemy->action = kJumping;
    enemy->vSpeed = m.vSpeed;
    enemy->facing = m.direction;
    if (m.direction == 0) enemy->frame = kLeftJumpFrame;
    if (m.direction == 1) enemy->frame = kRightJumpFrame;
  }
  NetLog(game, lines::EnemyJumped(m.enemyId));
}

// The ACK comes first, so a kind of `what` that no case knows is still confirmed and then ignored.
void HandleDeleteObject(Game& game, const wire::DeleteObject& m) {
  SendAck(game, m.sendId);
  switch (m.what) {
    case wire::kShotGone:
      DeleteShot(game, m.objectId);
      break;
    case wire::kEnemyKilled:
      KillEnemy(game, m.objectId);
      break;
    case wire::kAmmoTaken:
      SetAmmoTaken(game, m.objectId, true);
      break;
    case wire::kAmmoBack:
      SetAmmoTaken(game, m.objectId, false);
      break;
    default:
      break;
  }
}

void HandleDeleteTiles(Game& game, const wire::DeleteTiles& m) {
  SendAck(game, m.sendId);
  // Cells outside the map hold nothing to delete or grow back.
  if (m.count == wire::kTileGrowsBack) {
    if (world::TileMap::InBounds(m.tileX, m.tileY, 1)) world::AddGrowingTile(game, m.tileX, m.tileY, m.extra);
    return;
  }
  // The run lies along row tileY from column tileX. A count of 0 or less deletes nothing.
  for (int i = 0; i < m.count; ++i) {
    // Counted wide: a column near the largest integer must not wrap around.
    const long long column = static_cast<long long>(m.tileX) + i;
    // For tileX -2 and count 4, columns -2 and -1 are skipped and columns 0 and 1 are deleted.
    if (column >= 0 && column < world::kMapColumns) DeleteTile(game, int(column), m.tileY);
  }
}

}  // namespace net
