// The animated title screen: a turning planet, drifting asteroids and the welcome window.

#include "client/shell/game.h"
#include "client/shell/startup.h"
#include "client/ui/toolkit.h"
#include "client/world/world_frame.h"

namespace shell {

namespace {

// A title frame is drawn once this much frame time has gathered.
constexpr double kTitleFrameUnits = 0.6;
constexpr int kLastPlanetFrame = 108;

}  // namespace

void DrawTitleFrame(Game& game, TitleAnimation& anim) {
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  auto& input = game.input();
  const TitleImages& images = game.resources.title;

  game.shell.leftClick = input.MouseHit(1);
  game.shell.rightClick = input.MouseHit(2);
  graphics.Clear();
  state.colour = {255, 255, 255};
  graphics.DrawImage(images.title.get(), 0, 0, 0);
  state.scaleX = state.scaleY = 2;
  graphics.DrawImage(images.planet[size_t(anim.planetFrame)].get(), 412, 50, 0);
  state.scaleX = state.scaleY = 1;
  state.alpha = 0.8f;
  graphics.DrawImage(images.halo.get(), 262, 70, 0);
  state.alpha = 1;
  world::UpdateProjectiles(game);
  state.scaleX = state.scaleY = 1.5f;
  graphics.DrawImage(images.logo.get(), 135, 25, 0);
  state.scaleX = state.scaleY = 1;
  ui::UpdateAllWindows(game);
  state.colour = {255, 255, 255};
  graphics.DrawImage(game.ui.skin.cursor.get(), float(input.MouseX()), float(input.MouseY()), 0);

  if (anim.planetTimer >= 10) {
    anim.planetFrame = anim.planetFrame >= kLastPlanetFrame ? 0 : anim.planetFrame + 2;
    anim.planetTimer = 0;
  }
  anim.planetTimer += game.shell.frameDelta;
  if (game.platform.random.Int(1, 40) == 20) AddTitleAsteroid(game, 740);

  graphics.Flip();
  anim.accumulator -= kTitleFrameUnits;
  ui::ProcessOpenRequest(game);
}

void AddTitleAsteroid(Game& game, int x) {
  auto& random = game.platform.random;
  world::Projectile asteroid;
  asteroid.kind = world::kTitleAsteroid;
  asteroid.x = float(x);
  asteroid.y = float(random.Int(0, 480));
  asteroid.frame = random.Int(0, 4);
  asteroid.a = random.Real(2, 4);
  asteroid.spin = 0;
  asteroid.scale = random.Real(0.3f, 3.5f);
  asteroid.b = random.Real(-3, 3);
  game.world.projectiles.push_back(asteroid);
}

void RunTitleScreen(Game& game) {
  TitleAnimation anim;
  auto& timer = game.shell.timer;
  while (!game.ui.IsEmptySlot(ui::kWelcomeSlot) && game.shell.quitRequested == 0) {
    timer.Update(game.Clock());
    game.shell.frameDelta = CappedDelta(timer);
    anim.accumulator += game.shell.frameDelta;
    if (anim.accumulator > kTitleFrameUnits) {
      DrawTitleFrame(game, anim);
    } else {
      // Sleep until the next frame is due instead of spinning: without a refresh
      // rate nothing else waits, and the loop would keep a whole core busy. The
      // frames drawn are the same, since they depend only on the time that passed.
      const double missing = kTitleFrameUnits - anim.accumulator;
      game.platform.ticks.Delay(int(missing * timer.msPerFrame) + 1);
    }
  }
}

}  // namespace shell
