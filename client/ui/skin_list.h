#pragma once
// The skin folders under "gfx/skins/".

#include <string>
#include <vector>

struct Game;

namespace ui {

// Every folder under "gfx/skins/" in name order ("." and ".." left out).
std::vector<std::string> ListSkinFolders();
// Fills the skin browser's list: at most 99 folders, the skin in use first.
void ListSkins(Game& game);

}  // namespace ui
