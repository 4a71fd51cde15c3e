#pragma once
// The ground rules of a hopping enemy: where a falling enemy's feet land, where a
// rising one bumps its head, how a wall stops a hop and a missing floor lets it slide
// down, and its step through the air. They read only the main layer of the map and
// work in world pixels, so the game server moves enemies by the very same rules.
//
// One frame, in this order: `TryLanding`, then whatever the landing causes (the game
// breaks tiles and raises dust), then `StepEnemyBody`.

#include <array>

#include "client/world/enemy.h"
#include "client/world/tile_map.h"

namespace world {

// An enemy's reference point lies this far above the top of the cells its feet stand on.
constexpr int kEnemyStandHeight = 72;
// The value of `landing` in the frame an enemy lands.
constexpr int kEnemyLanded = 2;

// The three cells under a falling enemy's feet: left, middle and right.
struct EnemyFeet {
  int row = 0;
  std::array<int, 3> columns{};
  std::array<bool, 3> solid{};
  bool AnySolid() const { return solid[0] || solid[1] || solid[2]; }
};

// A falling enemy (airborne, vSpeed above 0) whose feet reach a solid cell stands on
// that row: it is no longer airborne and `landing` becomes 2. Returns the feet tested
// (none solid when the enemy was not falling or found nothing).
EnemyFeet TryLanding(const TileMap& map, Enemy& enemy);

// The rest of the frame's ground rules, in order: head, walls, ledges, the air step.
void StepEnemyBody(const TileMap& map, Enemy& enemy);

// The pieces of `StepEnemyBody`.
// Rising into a solid cell turns the rise into a slow fall.
void BumpHead(const TileMap& map, Enemy& enemy);
// In the air, a wall on the side of the hop puts the enemy back beside it.
void StopAtWall(const TileMap& map, Enemy& enemy);
// On the ground with nothing under any foot, the enemy slides down 4 pixels a frame
// (`edgeFall`); once its feet find a cell again it stands on top of it.
void FollowLedge(const TileMap& map, Enemy& enemy);
// Falls by its speed, gains 0.08 of speed up to 4, hops 2 pixels sideways, and
// shows the rising, top or falling pose.
void StepInAir(Enemy& enemy);

// Image frames: the left-facing frame and its right-facing twin 18 further on.
inline int EnemyFrame(const Enemy& enemy, int leftFrame) { return enemy.facing == 1 ? leftFrame + 18 : leftFrame; }

}  // namespace world
