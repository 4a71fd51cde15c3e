/*
 * Builds the collision placement of a player's body from the current frame of its colour's suit
 * sheet, at scale 1.5; a colour below 1 or past the sheets leaves the image unset.
 */
#include "client/world/suit_placement.h"

#include "client/shell/game.h"

namespace world {

namespace {
constexpr float kBodyScale = 1.5f;
}

platform::Placement SuitPlacement(const Game& game, const shell::Player& player, float screenX, float screenY) {
  platform::Placement body;
  const auto& sheets = game.ui.suitSheets;
  if (player.colour >= 1 && player.colour < int(sheets.size())) body.image = sheets[size_t(player.colour)].get();
  body.frame = player.frame;
  body.x = screenX;
  body.y = screenY;
  body.scaleX = body.scaleY = kBodyScale;
  return body;
}

}  // namespace world
