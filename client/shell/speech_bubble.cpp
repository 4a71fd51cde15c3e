/*
 * Draws a player's chat bubble from the first chat line and steps its fade. While rising, alpha
 * climbs by 0.06 every 50 ms to 2.0, then falls back to zero. Values above 1 only hold the bubble
 * fully opaque. The fade state lives in the working copy and the step timer in the record.
 */
#include <algorithm>
#include <string>

#include "client/shell/game.h"
#include "client/shell/player_update.h"

namespace shell {

namespace {

constexpr size_t kLocalBubbleChars = 62;
// Texts at least this wide are laid out as two lines in a fixed box.
constexpr int kWideBubble = 256;
constexpr size_t kFirstLineChars = 31;
constexpr int kFadeStepMs = 50;
constexpr float kFadeStep = 0.06f;
// The counter runs past full opacity to keep the bubble up for a while.
constexpr float kBubbleHold = 2.0f;
constexpr int kNameTagLift = 22;

const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kBlack{0, 0, 0};

void DrawBubble(Game& game, const std::string& text, int px, int py) {
  platform::Graphics& graphics = game.graphics();
  graphics.DrawImage(game.resources.images.chat.get(), float(px + 27), float(py + 21), 0);
  const int width = platform::Graphics::TextWidth(text);
  if (width < kWideBubble) {
    graphics.DrawRect(px + 30 - width / 2, py - 6, width + 9, 27);
    graphics.State().colour = kBlack;
    graphics.DrawText(px + 34 - width / 2, py + 1, text);
  } else {
    graphics.DrawRect(px + 30 - 130, py - 6, 260, 27);
    graphics.State().colour = kBlack;
    graphics.DrawText(px + 30 - 126, py - 5, text.substr(0, kFirstLineChars));
    graphics.DrawText(px + 30 - 126, py + 7, text.substr(kFirstLineChars));
  }
}

void StepFade(Player& player, PlayerWork& work, int now) {
  if (now - player.bubbleTime < kFadeStepMs) return;
  player.bubbleTime = now;
  if (work.bubbleRising == 1) {
    work.bubbleAlpha += kFadeStep;
  } else {
    work.bubbleAlpha -= kFadeStep;
  }
  // From 0 it takes 34 steps, about 1.7 s, to pass 2.0, then about as long to fall. The bubble
  // only visibly fades once alpha drops below 1.
  if (work.bubbleAlpha >= kBubbleHold) work.bubbleRising = 0;
  if (work.bubbleAlpha <= 0) work.bubbleAlpha = 0;
}

}  // namespace

int UpdateSpeechBubble(Game& game, Player& player, PlayerWork& work, bool isLocal, ScreenSpot spot, int now) {
  platform::DrawState& state = game.graphics().State();
  state.scaleX = state.scaleY = 1;
  // At zero nothing is drawn and the fade does not step, so the bubble stays hidden until other
  // code raises the alpha.
  if (work.bubbleAlpha <= 0) return 0;

  state.colour = kWhite;
  state.alpha = std::min(work.bubbleAlpha, 1.0f);
  std::string& text = player.chatLines[0];
  // Only the local player's text is cut to 62 characters, and the cut changes the stored chat line
  // itself.
  if (isLocal && text.size() > kLocalBubbleChars) text.resize(kLocalBubbleChars);
  DrawBubble(game, text, int(spot.x), int(spot.y));
  // Puts alpha back to opaque so that later drawing is not faded.
  state.alpha = 1;

  StepFade(player, work, now);
  return kNameTagLift;
}

}  // namespace shell
