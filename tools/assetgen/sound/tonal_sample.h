#pragma once
// Pitched tracker samples built by additive synthesis. Every partial completes
// a whole number of cycles within the loop, so the loop joins without a seam
// however the partials are detuned against each other.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/it_writer.h"

namespace assetgen::sound {

struct TonalRecipe {
  std::string name;
  std::string fileName;
  int baseNote = 60;          // the note the waveform is synthesised at (60 = C-5)
  double attackSeconds = 0.1;  // the part before the loop, where the tone may change
  int loopCycles = 8;          // the loop holds this many cycles of the base note
  // Detuned copies of the tone: each plays `extraCycles` more cycles per loop
  // than the base note. {{0, 1.0}} is a single voice.
  struct Voice {
    int extraCycles = 0;
    double gain = 1.0;
  };
  std::vector<Voice> voices = {{0, 1.0}};
  int maxHarmonic = 40;
  // Amplitude of a harmonic (1 = fundamental) at a time in seconds since the
  // start. Read only up to attackSeconds; the loop holds the value there.
  std::function<double(int harmonic, double seconds)> amplitude;
  // 0: a plain loop to the end of the data. Above 0: a sustain loop followed
  // by a fade of this length that plays once the note is released.
  double releaseSeconds = 0.0;
  // Without a loop the sample ends after attackSeconds, faded to silence.
  bool looped = true;
  uint32_t phaseSeed = 1;
  uint8_t defaultVolume = 64;
};

ItSample MakeTonalSample(const TonalRecipe& recipe);

}  // namespace assetgen::sound
