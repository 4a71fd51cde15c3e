/*
 * Renders a TonalRecipe into an ItSample by summing sine partials at the levels given by its
 * amplitude callback. The data runs attack, then loop, then release fade. It is written at a rate
 * bent so that one base cycle is a whole number of samples. The loop points and c5Speed are then
 * set to match that layout and rate.
 */
#include "tools/assetgen/sound/tonal_sample.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/synth.h"

namespace assetgen::sound {
namespace {

constexpr double kTargetRate = 44100.0;
constexpr double kC5 = 261.6255653005986;
constexpr double kPeak = 0.9;

}  // namespace

ItSample MakeTonalSample(const TonalRecipe& recipe) {
  const double baseFrequency = kC5 * std::pow(2.0, (recipe.baseNote - 60) / 12.0);
  // A whole number of samples per cycle, so that whole cycles fill the loop exactly.
  const int period = static_cast<int>(std::lround(kTargetRate / baseFrequency));
  // baseNote 60 gives 44100 / 261.63 ≈ 168.56, so the period is 169 and the rate ≈ 44214.7 Hz, the
  // rate the data is actually written at.
  const double rate = period * baseFrequency;
  const size_t attack = static_cast<size_t>(std::lround(recipe.attackSeconds * rate));
  const size_t loop = recipe.looped ? static_cast<size_t>(recipe.loopCycles) * period : 0;
  const size_t release = recipe.looped ? static_cast<size_t>(std::lround(recipe.releaseSeconds * rate)) : 0;
  const size_t total = attack + loop + release;

  NoiseSource phases(recipe.phaseSeed);
  // rate / baseFrequency is the period, so harmonics stop at 0.45 * period, which is 76 at period
  // 169; recipes asking for fewer decide the limit themselves.
  const int highest = std::min(recipe.maxHarmonic, static_cast<int>(0.45 * rate / baseFrequency));
  // Voices are detuned by whole cycles per loop, also when the sample does not loop.
  const double cyclesPerLoop = std::max(recipe.loopCycles, 1);
  const double loopLength = cyclesPerLoop * period;

  Signal signal(total, 0.0);
  std::vector<double> level(static_cast<size_t>(highest) + 1);
  // Phases are drawn voice by voice, highest + 1 per voice, so changing maxHarmonic or the voice
  // list changes every later phase drawn from the same seed.
  std::vector<std::vector<double>> start(recipe.voices.size(), std::vector<double>(level.size()));
  for (auto& voice : start) {
    for (double& phase : voice) phase = phases.Uniform();
  }
  for (size_t n = 0; n < total; ++n) {
    // Time stops at the end of the attack, so every harmonic level is constant through loop and
    // release.
    const double seconds = std::min(static_cast<double>(n), static_cast<double>(attack)) / rate;
    for (int h = 1; h <= highest; ++h) level[static_cast<size_t>(h)] = recipe.amplitude(h, seconds);
    double value = 0.0;
    for (size_t v = 0; v < recipe.voices.size(); ++v) {
      // A voice runs cyclesPerLoop + extraCycles cycles per loopLength samples, so every harmonic
      // ends the loop on a whole cycle; 100 cycles plus one extra makes a voice 1% sharp.
      const double cycles = (cyclesPerLoop + recipe.voices[v].extraCycles) / loopLength;
      for (int h = 1; h <= highest; ++h) {
        const double a = recipe.voices[v].gain * level[static_cast<size_t>(h)];
        if (a == 0.0) continue;
        value += a * SineWave(start[v][static_cast<size_t>(h)] + h * cycles * static_cast<double>(n));
      }
    }
    signal[n] = value;
  }
  // Random starting phases make the first sample non-zero; a short ramp hides the step.
  const size_t ramp = std::min(total, static_cast<size_t>(0.0015 * rate));
  for (size_t n = 0; n < ramp; ++n) signal[n] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(n) / ramp);
  if (release > 0) {
    for (size_t n = attack + loop; n < total; ++n) {
      const double left = static_cast<double>(total - n) / static_cast<double>(release);
      signal[n] *= 0.5 - 0.5 * std::cos(kPi * left);
    }
  }
  if (!recipe.looped) FadeEnds(signal, rate, 0.0, std::min(0.05, recipe.attackSeconds));
  NormalisePeak(signal, kPeak);

  ItSample sample;
  sample.name = recipe.name;
  sample.fileName = recipe.fileName;
  sample.data = ToPcm16(signal);
  // Equals rate * 2^((60 - baseNote) / 12): baseNote 48 has period 337, giving about 88168, so
  // note 48 plays the data back at the rate it was made.
  sample.c5Speed = static_cast<uint32_t>(std::lround(period * kC5));
  sample.defaultVolume = recipe.defaultVolume;
  // With a release, a sustain loop lets the player run on past the loop into the release fade once
  // the note is released.
  if (recipe.looped && release == 0) {
    sample.loop = true;
    sample.loopBegin = static_cast<uint32_t>(attack);
    sample.loopEnd = static_cast<uint32_t>(attack + loop);
  } else if (recipe.looped) {
    sample.sustainLoop = true;
    sample.sustainBegin = static_cast<uint32_t>(attack);
    sample.sustainEnd = static_cast<uint32_t>(attack + loop);
  }
  return sample;
}

}  // namespace assetgen::sound
