#include "client/world/enemy_ground.h"

#include "client/world/cell_math.h"

namespace world {

namespace {

constexpr float kFallingFastest = 4;
constexpr float kGravity = 0.08f;
constexpr float kHopStep = 2;
constexpr float kSlideStep = 4;
constexpr int kRisingFrame = 9;
constexpr int kTopFrame = 10;
constexpr int kFallingFrame = 11;

bool Solid(const TileMap& map, int column, int row) { return map.At(column, row, 1) >= 0; }

}  // namespace

EnemyFeet TryLanding(const TileMap& map, Enemy& enemy) {
  EnemyFeet feet;
  if (enemy.airborne != 1 || !(enemy.vSpeed > 0)) return feet;
  const int column = CellOf(enemy.x);
  feet.row = CellAtOrAfter(enemy.y - kCellPixels) + 3;
  for (size_t foot = 0; foot < feet.columns.size(); ++foot) {
    feet.columns[foot] = column + 1 + int(foot);
    feet.solid[foot] = Solid(map, feet.columns[foot], feet.row);
  }
  if (feet.AnySolid()) {
    enemy.landing = kEnemyLanded;
    enemy.airborne = 0;
    enemy.y = float(feet.row * kCellPixels - kEnemyStandHeight);
  }
  return feet;
}

void BumpHead(const TileMap& map, Enemy& enemy) {
  if (enemy.airborne != 1) return;
  const int column = CellOf(enemy.x);
  const int row = CellAtOrAfter(enemy.y - 8);
  for (int c = column + 1; c <= column + 3 && enemy.vSpeed < 0; ++c) {
    if (Solid(map, c, row)) enemy.vSpeed = 1;
  }
}

void StopAtWall(const TileMap& map, Enemy& enemy) {
  if (enemy.airborne != 1) return;
  const int row = CellOf(enemy.y);
  const bool right = enemy.facing == 1;
  const int column = right ? CellOf(enemy.x - 14) : CellOf(enemy.x + 5);
  const int wall = right ? column + 4 : column;
  if (!Solid(map, wall, row) && !Solid(map, wall, row + 1) && !Solid(map, wall, row + 2)) return;
  // Put back just short of the wall, where its next step meets the wall again: the
  // enemy slides down the wall. (Put back to column * 24 - 7, a right-hopping enemy
  // would jump 21 pixels away from the wall and hop back, over and over.)
  enemy.x = float(right ? column * kCellPixels + 13 : column * kCellPixels + 19);
}

// The feet stand on row (y / 24) + 3, where `TryLanding` puts them. (Taking the row
// from y - 22 would test the row above the feet, and an enemy standing on flat ground
// would sink 24 pixels and snap back up, over and over.)
void FollowLedge(const TileMap& map, Enemy& enemy) {
  if (enemy.airborne == 1) return;
  const int column = CellOf(enemy.x);
  const int row = CellOf(enemy.y);
  const bool ground =
      Solid(map, column + 1, row + 3) || Solid(map, column + 2, row + 3) || Solid(map, column + 3, row + 3);
  if (!ground) {
    enemy.edgeFall = 1;
    enemy.y += kSlideStep;
  } else if (enemy.edgeFall == 1) {
    enemy.y = float(row * kCellPixels);
    enemy.edgeFall = 0;
  }
}

void StepInAir(Enemy& enemy) {
  if (enemy.airborne != 1) return;
  enemy.y += enemy.vSpeed;
  enemy.vSpeed = enemy.vSpeed >= kFallingFastest ? kFallingFastest : enemy.vSpeed + kGravity;
  enemy.x += enemy.facing == 1 ? kHopStep : -kHopStep;
  if (enemy.vSpeed < -1) {
    enemy.frame = EnemyFrame(enemy, kRisingFrame);
  } else if (enemy.vSpeed > -1 && enemy.vSpeed < 1) {
    enemy.frame = EnemyFrame(enemy, kTopFrame);
  } else if (enemy.vSpeed > 1) {
    enemy.frame = EnemyFrame(enemy, kFallingFrame);
  }
}

void StepEnemyBody(const TileMap& map, Enemy& enemy) {
  if (enemy.vSpeed < 0) BumpHead(map, enemy);
  StopAtWall(map, enemy);
  FollowLedge(map, enemy);
  StepInAir(enemy);
}

}  // namespace world
