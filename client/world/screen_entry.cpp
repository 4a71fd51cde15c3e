#include <cmath>
#include <iostream>

#include "client/shell/game.h"
#include "client/world/world_frame.h"

namespace world {

namespace {

constexpr int kScreenWidth = kScreenColumns * 24;
constexpr int kScreenHeight = kScreenRows * 24;
const char* const kBackgroundFolder = "gfx/misc/backgrounds/";
// Backgrounds load as the other pictures do by default: masked and filtered.
constexpr int kBackgroundFlags = platform::kImageMasked | platform::kImageFiltered;

void TakeRoomEdges(Game& game, int sx, int sy) {
  shell::Camera& camera = game.shell.camera;
  // The view can only stand on screens of the tables; any other screen belongs to no room.
  const std::array<int, 5> none{};
  const std::array<int, 5>& bounds = InScreenTable(sx, sy) ? game.world.RoomBounds[size_t(sx)][size_t(sy)] : none;
  camera.roomLeft = bounds[0];
  camera.roomRight = bounds[1];
  camera.roomTop = bounds[2];
  camera.roomBottom = bounds[3];
}

// A room without a background keeps the image of the room before it.
void LoadRoomBackground(Game& game, int sx, int sy) {
  if (!InScreenTable(sx, sy)) return;
  const std::string& name = game.world.RoomBackground[size_t(sx)][size_t(sy)];
  if (name.empty()) return;
  const std::string path = kBackgroundFolder + name;
  game.world.background = platform::LoadImage(path, kBackgroundFlags, game.graphics().State().maskColour);
  if (!game.world.background) std::cerr << "The background \"" << path << "\" cannot be loaded\n";
}

}  // namespace

void EnterScreen(Game& game) {
  shell::Camera& camera = game.shell.camera;
  camera.leftLock = camera.rightLock = camera.topLock = camera.bottomLock = 0;
  camera.camTileX = ((camera.camTileX + 2) / kScreenColumns) * kScreenColumns;
  camera.ScrollX = 8;
  camera.camTileY = ((camera.camTileY + 2) / kScreenRows) * kScreenRows;
  camera.ScrollY = 0;
  if (shell::Player* local = game.players.Local()) local->y = std::floor(local->y / 24) * 24;

  const int sx = camera.camTileX / kScreenColumns;
  const int sy = camera.camTileY / kScreenRows;
  TakeRoomEdges(game, sx, sy);
  camera.OffsetX = -sx * kScreenWidth - camera.ScrollX;
  camera.OffsetY = -sy * kScreenHeight;
  camera.backdropX = camera.backdropY = 0;

  game.graphics().Clear();
  game.graphics().Flip();
  LoadRoomBackground(game, sx, sy);
}

}  // namespace world
