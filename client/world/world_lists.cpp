/*
 * Runs the per-frame update over the world's four lists. An update that returns false removes its
 * object, while animated tiles are visited but never removed.
 */
#include "client/shell/game.h"
#include "client/world/world_frame.h"

namespace world {

namespace {

template <typename List, typename Update>
void WalkList(List& list, Update update) {
  for (auto it = list.begin(); it != list.end();) {
    if (update(*it)) {
      ++it;
    } else {
      // erase hands back the following element, so advancing only when the object stays skips none
      // of them.
      it = list.erase(it);
    }
  }
}

}  // namespace

void UpdateAnimTiles(Game& game) {
  for (AnimTile& tile : game.world.animTiles) UpdateAnimTile(game, tile);
}

void UpdateProjectiles(Game& game) {
  WalkList(game.world.projectiles, [&](Projectile& p) { return UpdateProjectile(game, p); });
}

void UpdateEnemies(Game& game) {
  WalkList(game.world.enemies, [&](Enemy& e) { return UpdateEnemy(game, e); });
}

void UpdateEffects(Game& game) {
  WalkList(game.world.effects, [&](Effect& e) { return UpdateEffect(game, e); });
}

}  // namespace world
