#pragma once
// The text of a tile set's "<set>.cfg": tile kinds, debris colours and animations.
// A pure function of the text and the tile count, so that it can be tested and
// fuzzed without files.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// One entry per tile number 0 .. tile count - 1, defaults where the text says nothing.
struct TileSetTables {
  std::vector<int> kinds;
  std::vector<std::string> anims;  // "frames,delay" or empty
  std::vector<std::array<int, 3>> particleColours;
};

struct TileSetConfig {
  TileSetTables tables;
  // "Anim: tile,frames,delay" for each animation line taken, in file order.
  std::vector<std::string> animLines;
  // Why lines were ignored, for standard error. Bounded however bad the text is.
  std::vector<std::string> refusals;
};

// Lines follow the platform's line rule (LF, a zero byte or the end; CRs dropped).
// `setName` only names the set in refusals.
// A negative tile count counts as none.
TileSetConfig ParseTileSetConfig(std::string_view text, int tileCount, const std::string& setName);

}  // namespace world
