// The window table: opening a window (centred, with its title bar rendered once),
// the open request carried out at the end of a frame, and closing.

#include "client/ui/window_table.h"

#include <algorithm>

#include "client/shell/game.h"
#include "client/shell/settings.h"
#include "client/ui/skin_list.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"

namespace ui {

namespace {

constexpr int kScreenCentreX = 320;
constexpr int kScreenCentreY = 240;
constexpr int kTitleBarHeight = 15;
constexpr int kBarTileWidth = 64;
// Title images are rendered for the windows of slots 0 to 31; slot 32 never holds one.
constexpr int kLastRenderedSlot = 31;
constexpr int kPreviewCellW = 48;
constexpr int kPreviewCellH = 64;
constexpr int kPreviewCells = 16;

void LoadSuitPreview(Game& game) {
  if (game.ui.suitPreview) return;
  game.graphics().State().maskColour = {255, 0, 255};
  const std::string path = std::string("gfx/suits/") + shell::kSuitName + "/suit_full.png";
  game.ui.suitPreview = platform::LoadAnimImage(path, kPreviewCellW, kPreviewCellH, 0, kPreviewCells,
                                                platform::kImageMasked | platform::kImageFiltered, {255, 0, 255});
}

// What some windows prepare when they open.
void SetUpContent(Game& game, Window& window) {
  if (window.title == "Player Setup") {
    window.texts[0] = game.settings.playerName;
    window.widgetStates[2] = game.settings.suitColour - 1;
    LoadSuitPreview(game);
  } else if (window.title == "Message Log") {
    window.widgetStates[0] = 0;
  } else if (window.title == "Server Browser") {
    window.widgetStates[0] = -1;
    window.widgetStates[6] = game.Clock();
  } else if (window.title == "Skin Browser") {
    ListSkins(game);
  }
}

}  // namespace

void RenderTitleImage(Game& game, int slot) {
  Window* window = game.ui.windows[size_t(slot)].get();
  if (window == nullptr || !window->titleImage) return;
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  state.scaleX = state.scaleY = 1;
  state.colour = {255, 255, 255};
  graphics.Clear();
  for (int off = 0; off <= window->width; off += kBarTileWidth)
    graphics.DrawImage(game.ui.skin.bar.get(), float(std::min(off, window->width - kBarTileWidth)), 0, 0);
  UsePalette(game, kTitleText);
  graphics.DrawText(5, 0, window->title);
  state.colour = {255, 255, 255};
  graphics.GrabImage(*window->titleImage, 0, 0, 0);
  graphics.Clear();
}

void OpenWindow(Game& game, int, int, int width, int height, const std::string& title, int slot) {
  auto& ui = game.ui;
  if (slot < 0 || slot >= kWindowSlots || slot == kNoWindow || ui.windows[size_t(slot)]) return;
  game.shell.chatTyping = 0;
  auto window = std::make_unique<Window>();
  // Every window opens centred; a requested position is not used.
  window->x = kScreenCentreX - width / 2;
  window->y = kScreenCentreY - (height + kTitleBarHeight) / 2;
  window->title = title;
  window->width = width;
  window->height = height;
  window->barButtonStates[2] = 3;
  window->titleImage = platform::CreateImage(std::max(width, 1), kTitleBarHeight, 1, platform::kImageScratch);
  ui.windows[size_t(slot)] = std::move(window);
  SetUpContent(game, *ui.windows[size_t(slot)]);
  RenderTitleImage(game, slot);

  if (slot == kSystemMessageSlot) {
    // The system message only tells; play goes on under it.
    ui.uiActive = 0;
    ui.focusedWindow = kNoWindow;
  } else {
    ui.uiActive = 1;
    ui.focusedWindow = slot;
    game.input().FlushKeys();
  }
}

void RequestWindow(Game& game, int width, int height, const std::string& title, int slot) {
  auto& request = game.ui.openRequest;
  request.requestOpen = 1;
  request.requestW = width;
  request.requestH = height;
  request.requestId = slot;
  request.requestTitle = title;
}

void ProcessOpenRequest(Game& game) {
  auto& ui = game.ui;
  auto& request = ui.openRequest;
  if (request.requestOpen == 1) {
    const int slot = request.requestId;
    if (slot >= 0 && slot < kWindowSlots && slot != kNoWindow) {
      ui.focusedWindow = slot;
      // A window that is open already only takes the focus, and with it the
      // keyboard (all but the system message, which never holds it).
      if (ui.windows[size_t(slot)] && slot != kSystemMessageSlot) ui.uiActive = 1;
      OpenWindow(game, request.requestX, request.requestY, request.requestW, request.requestH, request.requestTitle,
                 slot);
    }
    request.requestOpen = 0;
  }
  if (ui.skinChanged == 1) {
    for (int slot = 0; slot <= kLastRenderedSlot; ++slot) RenderTitleImage(game, slot);
    ui.skinChanged = 0;
  }
}

void CloseWindow(Game& game, int slot) {
  auto& ui = game.ui;
  Window* window = ui.windows[size_t(slot)].get();
  if (window == nullptr) return;
  game.input().FlushKeys();
  if (window->title == "Player Setup") game.shell.chatTyping = 0;
  if (window->title == "Options") shell::SaveSettings(game.settings);

  const int focused = ui.focusedWindow;
  for (int other = 0; other < kWindowSlots; ++other)
    if (other != focused && other != slot && ui.windows[size_t(other)]) {
      ui.focusedWindow = other;
      break;
    }
  if (slot == kPlayerSetupSlot) ui.suitPreview.reset();
  ui.windows[size_t(slot)].reset();
  if (ui.IsEmptySlot(ui.focusedWindow)) {
    ui.uiActive = 0;
    // Nothing is left to hold the focus; say so rather than keep the emptied slot.
    ui.focusedWindow = kNoWindow;
  }
}

}  // namespace ui
