// Each slot of the window table shows one kind of content.

#include "client/ui/window_content.h"

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"

namespace ui {

void UpdateContent(WindowContext& c) {
  switch (c.slot) {
    case kMainMenuSlot: return MainMenuContent(c);
    case kOptionsSlot: return OptionsContent(c);
    case kDebugSlot: return DebugContent(c);
    case kMessageLogSlot: return MessageLogContent(c);
    case kJoinServerSlot: return JoinServerContent(c);
    case kPlayerListSlot: return PlayerListContent(c);
    case kPlayerSetupSlot: return PlayerSetupContent(c);
    case kSkinBrowserSlot: return SkinBrowserContent(c);
    case kMiniMapSlot: return MiniMapContent(c);
    case kSystemMessageSlot: return SystemMessageContent(c);
    case kPlayerStatusSlot: return PlayerStatusContent(c);
    case kWelcomeSlot: return WelcomeContent(c);
    case kServerBrowserSlot: return ServerBrowserContent(c);
    // Slots with no content, including 13 to 32, draw nothing inside their frame.
    default: return;
  }
}

bool PushButton(WindowContext& c, const ButtonSpec& b, int& state) {
  auto& drawState = c.game.graphics().State();
  drawState.scaleX = b.scaleX;
  drawState.scaleY = b.scaleY;
  DrawButton(c.game, b.label, b.x, b.y, b.w, b.h, state);
  // The scale is reset after drawing, so the hit box below is in unscaled screen pixels and later
  // drawing starts at 1.
  drawState.scaleX = drawState.scaleY = 1;
  // Without the focus the state is left as it was, so a pressed or hover look stays until the
  // window is focused again.
  if (!c.focused && !b.always) return false;
  // A zero hit size falls back to the drawn box. For example, hitW 0 with w 60 tests a box 60
  // pixels wide.
  const bool over = PointerOver(c.game, b.x, b.y, b.hitW > 0 ? b.hitW : b.w, b.hitH > 0 ? b.hitH : b.h);
  // A button that works without the focus takes the press that also focuses the window.
  return StepPushButton(state, over, b.always ? c.mouseDown : c.buttonDown);
}

// The palette colour stays set for later draws.
void PaletteText(Game& game, int row, int x, int y, const std::string& text) {
  UsePalette(game, row);
  game.graphics().DrawText(x, y, text);
}

}  // namespace ui
