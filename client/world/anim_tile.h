#pragma once
// A map cell whose tile cycles through the frames of its animation strip.

#include <list>

namespace world {

struct AnimTile {
  int x = 0;
  int y = 0;
  int frame = 0;
  int lastStep = 0;
  int frames = 0;
  int delay = 0;
  int tile = 0;
};

using AnimTileList = std::list<AnimTile>;

}  // namespace world
