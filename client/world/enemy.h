/*
 * Holds one hopping enemy's state as plain fields, all zero until set: position, vertical speed,
 * pose, health, life and home; enemies are kept in a std::list.
 */
#pragma once
// The map's hopping enemies.

#include <list>

namespace world {

struct Enemy {
  float x = 0;
  float y = 0;
  float vSpeed = 0;
  int animTime = 0;
  int facing = 0;
  int frame = 0;
  int airborne = 0;
  int action = 0;
  float health = 0;
  int landing = 0;
  int exists = 0;
  int life = 0;
  int deathTime = 0;
  int homeX = 0;
  int homeY = 0;
  int enemyId = 0;
  int edgeFall = 0;
};

using EnemyList = std::list<Enemy>;

}  // namespace world
