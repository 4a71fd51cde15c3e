#pragma once
// Building blocks for synthesising sounds: a fixed-seed noise generator,
// band-limited oscillators, envelopes, filters and the final conversion to
// 16-bit samples. Everything is plain arithmetic, so the same program writes
// the same bytes on every run.

#include <cstdint>
#include <vector>

namespace assetgen::sound {

// Audio before conversion: samples in about [-1, 1].
using Signal = std::vector<double>;

constexpr double kPi = 3.14159265358979323846;

// Xorshift generator. Each sound owns one with its own seed, so changing one
// sound never changes the noise of another.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  uint32_t NextBits();
  double Uniform();   // [0, 1)
  double Bipolar();   // [-1, 1)

 private:
  uint32_t state_;
};

// A phase accumulator in cycles, [0, 1). The frequency may change every sample.
class Phase {
 public:
  explicit Phase(double start = 0.0) : value_(start) {}
  // Returns the phase before advancing by frequency / rate.
  double Advance(double frequency, double rate);
  double value() const { return value_; }

 private:
  double value_;
};

double SineWave(double phase);
double TriangleWave(double phase);
// Saw and pulse with the step corrected by polyBLEP, so fast sweeps do not alias
// into whistles. `step` is frequency / rate.
double SawWave(double phase, double step);
double PulseWave(double phase, double step, double duty);

// 0 → 1 over `attack` seconds, 1 → 0 over the last `release` seconds of `length`,
// both as half cosines so the joins have no corner.
double AttackRelease(double t, double length, double attack, double release);
// exp(-t / timeConstant).
double Decay(double t, double timeConstant);
// Exponential glide from `from` to `to` as `amount` goes 0 → 1.
double Glide(double from, double to, double amount);
double DbToGain(double db);
double NoteFrequency(int midiNote);  // 69 = 440 Hz

// Topology-preserving state-variable filter: stable for every cutoff and
// resonance, and the cutoff may move every sample.
class StateVariableFilter {
 public:
  struct Output {
    double low;
    double band;
    double high;
  };
  Output Process(double input, double cutoff, double resonance, double rate);

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class OnePoleLowPass {
 public:
  double Process(double input, double cutoff, double rate);

 private:
  double state_ = 0.0;
};

// Short fades at both ends, so a sound never starts or stops on a step.
void FadeEnds(Signal& signal, double rate, double fadeIn, double fadeOut);
double PeakOf(const Signal& signal);
// Scales the signal so that its largest magnitude equals `peak`.
void NormalisePeak(Signal& signal, double peak);
// Rounds to 16 bits; values beyond full scale are held at ±32767.
std::vector<int16_t> ToPcm16(const Signal& signal);

}  // namespace assetgen::sound
