// The default settings file and the empty screenshot folder.

#include <cstdio>
#include <filesystem>

#include "client/shell/settings.h"
#include "tools/assetgen/assetgen.h"

namespace assetgen {

bool WriteDefaultSettings(const std::string& dataDir) {
  std::error_code error;
  std::filesystem::create_directories(dataDir + "/snaps", error);
  if (error) {
    std::fprintf(stderr, "assetgen: cannot create %s/snaps: %s\n", dataDir.c_str(), error.message().c_str());
    return false;
  }
  // The player's own settings are never overwritten.
  const std::string path = dataDir + "/" + shell::kSettingsFile;
  if (std::filesystem::exists(path)) return true;
  shell::Settings settings;
  settings.displayMode = 2;  // windowed
  settings.driverChoice = 1;  // OpenGL
  settings.rateMode = 1;      // 60 Hz
  settings.soundOn = 1;
  settings.playerName = "Player";
  settings.suitColour = 1;
  settings.skinName = "steel";
  return shell::SaveSettings(settings, path);
}

}  // namespace assetgen
