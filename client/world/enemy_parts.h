#pragma once
// The pieces of an enemy's frame that `UpdateEnemy` runs in order.

#include "client/world/enemy.h"

struct Game;

namespace world {

// Life values of an enemy.
enum EnemyLife { kEnemyActive = 0, kEnemyDead = 1, kEnemyWaking = 2 };

// The first shot whose box meets the enemy's box ends there and hurts it; a shot that
// takes its last health kills it. Returns nothing: the enemy's life tells.
void TakeShots(Game& game, Enemy& enemy);

}  // namespace world
