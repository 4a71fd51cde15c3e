// Death and boost energy of the local player, once per frame.

#include <algorithm>

#include "client/shell/frame_parts.h"
#include "client/shell/game.h"
#include "client/world/world_frame.h"

namespace shell {

// Needs a local player. Online, a non-positive health refills to 100 plus the bonus and the player
// respawns; offline it stays clamped at 0.
void ApplyDeath(Game& game) {
  Player& local = *game.players.Local();
  if (local.health > 0) return;
  if (game.shell.onlineMode > 0) {
    local.health = 100 + game.shell.progress.bonusHealth;
    world::SpawnLocalPlayer(game);
  } else {
    local.health = 0;
  }
}

void ApplyEnergy(Game& game) {
  auto& s = game.shell;
  Player& local = *game.players.Local();
  // Boosting runs at speed 4 and drains 0.2 energy per frame. Once energy reaches 0, boosting
  // ends.
  if (s.boosting == 1) {
    s.runSpeed = 4;
    if (local.energy > 0) {
      local.energy -= 0.2f;
    } else {
      s.boosting = 0;
    }
    return;
  }
  s.runSpeed = 3;
  const float maximum = 50 + s.progress.bonusEnergy;
  // Without a boost, energy regains 0.1 per frame up to 50 plus the bonus; any value above that
  // cap drops to it.
  local.energy = local.energy >= maximum ? maximum : std::min(local.energy + 0.1f, maximum);
}

}  // namespace shell
