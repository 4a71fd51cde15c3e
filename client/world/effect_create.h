#pragma once
// Making effects. A shot spark is filled from the arguments of `CreateEffect`; the
// bursts below are the ones the world and the network code start. Every effect is
// appended to the effect list.

#include <array>

#include "client/world/effect.h"

struct Game;

namespace world {

// Sets position, side, level and kind; a shot spark (kind 1) also gets its random
// look and a small step away from the shot. The caller appends the result.
Effect CreateEffect(Game& game, int x, int y, int side, int angle, int level, int kind);

// 51 sparks of a shot that hit a player or an enemy, drawn as the shot's own frame.
void AddHitSparks(Game& game, int x, int y, int level);
// 51 pieces of a broken tile, in the tile's particle colour.
void AddDebris(Game& game, int x, int y, const std::array<int, 3>& colour);
// 26 explosion clouds over an enemy that has been destroyed at world (x, y).
void AddEnemyExplosion(Game& game, float enemyX, float enemyY);
// 26 dust clouds rising from one foot of a landing enemy, each at x plus a random
// spread of `spreadFrom` to `spreadTo` pixels.
void AddLandingDust(Game& game, float x, int spreadFrom, int spreadTo, int y);
// A tile that grows back into cell (tx, ty) of the main layer once it is fully shown.
void AddGrowingTile(Game& game, int tx, int ty, int tile);

}  // namespace world
