#pragma once
// Loading a tile set: its image, the tile count and the tables of its configuration.
// Paths are relative to the current folder, the game's data folder.

#include <string>

#include "client/world/tile_set.h"
#include "platform/image.h"

namespace world {

// Tile cells are 16 x 16 pixels; every whole 336 pixels of image height hold 189 of them.
constexpr int kTileCellSize = 16;
constexpr int kTileBlockHeight = 336;
constexpr int kTilesPerBlock = 189;

// The tile count of a tile image of the given height; a partial block at the bottom holds none.
int TileCountForHeight(int imageHeight);

// Loads "gfx/tiles/<set>/<imageName>" (set = imageName less its four-character
// extension) and, when "<set>.cfg" opens, rebuilds the tables from it. The shared
// mask colour `maskColour` becomes black for the tile image and stays black for the
// loads that follow.
void LoadTileSet(TileSet& set, const std::string& imageName, platform::Rgb& maskColour);
// The two numbers of the tile's animation text; 0 for a still tile or a tile outside the tables.
int TileAnimFrames(const TileSet& set, int tile);
int TileAnimDelay(const TileSet& set, int tile);
// Loads the tile's animation strip unless it is loaded already.
void EnsureTileAnimImage(TileSet& set, int tile);

}  // namespace world
