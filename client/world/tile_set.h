#pragma once
// The tile set in use: its image and the per-tile tables of its configuration.

#include <array>
#include <string>
#include <vector>

#include "platform/image.h"

namespace world {

struct TileSet {
  platform::ImageRef image;
  int tileCount = 0;
  std::vector<int> TileKind;
  std::vector<std::string> TileAnim;  // "frames,delay", empty for a still tile
  std::vector<platform::ImageRef> TileAnimImage;
  std::vector<std::array<int, 3>> TileParticleColour;
  // The set's name and its folder, "gfx/tiles/<name>/": animation strips are
  // loaded from there long after the set itself.
  std::string name;
  std::string folder;

  // A tile without an animation text. Tables kept from an earlier set may be
  // shorter than the tile count, so every lookup stays inside them.
  bool IsStill(int tile) const {
    return tile >= 0 && (size_t(tile) >= TileAnim.size() || TileAnim[size_t(tile)].empty());
  }
  int KindOf(int tile) const { return tile >= 0 && size_t(tile) < TileKind.size() ? TileKind[size_t(tile)] : 0; }
  // Black for a tile the table does not reach.
  std::array<int, 3> ParticleColourOf(int tile) const {
    return tile >= 0 && size_t(tile) < TileParticleColour.size() ? TileParticleColour[size_t(tile)]
                                                                  : std::array<int, 3>{};
  }
};

}  // namespace world
