#pragma once
// A player's suited body as the collision tests see it: the current frame of its
// colour's suit sheet, drawn at scale 1.5 at a screen point.

#include "platform/collision.h"

struct Game;

namespace shell {
struct Player;
}

namespace world {

// A player whose colour has no sheet places no image, and so touches nothing.
platform::Placement SuitPlacement(const Game& game, const shell::Player& player, float screenX, float screenY);

}  // namespace world
