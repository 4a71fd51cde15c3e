// The options dialog: renderer, refresh, window and sound check boxes, and the
// way to the skin browser. Closing it in any way saves the settings.

#include "client/shell/game.h"
#include "client/ui/toolkit.h"
#include "client/ui/widgets.h"
#include "client/ui/window_content.h"

namespace ui {

namespace {

constexpr int kCheckSize = 13;
// Check box frames: off, off under the pointer, on, on under the pointer.
constexpr int kCheckOff = 0;
constexpr int kCheckOffHover = 1;
constexpr int kCheckOn = 3;
constexpr int kCheckOnHover = 4;

// Draws a labelled check box; true when the pointer is over the box of a focused window.
bool CheckBox(WindowContext& c, const std::string& label, int top, bool on) {
  Game& game = c.game;
  const int x = c.X() + 10, y = c.Y() + top;
  PaletteText(game, kPlainText, c.X() + 30, y, label);
  const bool over = c.focused && PointerOver(game, x, y, kCheckSize, kCheckSize);
  const int frame = on ? (over ? kCheckOnHover : kCheckOn) : (over ? kCheckOffHover : kCheckOff);
  game.graphics().State().colour = {255, 255, 255};
  game.graphics().DrawImage(game.ui.skin.check.get(), float(x), float(y), frame);
  return over;
}

void Toggle(int& value, int on, int off) { value = value == on ? off : on; }

}  // namespace

void OptionsContent(WindowContext& c) {
  Game& game = c.game;
  auto& settings = game.settings;
  const bool clicked = game.shell.leftClick == 1;

  // The two renderers are a radio pair, chosen while the button is held over them.
  if (CheckBox(c, "OpenGL", 25, settings.driverChoice == 1) && c.buttonDown) settings.driverChoice = 1;
  if (CheckBox(c, "Direct3D", 43, settings.driverChoice == 2) && c.buttonDown) settings.driverChoice = 2;
  if (CheckBox(c, "VSYNC", 61, settings.rateMode == 1) && clicked) Toggle(settings.rateMode, 1, 0);
  if (CheckBox(c, "Windowed", 79, settings.displayMode == 2) && clicked) Toggle(settings.displayMode, 2, 1);
  if (CheckBox(c, "Sound", 97, settings.soundOn == 1) && clicked) Toggle(settings.soundOn, 1, 0);
  PaletteText(game, kPlainText, c.X() + 10, c.Y() + c.window.height - 5, "Some changes require restart");

  ButtonSpec browse{"Browse Skins", c.X() + 70, c.Y() + 117, 110, 22};
  browse.scaleX = 2;
  if (PushButton(c, browse, c.State(0))) {
    RequestWindow(game, 180, 220, "Skin Browser", kSkinBrowserSlot);
    c.close = true;
  }
}

}  // namespace ui
