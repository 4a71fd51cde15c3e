/*
 * Holds the rock set's configuration tables and turns them into the text of rock.cfg.
 * RockConfigText writes the kinds, then a .Particles section, then an .Animation section, with one
 * comma-separated line per entry. WriteTileSet reads RockAnimations too, to paint the strips, so
 * the frame counts in the file match the images.
 */
#include "tools/assetgen/art/tileset_config.h"

#include "tools/assetgen/art/tileset_rock.h"

namespace assetgen::art {

namespace rock = tileset_rock;

// Lists only the tiles whose kind is not plain; a tile left out is read as kind 0.
std::vector<TileKindEntry> RockKinds() {
  return {
      {rock::kSlopeLeft, rock::kSlopeRisingLeft},  {rock::kSlopeRight, rock::kSlopeRisingRight},
      {rock::kCrackedStone, rock::kBreakable},     {rock::kCrate, rock::kBreakable},
      {rock::kCrystal, rock::kBreakable},          {rock::kSpikes, rock::kHarmful},
      {rock::kEmbers, rock::kHarmful},             {rock::kJumpPadTile, rock::kJumpPad},
      {rock::kLava, rock::kHarmful},
  };
}

// Debris colours as 0-255 red, green and blue, one entry for each of the three breakable tiles in
// RockKinds.
std::vector<TileParticle> RockParticles() {
  return {
      {rock::kCrackedStone, 150, 150, 150},
      {rock::kCrate, 150, 95, 40},
      {rock::kCrystal, 90, 220, 255},
  };
}

// Each entry is tile, frames, milliseconds per frame: lava loops through 4 x 150 = 600 ms.
std::vector<TileAnimation> RockAnimations() {
  return {
      {rock::kLava, 4, 150},
      {rock::kWaterfall, 4, 120},
      {rock::kTorch, 4, 100},
      {rock::kSignalLight, 2, 500},
  };
}

std::string RockConfigText() {
  std::string text;
  text += "# Rock tile set.\n";
  text += "# Tile kinds: tile number, kind. 1 = slope rising to the left, 2 = slope rising to the\n";
  text += "# right, 3 = breakable, 5 = harmful, 6 = jump pad. Unlisted tiles are plain (kind 0).\n";
  for (const TileKindEntry& entry : RockKinds())
    text += std::to_string(entry.tile) + "," + std::to_string(entry.kind) + "\n";
  text += ".Particles\n";
  text += "# Debris of breakable tiles: tile number, red, green, blue.\n";
  for (const TileParticle& p : RockParticles())
    text += std::to_string(p.tile) + "," + std::to_string(p.red) + "," + std::to_string(p.green) + "," +
            std::to_string(p.blue) + "\n";
  text += ".Animation\n";
  text += "# Animated tiles: tile number, frames, milliseconds per frame. Frames are in <tile>.png.\n";
  for (const TileAnimation& a : RockAnimations())
    text += std::to_string(a.tile) + "," + std::to_string(a.frames) + "," + std::to_string(a.delayMs) + "\n";
  return text;
}

}  // namespace assetgen::art
