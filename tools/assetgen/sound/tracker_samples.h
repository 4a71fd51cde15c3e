#pragma once
// The instruments of the music module, synthesised as tracker samples.

#include <vector>

#include "tools/assetgen/sound/it_writer.h"

namespace assetgen::sound {

// Sample numbers as the patterns name them (the module counts from 1).
enum TuneSample : int {
  kSampleKick = 1,
  kSampleSnare,
  kSampleClosedHat,
  kSampleOpenHat,
  kSampleCrash,
  kSampleBass,
  kSampleLead,
  kSamplePluck,
  kSamplePad,
};

// In the order of TuneSample.
std::vector<ItSample> MakeTuneSamples();

}  // namespace assetgen::sound
