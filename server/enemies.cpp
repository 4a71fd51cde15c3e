// The map's enemies as the server runs them in the game mode with enemies. The
// server moves each by the ground rules the clients' own enemy code uses, decides
// when an idle one jumps and tells every client, and keeps which are dead. A kill
// reported by one client reaches the others once.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/world/cell_math.h"
#include "client/world/enemy_ground.h"
#include "client/world/enemy_parts.h"
#include "client/world/map_dimensions.h"
#include "platform/text.h"
#include "server/game_server.h"

namespace server {

namespace {

// Enemies move in the clients' frames.
constexpr int64_t kFramesPerSecond = 60;
// After a stall the enemies skip ahead, running at most a second's frames at once.
constexpr int64_t kMostFramesAtOnce = kFramesPerSecond;
// A client lets an enemy move while its own player is this near (world pixels).
constexpr float kSeenWidth = 700;
constexpr float kSeenHeight = 480;
// One idle frame in this many starts a jump, as an enemy does in Solo play.
constexpr int kJumpOneIn = 25;
// A jump starts upwards at a speed in [fastest, slowest).
constexpr float kJumpFastest = -5;
constexpr float kJumpSlowest = -3;
// One jump in this many goes towards the nearest player; the others go away.
constexpr int kTowardsOneIn = 11;
// A client winds an enemy up for this long after the jump message before it leaves
// the ground (its wind-up steps at once and then three times 100 ms apart).
constexpr int64_t kWindUp = 300;
constexpr int kWindUpAction = 2;
// An enemy that has fallen this far below the map never comes back up.
constexpr float kLostBelow = float((world::kMapRows + 4) * world::kCellPixels);

int64_t FrameTime(int64_t start, int64_t frame) { return start + frame * 1000 / kFramesPerSecond; }

}  // namespace

world::Enemy GameServer::EnemyAtHome(const MapEnemy& marker) {
  // As a client's loader makes it.
  world::Enemy body;
  body.x = float(marker.homeX);
  body.y = float(marker.homeY);
  body.homeX = marker.homeX;
  body.homeY = marker.homeY;
  body.frame = marker.frame;
  body.exists = 1;
  body.health = 50;
  body.enemyId = marker.enemyId;
  return body;
}

void GameServer::KillEnemy(const Session& session, int32_t enemyId, int64_t now) {
  if (enemyId < 1 || enemyId > int32_t(enemies_.size())) return;
  EnemyState& enemy = enemies_[size_t(enemyId - 1)];
  // Two players may finish it in the same moment: the first report counts.
  if (enemy.dead) return;
  enemy.dead = true;
  enemy.returnsAt = now + kEnemyReturn;
  enemy.leavesGroundAt = 0;
  QueueForFlowing(wire::DeleteObject{0, wire::kEnemyKilled, enemyId}, session.playerId, EnemyKey(enemyId));
}

void GameServer::ReturnEnemies(int64_t now) {
  for (size_t i = 0; i < enemies_.size(); ++i) {
    EnemyState& enemy = enemies_[i];
    if (!enemy.dead || now < enemy.returnsAt) continue;
    // Back at home, falling to the ground as a client shows it after its beam.
    enemy.dead = false;
    enemy.body = EnemyAtHome(map_.enemies[i]);
    enemy.body.airborne = 1;
    enemy.body.life = world::kEnemyWaking;
  }
}

const wire::PositionEntry* GameServer::NearestPlayer(const world::Enemy& body) const {
  const wire::PositionEntry* nearest = nullptr;
  for (const auto& session : sessions_) {
    if (!session || !session->inPlay || session->position.x == wire::kOutOfPlay) continue;
    const wire::PositionEntry& at = session->position;
    const float across = std::fabs(float(at.x) - body.x);
    if (across > kSeenWidth || std::fabs(float(at.y) - body.y) > kSeenHeight) continue;
    if (!nearest || across < std::fabs(float(nearest->x) - body.x)) nearest = &at;
  }
  return nearest;
}

bool GameServer::AnyoneInPlay() const {
  for (const auto& session : sessions_)
    if (session && session->inPlay && session->position.x != wire::kOutOfPlay) return true;
  return false;
}

void GameServer::MoveEnemies(int64_t now) {
  if (config_.gameMode != kEnemyMode || enemies_.empty()) return;
  if (enemyClockStart_ < 0) enemyClockStart_ = now;
  const int64_t due = (now - enemyClockStart_) * kFramesPerSecond / 1000;
  // With nobody in play every enemy stands still, as on the clients.
  if (!AnyoneInPlay()) {
    enemyFrames_ = due;
    return;
  }
  // After a stall the enemies skip ahead rather than run every lost frame at once.
  enemyFrames_ = std::max(enemyFrames_, due - kMostFramesAtOnce);
  for (; enemyFrames_ < due; ++enemyFrames_) {
    const int64_t at = FrameTime(enemyClockStart_, enemyFrames_ + 1);
    for (EnemyState& enemy : enemies_) StepEnemy(enemy, at);
  }
}

int64_t GameServer::NextEnemyFrame() const {
  if (config_.gameMode != kEnemyMode || enemies_.empty() || enemyClockStart_ < 0 || !AnyoneInPlay())
    return std::numeric_limits<int64_t>::max();
  // The first millisecond at which one more frame is due.
  return enemyClockStart_ + ((enemyFrames_ + 1) * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

void GameServer::StepEnemy(EnemyState& enemy, int64_t now) {
  world::Enemy& body = enemy.body;
  if (enemy.dead || body.y > kLostBelow) return;
  // A client freezes an enemy that its player is far from.
  const wire::PositionEntry* player = NearestPlayer(body);
  if (!player) return;
  if (world::TryLanding(map_.cells, body).AnySolid()) body.life = world::kEnemyActive;
  world::StepEnemyBody(map_.cells, body);
  if (enemy.leavesGroundAt != 0) {
    if (now >= enemy.leavesGroundAt) {
      enemy.leavesGroundAt = 0;
      body.action = 0;
      body.airborne = 1;
    }
    return;
  }
  if (body.airborne == 0 && body.edgeFall == 0 && body.life == world::kEnemyActive && random_.Int(1, kJumpOneIn) == 1)
    StartJump(enemy, float(player->x), now);
}

void GameServer::StartJump(EnemyState& enemy, float playerX, int64_t now) {
  world::Enemy& body = enemy.body;
  // Clients put the enemy where the message says, in whole pixels; so does the server,
  // and every hop starts from the same spot everywhere.
  body.x = float(platform::Truncate(body.x));
  body.y = float(platform::Truncate(body.y));
  body.vSpeed = random_.Real(kJumpFastest, kJumpSlowest);
  const bool towards = random_.Int(1, kTowardsOneIn) == 1;
  const bool playerRight = playerX > body.x;
  body.facing = towards == playerRight ? 1 : 0;
  body.action = kWindUpAction;
  enemy.leavesGroundAt = now + kWindUp;
  wire::EnemyJump jump;
  jump.x = int32_t(body.x);
  jump.y = int32_t(body.y);
  jump.enemyId = body.enemyId;
  jump.vSpeed = body.vSpeed;
  jump.direction = body.facing;
  QueueForFlowing(jump, -1, EnemyKey(body.enemyId));
}

}  // namespace server
