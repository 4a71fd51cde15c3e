// The map's enemies as the server keeps them: which are alive. A kill reported by
// one client reaches the others once.
#include "server/game_server.h"

namespace server {

void GameServer::KillEnemy(const Session& session, int32_t enemyId, int64_t now) {
  if (enemyId < 1 || enemyId > int32_t(enemies_.size())) return;
  EnemyState& enemy = enemies_[size_t(enemyId - 1)];
  // Two players may finish it in the same moment: the first report counts.
  if (enemy.dead) return;
  enemy.dead = true;
  enemy.returnsAt = now + kEnemyReturn;
  QueueForFlowing(wire::DeleteObject{0, wire::kEnemyKilled, enemyId}, session.playerId);
}

void GameServer::ReturnEnemies(int64_t now) {
  for (EnemyState& enemy : enemies_)
    if (enemy.dead && now >= enemy.returnsAt) enemy.dead = false;
}

}  // namespace server
