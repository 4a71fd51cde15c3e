// The keys that open the in-game windows, the main menu key and the screenshot key.
// They work whichever window has the focus.

#include <array>

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "platform/input.h"

namespace ui {

namespace {

struct WindowKey {
  int key;
  int slot;
  int width, height;
  const char* title;
};

constexpr std::array<WindowKey, 5> kWindowKeys = {{
    {platform::key::kF1, kDebugSlot, 250, 100, "Debug"},
    {platform::key::kF1 + 1, kMessageLogSlot, 582, 99, "Message Log"},
    {platform::key::kF1 + 2, kPlayerListSlot, 250, 150, "Player List"},
    {platform::key::kF1 + 3, kMiniMapSlot, 140, 93, "Mini Map"},
    {platform::key::kF1 + 4, kPlayerStatusSlot, 180, 175, "Player Status"},
}};
constexpr int kScreenshotKey = platform::key::kF1 + 11;  // F12

}  // namespace

void WindowKeys(Game& game) {
  auto& input = game.input();
  for (const WindowKey& k : kWindowKeys)
    if (input.KeyHit(k.key) > 0) RequestWindow(game, k.width, k.height, k.title, k.slot);
  if (input.KeyHit(kScreenshotKey) > 0) TakeScreenshot(game);
  if (input.KeyHit(platform::key::kEscape) > 0 && game.ui.IsEmptySlot(kMainMenuSlot)) {
    RequestWindow(game, 130, 250, "Main Menu", kMainMenuSlot);
    game.ui.uiActive = 1;
  }
}

}  // namespace ui
