#pragma once
// The parts of the tune's arrangement, each written into a pattern by one
// function: pads, arpeggio, bass, drums and melodies.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/sound/it_writer.h"
#include "tools/assetgen/sound/tune_notation.h"

namespace assetgen::sound {

constexpr int kRows = 64;
constexpr int kRowsPerBar = 16;
constexpr int kBars = kRows / kRowsPerBar;

enum Channel : int {
  kKickChannel,
  kSnareChannel,
  kHatChannel,
  kCrashChannel,
  kBassChannel,
  kLeadChannel,
  kEchoChannel,
  kArpChannel,
  kPadLowChannel,
  kPadHighChannel,
  kChannelCount,
};

// Left 0, centre 32, right 64, in channel order.
constexpr std::array<int, kChannelCount> kPan = {32, 30, 40, 24, 32, 26, 42, 46, 18, 46};

using Progression = std::array<Chord, kBars>;

// Writes notes into one pattern and collects mistakes instead of stopping.
class PatternWriter {
 public:
  PatternWriter(std::string name, std::vector<std::string>& problems)
      : name_(std::move(name)), problems_(problems), pattern_(kRows, kChannelCount) {}

  // Rows past the pattern are dropped: echoes run off the end on purpose.
  void Note(int channel, int row, int note, int sample, int volume) {
    if (row < 0 || row >= kRows) return;
    ItCell& cell = pattern_.At(row, channel);
    cell.note = note;
    cell.sample = sample;
    cell.volume = volume;
  }
  void Release(int channel, int row) {
    if (row < 0 || row >= kRows) return;
    pattern_.At(row, channel).note = kItNoteOff;
  }
  void Command(int channel, int row, ItCommand command, uint8_t parameter) {
    if (row < 0 || row >= kRows) return;
    pattern_.At(row, channel).command = command;
    pattern_.At(row, channel).parameter = parameter;
  }
  void Problem(const std::string& what) { problems_.push_back(name_ + ": " + what); }
  ItPattern Take() { return std::move(pattern_); }

 private:
  std::string name_;
  std::vector<std::string>& problems_;
  ItPattern pattern_;
};

// Sixteenth-note arpeggio over the chord, accented on the beat. `fromBar`
// leaves the first bars empty; in a fade-in each bar is louder than the last.
void WriteArp(PatternWriter& out, const Progression& chords, int fromBar, bool fadeIn);

// Two pad voices on the third and fifth; the bass has the root. A voice whose
// note carries over into the next chord is held, not struck again.
void WritePads(PatternWriter& out, const Progression& chords, int volume);

enum class BassStyle { Quarters, Eighths, Gallop, Tresillo };

// Bass on the chord root between E-3 and D#4, with jumps to the octave above.
void WriteBass(PatternWriter& out, const Progression& chords, BassStyle style, int fromBar);

enum class Groove { Intro, Drive, DriveBusy, Chorus, HalfTime };

// Kick, snare and hats of a whole pattern, ending in a snare fill.
void WriteDrums(PatternWriter& out, Groove groove);

void WriteCrash(PatternWriter& out, int row);

// A phrase of the lead sample on one channel, `delay` rows late, or a third
// lower for a harmony; a rest releases the note before it.
void WriteMelody(PatternWriter& out, const std::string& text, int channel, int volume, int delay, bool harmony);

}  // namespace assetgen::sound
