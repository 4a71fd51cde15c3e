// Coins dropped by a killed enemy: they fly, bounce off the main layer's cells and
// come to rest, can be collected for money at any time, and fade away after 7.5 s.
// A flying coin leaves a trail of fading copies.

#include "client/shell/game.h"
#include "client/world/cell_math.h"
#include "client/world/projectile_kinds.h"
#include "client/world/suit_placement.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::Truncate;

constexpr int kStepMs = 150;
constexpr int kLastFrame = 3;
constexpr float kFallingFastest = 8;
constexpr float kGravity = 0.15f;
constexpr int kFadeAge = 50;
constexpr int kCoinWidth = 15;
constexpr int kCoinHeight = 21;

void DrawCoinImage(Game& game, const Projectile& p) {
  platform::DrawState& state = game.graphics().State();
  const shell::Camera& camera = game.shell.camera;
  state.scaleX = state.scaleY = 1.5f;
  state.colour = {255, 255, 255};
  state.alpha = p.alpha;
  state.blend = platform::BlendMode::Alpha;
  game.graphics().DrawImage(game.resources.images.coin.get(), p.x + float(camera.OffsetX),
                            p.y + float(camera.OffsetY), p.frame);
  state.scaleX = state.scaleY = 1;
  state.alpha = 1;
}

bool Collected(Game& game, const Projectile& p) {
  const shell::Player* local = game.players.Local();
  if (local == nullptr) return false;
  const shell::Camera& camera = game.shell.camera;
  return platform::FrameTouchesRect(SuitPlacement(game, *local, float(Truncate(local->x)), float(Truncate(local->y))),
                                    Truncate(p.x + float(camera.OffsetX)), Truncate(p.y + float(camera.OffsetY)),
                                    kCoinWidth, kCoinHeight);
}

bool Solid(const Game& game, int column, int row) { return game.world.tileMap.At(column, row, 1) != kEmptyCell; }

// One step of flight: move, land on a cell below, stop under a cell above, stop
// beside a wall, and fall a little faster.
void Fly(Game& game, Projectile& p) {
  p.x += p.a;
  p.y += p.b;
  const int column = CellOf(p.x);
  if (p.b > 0) {
    const int row = CellOf(p.y);
    if (Solid(game, column, row + 1)) {
      p.y = float(row * kCellPixels + 3);
      p.homeX = 1;
    }
  } else if (Solid(game, column, CellOf(p.y - 5))) {
    p.b = 0;
  }
  const int row = CellOf(p.y);
  if (p.a > 0) {
    const int left = CellOf(p.x - 6);
    if (Solid(game, left + 1, row)) {
      p.x = float(left * kCellPixels + 6);
      p.a = 0;
    }
  } else {
    const int right = CellOf(p.x + 18);
    if (Solid(game, right - 1, row)) {
      p.x = float(right * kCellPixels + 2);
      p.a = 0;
    }
  }
  p.b = p.b + kGravity >= kFallingFastest ? kFallingFastest : p.b + kGravity;
}

}  // namespace

bool UpdateCoin(Game& game, Projectile& p) {
  DrawCoinImage(game, p);
  if (Collected(game, p)) {
    game.shell.progress.money += game.platform.random.Int(10, 30);
    game.PlaySound(game.resources.sounds.coin);
    return false;
  }
  if (p.homeX != 1) Fly(game, p);

  const int now = game.Clock();
  if (now - p.timer >= kStepMs) {
    p.timer = now;
    p.frame = p.frame >= kLastFrame ? 0 : p.frame + 1;
    p.scale += 1;
  }
  if (p.homeX != 1) {
    Projectile trail;
    trail.kind = kCoinTrail;
    trail.x = p.x;
    trail.y = p.y;
    trail.frame = p.frame;
    trail.alpha = 0.5f;
    game.world.projectiles.push_back(trail);
  }
  if (p.scale >= kFadeAge) {
    p.side = 1;
    if (p.alpha > 0) p.alpha -= 0.01f;
    return p.alpha > 0;
  }
  return true;
}

bool UpdateCoinTrail(Game& game, Projectile& p) {
  DrawCoinImage(game, p);
  if (p.alpha > 0) p.alpha -= 0.05f;
  return p.alpha > 0;
}

}  // namespace world
