#include "client/shell/game.h"
#include "client/world/world_frame.h"

namespace world {

namespace {

// A title-screen asteroid drifts left, spinning, in screen pixels.
bool UpdateTitleAsteroid(Game& game, Projectile& p) {
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  state.scaleX = state.scaleY = p.scale;
  state.alpha = 1;
  state.rotation = p.spin;
  graphics.DrawImage(game.resources.title.asteroids.get(), p.x, p.y, p.frame);
  state.scaleX = state.scaleY = 1;
  state.rotation = 0;
  p.spin += p.b * float(game.shell.frameDelta);
  p.x -= p.a * float(game.shell.frameDelta);
  return p.x >= -50;
}

}  // namespace

bool UpdateProjectile(Game& game, Projectile& projectile) {
  switch (projectile.kind) {
    case kTitleAsteroid:
      return UpdateTitleAsteroid(game, projectile);
    default:
      // Shots, trails, triggers, pickups and coins come with the projectile and
      // pickup behaviour; until then they simply wait in the list.
      return true;
  }
}

}  // namespace world
