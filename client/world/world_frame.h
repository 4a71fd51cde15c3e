#pragma once
// What the frame asks of the world each frame, and the map loading the shell starts.

#include <string>

#include "client/world/anim_tile.h"
#include "client/world/effect.h"
#include "client/world/enemy.h"
#include "client/world/projectile.h"

struct Game;

namespace world {

void LoadMap(Game& game, const std::string& path);
// Puts the local player on a random start point of the map, with a burst of sparks.
void SpawnLocalPlayer(Game& game);
// 101 sparks rising from a world point: a player appears or vanishes there.
void SpawnBurst(Game& game, int x, int y, int level);
// Aligns the camera to the screen grid, takes the room's edges and loads its background.
void EnterScreen(Game& game);
void UpdateAnimTile(Game& game, AnimTile& tile);
// Each returns false when the object has ended and must leave its list.
bool UpdateProjectile(Game& game, Projectile& projectile);
bool UpdateEnemy(Game& game, Enemy& enemy);
bool UpdateEffect(Game& game, Effect& effect);

// Walks each list front to back; objects appended during the walk are visited too.
void UpdateAnimTiles(Game& game);
void UpdateProjectiles(Game& game);
void UpdateEnemies(Game& game);
void UpdateEffects(Game& game);

}  // namespace world
