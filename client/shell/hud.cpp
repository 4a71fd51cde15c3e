// The debug overlay, the welcome lines, the weapon selector and the status bar.

#include "client/shell/frame_parts.h"
#include "client/shell/game.h"
#include "platform/text.h"

namespace shell {

using platform::IntText;
using platform::RealText;
using platform::Truncate;

namespace {

// All four bounds are inclusive.
bool PointerWithin(Game& game, int left, int right, int top, int bottom) {
  const int x = game.input().MouseX();
  const int y = game.input().MouseY();
  return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

void DrawOverlay(Game& game) {
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  const Camera& camera = game.shell.camera;
  const Player& local = *game.players.Local();
  state.scaleX = state.scaleY = 1;
  state.colour = {255, 255, 255};
  graphics.DrawText(5, 5, "FPS: " + IntText(game.shell.fpsShown));
  graphics.DrawText(5, 20,
                    "Y: " + RealText(local.y) + "     ScrollX: " + IntText(camera.ScrollX) +
                        "    ScrollY: " + IntText(camera.ScrollY) + "   OffsetY: " + IntText(camera.OffsetY) +
                        " Fall: " + IntText(local.fall));
}

void DrawWelcomeLines(Game& game) {
  auto& net = game.net;
  // The welcome lines are drawn only online and while their alpha is still above zero.
  if (game.shell.onlineMode <= 0 || net.welcomeAlpha <= 0) return;
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  state.colour = {0, 255, 0};
  state.alpha = net.welcomeAlpha;
  for (int i = 0; i < 3; ++i) {
    const std::string& line = net.welcomeLines[size_t(i)];
    // Each line is centred on x 320, and the lines sit 20 pixels apart starting at y 212.
    graphics.DrawText(320 - platform::Graphics::TextWidth(line) / 2, 212 + 20 * i, line);
  }
  state.alpha = 1;
  state.colour = {255, 255, 255};
  // After 3000 ms from welcomeTime, the alpha falls by 0.01 per frame rather than per millisecond,
  // so the speed of the fade follows the frame rate.
  if (game.Clock() >= net.welcomeTime + 3000) net.welcomeAlpha -= 0.01f;
}

void HandleWeaponSelector(Game& game) {
  if (game.shell.leftClick != 1) return;
  Player& local = *game.players.Local();
  if (PointerWithin(game, 550, 558, 460, 477)) {
    // The left arrow cycles the weapon 2, 1, 0, 2 and the right arrow cycles it 0, 1, 2, 0. Clicks
    // are read only from the leftClick value captured at the start of the frame.
    local.weapon = local.weapon <= 0 ? 2 : local.weapon - 1;
  } else if (PointerWithin(game, 564, 572, 460, 477)) {
    local.weapon = local.weapon >= 2 ? 0 : local.weapon + 1;
  }
}

void DrawStatusBar(Game& game) {
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  const Player& local = *game.players.Local();
  const Progress& progress = game.shell.progress;

  state.colour = {0, 0, 0};
  graphics.DrawRect(0, 456, 640, 24);
  state.colour = {255, 0, 0};
  state.alpha = 0.5f;
  state.blend = platform::BlendMode::Alpha;
  // The bar is 90 pixels wide at full health, where full means 100 plus bonusHealth. For example,
  // health 50 with bonus 50 gives Truncate(90 * 50 / 150) = 30.
  graphics.DrawRect(549, 435, Truncate(90.0 * local.health / (100.0 + progress.bonusHealth)), 8);
  state.colour = {0, 128, 255};
  // The energy bar works the same way, with full energy being 50 plus bonusEnergy.
  graphics.DrawRect(549, 445, Truncate(90.0 * local.energy / (50.0 + progress.bonusEnergy)), 8);

  state.colour = {255, 255, 255};
  state.alpha = 1;
  state.scaleX = state.scaleY = 1.5f;
  graphics.DrawImage(game.resources.images.hud.get(), 520, 432, 0);
  graphics.DrawImage(game.resources.images.beam.get(), 592, 456, local.weapon);
  state.scaleX = state.scaleY = 1;
  // The number shown is health plus bonusHealth, not the health value alone.
  graphics.DrawText(523, 438, IntText(Truncate(local.health + progress.bonusHealth)));
  graphics.DrawText(523, 462, IntText(progress.ammo));
}

void UpdateAimAngle(Game& game) {
  const Player& local = *game.players.Local();
  // Aim is measured from a point 35 pixels right of and 54 pixels below the player's position.
  const double dy = game.input().MouseY() - (local.y + 54.0);
  const double dx = game.input().MouseX() - (local.x + 35.0);
  int angle = Truncate(platform::ATan2Deg(dy, dx));
  // Folds the angle into 0 to 359. Screen y grows downward, so a pointer straight above gives -90,
  // which becomes 270.
  if (angle < 0) angle += 360;
  game.shell.aimAngle = angle;
}

}  // namespace shell
