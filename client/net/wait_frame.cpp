/*
 * Draws and presents the status frames of a blocking wait. DrawWaitWord resets the drawing state
 * to white, opaque, unscaled and unrotated before drawing, and PresentWaitFrame shows the frame.
 */
#include "client/net/wait_frame.h"

#include "client/shell/game.h"

namespace net {

namespace {

constexpr int kRestMs = 10;

}  // namespace

void DrawWaitWord(Game& game, const char* word) {
  auto& graphics = game.graphics();
  graphics.Clear();
  auto& state = graphics.State();
  state.colour = {255, 255, 255};
  state.alpha = 1.0f;
  state.scaleX = state.scaleY = 1.0f;
  state.rotation = 0.0f;
  graphics.DrawText(5, 5, word);
}

void PresentWaitFrame(Game& game) {
  game.graphics().Flip();
  game.platform.ticks.Delay(kRestMs);
}

}  // namespace net
