#pragma once
// The small notation the tune is written in: tracker note names, phrases of
// notes with lengths in rows, and chord names.

#include <optional>
#include <string>
#include <vector>

namespace assetgen::sound {

// "C-5", "C#5", ... "B-9" as trackers show them; C-5 = 60 (261.6 Hz), A-5 = 440 Hz.
std::optional<int> ParseNoteName(const std::string& name);

struct PhraseNote {
  int row = 0;
  int note = -1;  // -1 for a rest
  int length = 0;
};

// Notes and rests ("---"), each followed by its length in rows, with optional
// bar lines "|" that must fall on multiples of rowsPerBar:
// "A-5 3 C-6 5 --- 8 | E-6 16". Nothing when a word does not parse or a bar
// line is misplaced.
std::optional<std::vector<PhraseNote>> ParsePhrase(const std::string& text, int rowsPerBar);
int PhraseRows(const std::vector<PhraseNote>& phrase);

// A triad as pitch classes (0 = C, 9 = A).
struct Chord {
  int root = 0;
  int third = 0;
  int fifth = 0;
};

// "Am", "F", "C#m", "Bb": major or minor triads.
std::optional<Chord> ParseChordName(const std::string& name);

// The lowest note of the pitch class at or above `lowest`.
int NoteAtOrAbove(int pitchClass, int lowest);

// A third below in A natural minor: two scale steps down. Notes outside the
// scale go down a minor third.
int ThirdBelowInAMinor(int note);

}  // namespace assetgen::sound
