#pragma once
// What the map picture needs from a tile set folder: the tile image, each tile's kind
// and which tiles are animated (with frame 0 of their strips). Read with the tile set
// configuration's own rules; anything missing is simply absent.

#include <map>
#include <optional>
#include <string>

#include "platform/pixmap.h"

namespace maptool {

struct TileSetInfo {
  std::optional<platform::Pixmap> image;          // set image, 16 x 16 cells
  std::map<int, int> kinds;                       // tile -> kind code
  std::map<int, int> animationFrames;             // tile -> frame count of its strip
  std::map<int, platform::Pixmap> animationStrips;  // tile -> strip image
  bool configFound = false;

  int KindOf(int tile) const;
};

// Reads "<data>/gfx/tiles/<set>/": the image, "<set>.cfg" and the strips "<n>.png".
TileSetInfo LoadTileSetInfo(const std::string& dataFolder, const std::string& tileSetImage);

// Reads the configuration text into `info` (kinds and animations).
void ReadTileSetConfig(const std::string& text, TileSetInfo& info);

// An integer field of the configuration: spaces, a sign, then "$" hexadecimal, "%"
// binary or decimal digits, up to the first character that does not fit; 0 without digits.
long long ConfigInteger(const std::string& field);

}  // namespace maptool
