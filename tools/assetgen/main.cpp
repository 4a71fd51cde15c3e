// assetgen <data folder>: writes the game's data folder.
// assetgen --icons <folder>: writes the desktop icons of an installed game.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/assetgen/assetgen.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return assetgen::WriteDesktopIcons(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen <data folder>\n       assetgen --icons <folder>\n");
    return 2;
  }
  const std::string dataDir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dataDir.c_str(), error.message().c_str());
    return 1;
  }
  bool ok = assetgen::WriteSounds(dataDir);
  ok = assetgen::WriteMusic(dataDir) && ok;
  ok = assetgen::WriteArt(dataDir) && ok;
  ok = assetgen::WriteSuits(dataDir) && ok;
  ok = assetgen::WriteDefaultSettings(dataDir) && ok;
  return ok ? 0 : 1;
}
