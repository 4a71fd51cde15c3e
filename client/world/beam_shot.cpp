// A beam shot in flight: it moves, leaves sparks, ends at the room's edge, on a
// player (online) or on a cell of the main layer, and breaks breakable tiles.

#include <cmath>

#include "client/net/net_frame.h"
#include "client/net/reliable_message.h"
#include "client/net/wire/shared_messages.h"
#include "client/shell/game.h"
#include "client/world/cell_math.h"
#include "client/world/effect_create.h"
#include "client/world/projectile_kinds.h"
#include "client/world/suit_placement.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::Truncate;

constexpr float kShotSpeed = 10;
constexpr float kShotScale = 1.3f;
constexpr int kOtherShotGraceMs = 75;
// Players farther than this on either axis are not tested pixel by pixel.
constexpr float kNearPixels = 100;
constexpr int kTrailSparks = 5;
constexpr int kBreakableKind = 3;

struct DrawPoint {
  int x;
  int y;
};

// Shots flying leftwards are drawn from their other end.
DrawPoint DrawPointOf(const Projectile& shot) {
  const float x = shot.a >= 113 && shot.a < 270 ? shot.x + 10 : shot.x;
  return {Truncate(x), Truncate(shot.y + 2)};
}

bool OutOfRoom(const shell::Camera& camera, DrawPoint at) {
  return at.x < camera.roomLeft * kCellPixels || at.x > camera.roomRight * kCellPixels ||
         at.y < camera.roomTop * kCellPixels || at.y > camera.roomBottom * kCellPixels;
}

// The player in a slot, where it is on the screen: the local player is kept in
// screen pixels, the others in world pixels.
struct OnScreen {
  float x;
  float y;
};
OnScreen PlayerOnScreen(const Game& game, int slot, const shell::Player& player) {
  if (slot == shell::kLocalSlot) return {player.x, player.y};
  const shell::Camera& camera = game.shell.camera;
  return {player.x + float(camera.OffsetX), player.y + float(camera.OffsetY)};
}

// Online only. A shot of another player can hit anybody, the local player included,
// once it has flown for a moment; an own shot only the other players. Only a hit on
// the local player costs health here; each client judges hits on its own player.
bool HitsAPlayer(Game& game, Projectile& shot, DrawPoint at) {
  const bool own = shot.power == -1;
  if (!own && !(shot.power > -1)) return false;
  if (!own && game.Clock() - shot.timer < kOtherShotGraceMs) return false;

  const shell::Camera& camera = game.shell.camera;
  const int top = std::min(game.net.playerCount + 1, shell::kPlayerSlots - 1);
  const int bottom = own ? 1 : 0;
  const float shotX = shot.x + float(camera.OffsetX);
  const float shotY = shot.y + float(camera.OffsetY);
  platform::Placement shotImage;
  shotImage.image = game.resources.images.beam2.get();
  shotImage.frame = shot.level;
  shotImage.x = float(at.x + camera.OffsetX);
  shotImage.y = float(at.y + camera.OffsetY);
  shotImage.scaleX = shotImage.scaleY = kShotScale;

  for (int slot = top; slot >= bottom; --slot) {
    shell::Player* player = game.players.At(slot);
    if (player == nullptr) continue;
    const OnScreen spot = PlayerOnScreen(game, slot, *player);
    if (std::fabs(shotX - spot.x) > kNearPixels || std::fabs(shotY - spot.y) > kNearPixels) continue;
    if (!platform::ImagesCollide(SuitPlacement(game, *player, spot.x, spot.y), shotImage)) continue;
    if (slot == shell::kLocalSlot) {
      if (player->health > 0) player->health -= float(shot.level + 5) * shot.power;
      net::QueueReliable(game, shot.ownerShotId, wire::kShotGone, 0, 0, net::kDeleteMessage);
    }
    AddHitSparks(game, Truncate(shot.x + 4), Truncate(shot.y + 4), shot.level);
    return true;
  }
  return false;
}

// A shot that reaches a cell of the main layer ends there; a breakable tile goes with it.
bool HitsATile(Game& game, DrawPoint at) {
  const int column = CellOf(at.x);
  const int row = CellOf(at.y);
  TileMap& map = game.world.tileMap;
  const int tile = map.At(column, row, 1);
  if (tile == kEmptyCell) return false;
  const TileSet& tiles = game.world.tileSet;
  if (tiles.KindOf(tile) == kBreakableKind) {
    AddDebris(game, column * kCellPixels + 12, row * kCellPixels + 12, tiles.ParticleColourOf(tile));
    game.PlaySound(game.resources.sounds.explode);
    map.Set(column, row, 1, kEmptyCell);
    if (game.shell.onlineMode > 0) net::QueueReliable(game, column, row, 1, 0, net::kDeleteTilesMessage);
  }
  return true;
}

void DrawShot(Game& game, const Projectile& shot, DrawPoint at) {
  platform::DrawState& state = game.graphics().State();
  const shell::Camera& camera = game.shell.camera;
  state.scaleX = state.scaleY = kShotScale;
  game.graphics().DrawImage(game.resources.images.beam2.get(), float(at.x + camera.OffsetX),
                            float(at.y + camera.OffsetY), shot.level);
  state.scaleX = state.scaleY = 1;
}

}  // namespace

bool UpdateBeamShot(Game& game, Projectile& shot) {
  const double delta = game.shell.frameDelta;
  shot.x += float(platform::CosDeg(shot.a) * kShotSpeed * delta);
  shot.y += float(platform::SinDeg(shot.a) * kShotSpeed * delta);
  const DrawPoint at = DrawPointOf(shot);
  DrawShot(game, shot, at);

  if (OutOfRoom(game.shell.camera, at)) return false;
  if (game.shell.onlineMode > 0 && HitsAPlayer(game, shot, at)) return false;
  if (HitsATile(game, at)) return false;

  for (int i = 0; i < kTrailSparks; ++i) {
    game.world.effects.push_back(
        CreateEffect(game, Truncate(shot.x), Truncate(shot.y), shot.side, Truncate(shot.a), shot.level, kShotSpark));
  }
  return true;
}

}  // namespace world
