#pragma once
// A picture of a whole map for level design: room backgrounds, both tile layers,
// the screen grid, room outlines and a symbol for every marker.

#include <string>
#include <vector>

#include "client/world/map_file.h"
#include "platform/pixmap.h"
#include "tools/maptool/tileset_info.h"

namespace maptool {

struct MapPicture {
  platform::Pixmap pixmap;
  int cellSize = 24;  // pixels per map cell in the picture
  int firstScreenX = 0;
  int firstScreenY = 0;
  std::vector<std::string> notes;  // what was missing and drawn with a stand-in
};

// Draws every screen between the first and last used one. Backgrounds are read from
// "<data>/gfx/misc/backgrounds/"; a tile without a picture is drawn as a flat square
// coloured by its kind.
MapPicture RenderMap(const world::MapFile& map, const TileSetInfo& tiles, const std::string& dataFolder);

}  // namespace maptool
