/*
 * Maps tile numbers to the characters of a map grid. For the image "rock.png" a fixed table gives
 * each listed tile its own character and a name. Any other tile takes characters from a spare
 * alphabet in order. AssignSymbols first places the known tiles and reserves their characters,
 * then gives each remaining tile the next unreserved spare character. The result therefore depends
 * only on the set of tiles, not on their order or repeats in the input.
 */
#include "tools/maptool/tile_symbols.h"

#include <set>

#include "tools/assetgen/art/tileset_rock.h"

namespace maptool {

namespace {

// One row of the fixed table: tile number, grid character and readable name.
struct KnownTile {
  int32_t tile;
  char symbol;
  const char* name;
};

// The rock set: solid ground in capitals and signs, back-layer scenery in lower case.
const KnownTile kRockTiles[] = {
    {tileset_rock::kGrassTop, '=', "grass-top"},
    {tileset_rock::kEarth, '#', "earth"},
    {tileset_rock::kStoneBrick, 'B', "stone-brick"},
    {tileset_rock::kMetalPlate, 'M', "metal-plate"},
    {tileset_rock::kWoodPlank, 'W', "wood-plank"},
    {tileset_rock::kStonePillar, 'I', "stone-pillar"},
    {tileset_rock::kDarkRock, 'R', "dark-rock"},
    {tileset_rock::kGrassTopLeftEnd, '[', "grass-top-left-end"},
    {tileset_rock::kGrassTopRightEnd, ']', "grass-top-right-end"},
    {tileset_rock::kSlopeLeft, '\\', "slope-high-left"},
    {tileset_rock::kSlopeRight, '/', "slope-high-right"},
    {tileset_rock::kCrackedStone, 'X', "cracked-stone"},
    {tileset_rock::kCrate, 'C', "crate"},
    {tileset_rock::kCrystal, 'Y', "crystal"},
    {tileset_rock::kSpikes, '^', "spikes"},
    {tileset_rock::kEmbers, '*', "embers"},
    {tileset_rock::kJumpPadTile, 'J', "jump-pad"},
    {tileset_rock::kBackBrick, 'b', "back-brick"},
    {tileset_rock::kBackRock, 'r', "back-rock"},
    {tileset_rock::kBackWindow, 'w', "back-window"},
    {tileset_rock::kBackVine, 'v', "back-vine"},
    {tileset_rock::kBackPipeH, '-', "back-pipe-across"},
    {tileset_rock::kBackPipeV, '|', "back-pipe-down"},
    {tileset_rock::kBackGrassTuft, ',', "back-grass-tuft"},
    {tileset_rock::kBackFlower, 'f', "back-flower"},
    {tileset_rock::kBackSign, 's', "back-sign"},
    {tileset_rock::kLava, '~', "lava"},
    {tileset_rock::kWaterfall, ':', "waterfall"},
    {tileset_rock::kTorch, 't', "torch"},
    {tileset_rock::kSignalLight, '!', "signal-light"},
};

// Only the exact image name "rock.png" has a table. The linear search returns the first row with
// that tile number.
const KnownTile* FindKnown(const std::string& tileSetImage, int32_t tile) {
  if (tileSetImage != "rock.png") return nullptr;
  for (const KnownTile& known : kRockTiles) {
    if (known.tile == tile) return &known;
  }
  return nullptr;
}

// Digits and letters first, so unknown tiles read as plainly as possible.
const char kSpareAlphabet[] =
    "0123456789acdeghijklmnopquxyzADEFGHKLNOPQSTUVZ"
    "!#$%&'()*+,-/:;<=>?@[\\]^_`{|}~bfrstvwBCIJMRWXY";

}  // namespace

// The quote would open a string in a legend line.
bool UsableSymbol(char c) { return c > ' ' && c < 127 && c != kEmptySymbol && c != '"'; }

// An unknown tile set or tile yields an empty name.
std::string KnownTileName(const std::string& tileSetImage, int32_t tile) {
  const KnownTile* known = FindKnown(tileSetImage, tile);
  return known ? known->name : "";
}

std::optional<std::map<int32_t, TileSymbol>> AssignSymbols(const std::string& tileSetImage,
                                                           const std::vector<int32_t>& tiles) {
  // The set removes duplicates and sorts the tiles in ascending order, so each distinct tile gets
  // exactly one symbol and spare characters go out in tile order.
  std::set<int32_t> wanted(tiles.begin(), tiles.end());
  std::map<int32_t, TileSymbol> symbols;
  std::set<char> taken;
  // Known characters are reserved before any spare is handed out, so an unknown tile never shares
  // a character with a known tile of this map. A table character whose tile is absent, such as 'C'
  // with no crate, stays free for spares.
  for (int32_t tile : wanted) {
    if (const KnownTile* known = FindKnown(tileSetImage, tile)) {
      symbols[tile] = TileSymbol{known->symbol, known->name};
      taken.insert(known->symbol);
    }
  }
  // The pointer only moves forward, so each spare character is inspected at most once across all
  // tiles. The alphabet holds no '.', '"' or space, so every character it hands out passes
  // UsableSymbol.
  const char* spare = kSpareAlphabet;
  for (int32_t tile : wanted) {
    if (symbols.count(tile)) continue;
    while (*spare && taken.count(*spare)) ++spare;
    // When the alphabet is used up, the whole assignment fails instead of returning a partial map.
    if (!*spare) return std::nullopt;
    symbols[tile] = TileSymbol{*spare, ""};
    taken.insert(*spare++);
  }
  return symbols;
}

}  // namespace maptool
