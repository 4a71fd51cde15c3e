/*
 * Building blocks for sound synthesis. Per sample, a Phase gives a waveform its position, noise
 * and filters shape the result, and envelopes like AttackRelease and Decay scale it. A finished
 * Signal then usually goes through FadeEnds, NormalisePeak and ToPcm16. Filters and noise keep
 * state between calls, so each needs its own instance and one call per sample in order.
 */
#include "tools/assetgen/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

// Xorshift steps of 13, 17 and 5; the same seed gives the same sequence, so the sounds come out
// identical on every run.
uint32_t NoiseSource::NextBits() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Keeps the top 24 bits and divides by 2^24, giving a value in [0, 1).
double NoiseSource::Uniform() { return static_cast<double>(NextBits() >> 8) / 16777216.0; }

double NoiseSource::Bipolar() { return Uniform() * 2.0 - 1.0; }

// Returns the phase before stepping, so the caller uses the current sample's phase. The floor
// subtraction keeps the stored value in [0, 1).
double Phase::Advance(double frequency, double rate) {
  const double before = value_;
  value_ += frequency / rate;
  value_ -= std::floor(value_);
  return before;
}

double SineWave(double phase) { return std::sin(2.0 * kPi * phase); }

double TriangleWave(double phase) {
  const double p = phase - std::floor(phase);
  // Rises from -1 at phase 0 to 1 at 0.5 and falls back to -1 at 1.
  return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

namespace {

// The polyBLEP residual that smooths a unit step at phase 0.
double Blep(double phase, double step) {
  // Corrects only within one step on either side of the jump, using a second-order polynomial that
  // is -1 at phase 0 and 0 one step away.
  if (step <= 0.0) return 0.0;
  if (phase < step) {
    const double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    const double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

double SawWave(double phase, double step) {
  const double p = phase - std::floor(phase);
  return 2.0 * p - 1.0 - Blep(p, step);
}

// The rising edge at phase 0 gets Blep added. The falling edge at `duty` gets it subtracted, on a
// phase shifted so that it wraps at `duty`.
double PulseWave(double phase, double step, double duty) {
  const double p = phase - std::floor(phase);
  double value = p < duty ? 1.0 : -1.0;
  value += Blep(p, step);
  double falling = p - duty;
  falling -= std::floor(falling);
  value -= Blep(falling, step);
  // Without this a narrow pulse carries a DC offset, which thumps at the start and end of a sound.
  return value - (2.0 * duty - 1.0);
}

// Raised-cosine ramps: the attack ramp goes from 0 to 1 over `attack`, and the release ramp
// mirrors it over the last `release` seconds. The gain is zero at and outside the ends.
double AttackRelease(double t, double length, double attack, double release) {
  if (t <= 0.0 || t >= length) return 0.0;
  double gain = 1.0;
  if (attack > 0.0 && t < attack) gain *= 0.5 - 0.5 * std::cos(kPi * t / attack);
  const double left = length - t;
  if (release > 0.0 && left < release) gain *= 0.5 - 0.5 * std::cos(kPi * left / release);
  return gain;
}

double Decay(double t, double timeConstant) { return std::exp(-t / timeConstant); }

double Glide(double from, double to, double amount) {
  const double a = std::clamp(amount, 0.0, 1.0);
  // Moves exponentially, so the pitch changes evenly on a musical scale: from 200 to 800 at amount
  // 0.5 gives 400. Amount is clamped to 0..1.
  return from * std::pow(to / from, a);
}

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Note 69 gives 440 Hz and each semitone multiplies by 2^(1/12), so note 60 gives about 261.63 Hz.
double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

StateVariableFilter::Output StateVariableFilter::Process(double input, double cutoff,
                                                         double resonance, double rate) {
  // The cutoff is held below half the rate so the tangent stays finite. Resonance is floored at
  // 0.05, which caps the damping k at 20.
  const double limited = std::clamp(cutoff, 10.0, rate * 0.49);
  const double g = std::tan(kPi * limited / rate);
  const double k = 1.0 / std::max(resonance, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  // v2 is the low-pass output, v1 the band-pass and the remainder the high-pass.
  return {v2, v1, input - k * v1 - v2};
}

double OnePoleLowPass::Process(double input, double cutoff, double rate) {
  const double coefficient = 1.0 - std::exp(-2.0 * kPi * std::clamp(cutoff, 1.0, rate * 0.49) / rate);
  state_ += coefficient * (input - state_);
  return state_;
}

void FadeEnds(Signal& signal, double rate, double fadeIn, double fadeOut) {
  const double length = static_cast<double>(signal.size()) / rate;
  for (size_t i = 0; i < signal.size(); ++i) {
    // Sample centres, so the first and last samples are scaled but not zeroed twice.
    const double t = (static_cast<double>(i) + 0.5) / rate;
    signal[i] *= AttackRelease(t, length, fadeIn, fadeOut);
  }
}

double PeakOf(const Signal& signal) {
  double peak = 0.0;
  for (double v : signal) peak = std::max(peak, std::fabs(v));
  return peak;
}

void NormalisePeak(Signal& signal, double peak) {
  const double current = PeakOf(signal);
  // A silent signal is left untouched rather than divided by zero.
  if (current <= 0.0) return;
  const double scale = peak / current;
  for (double& v : signal) v *= scale;
}

std::vector<int16_t> ToPcm16(const Signal& signal) {
  std::vector<int16_t> pcm(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) {
    // Clamping to ±32767 saturates any overshoot and never produces -32768.
    const double scaled = std::clamp(std::round(signal[i] * 32767.0), -32767.0, 32767.0);
    pcm[i] = static_cast<int16_t>(scaled);
  }
  return pcm;
}

}  // namespace assetgen::sound
