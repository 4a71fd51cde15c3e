// Writes the sound effects into sfx/ of the data folder.

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/sound/output_file.h"
#include "tools/assetgen/sound/sound_effects.h"
#include "tools/assetgen/sound/wav_writer.h"

namespace assetgen {

bool WriteSounds(const std::string& dataDir) {
  bool ok = true;
  for (const sound::SoundEffect& effect : sound::MakeSoundEffects()) {
    const std::string path = dataDir + "/sfx/" + effect.name;
    ok = sound::WriteWholeFile(path, sound::EncodeWav(effect.samples, effect.sampleRate)) && ok;
  }
  return ok;
}

}  // namespace assetgen
