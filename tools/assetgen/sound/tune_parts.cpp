/*
 * Writes each part of the arrangement into a PatternWriter: pads and bass follow each bar's chord,
 * and an arpeggio runs in sixteenths. Drums follow the chosen groove and end in a snare fill;
 * crashes and melodies parsed from phrase text complete the parts. Each part has its own channels,
 * and a later note on a cell replaces the earlier one, which is how the fill overrides groove
 * snares.
 */
#include "tools/assetgen/sound/tune_parts.h"

#include <algorithm>
#include <optional>

#include "tools/assetgen/sound/tracker_samples.h"

namespace assetgen::sound {
namespace {

// Snare hits that climb in loudness over the last rows of the pattern.
void WriteFill(PatternWriter& out, const std::vector<int>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // The volume climbs to 64 on the last hit. Four hits give 41, 49, 56 and 64, and the
    // sixteen-row roll starts at 35.
    const int volume = 34 + static_cast<int>(30 * (i + 1) / rows.size());
    out.Note(kSnareChannel, rows[i], 60, kSampleSnare, volume);
  }
}

}  // namespace

void WritePads(PatternWriter& out, const Progression& chords, int volume) {
  int lastLow = -1;
  int lastHigh = -1;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = chords[static_cast<size_t>(bar)];
    // The third is placed from G-4 (55) up and the fifth just above it: Am gives C at 60 and E at
    // 64, and F gives A at 57 and C at 60.
    const int low = NoteAtOrAbove(chord.third, 55);
    const int high = NoteAtOrAbove(chord.fifth, low + 1);
    // Only a change is written, so an unchanged voice keeps sounding from the bar before; lastLow
    // starts at -1, so bar 0 is always struck.
    if (low != lastLow) out.Note(kPadLowChannel, bar * kRowsPerBar, low, kSamplePad, volume);
    if (high != lastHigh) out.Note(kPadHighChannel, bar * kRowsPerBar, high, kSamplePad, volume);
    lastLow = low;
    lastHigh = high;
  }
}

void WriteArp(PatternWriter& out, const Progression& chords, int fromBar, bool fadeIn) {
  constexpr std::array<int, kRowsPerBar> kShape = {0, 1, 2, 3, 1, 2, 3, 2, 0, 1, 2, 3, 1, 2, 3, 2};
  for (int bar = fromBar; bar < kBars; ++bar) {
    const Chord& chord = chords[static_cast<size_t>(bar)];
    std::array<int, 3> triad = {NoteAtOrAbove(chord.root, 64), NoteAtOrAbove(chord.third, 64),
                                NoteAtOrAbove(chord.fifth, 64)};
    std::sort(triad.begin(), triad.end());
    // The fourth tone is the lowest triad note an octave up, not always the root: Am sorts to 64,
    // 69, 72 and adds 76.
    const std::array<int, 4> tones = {triad[0], triad[1], triad[2], triad[0] + 12};
    for (int step = 0; step < kRowsPerBar; ++step) {
      int volume = step % 4 == 0 ? 36 : 24;
      // The scaling is integer: in bar 0, 36 and 24 become 9 and 6, and bar 3 plays at full
      // volume.
      if (fadeIn) volume = volume * (bar + 1) / kBars;
      out.Note(kArpChannel, bar * kRowsPerBar + step, tones[static_cast<size_t>(kShape[static_cast<size_t>(step)])],
               kSamplePluck, volume);
    }
  }
}

void WriteBass(PatternWriter& out, const Progression& chords, BassStyle style, int fromBar) {
  struct Hit {
    int row;
    bool octave;
  };
  std::vector<Hit> bar;
  switch (style) {
    case BassStyle::Quarters:
      bar = {{0, false}, {4, false}, {8, false}, {12, false}};
      break;
    case BassStyle::Eighths:
      // Eighths fall on even rows, and rows 2, 6, 10 and 14 jump an octave.
      for (int row = 0; row < kRowsPerBar; row += 2) bar.push_back({row, (row / 2) % 2 == 1});
      break;
    case BassStyle::Gallop:
      for (int beat = 0; beat < 4; ++beat) {
        bar.push_back({beat * 4, false});
        bar.push_back({beat * 4 + 2, false});
        bar.push_back({beat * 4 + 3, true});
      }
      break;
    case BassStyle::Tresillo:
      bar = {{0, false}, {3, false}, {6, true}, {8, false}, {10, false}, {12, true}, {14, false}};
      break;
  }
  for (int b = fromBar; b < kBars; ++b) {
    // Roots land between 40 and 51. Octave hits play 12 higher and quieter, at 44 against 52.
    const int root = NoteAtOrAbove(chords[static_cast<size_t>(b)].root, 40);
    for (const Hit& hit : bar) {
      out.Note(kBassChannel, b * kRowsPerBar + hit.row, root + (hit.octave ? 12 : 0), kSampleBass,
               hit.octave ? 44 : 52);
    }
  }
}

void WriteDrums(PatternWriter& out, Groove groove) {
  for (int bar = 0; bar < kBars; ++bar) {
    const int at = bar * kRowsPerBar;
    // Only the half-time groove uses this, leaving its last bar to the sixteen-hit snare roll.
    const bool lastBar = bar == kBars - 1;
    for (int step = 0; step < kRowsPerBar; ++step) {
      const int row = at + step;
      const bool beat = step % 4 == 0;
      const bool eighth = step % 2 == 0;
      switch (groove) {
        case Groove::Intro:
          if (eighth) out.Note(kHatChannel, row, 60, kSampleClosedHat, beat ? 30 : 20);
          if (bar >= 2 && beat) out.Note(kKickChannel, row, 60, kSampleKick, 50);
          break;
        case Groove::Drive:
        case Groove::DriveBusy:
          if (beat) out.Note(kKickChannel, row, 60, kSampleKick, 56);
          if (step == 4 || step == 12) out.Note(kSnareChannel, row, 60, kSampleSnare, 60);
          // Step 14 gets an open hat instead of a closed one, and DriveBusy also fills the odd
          // sixteenths at volume 18.
          if (step == 14) {
            out.Note(kHatChannel, row, 60, kSampleOpenHat, 30);
          } else if (groove == Groove::DriveBusy || eighth) {
            out.Note(kHatChannel, row, 60, kSampleClosedHat, beat ? 36 : (eighth ? 28 : 18));
          }
          break;
        case Groove::Chorus:
          if (beat) out.Note(kKickChannel, row, 60, kSampleKick, 56);
          if (step == 4 || step == 12) out.Note(kSnareChannel, row, 60, kSampleSnare, 62);
          // Open hats fall on the off-beat eighths and closed ones on the beats.
          if (step % 4 == 2) {
            out.Note(kHatChannel, row, 60, kSampleOpenHat, 32);
          } else if (eighth) {
            out.Note(kHatChannel, row, 60, kSampleClosedHat, 34);
          }
          break;
        case Groove::HalfTime:
          if (!lastBar && (step == 0 || step == 10)) out.Note(kKickChannel, row, 60, kSampleKick, 56);
          if (!lastBar && step == 8) out.Note(kSnareChannel, row, 60, kSampleSnare, 62);
          if (eighth) out.Note(kHatChannel, row, 60, kSampleClosedHat, beat ? 32 : 22);
          break;
      }
    }
  }
  switch (groove) {
    case Groove::Intro:
      WriteFill(out, {60, 61, 62, 63});
      break;
    case Groove::Drive:
    case Groove::DriveBusy:
    case Groove::Chorus:
      WriteFill(out, {56, 58, 60, 61, 62, 63});
      break;
    // Rows 48 to 63 give a snare hit on every row of the last bar.
    case Groove::HalfTime: {
      std::vector<int> roll;
      for (int row = 48; row < kRows; ++row) roll.push_back(row);
      WriteFill(out, roll);
      break;
    }
  }
}

void WriteCrash(PatternWriter& out, int row) { out.Note(kCrashChannel, row, 60, kSampleCrash, 40); }

void WriteMelody(PatternWriter& out, const std::string& text, int channel, int volume, int delay, bool harmony) {
  const std::optional<std::vector<PhraseNote>> phrase = ParsePhrase(text, kRowsPerBar);
  if (!phrase) {
    out.Problem("phrase does not parse: " + text);
    return;
  }
  // A phrase must fill exactly 64 rows. On either failure the problem is recorded under the
  // pattern's name and nothing of the phrase is written.
  if (PhraseRows(*phrase) != kRows) {
    out.Problem("phrase fills " + std::to_string(PhraseRows(*phrase)) + " rows: " + text);
    return;
  }
  for (const PhraseNote& note : *phrase) {
    if (note.note < 0) {
      out.Release(channel, note.row + delay);
    } else {
      out.Note(channel, note.row + delay, harmony ? ThirdBelowInAMinor(note.note) : note.note, kSampleLead,
               volume);
    }
  }
}

}  // namespace assetgen::sound
