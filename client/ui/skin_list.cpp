/*
 * Builds the skin browser's list from the folders under "gfx/skins/". ListSkinFolders keeps only
 * the entries that are folders, and ListSkins cuts the list to kSkinListSize, stores it in the UI
 * state with the current skin swapped to the front, and rewinds the scroll.
 */
#include "client/ui/skin_list.h"

#include <algorithm>
#include <iostream>

#include "client/shell/game.h"
#include "platform/files.h"

namespace ui {

namespace {
constexpr const char* kSkinFolder = "gfx/skins/";
}

std::vector<std::string> ListSkinFolders() {
  std::vector<std::string> folders;
  for (const std::string& entry : platform::ReadDirectory(kSkinFolder)) {
    if (entry == "." || entry == "..") continue;
    if (platform::FileType(kSkinFolder + entry) == platform::FileKind::Folder) folders.push_back(entry);
  }
  return folders;
}

void ListSkins(Game& game) {
  auto& ui = game.ui;
  std::vector<std::string> folders = ListSkinFolders();
  if (folders.size() > size_t(kSkinListSize)) {
    std::cerr << kSkinFolder << " holds " << folders.size() << " folders; the skin browser lists the first "
              << kSkinListSize << "\n";
    folders.resize(size_t(kSkinListSize));
  }
  ui.skinList = std::move(folders);
  // The search runs after the cut, so a current skin past the first 99 folders is not found and
  // nothing moves.
  const auto current = std::find(ui.skinList.begin(), ui.skinList.end(), game.settings.skinName);
  if (current != ui.skinList.end()) std::iter_swap(ui.skinList.begin(), current);
  ui.skinScroll = 0;
}

}  // namespace ui
