/*
 * Only records in game.ui.openRequest which window to open and its size and title; a later call
 * before that record is used overwrites an earlier one.
 */
#include "client/shell/game.h"
#include "client/ui/toolkit.h"

namespace ui {

void RequestWindow(Game& game, int width, int height, const std::string& title, int slot) {
  auto& request = game.ui.openRequest;
  request.requestOpen = 1;
  request.requestW = width;
  request.requestH = height;
  request.requestId = slot;
  request.requestTitle = title;
}

}  // namespace ui
