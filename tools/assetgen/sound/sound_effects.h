#pragma once
// The eight sound effects of the game, synthesised from scratch.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::sound {

constexpr uint32_t kEffectRate = 44100;

struct SoundEffect {
  std::string name;  // file name under sfx/
  uint32_t sampleRate = kEffectRate;
  std::vector<int16_t> samples;  // mono
};

// jump, shot, spawn, explode, dash, coin, button, levelup, in that order;
// each peaks at -3 dBFS and fades in and out over a few milliseconds.
std::vector<SoundEffect> MakeSoundEffects();

}  // namespace assetgen::sound
