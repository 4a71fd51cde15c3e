// World behaviour the frame already calls at its place but that is not built yet:
// map loading, spawning, animated tiles, enemies and effects. Each arrives with
// its own feature and replaces its entry here.

#include "client/shell/game.h"
#include "client/world/world_frame.h"
#include "platform/diagnostics.h"

namespace world {

void LoadMap(Game&, const std::string& path) {
  if (!path.empty()) platform::PrintLine("Map loading is not available yet: " + path);
}

void SpawnLocalPlayer(Game&) {}

void UpdateAnimTile(Game&, AnimTile&) {}

bool UpdateEnemy(Game&, Enemy&) { return true; }

bool UpdateEffect(Game&, Effect&) { return true; }

}  // namespace world
