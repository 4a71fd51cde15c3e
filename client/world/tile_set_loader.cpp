/*
 * Loads a tile set in a fixed order: its name and folder come from the image name, then the tile
 * picture sets the tile count, then "<set>.cfg" is parsed into tables sized by that count. The
 * count must be known before parsing, because every table and the strip list are built to it. When
 * the configuration does not open, the previous set's tables stay as they are and only a shortfall
 * is reported.
 */
#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "client/world/map_file.h"
#include "client/world/tile_set_config.h"
#include "client/world/tile_set_loading.h"
#include "platform/diagnostics.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/text.h"

namespace world {

namespace {

constexpr int kTileImageFlags = platform::kImageMasked | platform::kImageFiltered;
constexpr platform::Rgb kTileMaskColour{0, 0, 0};

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The picture is read once: its height fixes the tile count, its cells are the tiles.
void LoadTileImage(TileSet& set, const std::string& path, platform::Rgb maskColour) {
  // Cleared first, so any failure below leaves this set with no image and no tiles rather than the
  // previous set's.
  set.image = nullptr;
  set.tileCount = 0;
  std::optional<platform::Pixmap> picture = platform::LoadPixmap(path);
  if (!picture) {
    std::cerr << "Tile set " << Quoted(set.name) << ": cannot load the tile image " << path << "; no tiles\n";
    return;
  }
  // A 700-pixel-high picture holds two whole blocks: 700 / 336 = 2, and 2 * 189 gives 378 tiles.
  set.tileCount = TileCountForHeight(picture->height);
  if (set.tileCount == 0) {
    std::cerr << "Tile set " << Quoted(set.name) << ": the tile image " << path << " is " << picture->height
              << " pixels high, less than " << kTileBlockHeight << "; no tiles\n";
    return;
  }
  set.image = platform::ImageFromPixmap(*picture, kTileCellSize, kTileCellSize, 0, set.tileCount, kTileImageFlags,
                                        maskColour);
}

void ApplyConfig(TileSet& set, TileSetConfig config) {
  set.TileKind = std::move(config.tables.kinds);
  set.TileAnim = std::move(config.tables.anims);
  set.TileParticleColour = std::move(config.tables.particleColours);
  // Strips of the previous set belong to its folder, so none survives a rebuild.
  set.TileAnimImage.assign(size_t(std::max(0, set.tileCount)), nullptr);
  for (const std::string& line : config.animLines) platform::PrintLine(line);
  for (const std::string& refusal : config.refusals) std::cerr << refusal << "\n";
}

// Without a configuration the previous set's tables stay; lookups past their end
// read as plain still tiles, which is worth a note when it happens.
void NoteKeptTables(const TileSet& set) {
  const size_t kept = std::min({set.TileKind.size(), set.TileAnim.size(), set.TileAnimImage.size(),
                                set.TileParticleColour.size()});
  // No note when every table reaches the tile count, which includes a set with no tiles.
  if (kept >= size_t(set.tileCount)) return;
  std::cerr << "Tile set " << Quoted(set.name) << ": no configuration file; the kept tables cover " << kept << " of "
            << set.tileCount << " tiles, the rest are plain still tiles\n";
}

}  // namespace

int TileCountForHeight(int imageHeight) {
  // A 335-pixel picture holds no whole block and so gives 0, as does a height of 0 or below.
  return imageHeight > 0 ? imageHeight / kTileBlockHeight * kTilesPerBlock : 0;
}

void LoadTileSet(TileSet& set, const std::string& imageName, platform::Rgb& maskColour) {
  set.name = TileSetName(imageName);
  set.folder = "gfx/tiles/" + set.name + "/";
  // Written before the image loads, so the caller's shared mask colour is black for this load and
  // for the loads that follow.
  maskColour = kTileMaskColour;
  LoadTileImage(set, set.folder + imageName, maskColour);

  std::optional<platform::ByteReader> file = platform::ReadFile(set.folder + set.name + ".cfg");
  if (!file) return NoteKeptTables(set);
  const std::vector<uint8_t>& bytes = file->Bytes();
  // A view over the file's bytes, valid only while `file` lives, so it is parsed here and not
  // kept.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ApplyConfig(set, ParseTileSetConfig(text, set.tileCount, set.name));
}

}  // namespace world
