#pragma once
// Small moving or waiting world objects: shots, after-images, message triggers,
// pickups, coins, the returning enemy's beam and the title screen's asteroids.

#include <array>
#include <list>
#include <string>

namespace world {

enum ProjectileKind {
  kBeamShot = 1,
  kBoostTrail = 2,
  kMessageTrigger = 3,
  kAmmoPickup = 4,
  kMaterialisingBeam = 5,
  kTitleAsteroid = 6,
  kCoin = 7,
  kCoinTrail = 8,
};

struct Projectile {
  float x = 0;
  float y = 0;
  float a = 0;
  float b = 0;
  float spin = 0;
  int side = 0;
  int frame = 0;
  int level = 0;
  int timer = 0;
  std::array<std::string, 4> lines;
  int homeX = 0;
  int homeY = 0;
  float alpha = 0;
  float scale = 0;
  float power = 0;
  int kind = 0;
  int netId = 0;
  int ownerShotId = 0;
};

using ProjectileList = std::list<Projectile>;

}  // namespace world
