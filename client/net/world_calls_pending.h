#pragma once
// Effects the dispatcher starts that the world does not offer yet. Each goes when
// the world's own function arrives; the dispatcher then calls that one.

#include <array>

struct Game;

namespace net::world_pending {

// 101 sparks rising from a world point where a player vanishes.
void SpawnBurst(Game& game, int x, int y, int level);
// 51 pieces of a broken tile in the tile's particle colour.
void AddDebris(Game& game, int x, int y, const std::array<int, 3>& colour);
// 26 explosion clouds over a destroyed enemy.
void AddEnemyExplosion(Game& game, float enemyX, float enemyY);
// A tile that grows back into cell (tx, ty) of the main layer.
void AddGrowingTile(Game& game, int tx, int ty, int tile);

}  // namespace net::world_pending
