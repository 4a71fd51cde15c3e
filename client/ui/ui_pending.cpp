// Toolkit behaviour the shell already calls at its place but that is not built yet:
// skins, windows, buttons and window keys. Each arrives with its own feature and
// replaces its entry here. Without windows the title screen passes at once.

#include "client/shell/game.h"
#include "client/ui/toolkit.h"

namespace ui {

void LoadSkin(Game&, const std::string&) {}

void OpenWindow(Game&, int, int, int, int, const std::string&, int) {}

void UpdateAllWindows(Game&) {}

void ProcessOpenRequest(Game& game) { game.ui.openRequest.requestOpen = 0; }

void DrawButton(Game&, const std::string&, int, int, int, int, int) {}

void WindowKeys(Game&) {}

}  // namespace ui
