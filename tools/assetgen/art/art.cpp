// Writes every picture of the data folder except the suits (but with the suit colour tool's icon).

#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/assetgen.h"

namespace assetgen {

bool WriteArt(const std::string& dataDir) {
  bool ok = art::WriteTitleImages(dataDir);
  ok = art::WritePlanetFrames(dataDir) && ok;
  ok = art::WriteHudImages(dataDir) && ok;
  ok = art::WriteSpriteImages(dataDir) && ok;
  ok = art::WriteExplosion(dataDir) && ok;
  ok = art::WriteEnemy(dataDir) && ok;
  ok = art::WriteTileSet(dataDir) && ok;
  ok = art::WriteSkins(dataDir) && ok;
  ok = art::WriteBackgrounds(dataDir) && ok;
  ok = art::WriteIcon(dataDir) && ok;
  ok = art::WriteToolIcon(dataDir) && ok;
  return ok;
}

bool WriteDesktopIcons(const std::string& folder) { return art::WriteDesktopIcons(folder); }

}  // namespace assetgen
