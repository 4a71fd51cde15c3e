#pragma once
// The game's music: an original looping tune in A minor at 140 BPM, written
// as tracker patterns for the module writer.

#include <string>
#include <vector>

#include "tools/assetgen/sound/it_writer.h"

namespace assetgen::sound {

struct Tune {
  ItModule module;
  // Mistakes found while writing the song down (a phrase that does not parse
  // or does not fill its bars). A tune with problems is not written out.
  std::vector<std::string> problems;
};

Tune ComposeTune();

}  // namespace assetgen::sound
