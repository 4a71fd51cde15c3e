// The name tag and the suited body of a player.

#include <array>

#include "client/shell/game.h"
#include "client/shell/player_update.h"

namespace shell {

namespace {

constexpr float kBodyScale = 1.5f;
constexpr int kWalkStepMs = 100;
constexpr int kBlinkStepMs = 500;
// The idle offsets a standing local player blinks through, one per step.
constexpr std::array<int, 4> kBlinkOffsets{0, 9, 10, 9};

// These four motions step through a six-frame walk cycle instead of showing a fixed frame.
bool WalksWithWeaponDrawn(int motion) { return motion == 10 || motion == 11 || motion == 26 || motion == 27; }

// A player at rest facing left uses motion 0 with frame 14, and one facing right uses motion 1
// with frame 0.
bool Standing(const PlayerWork& work) {
  return (work.motion == 0 && work.frame == 14) || (work.motion == 1 && work.frame == 0);
}

// Advances subFrame once per 100 ms and wraps it into 1..6. With frame 20 and subFrame 6 the next
// step gives 7, which resets to 1, so frame 21 is drawn.
int StepWeaponWalk(PlayerWork& work, Player& player, int now) {
  if (now - player.animTime >= kWalkStepMs) {
    work.subFrame += 1;
    player.animTime = now;
  }
  if (work.subFrame <= 0 || work.subFrame > 6) work.subFrame = 1;
  // Motions 11 and 27 also force the working copy to face right.
  if (work.motion != 10 && work.motion != 26) work.facing = 1;
  return work.frame + work.subFrame;
}

// Every 500 ms subFrame moves on and wraps within 0..3 to pick a blink offset. Between steps the
// stored idleFrame keeps the same offset, so frame 0 at subFrame 1 keeps drawing frame 9.
int StepBlink(PlayerWork& work, Player& player, int now) {
  if (now - player.animTime >= kBlinkStepMs) {
    work.subFrame += 1;
    player.animTime = now;
    if (work.subFrame < 0 || work.subFrame > 3) work.subFrame = 0;
    player.idleFrame = kBlinkOffsets[size_t(work.subFrame)];
  }
  return work.frame + player.idleFrame;
}

}  // namespace

void DrawNameTag(Game& game, const Player& player, ScreenSpot spot, int lift) {
  platform::DrawState& state = game.graphics().State();
  state.scaleX = state.scaleY = 1;
  state.colour = {player.nameColour[0], player.nameColour[1], player.nameColour[2]};
  // Centres the name on spot.x + 34, the same centre the bubble text uses.
  const int x = int(spot.x) + 34 - platform::Graphics::TextWidth(player.name) / 2;
  game.graphics().DrawText(x, int(spot.y) - lift, player.name);
}

int DrawPlayerBody(Game& game, Player& player, PlayerWork& work, bool isLocal, ScreenSpot spot, int now) {
  platform::DrawState& state = game.graphics().State();
  state.scaleX = state.scaleY = kBodyScale;
  state.colour = {255, 255, 255};

  int drawnFrame = work.frame;
  // fallingPose comes from the shared control state, so it stops the walk cycle for every player
  // drawn this frame, not only the local one.
  if (WalksWithWeaponDrawn(work.motion) && game.shell.control.fallingPose == 0) {
    drawnFrame = StepWeaponWalk(work, player, now);
  } else if (isLocal && Standing(work)) {
    drawnFrame = StepBlink(work, player, now);
  }

  // Colour numbers come from the network too; one without a sheet shows no body.
  const auto& sheets = game.ui.suitSheets;
  // Colour 0 or a number past the table draws nothing, but the chosen frame is still returned for
  // the boost trail.
  if (player.colour >= 1 && player.colour < int(sheets.size())) {
    game.graphics().DrawImage(sheets[size_t(player.colour)].get(), float(int(spot.x)), float(int(spot.y)),
                              drawnFrame);
  }
  return drawnFrame;
}

}  // namespace shell
