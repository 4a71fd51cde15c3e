#pragma once
// Experience and levels of the local player.

struct Game;

namespace world {

// Applies the level table after the experience has grown: each row whose range holds
// the experience raises the level, adds status points, starts the banner and shows
// the "Level Up!" button.
void CheckLevelUp(Game& game);

}  // namespace world
