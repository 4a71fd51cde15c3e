// One window's turn in the frame: its frame and title bar, its content, and the
// mouse rules of the toolkit: focus by click, the title-bar buttons, dragging,
// the click outside every window, closing.

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"
#include "client/ui/window_table.h"

namespace ui {

namespace {

constexpr int kTitleBarHeight = 15;
constexpr float kTranslucentAlpha = 0.7f;
constexpr platform::Rgb kUnfocusedTint{178, 178, 178};
// The title-bar buttons' states when the pointer is elsewhere: close, minimise, translucency.
constexpr std::array<int, 3> kBarButtonsIdle = {0, 0, 3};
constexpr int kTranslucencyBase = 3;

struct Box {
  int x, y, w, h;
};

Box TitleBar(const Window& w) { return {w.x, w.y, w.width, kTitleBarHeight}; }
// The whole window, or only its title bar while minimised.
Box Extent(const Window& w) {
  return w.minimised == 1 ? TitleBar(w) : Box{w.x, w.y, w.width, w.height + kTitleBarHeight};
}

bool PointerIn(Game& game, const Box& box) { return PointerOver(game, box.x, box.y, box.w, box.h); }

bool PointerInWindow(Game& game, int slot) {
  if (game.ui.IsEmptySlot(slot)) return false;
  const Window* window = game.ui.windows[size_t(slot)].get();
  return PointerIn(game, Extent(*window));
}

bool PointerInAnyWindow(Game& game) {
  for (int slot = 0; slot < kWindowSlots; ++slot)
    if (PointerInWindow(game, slot)) return true;
  return false;
}

void DrawFrame(Game& game, const Window& w, bool focused) {
  auto& graphics = game.graphics();
  auto& state = graphics.State();
  state.colour = focused ? platform::Rgb{255, 255, 255} : kUnfocusedTint;
  if (w.translucent == 1) state.alpha = kTranslucentAlpha;
  state.scaleX = state.scaleY = 1;
  graphics.DrawImage(w.titleImage.get(), float(w.x), float(w.y), 0);
  if (w.minimised != 1) {
    UsePalette(game, kBodyColour);
    graphics.DrawRect(w.x + 2, w.y + 17, w.width - 4, w.height - 4);
    UsePalette(game, kFrameColour);
    DrawOutline(game, w.x, w.y + kTitleBarHeight, w.width, w.height, 2);
  }
  state.colour = {255, 255, 255};
  if (w.title != "Welcome") {
    state.scaleX = state.scaleY = 0.75f;
    const Skin& skin = game.ui.skin;
    graphics.DrawImage(skin.close.get(), float(w.x + w.width - 17), float(w.y), w.barButtonStates[0]);
    graphics.DrawImage(skin.titleButtons.get(), float(w.x + w.width - 30), float(w.y), w.barButtonStates[1]);
    graphics.DrawImage(skin.titleButtons.get(), float(w.x + w.width - 42), float(w.y), w.barButtonStates[2]);
    state.scaleX = state.scaleY = 1;
  }
}

// Close, minimise and translucency; true when the close button fired.
bool HandleTitleButtons(Game& game, Window& w, bool buttonDown) {
  auto& states = w.barButtonStates;
  if (!PointerIn(game, TitleBar(w))) {
    states = kBarButtonsIdle;
    return false;
  }
  const bool close = StepPushButton(states[0], PointerOver(game, w.x + w.width - 16, w.y, 14, 11), buttonDown);
  if (StepPushButton(states[1], PointerOver(game, w.x + w.width - 29, w.y, 11, 11), buttonDown))
    w.minimised = w.minimised == 1 ? 0 : 1;
  if (StepPushButton(states[2], PointerOver(game, w.x + w.width - 42, w.y, 11, 11), buttonDown, kTranslucencyBase))
    w.translucent = w.translucent == 1 ? 0 : 1;
  return close;
}

void HandleDrag(Game& game, Window& w, bool mouseDown) {
  auto& ui = game.ui;
  auto& input = game.input();
  const auto& s = w.barButtonStates;
  const bool noTitleButtonTouched = s[0] + s[1] + s[2] == 3;
  if (PointerIn(game, TitleBar(w)) && noTitleButtonTouched) {
    if (!mouseDown) {
      ui.dragState = 0;
    } else if (ui.dragState == 0) {
      w.dragOffsetX = input.MouseX() - w.x;
      w.dragOffsetY = input.MouseY() - w.y;
      ui.dragState = 2;
    }
  }
  // Windows may be dragged off the screen; nothing keeps them inside it.
  if (ui.dragState == 2) {
    w.x = input.MouseX() - w.dragOffsetX;
    w.y = input.MouseY() - w.dragOffsetY;
  }
}

// The player stops where it stands when a window takes the focus.
void StopLocalPlayer(Game& game) {
  shell::Player* local = game.players.Local();
  if (local == nullptr) return;
  if (local->motion == 8 || local->motion == 9) {
    local->motion -= 2;
  } else if (local->motion < 6 || local->motion > 9) {
    local->motion = local->facing;
  }
}

void TakeFocus(Game& game, int slot, bool mouseDown) {
  auto& ui = game.ui;
  StopLocalPlayer(game);
  game.input().FlushKeys();
  if (!ui.IsEmptySlot(ui.focusedWindow)) ui.windows[size_t(ui.focusedWindow)]->barButtonStates = kBarButtonsIdle;
  ui.focusedWindow = slot;
  ui.uiActive = 1;
  const std::string& title = ui.windows[size_t(slot)]->title;
  if (title == "Player Setup" || title == "Message Log" || title == "Join Server") game.input().FlushKeys();
  // The press that focused the window is spent on that: held down, it would
  // otherwise go on to press the button under it.
  if (mouseDown) ui.focusClickHeld = 1;
}

}  // namespace

void UpdateWindow(Game& game, int slot) {
  auto& ui = game.ui;
  if (slot < 0 || slot >= kWindowSlots || !ui.windows[size_t(slot)]) return;
  Window& w = *ui.windows[size_t(slot)];
  const bool focused = ui.focusedWindow == slot;
  DrawFrame(game, w, focused);

  const bool mouseDown = game.input().MouseDown(1);
  WindowContext context{game, w, slot, focused, mouseDown, mouseDown && ui.focusClickHeld == 0};
  if (w.minimised != 1) UpdateContent(context);
  auto& state = game.graphics().State();
  state.scaleX = state.scaleY = 1;
  state.colour = {255, 255, 255};

  if (focused && slot != kWelcomeSlot) {
    if (HandleTitleButtons(game, w, context.buttonDown)) context.close = true;
    HandleDrag(game, w, mouseDown);
  }
  const bool clicked = game.shell.leftClick == 1;
  if ((slot == kWelcomeSlot || ui.focusedWindow != slot) && clicked && ui.dragState == 0 &&
      PointerInWindow(game, slot) && !PointerInWindow(game, ui.focusedWindow))
    TakeFocus(game, slot, mouseDown);
  if (clicked && ui.focusedWindow != kWelcomeSlot && ui.uiActive == 1 && !PointerInAnyWindow(game)) {
    ui.uiActive = 0;
    ui.focusedWindow = kNoWindow;
    game.input().FlushKeys();
    game.shell.chatTyping = 0;
  }
  if (context.close) CloseWindow(game, slot);
  state.alpha = 1;
}

void UpdateAllWindows(Game& game) {
  auto& ui = game.ui;
  if (!game.input().MouseDown(1)) {
    // Letting go ends a drag wherever the pointer is, also when it is no longer over
    // the title bar it took hold of (a window closed or lost the focus meanwhile).
    ui.dragState = 0;
    ui.focusClickHeld = 0;
  }
  const int focused = ui.focusedWindow;
  for (int slot = 0; slot < kWindowSlots; ++slot)
    if (slot != focused) UpdateWindow(game, slot);
  if (!ui.IsEmptySlot(focused)) UpdateWindow(game, focused);
}

}  // namespace ui
