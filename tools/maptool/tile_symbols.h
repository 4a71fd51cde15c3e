#pragma once
// The characters that stand for tile numbers in the grids of a map source. Tiles of a
// known tile set get fixed, readable characters (grass "=", earth "#", slopes "\" and
// "/", lava "~"); any other tile takes the next free character of a spare alphabet.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace maptool {

// The character for an empty cell in a grid.
constexpr char kEmptySymbol = '.';

struct TileSymbol {
  char symbol = 0;
  std::string name;  // empty when the tile set is unknown
};

// Symbols for the given tile numbers of the tile set image, or no value when there are
// more distinct tiles than characters.
std::optional<std::map<int32_t, TileSymbol>> AssignSymbols(const std::string& tileSetImage,
                                                           const std::vector<int32_t>& tiles);

// The name of a tile of a known tile set ("grass-top"), or empty.
std::string KnownTileName(const std::string& tileSetImage, int32_t tile);

// Whether the character may stand for a tile: printable, not a space, not the empty
// cell, not the quote.
bool UsableSymbol(char c);

}  // namespace maptool
