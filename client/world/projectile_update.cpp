// One frame of a projectile, by kind. The short kinds live here: after-images,
// message triggers and title asteroids.

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/window.h"
#include "client/world/projectile_kinds.h"
#include "client/world/world_frame.h"
#include "platform/text.h"

namespace world {

namespace {

constexpr int kTrailFadeStepMs = 40;

// A green after-image of a boosting player, fading every 40 ms.
bool UpdateBoostTrail(Game& game, Projectile& p) {
  platform::DrawState& state = game.graphics().State();
  const shell::Camera& camera = game.shell.camera;
  const shell::Player* local = game.players.Local();
  const auto& sheets = game.ui.suitSheets;
  const platform::Image* suit = nullptr;
  if (local && local->colour >= 1 && local->colour < int(sheets.size())) suit = sheets[size_t(local->colour)].get();

  state.scaleX = state.scaleY = 1.5f;
  state.blend = platform::BlendMode::Light;
  state.colour = {0, 255, 0};
  state.alpha = p.a;
  game.graphics().DrawImage(suit, p.x + float(camera.OffsetX), p.y + float(camera.OffsetY), p.frame);
  state.colour = {255, 255, 255};
  state.scaleX = state.scaleY = 1;
  state.alpha = 1;
  state.blend = platform::BlendMode::Alpha;

  const int now = game.Clock();
  if (now - p.timer >= kTrailFadeStepMs) {
    p.a -= 0.1f;
    p.timer = now;
  }
  return p.a > 0;
}

// A message placed by the map: once its cell is on the screen it opens the
// "System Message" window with its four lines, and is gone.
bool UpdateMessageTrigger(Game& game, Projectile& p) {
  const shell::Camera& camera = game.shell.camera;
  const int column = platform::Truncate(p.x / 24);
  const int row = platform::Truncate(p.y / 24);
  const bool onScreen = column >= camera.camTileX && column <= camera.camTileX + 27 && row >= camera.camTileY &&
                        row <= camera.camTileY + 19;
  if (!onScreen) return true;
  ui::RequestWindow(game, 296, 85, "System Message", ui::kSystemMessageSlot);
  game.ui.systemMessage = p.lines;
  return false;
}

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
    case kBeamShot:
      return UpdateBeamShot(game, projectile);
    case kBoostTrail:
      return UpdateBoostTrail(game, projectile);
    case kMessageTrigger:
      return UpdateMessageTrigger(game, projectile);
    case kAmmoPickup:
      return UpdateAmmoPickup(game, projectile);
    case kMaterialisingBeam:
      return UpdateMaterialisingBeam(game, projectile);
    case kTitleAsteroid:
      return UpdateTitleAsteroid(game, projectile);
    case kCoin:
      return UpdateCoin(game, projectile);
    case kCoinTrail:
      return UpdateCoinTrail(game, projectile);
    default:
      return true;
  }
}

}  // namespace world
