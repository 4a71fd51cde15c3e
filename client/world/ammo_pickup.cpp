// An ammunition pickup placed by the map: it fades in, then the local player takes
// it by touching it. Online a taken pickup waits, hidden, until the server brings
// it back; in Solo it is gone for the rest of the map.

#include <algorithm>
#include <cmath>

#include "client/net/net_frame.h"
#include "client/net/reliable_message.h"
#include "client/net/wire/shared_messages.h"
#include "client/shell/game.h"
#include "client/world/projectile_kinds.h"
#include "client/world/suit_placement.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::Truncate;

// Every 150 ms the pickup steps a frame (0 to 5, then 0) and gains 0.1 alpha; from alpha 0, about
// ten steps pass before it can be touched.
constexpr int kStepMs = 150;
constexpr int kLastFrame = 5;
// Each pickup adds 30 and the total stops at 99: holding 80, a pickup leaves 99, not 110.
constexpr int kAmmoGiven = 30;
constexpr int kMostAmmo = 99;
constexpr float kNearPixels = 100;

bool NearView(const shell::Camera& camera, const Projectile& p) {
  const int column = Truncate(p.x / 24);
  const int row = Truncate(p.y / 24);
  return column >= camera.camTileX - 2 && column <= camera.camTileX + 29 && row >= camera.camTileY - 2 &&
         row <= camera.camTileY + 21;
}

// The hit shape is the pickup's frame at scale 1.5 in screen pixels, smaller than the 1.8 it is
// drawn at, so a touch needs some overlap with the visible image.
platform::Placement PickupPlacement(const Game& game, const Projectile& p) {
  const shell::Camera& camera = game.shell.camera;
  platform::Placement image;
  image.image = game.resources.images.ammo.get();
  image.frame = p.frame;
  image.x = float(Truncate(p.x + float(camera.OffsetX)));
  image.y = float(Truncate(p.y + float(camera.OffsetY)));
  image.scaleX = image.scaleY = 1.5f;
  return image;
}

// Level 1 marks a taken pickup, which the online update then skips; alpha 0 means it must fade in
// again before it counts.
void MarkTaken(Projectile& p) {
  p.level = 1;
  p.alpha = 0;
}

// Online, another player standing on the pickup takes it too; the server tells
// everybody, so nothing is sent from here.
void TakenByAnotherPlayer(Game& game, Projectile& p) {
  const shell::Camera& camera = game.shell.camera;
  // Slots are scanned from playerCount + 1 down to 1, capped at the last slot; with 3 players
  // online that is slots 4 to 1.
  const int top = std::min(game.net.playerCount + 1, shell::kPlayerSlots - 1);
  for (int slot = top; slot >= 1; --slot) {
    const shell::Player* player = game.players.At(slot);
    if (player == nullptr) continue;
    if (std::fabs(player->x - p.x) > kNearPixels || std::fabs(player->y - p.y) > kNearPixels) continue;
    // Other players are held in world pixels, so the camera offset turns them into the screen
    // pixels the pickup placement uses.
    const platform::Placement body = SuitPlacement(game, *player, float(Truncate(player->x + float(camera.OffsetX))),
                                                   float(Truncate(player->y + float(camera.OffsetY))));
    if (platform::ImagesCollide(body, PickupPlacement(game, p))) {
      MarkTaken(p);
      return;
    }
  }
}

}  // namespace

bool UpdateAmmoPickup(Game& game, Projectile& p) {
  const bool online = game.shell.onlineMode > 0;
  // A pickup taken online is neither drawn nor touched until its level changes again.
  if (online && p.level == 1) return true;
  const shell::Camera& camera = game.shell.camera;
  // Far from the view nothing draws, fades or steps frames.
  if (!NearView(camera, p)) return true;

  platform::DrawState& state = game.graphics().State();
  state.scaleX = state.scaleY = 1.8f;
  state.alpha = p.alpha;
  state.blend = platform::BlendMode::Alpha;
  game.graphics().DrawImage(game.resources.images.ammo.get(), p.x + float(camera.OffsetX),
                            p.y + float(camera.OffsetY), p.frame);
  state.scaleX = state.scaleY = 1;
  state.alpha = 1;

  const int now = game.Clock();
  if (now - p.timer >= kStepMs) {
    p.timer = now;
    p.alpha = p.alpha >= 1 ? 1 : p.alpha + 0.1f;
    p.frame = p.frame >= kLastFrame ? 0 : p.frame + 1;
  }
  if (p.alpha < 1) return true;

  const shell::Player* local = game.players.Local();
  if (local != nullptr &&
      platform::ImagesCollide(SuitPlacement(game, *local, float(Truncate(local->x)), float(Truncate(local->y))),
                              PickupPlacement(game, p))) {
    if (online) net::QueueReliable(game, p.netId, wire::kAmmoTaken, 0, 0, net::kDeleteMessage);
    auto& ammo = game.shell.progress.ammo;
    ammo = std::min(ammo + kAmmoGiven, kMostAmmo);
    game.PlaySound(game.resources.sounds.coin);
    // In Solo the false return drops the pickup at once; online it stays, marked taken.
    if (!online) return false;
    MarkTaken(p);
  }
  if (online && p.level != 1) TakenByAnotherPlayer(game, p);
  return true;
}

}  // namespace world
