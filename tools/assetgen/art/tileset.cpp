// The rock tile set: the tile sheet, its configuration file and the animation strips.

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/art/art_files.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/tile_painters.h"
#include "tools/assetgen/art/tileset_config.h"
#include "tools/assetgen/art/tileset_rock.h"

namespace assetgen::art {

namespace {

namespace rock = tileset_rock;

// The sheet is 144 / 16 = 9 cells wide and 336 / 16 = 21 cells tall, so 9 x 21 = 189 cells; any
// tile number used below must stay under 189.
constexpr int kSheetWidth = 144;   // nine tiles to a row
constexpr int kSheetHeight = 336;  // one block of 189 tiles
// The colour the sheet and every strip start filled with, and the colour each tile is flattened
// against before it is placed.
constexpr Rgb kTileMask{0, 0, 0};

// Pairs a sheet cell number with the painter for that cell; nothing is painted until WriteTileSet
// calls paint.
struct StillTile {
  int number;
  std::function<Pixmap()> paint;
};

// Painters that take a flag are wrapped in lambdas so every entry has the same no-argument shape.
// Animated tiles are left out here; their sheet cells come from RockAnimations.
std::vector<StillTile> StillTiles() {
  using namespace tiles;
  return {
      {rock::kGrassTop, PaintGrassTop},
      {rock::kEarth, PaintEarth},
      {rock::kStoneBrick, PaintStoneBrick},
      {rock::kMetalPlate, PaintMetalPlate},
      {rock::kWoodPlank, PaintWoodPlank},
      {rock::kStonePillar, PaintStonePillar},
      {rock::kDarkRock, PaintDarkRock},
      {rock::kGrassTopLeftEnd, [] { return PaintGrassTopEnd(true); }},
      {rock::kGrassTopRightEnd, [] { return PaintGrassTopEnd(false); }},
      {rock::kSlopeLeft, [] { return PaintSlope(true); }},
      {rock::kSlopeRight, [] { return PaintSlope(false); }},
      {rock::kCrackedStone, PaintCrackedStone},
      {rock::kCrate, PaintCrate},
      {rock::kCrystal, PaintCrystal},
      {rock::kSpikes, PaintSpikes},
      {rock::kEmbers, PaintEmbers},
      {rock::kJumpPadTile, PaintJumpPad},
      {rock::kBackBrick, PaintBackBrick},
      {rock::kBackRock, PaintBackRock},
      {rock::kBackWindow, PaintBackWindow},
      {rock::kBackVine, PaintBackVine},
      {rock::kBackPipeH, [] { return PaintBackPipe(true); }},
      {rock::kBackPipeV, [] { return PaintBackPipe(false); }},
      {rock::kBackGrassTuft, PaintBackGrassTuft},
      {rock::kBackFlower, PaintBackFlower},
      {rock::kBackSign, PaintBackSign},
  };
}

// A tile added to RockAnimations also needs a case here, or its strip and sheet cell get only a
// blank NewLayer cell.
Pixmap AnimationFrame(const TileAnimation& animation, int frame) {
  using namespace tiles;
  switch (animation.tile) {
    case rock::kLava: return PaintLava(frame);
    case rock::kWaterfall: return PaintWaterfall(frame);
    case rock::kTorch: return PaintTorch(frame);
    case rock::kSignalLight: return PaintSignalLight(frame);
    default: return NewLayer(tiles::kTileSize, tiles::kTileSize);
  }
}

// The tile is taken by value, so Flatten changes this copy and not the caller's pixmap.
void PlaceTile(Pixmap& sheet, Pixmap tile, int number) {
  Flatten(tile, kTileMask);
  PlaceCell(sheet, tile, number);
}

}  // namespace

bool WriteTileSet(const std::string& dataDir) {
  const std::string folder = "gfx/tiles/rock/";
  Pixmap sheet(kSheetWidth, kSheetHeight, Opaque(kTileMask));
  for (const StillTile& tile : StillTiles()) PlaceTile(sheet, tile.paint(), tile.number);
  bool ok = true;
  for (const TileAnimation& animation : RockAnimations()) {
    Pixmap strip(animation.frames * tiles::kTileSize, tiles::kTileSize, Opaque(kTileMask));
    // The frame index doubles as the cell number, so frame f lands in cell f; lava's 4 frames fill
    // a 64 x 16 strip.
    for (int frame = 0; frame < animation.frames; ++frame) PlaceTile(strip, AnimationFrame(animation, frame), frame);
    // The sheet holds the first frame too, for effects that draw the tile from the sheet.
    PlaceTile(sheet, AnimationFrame(animation, 0), animation.tile);
    // SavePng sits left of the &&, so every file is still attempted after a failure, while ok
    // stays false once any save fails. Lava's strip, for example, is named 63.png.
    ok = SavePng(strip, dataDir, folder + std::to_string(animation.tile) + ".png") && ok;
  }
  ok = SavePng(sheet, dataDir, folder + "rock.png") && ok;
  ok = SaveText(RockConfigText(), dataDir, folder + "rock.cfg") && ok;
  return ok;
}

}  // namespace assetgen::art
