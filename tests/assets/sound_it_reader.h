#pragma once
// An Impulse Tracker module reader written for the tests, apart from the
// writer: it checks every table, offset and packed row against the file and
// says what is wrong instead of reading past the end.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/sound/it_writer.h"

namespace soundtest {

struct ReadItSample {
  std::string name;
  uint8_t globalVolume = 0;
  uint8_t flags = 0;
  uint8_t defaultVolume = 0;
  uint8_t convert = 0;
  uint32_t length = 0;
  uint32_t loopBegin = 0;
  uint32_t loopEnd = 0;
  uint32_t c5Speed = 0;
  uint32_t sustainBegin = 0;
  uint32_t sustainEnd = 0;
  uint32_t dataOffset = 0;
  std::vector<int16_t> data;  // 8-bit data is scaled up to 16 bits

  bool Looped() const { return (flags & 16) != 0; }
  bool SustainLooped() const { return (flags & 32) != 0; }
};

struct ReadItPattern {
  int rows = 0;
  std::vector<std::array<assetgen::sound::ItCell, 64>> cells;  // [row][channel]
};

struct ReadItModule {
  std::string name;
  uint32_t orderCount = 0;
  uint32_t instrumentCount = 0;
  uint32_t sampleCount = 0;
  uint32_t patternCount = 0;
  uint32_t flags = 0;
  int globalVolume = 0;
  int mixVolume = 0;
  int speed = 0;
  int tempo = 0;
  std::array<uint8_t, 64> channelPan{};
  std::array<uint8_t, 64> channelVolume{};
  std::vector<uint8_t> orders;
  std::vector<ReadItSample> samples;
  std::vector<ReadItPattern> patterns;  // an offset of 0 reads as 64 empty rows
};

std::optional<ReadItPattern> UnpackItPattern(const std::vector<uint8_t>& file, size_t offset, std::string& error);
std::optional<ReadItModule> ReadIt(const std::vector<uint8_t>& file, std::string& error);

// Seconds from the first order until the song ends or jumps back, following
// B (jump to order), C (break to row), A (speed) and T (tempo).
double SongSeconds(const ReadItModule& module);

}  // namespace soundtest
