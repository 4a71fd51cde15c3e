// Fuzz entry point for the map loader: any bytes load, or are refused, without a
// read or write outside the world's tables, and the frame after the load draws the
// result safely. One game lives across inputs, as in play, where a map replaces the last.
#include <cstdlib>
#include <iostream>

#include "client/world/map_loading.h"
#include "tests/shell/headless_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static HeadlessGame* h = [] {
    auto* game = new HeadlessGame;
    game->AddLocalPlayer();
    return game;
  }();
  // Refusals are expected here by the thousand; keep them off the test's output.
  std::streambuf* errors = std::cerr.rdbuf(nullptr);
  h->game.shell.onlineMode = size > 0 ? data[0] & 1 : 0;
  h->game.net.gameMode = 2;
  world::LoadMapFromBytes(h->game, std::vector<uint8_t>(data, data + size), "fuzz");
  h->Frame();
  std::cerr.rdbuf(errors);
  std::cerr.clear();

  const world::WorldState& world = h->game.world;
  if (world.StartPoints.size() > size_t(world::kMaxStartPoints)) std::abort();
  for (const world::AnimTile& tile : world.animTiles)
    if (tile.tile < 0 || size_t(tile.tile) >= world.tileSet.TileAnim.size()) std::abort();
  return 0;
}
