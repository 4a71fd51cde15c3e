// Fuzz entry point for tile set configurations: the first two bytes pick a tile
// count (negative ones too), the rest is the text. Whatever the bytes, the tables
// have one entry per tile, every animation text is two decimal numbers joined by
// a comma, and the refusals stay bounded.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/world/tile_set_config.h"
#include "platform/text.h"

namespace {

bool IsAnimText(const std::string& anim) {
  const size_t comma = anim.find(',');
  if (comma == std::string::npos) return false;
  const std::string frames = anim.substr(0, comma);
  const std::string delay = anim.substr(comma + 1);
  return platform::IntText(platform::TextToInt(frames)) == frames &&
         platform::IntText(platform::TextToInt(delay)) == delay;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int tileCount = int(int16_t(uint16_t(data[0] | data[1] << 8))) % 1200;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const world::TileSetConfig config = world::ParseTileSetConfig(text, tileCount, "fuzz");
  const size_t tiles = size_t(tileCount < 0 ? 0 : tileCount);
  if (config.tables.kinds.size() != tiles || config.tables.anims.size() != tiles ||
      config.tables.particleColours.size() != tiles)
    std::abort();
  for (const std::string& anim : config.tables.anims) {
    if (!anim.empty() && !IsAnimText(anim)) std::abort();
  }
  for (const std::string& line : config.animLines) {
    if (line.rfind("Anim: ", 0) != 0) std::abort();
  }
  if (config.refusals.size() > 21) std::abort();
  return 0;
}
