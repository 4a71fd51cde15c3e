// One frame of an effect: move, draw with the offsets taken before the players
// moved, fade, and leave the list once invisible. Effects come in bursts of up to
// a hundred a frame, so nothing here allocates.

#include "client/shell/game.h"
#include "client/world/world_frame.h"
#include "platform/text.h"

namespace world {

namespace {

using platform::BlendMode;
using platform::CosDeg;
using platform::SinDeg;
using platform::Truncate;

constexpr int kExplosionStepMs = 60;
constexpr int kLastExplosionFrame = 18;
constexpr int kGrowStepMs = 150;
constexpr float kBannerLeaveX = -40;
constexpr int kSparkFrame = 3;

struct Screen {
  float x;
  float y;
};

Screen OnScreen(const Game& game, float x, float y) {
  return {x + float(game.shell.prevOffsetX), y + float(game.shell.prevOffsetY)};
}

platform::DrawState& State(Game& game) { return game.graphics().State(); }

void SetScale(platform::DrawState& state, float scale) { state.scaleX = state.scaleY = scale; }

// A sparkle along the shot's path, growing fainter.
bool UpdateShotSpark(Game& game, Effect& e) {
  const double delta = game.shell.frameDelta;
  e.x += float(CosDeg(e.dir) * 2 * delta);
  e.y += float(SinDeg(e.dir) * 2 * delta);
  platform::DrawState& state = State(game);
  state.blend = BlendMode::Light;
  SetScale(state, e.growth);
  state.alpha = e.alpha;
  state.rotation = float(e.rotation);
  const Screen at = OnScreen(game, e.x, e.y);
  game.graphics().DrawImage(game.resources.images.beam2.get(), float(Truncate(at.x)), float(Truncate(at.y)),
                            e.level);
  e.rotation += 5;
  if (e.alpha > 0) e.alpha -= 0.02f;
  return e.alpha > 0;
}

// A spark of a hit (drawn as the shot's frame, size - 1) or a piece of debris
// (size 0, in the broken tile's colour).
bool UpdateHitSpark(Game& game, Effect& e) {
  e.x += float(CosDeg(e.dir) * e.speed);
  e.y += float(SinDeg(e.dir) * e.speed);
  platform::DrawState& state = State(game);
  state.blend = BlendMode::Light;
  state.alpha = e.alpha;
  state.rotation = float(e.rotation);
  int frame = kSparkFrame;
  if (e.size != 0) {
    SetScale(state, e.growth * 2.5f);
    frame = Truncate(e.size - 1);
  } else {
    state.colour = {e.colour[0], e.colour[1], e.colour[2]};
    SetScale(state, e.growth * 3);
  }
  const Screen at = OnScreen(game, e.x, e.y);
  game.graphics().DrawImage(game.resources.images.beam2.get(), float(Truncate(at.x)), float(Truncate(at.y)), frame);
  e.alpha -= e.fade;
  return e.alpha > 0;
}

// A grey cloud that rises, turns, darkens to a floor and shrinks away.
bool UpdateDust(Game& game, Effect& e) {
  platform::DrawState& state = State(game);
  state.blend = BlendMode::Alpha;
  const int grey = Truncate(e.fade);
  state.colour = {grey, grey, grey};
  state.alpha = 0.7f;
  SetScale(state, e.growth);
  state.rotation = float(e.rotation);
  const Screen at = OnScreen(game, e.x, e.y);
  game.graphics().DrawImage(game.resources.images.dust.get(), at.x, at.y, 0);
  e.y -= e.dir;
  e.rotation += 2;
  if (e.fade > 78) e.fade -= e.speed;
  if (e.growth > 0) e.growth -= 0.05f;
  return e.growth > 0;
}

// Plays the explosion strip, one frame every 60 ms, while its opacity lasts.
bool UpdateExplosion(Game& game, Effect& e) {
  platform::DrawState& state = State(game);
  state.blend = BlendMode::Light;
  SetScale(state, e.growth);
  state.alpha = e.alpha;
  const Screen at = OnScreen(game, e.x, e.y);
  game.graphics().DrawImage(game.resources.images.explode.get(), at.x, at.y, e.frame);
  if (e.alpha > 0) {
    e.alpha -= e.fade;
    const int now = game.Clock();
    if (double(now) - double(e.size) >= kExplosionStepMs) {
      if (e.frame >= kLastExplosionFrame) return false;
      e.frame += 1;
      e.size = float(now);
    }
  }
  return e.alpha > 0;
}

// A letter of the level-up banner: flies in from the right, bobbing, in screen pixels.
bool UpdateBannerLetter(Game& game, Effect& e) {
  platform::DrawState& state = State(game);
  state.colour = {255, 255, 255};
  SetScale(state, 1);
  state.alpha = 1;
  game.graphics().DrawImage(game.resources.images.level.get(), e.x, e.y, e.frame);
  if (e.side == 1) {
    if (e.size >= 2.5f) {
      e.side = 0;
    } else {
      e.y += e.size;
      e.size += 0.15f;
    }
  }
  if (e.side == 0) {
    if (e.size > -2.5f) {
      e.y += e.size;
      e.size -= 0.15f;
    } else {
      e.side = 1;
    }
  }
  if (e.x > kBannerLeaveX) e.x -= float(7 * game.shell.frameDelta);
  return e.x > kBannerLeaveX;
}

// A spark of a spawn: rises and sways from side to side while it fades.
bool UpdateSpawnSpark(Game& game, Effect& e) {
  platform::DrawState& state = State(game);
  state.blend = BlendMode::Light;
  state.alpha = e.alpha;
  if (e.side == 1) {
    state.colour = {255, 255, 255};
  } else if (e.level == 0) {
    state.colour = {0, 255, 0};
  } else {
    state.colour = {255, 0, 0};
  }
  SetScale(state, e.scale2);
  e.dir += e.speed;
  const int drawX = Truncate(e.x + SinDeg(e.dir) * e.fade);
  e.y -= e.size;
  const Screen at = OnScreen(game, float(drawX), e.y);
  game.graphics().DrawImage(game.resources.images.beam2.get(), at.x, at.y, kSparkFrame);
  e.alpha -= e.growth;
  return e.alpha > 0;
}

// Whether a world point lies on the screen or within two cells of it.
bool NearView(const Game& game, float x, float y) {
  const shell::Camera& camera = game.shell.camera;
  const int column = Truncate(x / 24);
  const int row = Truncate(y / 24);
  return column >= camera.camTileX - 2 && column <= camera.camTileX + 29 && row >= camera.camTileY - 2 &&
         row <= camera.camTileY + 21;
}

// A destroyed tile fading back in; it writes itself into the main layer once opaque.
// Off screen it waits, so nobody sees a tile appear from nothing.
bool UpdateGrowingTile(Game& game, Effect& e) {
  if (!NearView(game, e.x, e.y)) return true;
  platform::DrawState& state = State(game);
  SetScale(state, 1.5f);
  state.alpha = e.alpha;
  state.blend = BlendMode::Alpha;
  const Screen at = OnScreen(game, e.x, e.y);
  game.graphics().DrawImage(game.world.tileSet.image.get(), at.x, at.y, e.frame);
  const int now = game.Clock();
  if (double(now) - double(e.size) >= kGrowStepMs) {
    if (e.alpha >= 1) {
      game.world.tileMap.Set(Truncate(e.x / 24), Truncate(e.y / 24), 1, e.frame);
      return false;
    }
    e.alpha += 0.1f;
    e.size = float(now);
  }
  return true;
}

bool StepEffect(Game& game, Effect& e) {
  switch (e.kind) {
    case kShotSpark:
      return UpdateShotSpark(game, e);
    case kHitSpark:
      return UpdateHitSpark(game, e);
    case kDust:
      return UpdateDust(game, e);
    case kExplosion:
      return UpdateExplosion(game, e);
    case kBannerLetter:
      return UpdateBannerLetter(game, e);
    case kSpawnSpark:
      return UpdateSpawnSpark(game, e);
    case kGrowingTile:
      return UpdateGrowingTile(game, e);
    default:
      // Nothing draws or ends an effect of another kind; it would stay for ever.
      return false;
  }
}

}  // namespace

bool UpdateEffect(Game& game, Effect& effect) {
  const bool keep = StepEffect(game, effect);
  platform::DrawState& state = State(game);
  SetScale(state, 1);
  state.alpha = 1;
  state.rotation = 0;
  state.colour = {255, 255, 255};
  state.blend = BlendMode::Alpha;
  return keep;
}

}  // namespace world
