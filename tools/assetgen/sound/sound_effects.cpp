#include "tools/assetgen/sound/sound_effects.h"

#include <cmath>

#include "tools/assetgen/sound/synth.h"

namespace assetgen::sound {
namespace {

constexpr double kRate = kEffectRate;

Signal Silence(double seconds) { return Signal(static_cast<size_t>(std::lround(seconds * kRate)), 0.0); }

double TimeOf(size_t index) { return static_cast<double>(index) / kRate; }

// Rising chirp: a pulse wave whose pitch leaps up fast and then settles higher.
Signal MakeJump() {
  Signal out = Silence(0.24);
  const double length = 0.24;
  Phase phase;
  StateVariableFilter soften;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double a = t / length;
    const double frequency = Glide(230.0, 780.0, std::pow(a, 0.6));
    const double step = frequency / kRate;
    const double p = phase.Advance(frequency, kRate);
    const double tone = 0.65 * PulseWave(p, step, 0.25 + 0.2 * a) + 0.35 * TriangleWave(p);
    const double filtered = soften.Process(tone, 4500.0, 0.7, kRate).low;
    out[i] = filtered * AttackRelease(t, length, 0.004, 0.09) * (1.0 - 0.35 * a);
  }
  return out;
}

// Beam laser: a tone diving from a high whine, phase-modulated into a buzz and
// chopped by a fast tremolo.
Signal MakeShot() {
  const double length = 0.32;
  Signal out = Silence(length);
  Phase carrier;
  Phase modulator;
  Phase under;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double frequency = 160.0 + 2100.0 * Decay(t, 0.05);
    const double index = 0.45 * Decay(t, 0.09);
    const double m = SineWave(modulator.Advance(frequency * 1.5, kRate));
    const double c = carrier.Advance(frequency, kRate);
    const double zap = SineWave(c + index * m);
    const double body = PulseWave(under.Advance(frequency * 0.5, kRate), frequency * 0.5 / kRate, 0.5);
    const double tremolo = 0.78 + 0.22 * SineWave(55.0 * t);
    out[i] = (0.7 * zap + 0.3 * body) * tremolo * Decay(t, 0.11) * AttackRelease(t, length, 0.002, 0.06);
  }
  return out;
}

// Shimmering rising sweep: detuned voices in fifths and octaves glide up
// together, with a fast tremolo and a band of glittering noise above them.
Signal MakeSpawn() {
  const double length = 0.9;
  Signal out = Silence(length);
  const double ratios[] = {1.0, 1.5, 2.0, 3.0};
  const double detune[] = {1.0, 1.004, 0.997, 1.006};
  Phase voices[4];
  NoiseSource noise(0x5EA7u);
  StateVariableFilter glitter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double a = t / length;
    const double smooth = a * a * (3.0 - 2.0 * a);
    const double base = Glide(200.0, 1100.0, smooth);
    double tone = 0.0;
    for (int v = 0; v < 4; ++v) {
      const double p = voices[v].Advance(base * ratios[v] * detune[v], kRate);
      tone += (v == 0 ? SineWave(p) : TriangleWave(p)) / (1.0 + v);
    }
    const double sparkle = glitter.Process(noise.Bipolar(), base * 4.0, 6.0, kRate).band;
    const double tremolo = 0.65 + 0.35 * SineWave(16.0 * t);
    out[i] = (0.55 * tone + 0.9 * sparkle) * tremolo * AttackRelease(t, length, 0.15, 0.35);
  }
  return out;
}

// Explosion: noise through a low-pass that closes as it dies away, a falling
// sine thump underneath, and soft saturation for grit.
Signal MakeExplode() {
  const double length = 1.1;
  Signal out = Silence(length);
  NoiseSource noise(0xB00Au);
  StateVariableFilter rumble;
  OnePoleLowPass crackleSmooth;
  Phase thump;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double cutoff = Glide(5200.0, 140.0, std::sqrt(t / length));
    const double burst = rumble.Process(noise.Bipolar(), cutoff, 0.9, kRate).low * Decay(t, 0.3);
    const double crackle =
        crackleSmooth.Process(noise.Uniform() < 0.004 * Decay(t, 0.25) ? noise.Bipolar() * 6.0 : 0.0, 3000.0, kRate);
    const double frequency = 42.0 + 75.0 * Decay(t, 0.045);
    const double low = SineWave(thump.Advance(frequency, kRate)) * Decay(t, 0.16);
    const double mixed = 1.4 * burst + 0.8 * low + crackle;
    out[i] = std::tanh(1.6 * mixed) * AttackRelease(t, length, 0.002, 0.3);
  }
  return out;
}

// Whoosh: a resonant band of noise that sweeps up and back down as it swells
// and fades.
Signal MakeDash() {
  const double length = 0.38;
  Signal out = Silence(length);
  NoiseSource noise(0xDA5Bu);
  StateVariableFilter band;
  StateVariableFilter air;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double a = t / length;
    const double arc = std::sin(kPi * a);
    const double centre = 380.0 * std::pow(9.0, arc * (1.0 - 0.3 * a));
    const double n = noise.Bipolar();
    const double swept = band.Process(n, centre, 2.2, kRate).band;
    const double body = air.Process(n, 900.0, 0.6, kRate).low;
    out[i] = (swept + 0.25 * body) * std::pow(arc, 1.4);
  }
  return out;
}

// Coin: a short bright tone and then a higher one that rings out; the pitch
// switches without restarting the wave, so there is no click between them.
Signal MakeCoin() {
  const double length = 0.5;
  const double split = 0.075;
  Signal out = Silence(length);
  Phase phase;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double frequency = t < split ? 987.77 : 1318.51;
    const double p = phase.Advance(frequency, kRate);
    const double tone = 0.55 * SineWave(p) + 0.3 * PulseWave(p, frequency / kRate, 0.5) + 0.15 * SineWave(2.0 * p);
    const double level = t < split ? 1.0 : Decay(t - split, 0.14);
    out[i] = tone * level * AttackRelease(t, length, 0.002, 0.06);
  }
  return out;
}

// Button: a very short blip falling slightly in pitch.
Signal MakeButton() {
  const double length = 0.07;
  Signal out = Silence(length);
  Phase phase;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeOf(i);
    const double frequency = Glide(1500.0, 1000.0, t / length);
    const double p = phase.Advance(frequency, kRate);
    const double tone = 0.75 * SineWave(p) + 0.25 * PulseWave(p, frequency / kRate, 0.5);
    out[i] = tone * Decay(t, 0.022) * AttackRelease(t, length, 0.0015, 0.015);
  }
  return out;
}

// One voice of the fanfare: saw and pulse, a little vibrato once it has rung a while.
void AddFanfareNote(Signal& out, double start, double length, double frequency, double gain, double decay) {
  Phase phase;
  StateVariableFilter tone;
  const size_t first = static_cast<size_t>(std::lround(start * kRate));
  for (size_t i = first; i < out.size(); ++i) {
    const double t = TimeOf(i) - start;
    if (t >= length) break;
    const double vibrato = t > 0.25 ? 1.0 + 0.006 * SineWave(6.0 * (t - 0.25)) : 1.0;
    const double f = frequency * vibrato;
    const double p = phase.Advance(f, kRate);
    const double raw = 0.5 * SawWave(p, f / kRate) + 0.5 * PulseWave(p, f / kRate, 0.3);
    const double filtered = tone.Process(raw, 4200.0, 0.8, kRate).low;
    out[i] += gain * filtered * Decay(t, decay) * AttackRelease(t, length, 0.006, 0.04);
  }
}

// Level up: an arpeggio climbing C major, landing on a held major chord.
Signal MakeLevelUp() {
  const double length = 1.15;
  Signal out = Silence(length);
  const int climb[] = {72, 76, 79, 84};
  for (int n = 0; n < 4; ++n) AddFanfareNote(out, 0.09 * n, 0.13, NoteFrequency(climb[n]), 1.0, 0.2);
  const int chord[] = {84, 88, 91, 96};
  for (int n = 0; n < 4; ++n) {
    AddFanfareNote(out, 0.36, length - 0.36, NoteFrequency(chord[n]), n == 0 ? 0.8 : 0.5, 0.45);
  }
  FadeEnds(out, kRate, 0.0, 0.3);
  return out;
}

SoundEffect Finish(const std::string& name, Signal signal) {
  FadeEnds(signal, kRate, 0.002, 0.012);
  NormalisePeak(signal, DbToGain(-3.0));
  return {name, kEffectRate, ToPcm16(signal)};
}

}  // namespace

std::vector<SoundEffect> MakeSoundEffects() {
  std::vector<SoundEffect> effects;
  effects.push_back(Finish("jump.wav", MakeJump()));
  effects.push_back(Finish("shot.wav", MakeShot()));
  effects.push_back(Finish("spawn.wav", MakeSpawn()));
  effects.push_back(Finish("explode.wav", MakeExplode()));
  effects.push_back(Finish("dash.wav", MakeDash()));
  effects.push_back(Finish("coin.wav", MakeCoin()));
  effects.push_back(Finish("button.wav", MakeButton()));
  effects.push_back(Finish("levelup.wav", MakeLevelUp()));
  return effects;
}

}  // namespace assetgen::sound
