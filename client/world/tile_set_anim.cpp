#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "client/world/tile_set_loading.h"
#include "platform/pixmap.h"
#include "platform/text.h"

namespace world {

namespace {

constexpr int kStripFlags = platform::kImageMasked | platform::kImageFiltered;
constexpr platform::Rgb kStripMaskColour{0, 0, 0};

// The animation text of a tile, empty for a still tile or one outside the table.
std::string_view AnimText(const TileSet& set, int tile) {
  return tile >= 0 && size_t(tile) < set.TileAnim.size() ? std::string_view(set.TileAnim[size_t(tile)]) : "";
}

// Cells the picture has pixels for, partial ones included. Frames past them would
// be blank anyway, and leaving them out keeps a forged frame count from taking memory.
long long CellsIn(const platform::Pixmap& picture) {
  const long long columns = std::max(1, picture.width / kTileCellSize);
  const long long rows = (picture.height + kTileCellSize - 1) / kTileCellSize;
  return columns * rows;
}

// A frameless image draws nothing and, unlike none, is not looked for again at
// every animated cell of the map: one message per tile is enough.
platform::ImageRef FramelessStrip() {
  auto strip = std::make_shared<platform::Image>();
  strip->width = strip->height = kTileCellSize;
  return strip;
}

std::string Where(const TileSet& set, int tile) {
  return "Tile set \"" + set.name + "\", tile " + platform::IntText(tile);
}

}  // namespace

int TileAnimFrames(const TileSet& set, int tile) {
  const std::string_view text = AnimText(set, tile);
  return platform::TextToInt(std::string(text.substr(0, text.find(','))));
}

int TileAnimDelay(const TileSet& set, int tile) {
  const std::string_view text = AnimText(set, tile);
  const size_t comma = text.find(',');
  return comma == std::string_view::npos ? 0 : platform::TextToInt(std::string(text.substr(comma + 1)));
}

void EnsureTileAnimImage(TileSet& set, int tile) {
  if (tile < 0 || size_t(tile) >= set.TileAnimImage.size() || set.TileAnimImage[size_t(tile)]) return;
  const std::string path = set.folder + platform::IntText(tile) + ".png";
  const int frames = TileAnimFrames(set, tile);
  platform::ImageRef& strip = set.TileAnimImage[size_t(tile)];
  if (frames <= 0) {
    std::cerr << Where(set, tile) << ": " << frames << " animation frames; the tile draws nothing\n";
    strip = FramelessStrip();
    return;
  }
  std::optional<platform::Pixmap> picture = platform::LoadPixmap(path);
  if (!picture) {
    std::cerr << Where(set, tile) << ": cannot load the animation strip " << path << "; the tile draws nothing\n";
    strip = FramelessStrip();
    return;
  }
  const long long held = CellsIn(*picture);
  if (frames > held) {
    std::cerr << Where(set, tile) << ": " << path << " holds " << held << " frames, not " << frames
              << "; the missing ones draw nothing\n";
  }
  strip = platform::ImageFromPixmap(*picture, kTileCellSize, kTileCellSize, 0, int(std::min<long long>(frames, held)),
                                    kStripFlags, kStripMaskColour);
}

}  // namespace world
