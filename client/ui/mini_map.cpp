// The mini map: the screens around the current one, the current screen always
// in the same place.

#include "client/shell/game.h"
#include "client/ui/window_content.h"
#include "client/world/map_dimensions.h"

namespace ui {

namespace {

constexpr int kPitch = 24;
constexpr int kSquare = 22;

// The screens shown along one axis and where the first one's cell lies, so that
// the current screen's cell is always at the same offset.
struct Span {
  int first, last, offset;
};

Span Columns(int column) {
  if (column == 0) return {0, 2, 58};
  if (column == 1) return {0, 3, 34};
  return {column - 2, column + 2, 10};
}

Span Rows(int row) {
  if (row == 0) return {0, 1, 49};
  return {row - 1, row + 1, 25};
}

}  // namespace

void MiniMapContent(WindowContext& c) {
  Game& game = c.game;
  auto& graphics = game.graphics();
  auto& colour = graphics.State().colour;
  colour = {255, 255, 255};
  graphics.DrawImage(game.resources.images.mini.get(), float(c.X() + 8), float(c.Y() + 23), 0);

  const auto& camera = game.shell.camera;
  const Span columns = Columns(camera.camTileX / world::kScreenColumns);
  const Span rows = Rows(camera.camTileY / world::kScreenRows);
  for (int sx = columns.first; sx <= columns.last; ++sx)
    for (int sy = rows.first; sy <= rows.last; ++sy) {
      if (!world::InScreenTable(sx, sy)) continue;
      const int state = game.world.ScreenState[size_t(sx)][size_t(sy)];
      if (state == 1) {
        colour = {0, 255, 0};
      } else if (state == 2) {
        colour = {0, 128, 255};
      } else {
        continue;
      }
      const int cellX = c.X() + columns.offset + kPitch * (sx - columns.first);
      const int cellY = c.Y() + rows.offset + kPitch * (sy - rows.first);
      graphics.DrawRect(cellX + 1, cellY + 1, kSquare, kSquare);
    }
  colour = {255, 255, 255};
}

}  // namespace ui
