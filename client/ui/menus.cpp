// The title menu ("Welcome") and the in-game main menu: a column of buttons and
// the toolkit's name under them.

#include "client/net/net_session.h"
#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"

namespace ui {

namespace {

constexpr const char* kToolkitName = "Vodiro UI v0.5";

ButtonSpec MenuButton(const WindowContext& c, const std::string& label, int top) {
  ButtonSpec b{label, c.X() + 23, c.Y() + top, 82, 22};
  b.scaleX = 1.5f;
  return b;
}

int QuitTop(const WindowContext& c) { return c.window.height - 36; }

void DrawToolkitName(WindowContext& c) {
  PaletteText(c.game, kPlainText, c.X() + 5, c.Y() + c.window.height - 3, kToolkitName);
}

// Leaves the server when connected, saves the settings and asks the frame loop to end.
void Quit(Game& game) {
  if (game.shell.onlineMode > 0) net::Leave(game);
  shell::SaveSettings(game.settings);
  game.shell.quitRequested = 1;
}

// After leaving a server only the local player's suit sheet is kept.
void KeepOnlyLocalSuitSheet(Game& game) {
  const shell::Player* local = game.players.Local();
  const int keep = local ? local->colour : 0;
  auto& sheets = game.ui.suitSheets;
  for (size_t colour = 0; colour < sheets.size(); ++colour)
    if (int(colour) != keep) sheets[colour].reset();
}

}  // namespace

void WelcomeContent(WindowContext& c) {
  Game& game = c.game;
  if (PushButton(c, MenuButton(c, "Solo", 25), c.State(0))) c.close = true;
  if (PushButton(c, MenuButton(c, "Online", 55), c.State(1)))
    RequestWindow(game, 640, 466, "Server Browser", kServerBrowserSlot);
  if (PushButton(c, MenuButton(c, "Options", 85), c.State(4))) RequestWindow(game, 250, 150, "Options", kOptionsSlot);
  if (PushButton(c, MenuButton(c, "Player", 115), c.State(3)))
    RequestWindow(game, 200, 210, "Player Setup", kPlayerSetupSlot);
  if (PushButton(c, MenuButton(c, "Quit", QuitTop(c)), c.State(2))) Quit(game);
  DrawToolkitName(c);
}

void MainMenuContent(WindowContext& c) {
  Game& game = c.game;
  if (PushButton(c, MenuButton(c, "Options", 25), c.State(0))) {
    RequestWindow(game, 250, 150, "Options", kOptionsSlot);
    c.close = true;
  }
  if (PushButton(c, MenuButton(c, "Player", 55), c.State(1))) {
    RequestWindow(game, 200, 210, "Player Setup", kPlayerSetupSlot);
    c.close = true;
  }
  // The label drawn in this frame decides what a click on it does.
  const bool connected = game.shell.onlineMode > 0;
  if (PushButton(c, MenuButton(c, connected ? "Leave" : "Join", 85), c.State(3))) {
    if (connected) {
      net::Leave(game);
      KeepOnlyLocalSuitSheet(game);
    } else {
      RequestWindow(game, 230, 100, "Join Server", kJoinServerSlot);
    }
    c.close = true;
  }
  if (PushButton(c, MenuButton(c, "Quit", QuitTop(c)), c.State(2))) Quit(game);
  DrawToolkitName(c);
}

}  // namespace ui
