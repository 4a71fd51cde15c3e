// Writes the music module sfx/SMET2.IT into the data folder.

#include <cstdio>
#include <string>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/sound/it_writer.h"
#include "tools/assetgen/sound/output_file.h"
#include "tools/assetgen/sound/tune.h"

namespace assetgen {

// Returns false without writing anything if the composed tune reports problems or the encoder
// rejects the module. Each problem is printed.
bool WriteMusic(const std::string& dataDir) {
  const sound::Tune tune = sound::ComposeTune();
  if (!tune.problems.empty()) {
    for (const std::string& problem : tune.problems) std::fprintf(stderr, "assetgen: music: %s\n", problem.c_str());
    return false;
  }
  std::string error;
  const auto bytes = sound::EncodeIt(tune.module, error);
  if (!bytes) {
    std::fprintf(stderr, "assetgen: music: %s\n", error.c_str());
    return false;
  }
  // WriteWholeFile creates sfx/ if needed and reports its own failures.
  return sound::WriteWholeFile(dataDir + "/sfx/SMET2.IT", *bytes);
}

}  // namespace assetgen
