#include "tools/assetgen/sound/tracker_samples.h"

#include <cmath>

#include "tools/assetgen/sound/synth.h"
#include "tools/assetgen/sound/tonal_sample.h"

namespace assetgen::sound {
namespace {

constexpr double kDrumRate = 44100.0;

Signal Blank(double seconds) { return Signal(static_cast<size_t>(std::lround(seconds * kDrumRate)), 0.0); }

double TimeOf(size_t index) { return static_cast<double>(index) / kDrumRate; }

// Drums play at their own pitch on note C-5.
ItSample DrumSample(const std::string& name, const std::string& fileName, Signal signal, uint8_t volume) {
  FadeEnds(signal, kDrumRate, 0.0005, 0.02);
  NormalisePeak(signal, 0.9);
  ItSample sample;
  sample.name = name;
  sample.fileName = fileName;
  sample.data = ToPcm16(signal);
  sample.c5Speed = static_cast<uint32_t>(kDrumRate);
  sample.defaultVolume = volume;
  return sample;
}

// A falling sine with a short click on top, saturated a little for punch.
ItSample MakeKick() {
  Signal out = Blank(0.4);
  NoiseSource noise(0x4B1Cu);
  OnePoleLowPass clickTone;
  Phase body;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double frequency = 46.0 + 115.0 * Decay(t, 0.032);
    const double tone = SineWave(body.Advance(frequency, kDrumRate)) * Decay(t, 0.2);
    const double click = clickTone.Process(noise.Bipolar(), 3500.0, kDrumRate) * Decay(t, 0.005);
    out[i] = std::tanh(1.8 * (tone + 0.8 * click));
  }
  return DrumSample("Kick", "KICK.RAW", out, 64);
}

// Two damped tones for the shell and a band of noise for the wires.
ItSample MakeSnare() {
  Signal out = Blank(0.3);
  NoiseSource noise(0x5A4Eu);
  StateVariableFilter wires;
  Phase low;
  Phase high;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double shell = 0.6 * SineWave(low.Advance(188.0, kDrumRate)) + 0.4 * SineWave(high.Advance(331.0, kDrumRate));
    const StateVariableFilter::Output filtered = wires.Process(noise.Bipolar(), 4200.0, 0.6, kDrumRate);
    const double hiss = filtered.band + 0.3 * filtered.high;
    out[i] = 0.7 * shell * Decay(t, 0.05) + 1.1 * hiss * Decay(t, 0.1);
  }
  return DrumSample("Snare", "SNARE.RAW", out, 60);
}

// Metal: detuned square waves at unrelated pitches, filtered high, with noise.
Signal Cymbal(double seconds, double decay, double brightness, uint32_t seed) {
  Signal out = Blank(seconds);
  NoiseSource noise(seed);
  const double partials[] = {317.0, 429.0, 557.0, 689.0, 823.0, 1051.0};
  Phase phases[6];
  StateVariableFilter shimmer;
  StateVariableFilter hiss;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    double metal = 0.0;
    for (int p = 0; p < 6; ++p) metal += phases[p].Advance(partials[p], kDrumRate) < 0.5 ? 1.0 : -1.0;
    const double ring = shimmer.Process(metal / 6.0, brightness, 1.4, kDrumRate).band;
    const double air = hiss.Process(noise.Bipolar(), brightness * 0.8, 0.7, kDrumRate).high;
    out[i] = (0.6 * ring + 0.8 * air) * Decay(t, decay);
  }
  return out;
}

ItSample MakeClosedHat() { return DrumSample("Closed hat", "HATC.RAW", Cymbal(0.09, 0.018, 9000.0, 0x4A7Cu), 40); }
ItSample MakeOpenHat() { return DrumSample("Open hat", "HATO.RAW", Cymbal(0.5, 0.16, 8000.0, 0x4A70u), 36); }
ItSample MakeCrash() { return DrumSample("Crash", "CRASH.RAW", Cymbal(1.4, 0.45, 5500.0, 0xC4A5u), 44); }

// Two-pole low-pass response at a harmonic, for shaping spectra.
double LowPass(int harmonic, double cutoffHarmonic) {
  const double x = harmonic / cutoffHarmonic;
  return 1.0 / std::sqrt(1.0 + x * x * x * x);
}

// Saw bass whose filter snaps shut after the attack: a pluck that keeps a round tone.
ItSample MakeBass() {
  TonalRecipe recipe;
  recipe.name = "Saw bass";
  recipe.fileName = "BASS.RAW";
  recipe.baseNote = 48;
  recipe.attackSeconds = 0.25;
  recipe.loopCycles = 8;
  recipe.maxHarmonic = 60;
  recipe.phaseSeed = 0xBA55u;
  recipe.defaultVolume = 56;
  recipe.amplitude = [](int h, double t) {
    const double cutoff = 4.0 + 22.0 * Decay(t, 0.07);
    const double level = 0.75 + 0.25 * Decay(t, 0.08);
    const double sub = h == 1 ? 1.5 : 1.0;
    return level * sub * LowPass(h, cutoff) / h;
  };
  return MakeTonalSample(recipe);
}

// Two pulse waves a few cents apart: a lead that sings over the mix.
ItSample MakeLead() {
  TonalRecipe recipe;
  recipe.name = "Chorus lead";
  recipe.fileName = "LEAD.RAW";
  recipe.baseNote = 60;
  recipe.attackSeconds = 0.12;
  // A quieter second voice: two equal ones would cancel each other on every beat.
  recipe.loopCycles = 100;
  recipe.voices = {{0, 1.0}, {1, 0.4}};
  recipe.maxHarmonic = 40;
  recipe.releaseSeconds = 0.15;
  recipe.phaseSeed = 0x1EADu;
  recipe.defaultVolume = 44;
  recipe.amplitude = [](int h, double t) {
    const double duty = 0.3;
    const double cutoff = 10.0 + 20.0 * Decay(t, 0.05);
    return std::fabs(std::sin(kPi * h * duty)) / h * LowPass(h, cutoff);
  };
  return MakeTonalSample(recipe);
}

// Square pluck that dies away by itself, for the arpeggios.
ItSample MakePluck() {
  TonalRecipe recipe;
  recipe.name = "Square pluck";
  recipe.fileName = "PLUCK.RAW";
  recipe.baseNote = 60;
  recipe.attackSeconds = 0.4;
  recipe.looped = false;
  recipe.maxHarmonic = 30;
  recipe.phaseSeed = 0x91C4u;
  recipe.defaultVolume = 30;
  recipe.amplitude = [](int h, double t) {
    if (h % 2 == 0) return 0.0;
    const double cutoff = 3.0 + 25.0 * Decay(t, 0.04);
    return Decay(t, 0.12) * LowPass(h, cutoff) / h;
  };
  return MakeTonalSample(recipe);
}

// Five detuned saws under a gentle low-pass, swelling in: the chord pad.
ItSample MakePad() {
  TonalRecipe recipe;
  recipe.name = "Saw pad";
  recipe.fileName = "PAD.RAW";
  recipe.baseNote = 60;
  recipe.attackSeconds = 0.12;
  recipe.loopCycles = 200;
  recipe.voices = {{-2, 0.7}, {-1, 0.9}, {0, 1.0}, {1, 0.9}, {2, 0.7}};
  recipe.maxHarmonic = 24;
  recipe.releaseSeconds = 0.3;
  recipe.phaseSeed = 0xFADu;
  recipe.defaultVolume = 28;
  recipe.amplitude = [](int h, double t) {
    const double swell = 0.5 - 0.5 * std::cos(kPi * std::min(t / 0.12, 1.0));
    return swell * LowPass(h, 6.0) / h;
  };
  return MakeTonalSample(recipe);
}

}  // namespace

std::vector<ItSample> MakeTuneSamples() {
  return {MakeKick(), MakeSnare(), MakeClosedHat(), MakeOpenHat(), MakeCrash(),
          MakeBass(), MakeLead(),  MakePluck(),     MakePad()};
}

}  // namespace assetgen::sound
