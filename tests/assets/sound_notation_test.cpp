// The notation the tune is written in.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/assetgen/sound/tune.h"
#include "tools/assetgen/sound/tune_notation.h"

namespace {

using namespace assetgen::sound;

// One table row: the text to parse and the note number, or nullopt when the name must be refused.
struct NoteCase {
  const char* name;
  std::optional<int> note;
};

class NoteNames : public testing::TestWithParam<NoteCase> {};

TEST_P(NoteNames, ReadAsTrackersShowThem) { EXPECT_EQ(ParseNoteName(GetParam().name), GetParam().note); }

// Notes number octave times 12 plus semitone, so A-5 is 5 × 12 + 9 = 69 and B-9 is 119, the
// highest. The refused names cover H, lower case, a missing or extra octave digit, a flat and the
// empty string.
INSTANTIATE_TEST_SUITE_P(Table, NoteNames,
                         testing::Values(NoteCase{"C-5", 60}, NoteCase{"A-5", 69}, NoteCase{"C#5", 61},
                                         NoteCase{"B-4", 59}, NoteCase{"C-0", 0}, NoteCase{"B-9", 119},
                                         NoteCase{"G#5", 68}, NoteCase{"H-5", std::nullopt},
                                         NoteCase{"c-5", std::nullopt}, NoteCase{"C5", std::nullopt},
                                         NoteCase{"C-55", std::nullopt}, NoteCase{"Cb5", std::nullopt},
                                         NoteCase{"", std::nullopt}));

TEST(Phrase, NotesAndRestsFallOnTheirRows) {
  // With bars of 8 rows, A-5 fills rows 0 to 2 and the rest fills rows 3 to 7, so the bar line
  // falls on row 8, where C-6 starts; the phrase spans 3 + 5 + 16 = 24 rows.
  const auto phrase = ParsePhrase("A-5 3 --- 5 | C-6 16", 8);
  ASSERT_TRUE(phrase.has_value());
  ASSERT_EQ(phrase->size(), 3u);
  EXPECT_EQ((*phrase)[0].row, 0);
  EXPECT_EQ((*phrase)[0].note, 69);
  EXPECT_EQ((*phrase)[0].length, 3);
  EXPECT_EQ((*phrase)[1].row, 3);
  EXPECT_EQ((*phrase)[1].note, -1);
  EXPECT_EQ((*phrase)[2].row, 8);
  EXPECT_EQ((*phrase)[2].note, 72);
  EXPECT_EQ(PhraseRows(*phrase), 24);
}

TEST(Phrase, RefusesWhatDoesNotScan) {
  // Three rows cannot fill a 16-row bar, so the bar line falls inside it.
  EXPECT_FALSE(ParsePhrase("A-5 3 | C-6 4", 16).has_value()) << "bar line inside a bar";
  EXPECT_FALSE(ParsePhrase("A-5", 16).has_value()) << "length missing";
  EXPECT_FALSE(ParsePhrase("A-5 0", 16).has_value()) << "zero length";
  EXPECT_FALSE(ParsePhrase("A-5 x", 16).has_value());
  EXPECT_FALSE(ParsePhrase("Q-5 4", 16).has_value());
}

// Pitch classes 0 to 11 with C as 0.
struct ChordCase {
  const char* name;
  int root;
  int third;
  int fifth;
};

class ChordNames : public testing::TestWithParam<ChordCase> {};

TEST_P(ChordNames, SpellTheTriad) {
  const auto chord = ParseChordName(GetParam().name);
  ASSERT_TRUE(chord.has_value());
  EXPECT_EQ(chord->root, GetParam().root);
  EXPECT_EQ(chord->third, GetParam().third);
  EXPECT_EQ(chord->fifth, GetParam().fifth);
}

// Am: root A is 9, the minor third is (9 + 3) mod 12 = 0 (C) and the fifth is (9 + 7) mod 12 = 4
// (E); F major gives 5, 9 and 0.
INSTANTIATE_TEST_SUITE_P(Table, ChordNames,
                         testing::Values(ChordCase{"Am", 9, 0, 4}, ChordCase{"F", 5, 9, 0}, ChordCase{"E", 4, 8, 11},
                                         ChordCase{"C#m", 1, 4, 8}, ChordCase{"Bb", 10, 2, 5}, ChordCase{"G", 7, 11, 2}));

TEST(ChordNames, RefuseOthers) {
  EXPECT_FALSE(ParseChordName("").has_value());
  EXPECT_FALSE(ParseChordName("Amaj7").has_value());
  EXPECT_FALSE(ParseChordName("X").has_value());
}

TEST(Voicing, NoteAtOrAboveFindsTheNearestOctave) {
  // Note 40 has pitch class 40 mod 12 = 4 (E), so the nearest A at or above it is 45.
  EXPECT_EQ(NoteAtOrAbove(9, 40), 45);  // A above E-3
  EXPECT_EQ(NoteAtOrAbove(4, 40), 40);  // E itself
  EXPECT_EQ(NoteAtOrAbove(3, 40), 51);  // D# wraps to the octave above
}

// Each note drops to the scale note two steps below in A minor, which is three or four semitones
// down depending on the step.
TEST(Voicing, ThirdBelowStaysInAMinor) {
  EXPECT_EQ(ThirdBelowInAMinor(72), 69);  // C-6 → A-5
  EXPECT_EQ(ThirdBelowInAMinor(69), 65);  // A-5 → F-5
  EXPECT_EQ(ThirdBelowInAMinor(76), 72);  // E-6 → C-6
  EXPECT_EQ(ThirdBelowInAMinor(62), 59);  // D-5 → B-4
  EXPECT_EQ(ThirdBelowInAMinor(68), 65);  // G#5 is outside the scale: a minor third
}

// ComposeTune collects its own notation problems, and any problem fails the test and is printed.
TEST(Tune, IsWrittenDownWithoutMistakes) {
  const Tune tune = ComposeTune();
  EXPECT_TRUE(tune.problems.empty()) << testing::PrintToString(tune.problems);
}

}  // namespace
