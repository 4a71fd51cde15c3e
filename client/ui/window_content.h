#pragma once
// What a window shows inside its frame, chosen by its slot, and the helpers the
// contents share.

#include <string>

#include "client/ui/window.h"

struct Game;

namespace ui {

// One window's turn in the frame, as its content sees it.
struct WindowContext {
  Game& game;
  Window& window;
  int slot;
  bool focused;     // only a focused window takes clicks and keys
  bool mouseDown;   // mouse button 1 now
  // Mouse button 1 as the buttons of a focused window see it: up while the press
  // that gave this window the focus is still held.
  bool buttonDown;
  bool close = false;  // set by the content to close the window

  int X() const { return window.x; }
  int Y() const { return window.y; }
  int& State(int n) { return window.widgetStates[size_t(n)]; }
};

// Draws and handles the content of the window in `context.slot`.
void UpdateContent(WindowContext& context);

// A push button drawn at the given scale, its label centred in the w x h box at
// (x, y) of the screen. Handled only while the window has the focus, or always when
// `always` is set; `hitW` x `hitH` is its hit box (0: the w x h box). True when it fired.
struct ButtonSpec {
  std::string label;
  int x, y, w, h;
  float scaleX = 1, scaleY = 1;
  int hitW = 0, hitH = 0;
  bool always = false;
};
bool PushButton(WindowContext& context, const ButtonSpec& button, int& state);

// Text in a palette row at a screen position.
void PaletteText(Game& game, int row, int x, int y, const std::string& text);

// The windows' contents, one per slot.
void MainMenuContent(WindowContext& c);
void WelcomeContent(WindowContext& c);
void OptionsContent(WindowContext& c);
void DebugContent(WindowContext& c);
void MessageLogContent(WindowContext& c);
void JoinServerContent(WindowContext& c);
void PlayerListContent(WindowContext& c);
void PlayerSetupContent(WindowContext& c);
void SkinBrowserContent(WindowContext& c);
void MiniMapContent(WindowContext& c);
void SystemMessageContent(WindowContext& c);
void PlayerStatusContent(WindowContext& c);
void ServerBrowserContent(WindowContext& c);

}  // namespace ui
