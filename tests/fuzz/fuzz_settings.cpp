// Fuzz entry point for the settings file: any bytes load into sound settings
// (a name of at most 15 characters, a suit colour that names a sheet) and load
// the same way again after saving.
#include <cstdlib>

#include "client/shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  shell::Settings loaded;
  shell::DecodeSettings(std::vector<uint8_t>(data, data + size), loaded);
  if (loaded.playerName.size() > size_t(shell::kMaxPlayerName)) std::abort();
  if (loaded.suitColour < 1 || loaded.suitColour > shell::kSuitColours) std::abort();
  shell::Settings again;
  shell::DecodeSettings(shell::EncodeSettings(loaded), again);
  if (shell::EncodeSettings(again) != shell::EncodeSettings(loaded)) std::abort();
  return 0;
}
