#pragma once
// The rock tile set's configuration: kinds, debris colours and animations.

#include <string>
#include <vector>

namespace assetgen::art {

struct TileKindEntry {
  int tile;
  int kind;
};
struct TileParticle {
  int tile;
  int red, green, blue;
};
struct TileAnimation {
  int tile;
  int frames;
  int delayMs;
};

std::vector<TileKindEntry> RockKinds();
std::vector<TileParticle> RockParticles();
std::vector<TileAnimation> RockAnimations();
// The text of gfx/tiles/rock/rock.cfg.
std::string RockConfigText();

}  // namespace assetgen::art
