#pragma once
// Making a projectile record; the caller appends it to the projectile list.

#include "client/world/projectile.h"

struct Game;

namespace world {

// Every field not set here stays 0. Online, a shot of another player (power not -1)
// keeps its owner's shot ID, and an own shot takes the next sequence number as its ID.
Projectile CreateProjectile(Game& game, int x, int y, int side, int angle, int level, float power, int ownerShotId,
                            int kind);

}  // namespace world
