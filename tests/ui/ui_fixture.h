#pragma once
// A headless game in a folder of its own, with a small skin to draw windows with,
// and the moves of a person's mouse: a press held over a few frames, then let go.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/ui/toolkit.h"
#include "tests/platform/loopback_http_server.h"
#include "tests/shell/headless_game.h"
#include "tests/support/temp_folder.h"

namespace ui_test {

using Palette = std::array<platform::Rgb, 7>;

// The palette of the test skin "plain": seven clearly different colours.
extern const Palette kPlainPalette;

// Writes a complete skin folder "gfx/skins/NAME/" under `root` with pictures of
// the sizes the toolkit cuts them by. `leaveOut` names one file not to write.
void WriteSkin(const std::string& root, const std::string& name, const Palette& palette,
               const std::string& leaveOut = "");

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;

  ui::Window* Win(int slot) { return h.game.ui.windows[size_t(slot)].get(); }
  // Opens a window through the open request and a frame, as the game does.
  ui::Window& Open(int slot, const std::string& title, int width, int height);

  // A frame with the pointer at (x, y) and mouse button 1 held or not; a press
  // counts as a click in the frame in which it starts.
  void FrameWith(int x, int y, bool down);
  // Moves there, presses, holds for a few frames and lets go, all over (x, y).
  void Click(int x, int y);
  // A press and release within one frame.
  void QuickClick(int x, int y);
  // Types the text one character a frame.
  void TypeSlowly(const std::string& text);

  test_support::TempFolder dir;
  HeadlessGame h;
  // The server browser asks a master on this machine that refuses at once.
  platform_test::RefusingPort noMaster;
  bool held_ = false;
};

}  // namespace ui_test
