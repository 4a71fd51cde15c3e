#include "client/shell/game.h"
#include "client/shell/player_update.h"
#include "client/world/projectile_create.h"

namespace shell {

namespace {

constexpr int kTrailStepMs = 100;

// Standing (0, 1) and crouching (4, 5) leave no trail.
bool Moving(int motion) { return motion == 2 || motion == 3 || motion >= 6; }

bool Boosted(Game& game, int motion, bool isLocal) {
  if (isLocal) return game.shell.boosting == 1;
  return motion >= 22 && motion <= 31;
}

}  // namespace

void DropBoostTrail(Game& game, PlayerWork& work, bool isLocal, int drawnFrame, int now) {
  if (!Moving(work.motion) || now - work.trailTime < kTrailStepMs) return;
  if (Boosted(game, work.motion, isLocal)) {
    const Camera& camera = game.shell.camera;
    // The local player lives in screen pixels; the after-image stays in the world.
    const float worldX = isLocal ? work.x - float(camera.OffsetX) : work.x;
    const float worldY = isLocal ? work.y - float(camera.OffsetY) : work.y;
    game.world.projectiles.push_back(
        world::CreateProjectile(game, int(worldX), int(worldY), drawnFrame, 0, 0, 0, 0, world::kBoostTrail));
  }
  work.trailTime = now;
}

}  // namespace shell
