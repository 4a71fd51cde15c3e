// The "Level Up!" button and the banner of letters that flies in after a level-up.

#include <algorithm>
#include <array>

#include "client/shell/frame_parts.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "platform/text.h"

namespace shell {

namespace {

constexpr int kButtonX = 437;
constexpr int kButtonY = 457;
constexpr int kButtonW = 82;
constexpr int kButtonH = 22;
// The level image frame each banner step sends in: L, E, V, E, L, a gap, U, P.
constexpr std::array<int, 8> kBannerFrames = {0, 1, 2, 1, 0, -1, 3, 4};

void AddBannerLetter(Game& game, int frame) {
  world::Effect letter;
  letter.kind = world::kBannerLetter;
  letter.x = 650;
  letter.y = 200;
  letter.side = 1;
  letter.size = 0;
  letter.frame = frame;
  game.world.effects.push_back(letter);
}

}  // namespace

void HandleLevelUpButton(Game& game) {
  auto& s = game.shell;
  // The button appears only while levelUpPending is 1.
  if (s.levelUpPending != 1) return;
  auto& state = game.graphics().State();
  state.scaleX = 1.5f;
  state.scaleY = 1;
  ui::DrawButton(game, "Level Up!", kButtonX, kButtonY, kButtonW, kButtonH, s.levelUpButton);
  state.scaleX = state.scaleY = 1;
  // The button is drawn regardless, but clicks count only while the Player Status slot is empty.
  if (!game.ui.IsEmptySlot(ui::kPlayerStatusSlot)) return;

  auto& input = game.input();
  const bool over = RectsOverlap(input.MouseX(), input.MouseY(), 1, 1, kButtonX, kButtonY, kButtonW, kButtonH);
  const bool down = input.MouseDown(1);
  // State 2 means pressed over the button. Releasing while still over it opens the window and
  // plays the sound. Moving off the button while holding falls through to 0, which cancels the
  // click; state 1 is plain hover.
  if (over && down) {
    s.levelUpButton = 2;
  } else if (over && s.levelUpButton == 2) {
    ui::RequestWindow(game, 197, 205, "Player Status", ui::kPlayerStatusSlot);
    s.levelUpButton = 0;
    game.PlaySound(game.resources.sounds.button);
  } else {
    s.levelUpButton = over ? 1 : 0;
  }
}

void StepLevelBanner(Game& game) {
  auto& s = game.shell;
  if (s.levelBannerStep <= 0) return;
  // The timer grows by 25 * frameDelta each frame, so at a delta of 1 one letter is sent every
  // four frames (4 * 25 = 100).
  if (s.levelBannerTimer >= 100) {
    s.levelBannerTimer = 0;
    // Step n uses kBannerFrames[n - 1]. Step 6 is -1 and adds no letter, and after step 8 the step
    // returns to 0, which stops the banner. The min keeps larger steps inside the table.
    const int frame = kBannerFrames[size_t(std::min(s.levelBannerStep, 8) - 1)];
    if (frame >= 0) AddBannerLetter(game, frame);
    s.levelBannerStep = s.levelBannerStep >= 8 ? 0 : s.levelBannerStep + 1;
  }
  s.levelBannerTimer = platform::Truncate(s.levelBannerTimer + 25 * s.frameDelta);
}

}  // namespace shell
