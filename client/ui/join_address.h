#pragma once
// The join dialog's address shortcuts.

#include <string>

struct Game;

namespace ui {

// "l" is this machine, "zor" the developers' public server, "h" a machine on the
// home network; any other text is returned as it is.
std::string ExpandShortcut(const Game& game, const std::string& text);

}  // namespace ui
