#include "client/shell/game.h"
#include "client/shell/player_control.h"
#include "client/shell/player_update.h"

namespace shell {

PlayerWork PlayerWork::From(const Player& player) {
  PlayerWork work;
  work.x = player.x;
  work.y = player.y;
  work.frame = player.frame;
  work.motion = player.motion;
  work.vSpeed = player.vSpeed;
  work.subFrame = player.subFrame;
  work.facing = player.facing;
  work.trailTime = player.trailTime;
  work.bubbleAlpha = player.bubbleAlpha;
  work.bubbleRising = player.bubbleRising;
  return work;
}

void PlayerWork::StoreInto(Player& player) const {
  player.x = x;
  player.y = y;
  player.frame = frame;
  player.motion = motion;
  player.vSpeed = vSpeed;
  player.subFrame = subFrame;
  player.facing = facing;
  player.trailTime = trailTime;
  player.bubbleAlpha = bubbleAlpha;
  player.bubbleRising = bubbleRising;
}

namespace {

void UpdatePlayer(Game& game, int slot, Player& player) {
  const bool isLocal = slot == kLocalSlot;
  const Camera& camera = game.shell.camera;
  const int now = game.Clock();
  PlayerWork work = PlayerWork::From(player);
  const ScreenSpot spot = isLocal ? ScreenSpot{player.x, player.y}
                                  : ScreenSpot{player.x + float(camera.OffsetX), player.y + float(camera.OffsetY)};

  const int lift = UpdateSpeechBubble(game, player, work, isLocal, spot, now);
  if (game.shell.onlineMode > 0) DrawNameTag(game, player, spot, lift);
  const int drawnFrame = DrawPlayerBody(game, player, work, isLocal, spot, now);
  if (player.aimMode != 1) ApplyMotionState(game, player, work, isLocal, now);
  DropBoostTrail(game, work, isLocal, drawnFrame, now);
  if (isLocal) FollowWithCamera(game, player, work);

  // Entering a screen runs other code in the middle of the update; only a record
  // that is still in its slot takes the copy back.
  if (game.players.At(slot) == &player) work.StoreInto(player);
}

}  // namespace

void UpdateAllPlayers(Game& game) {
  // With a full table the count reaches past the last slot, which does not exist.
  const int count = game.net.playerCount;
  const int top = game.shell.onlineMode <= 0 ? kLocalSlot : (count >= kPlayerSlots - 1 ? kPlayerSlots - 1 : count + 1);
  for (int slot = top; slot >= 0; --slot) {
    Player* player = game.players.At(slot);
    if (player == nullptr || player->active == 0) continue;
    UpdatePlayer(game, slot, *player);
  }
}

}  // namespace shell
