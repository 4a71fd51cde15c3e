#pragma once
// RIFF WAVE files: 16-bit mono PCM, the form every sound of the game takes.

#include <cstdint>
#include <vector>

namespace assetgen::sound {

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, uint32_t sampleRate);

}  // namespace assetgen::sound
