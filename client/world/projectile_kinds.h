#pragma once
// One frame of each projectile kind that has more than a few lines; `UpdateProjectile`
// picks among them. Each returns false when the projectile has ended.

#include "client/world/projectile.h"

struct Game;

namespace world {

bool UpdateBeamShot(Game& game, Projectile& shot);
bool UpdateMaterialisingBeam(Game& game, Projectile& beam);
bool UpdateAmmoPickup(Game& game, Projectile& pickup);
bool UpdateCoin(Game& game, Projectile& coin);
bool UpdateCoinTrail(Game& game, Projectile& trail);

}  // namespace world
