#pragma once
// Impulse Tracker modules in sample mode (no instruments): the song, its
// samples and patterns, and the writer that lays them out as an .IT file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen::sound {

constexpr int kItMaxChannels = 64;
constexpr int kItNoNote = -1;
constexpr int kItNoteCut = 254;
constexpr int kItNoteOff = 255;
constexpr int kItNoVolume = -1;
constexpr uint8_t kItEndOfSong = 255;

// Effect letters of the command column (A = 1).
enum ItCommand : uint8_t {
  kItNoCommand = 0,
  kItSetSpeed = 1,      // A
  kItJumpToOrder = 2,   // B
  kItBreakToRow = 3,    // C
  kItVolumeSlide = 4,   // D
  kItSetTempo = 20,     // T
};

struct ItSample {
  std::string name;      // at most 25 characters are kept
  std::string fileName;  // at most 12
  std::vector<int16_t> data;  // 16-bit signed mono
  uint32_t c5Speed = 44100;   // playback rate of note C-5
  uint8_t defaultVolume = 64;
  uint8_t globalVolume = 64;
  bool loop = false;
  uint32_t loopBegin = 0;
  uint32_t loopEnd = 0;  // one past the last looped sample
  bool sustainLoop = false;
  uint32_t sustainBegin = 0;
  uint32_t sustainEnd = 0;
};

struct ItCell {
  int note = kItNoNote;  // 0-119 (C-0 = 0, C-5 = 60), kItNoteCut, kItNoteOff
  int sample = 0;        // 1-based; 0 = none
  int volume = kItNoVolume;  // 0-64
  uint8_t command = kItNoCommand;
  uint8_t parameter = 0;

  bool IsEmpty() const {
    return note == kItNoNote && sample == 0 && volume == kItNoVolume && command == kItNoCommand;
  }
  bool operator==(const ItCell&) const = default;
};

class ItPattern {
 public:
  ItPattern(int rows, int channels) : rows_(rows), channels_(channels), cells_(static_cast<size_t>(rows * channels)) {}
  int rows() const { return rows_; }
  int channels() const { return channels_; }
  ItCell& At(int row, int channel) { return cells_.at(static_cast<size_t>(row * channels_ + channel)); }
  const ItCell& At(int row, int channel) const { return cells_.at(static_cast<size_t>(row * channels_ + channel)); }

 private:
  int rows_;
  int channels_;
  std::vector<ItCell> cells_;
};

struct ItModule {
  std::string name;  // at most 25 characters are kept
  int initialSpeed = 6;
  int initialTempo = 125;
  int globalVolume = 128;
  int mixVolume = 48;
  int separation = 128;
  std::vector<int> channelPan;     // 0-64 for each channel in use; the rest are disabled
  std::vector<int> channelVolume;  // 0-64, same length as channelPan
  std::vector<uint8_t> orders;     // pattern numbers; the end-of-song marker is added
  std::vector<ItSample> samples;
  std::vector<ItPattern> patterns;
};

// The packed form of one pattern: the 8-byte header and the rows.
std::vector<uint8_t> PackItPattern(const ItPattern& pattern);

// The whole file, or nothing (with the reason in `error`) when the module
// breaks a limit of the format.
std::optional<std::vector<uint8_t>> EncodeIt(const ItModule& module, std::string& error);

}  // namespace assetgen::sound
