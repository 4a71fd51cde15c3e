#pragma once
// Short-lived decorations: sparks, debris, dust, explosions, banner letters,
// spawn sparks and tiles that grow back.

#include <array>
#include <list>

namespace world {

enum EffectKind {
  kShotSpark = 1,
  kHitSpark = 3,
  kDust = 4,
  kExplosion = 5,
  kBannerLetter = 6,
  kSpawnSpark = 7,
  kGrowingTile = 8,
};

struct Effect {
  float x = 0;
  float y = 0;
  float dir = 0;
  float scale2 = 0;
  int side = 0;
  int frame = 0;
  int level = 0;
  float size = 0;
  std::array<int, 3> colour{};
  float fade = 0;
  float speed = 0;
  float growth = 0;
  float alpha = 0;
  int rotation = 0;
  int kind = 0;
};

using EffectList = std::list<Effect>;

}  // namespace world
