#pragma once
// Opening and closing windows in the 33-slot table.

#include <string>

struct Game;

namespace ui {

// Draws the skin's bar tile across `width` and the title over it, and grabs it into
// the window's title image. Uses the back buffer as scratch and clears it.
void RenderTitleImage(Game& game, int slot);
// Closes the window in `slot` and hands the focus to the lowest other open window.
void CloseWindow(Game& game, int slot);

}  // namespace ui
