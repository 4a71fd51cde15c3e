/*
 * Runs one frame of play in a fixed order: time and clicks, background and map, tile physics,
 * world objects, players, HUD parts, windows, the pointer and chat line, local control, network
 * traffic when online, the flip, and the steps after it. All parts share state through Game, so
 * this order decides what each part sees. For example, players update after projectiles and
 * enemies.
 */
#include "client/shell/game_frame.h"

#include "client/net/net_frame.h"
#include "client/shell/frame_parts.h"
#include "client/shell/game.h"
#include "client/shell/player_control.h"
#include "client/ui/toolkit.h"
#include "client/world/world_frame.h"

namespace shell {

namespace {

void CountFrame(Game& game) {
  auto& s = game.shell;
  s.fpsFrames += 1;
  if (game.Clock() >= s.fpsNextSecond) {
    s.fpsShown = s.fpsFrames;
    s.fpsFrames = 0;
    // The next deadline moves on by 1000 instead of being set to now + 1000. After a stall of
    // several seconds, each of the next frames therefore publishes a small count until the
    // deadline catches up.
    s.fpsNextSecond += 1000;
  }
}

void DrawBackground(Game& game) {
  // Nothing else clears the screen between frames: a room without a background,
  // or a background with transparent pixels, would otherwise show every earlier
  // frame through it.
  game.graphics().Clear();
  auto& state = game.graphics().State();
  state.scaleX = state.scaleY = 1;
  state.colour = {255, 255, 255};
  const auto& camera = game.shell.camera;
  game.graphics().TileImage(game.world.background.get(), -camera.backdropX, -camera.backdropY, 0);
}

}  // namespace

void RunGameFrame(Game& game) {
  auto& s = game.shell;
  auto& state = game.graphics().State();
  Player& local = *game.players.Local();

  s.timer.Update(game.Clock());
  s.frameDelta = CappedDelta(s.timer);
  CountFrame(game);
  s.leftClick = game.input().MouseHit(1);
  s.rightClick = game.input().MouseHit(2);

  DrawBackground(game);
  DrawMapLayers(game);
  TilePhysics(game);

  state.colour = {255, 255, 255};
  world::UpdateAnimTiles(game);
  world::UpdateProjectiles(game);
  world::UpdateEnemies(game);

  // These values are saved before UpdateAllPlayers moves the player and the camera, so later parts
  // can see how they stood at the start of the frame.
  s.muzzleFrame = local.frame;
  s.prevOffsetX = s.camera.OffsetX;
  s.prevOffsetY = s.camera.OffsetY;
  UpdateAllPlayers(game);
  if (local.fall == 0) s.control.fallingPose = 0;
  world::UpdateEffects(game);

  DrawOverlay(game);
  DrawWelcomeLines(game);
  HandleWeaponSelector(game);
  DrawStatusBar(game);
  ApplyDeath(game);
  ApplyEnergy(game);
  HandleLevelUpButton(game);

  ui::UpdateAllWindows(game);
  state.scaleX = state.scaleY = 1;
  state.colour = {255, 255, 255};
  DrawPointerAndChatLine(game);

  AimPose(game);
  // Keys reach control only when no window is active and no chat line is open. A line confirmed in
  // DrawPointerAndChatLine just above lets control run in the same frame.
  if (game.ui.uiActive == 0 && s.chatTyping == 0) PlayerControl(game);
  ui::WindowKeys(game);

  if (s.onlineMode > 0) {
    net::DispatchIncoming(game);
    net::ResendPending(game);
    net::SendKeepAliveAndPosition(game);
  }

  // Everything after the flip shows up only in the next frame's drawing.
  game.graphics().Flip();
  StepLevelBanner(game);
  ui::ProcessOpenRequest(game);
  UpdateAimAngle(game);
}

}  // namespace shell
