/*
 * Composes the module from fixed song settings, the synthesised samples and six 64-row patterns.
 * The patterns are built from three four-bar chord progressions and the melody strings. They play
 * in an order list whose last pattern jumps back to the start. Every builder appends its mistakes
 * to the one tune.problems list.
 */
#include "tools/assetgen/sound/tune.h"

#include <array>
#include <optional>

#include "tools/assetgen/sound/tracker_samples.h"
#include "tools/assetgen/sound/tune_notation.h"
#include "tools/assetgen/sound/tune_parts.h"

namespace assetgen::sound {
namespace {

// Parses one chord name per bar. The first unknown name is recorded and ends the parse with
// nothing, so later bars go unchecked.
std::optional<Progression> ParseProgression(const std::array<const char*, kBars>& names,
                                            std::vector<std::string>& problems) {
  Progression chords;
  for (size_t bar = 0; bar < names.size(); ++bar) {
    const std::optional<Chord> chord = ParseChordName(names[bar]);
    if (!chord) {
      problems.push_back(std::string("unknown chord ") + names[bar]);
      return std::nullopt;
    }
    chords[bar] = *chord;
  }
  return chords;
}

// The melodies, bar by bar. C-6 is the C above middle C.
const char* const kVerseA =
    "A-5 3 A-5 3 C-6 2 E-6 4 D-6 2 C-6 2 | C-6 3 A-5 3 F-5 2 A-5 4 C-6 2 D-6 2 | "
    "E-6 3 D-6 3 C-6 2 G-5 4 C-6 2 E-6 2 | D-6 6 B-5 2 G-5 4 --- 4";
const char* const kVerseB =
    "A-5 3 A-5 3 C-6 2 E-6 4 G-6 2 E-6 2 | F-6 6 E-6 2 C-6 4 A-5 4 | "
    "G-5 3 C-6 3 E-6 2 G-6 4 E-6 2 C-6 2 | D-6 3 E-6 3 D-6 2 B-5 8";
const char* const kChorus =
    "A-5 2 C-6 2 F-6 8 E-6 2 F-6 2 | G-6 8 F-6 2 E-6 2 D-6 4 | "
    "E-6 6 D-6 2 B-5 4 G-5 4 | A-5 8 E-6 2 D-6 2 C-6 2 B-5 2";
const char* const kFinalChorus =
    "A-5 2 C-6 2 F-6 8 E-6 2 F-6 2 | G-6 8 F-6 2 E-6 2 D-6 4 | "
    "E-6 6 D-6 2 B-5 4 G-5 4 | A-5 12 --- 4";
const char* const kBridge =
    "F-6 8 E-6 4 D-6 4 | C-6 8 E-6 4 A-6 4 | F-6 6 A-6 2 G-6 4 F-6 4 | E-6 8 G#5 4 B-5 4";

// Bass and kick enter at bar 2 (row 32), where the crash also falls, while the arpeggio fades in
// over all four bars.
ItPattern Intro(const Progression& chords, std::vector<std::string>& problems) {
  PatternWriter out("intro", problems);
  WritePads(out, chords, 28);
  WriteArp(out, chords, 0, true);
  WriteBass(out, chords, BassStyle::Quarters, 2);
  WriteDrums(out, Groove::Intro);
  WriteCrash(out, 32);
  return out.Take();
}

// The second verse gets busier hats and an echo of the melody three rows late at low volume; only
// the first verse opens with a crash.
ItPattern Verse(const Progression& chords, const char* melody, bool second, std::vector<std::string>& problems) {
  PatternWriter out(second ? "verse B" : "verse A", problems);
  WritePads(out, chords, 24);
  WriteArp(out, chords, 0, false);
  WriteBass(out, chords, BassStyle::Eighths, 0);
  WriteDrums(out, second ? Groove::DriveBusy : Groove::Drive);
  WriteMelody(out, melody, kLeadChannel, 48, 0, false);
  if (second) WriteMelody(out, melody, kEchoChannel, 18, 3, false);
  if (!second) WriteCrash(out, 0);
  return out.Take();
}

// In place of the delayed echo, the final chorus doubles its melody a third below on the same rows
// and adds a second crash at row 32.
ItPattern Chorus(const Progression& chords, bool final, std::vector<std::string>& problems) {
  PatternWriter out(final ? "final chorus" : "chorus", problems);
  WritePads(out, chords, 28);
  WriteArp(out, chords, 0, false);
  WriteBass(out, chords, BassStyle::Gallop, 0);
  WriteDrums(out, Groove::Chorus);
  WriteCrash(out, 0);
  if (final) {
    WriteMelody(out, kFinalChorus, kLeadChannel, 52, 0, false);
    WriteMelody(out, kFinalChorus, kEchoChannel, 30, 0, true);
    WriteCrash(out, 32);
    // Back to the first order: the song loops in every player, whether or
    // not it honours the end-of-song marker.
    out.Command(kCrashChannel, kRows - 1, kItJumpToOrder, 0);
  } else {
    WriteMelody(out, kChorus, kLeadChannel, 52, 0, false);
    WriteMelody(out, kChorus, kEchoChannel, 18, 3, false);
  }
  return out.Take();
}

// The echo is six rows late, so the melody's last six rows on the echo channel fall past row 63
// and are dropped.
ItPattern Bridge(const Progression& chords, std::vector<std::string>& problems) {
  PatternWriter out("bridge", problems);
  WritePads(out, chords, 30);
  WriteArp(out, chords, 0, false);
  WriteBass(out, chords, BassStyle::Tresillo, 0);
  WriteDrums(out, Groove::HalfTime);
  WriteMelody(out, kBridge, kLeadChannel, 48, 0, false);
  WriteMelody(out, kBridge, kEchoChannel, 16, 6, false);
  WriteCrash(out, 0);
  return out.Take();
}

}  // namespace

Tune ComposeTune() {
  Tune tune;
  ItModule& module = tune.module;
  module.name = "Vuroduv: Beam Runner";
  // A tick lasts 2.5 / tempo seconds, so a row is 6 * 2.5 / 140 ≈ 0.107 s and a four-row beat ≈
  // 0.429 s, which gives 140 beats a minute.
  module.initialSpeed = 6;
  module.initialTempo = 140;
  module.mixVolume = 48;
  module.channelPan.assign(kPan.begin(), kPan.end());
  module.channelVolume.assign(kChannelCount, 64);
  // The list is in TuneSample order, so the sample numbers the parts write (counted from 1) select
  // the right instrument.
  module.samples = MakeTuneSamples();

  const std::optional<Progression> verse = ParseProgression({"Am", "F", "C", "G"}, tune.problems);
  const std::optional<Progression> chorus = ParseProgression({"F", "G", "Em", "Am"}, tune.problems);
  const std::optional<Progression> bridge = ParseProgression({"Dm", "Am", "Dm", "E"}, tune.problems);
  // All three progressions are parsed before this check, so every bad chord name is reported; the
  // tune then returns with problems and no patterns.
  if (!verse || !chorus || !bridge) return tune;

  module.patterns.push_back(Intro(*verse, tune.problems));                    // 0
  module.patterns.push_back(Verse(*verse, kVerseA, false, tune.problems));   // 1
  module.patterns.push_back(Verse(*verse, kVerseB, true, tune.problems));    // 2
  module.patterns.push_back(Chorus(*chorus, false, tune.problems));          // 3
  module.patterns.push_back(Bridge(*bridge, tune.problems));                 // 4
  module.patterns.push_back(Chorus(*chorus, true, tune.problems));           // 5
  // Intro, verse A, verse B, chorus, both verses again, bridge, final chorus; the final chorus's
  // jump to order 0 returns to the intro.
  module.orders = {0, 1, 2, 3, 1, 2, 4, 5};
  return tune;
}

}  // namespace assetgen::sound
