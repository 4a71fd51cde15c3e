/*
 * Turns the tune's notation into numbers: note names into semitones with C-5 at 60, phrases into
 * notes with start rows, and chord names into pitch-class triads. Two helpers place a pitch class
 * in a register or find the note a third below it in A minor.
 */
#include "tools/assetgen/sound/tune_notation.h"

#include <array>
#include <sstream>

namespace assetgen::sound {
namespace {

// Semitones above C for the letters A to G. kAMinor holds the same values, read as the scale
// degrees of A natural minor starting from A.
constexpr std::array<int, 7> kLetterPitch = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
constexpr std::array<int, 7> kAMinor = {9, 11, 0, 2, 4, 5, 7};

std::optional<int> LetterPitch(char letter) {
  if (letter < 'A' || letter > 'G') return std::nullopt;
  return kLetterPitch[static_cast<size_t>(letter - 'A')];
}

// Only one to three digits above zero pass, so lengths run from 1 to 999, while signs and 0 are
// refused.
std::optional<int> ParseLength(const std::string& word) {
  if (word.empty() || word.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value <= 0) return std::nullopt;
  return value;
}

// Plain % keeps the sign, so -1 % 12 is -1; adding 12 and wrapping again gives 11.
int Wrap12(int value) { return ((value % 12) + 12) % 12; }

}  // namespace

std::optional<int> ParseNoteName(const std::string& name) {
  if (name.size() != 3) return std::nullopt;
  const std::optional<int> pitch = LetterPitch(name[0]);
  if (!pitch || (name[1] != '-' && name[1] != '#') || name[2] < '0' || name[2] > '9') return std::nullopt;
  const int note = (name[2] - '0') * 12 + *pitch + (name[1] == '#' ? 1 : 0);
  // B-9 is 119, so B#9 (120) is refused; E#5 is accepted as 65, the same as F-5.
  if (note > 119) return std::nullopt;
  return note;
}

std::optional<std::vector<PhraseNote>> ParsePhrase(const std::string& text, int rowsPerBar) {
  std::istringstream words(text);
  std::vector<PhraseNote> phrase;
  std::string word;
  int row = 0;
  while (words >> word) {
    if (word == "|") {
      // A bar line must fall on a bar boundary (rows 0, 16, 32 and so on for 16 rows a bar), so a
      // leading one at row 0 passes.
      if (rowsPerBar <= 0 || row % rowsPerBar != 0) return std::nullopt;
      continue;
    }
    PhraseNote note;
    note.row = row;
    if (word != "---") {
      const std::optional<int> parsed = ParseNoteName(word);
      if (!parsed) return std::nullopt;
      note.note = *parsed;
    }
    std::string lengthWord;
    // A note or rest with no length word after it fails the whole phrase.
    if (!(words >> lengthWord)) return std::nullopt;
    const std::optional<int> length = ParseLength(lengthWord);
    if (!length) return std::nullopt;
    note.length = *length;
    row += *length;
    phrase.push_back(note);
  }
  return phrase;
}

int PhraseRows(const std::vector<PhraseNote>& phrase) {
  // Notes follow each other without gaps, so the last note's end is the phrase length; an empty
  // phrase gives 0.
  return phrase.empty() ? 0 : phrase.back().row + phrase.back().length;
}

std::optional<Chord> ParseChordName(const std::string& name) {
  if (name.empty()) return std::nullopt;
  const std::optional<int> letter = LetterPitch(name[0]);
  if (!letter) return std::nullopt;
  size_t at = 1;
  int root = *letter;
  // A flat on C wraps: Cb gives -1, which Wrap12 later turns into 11.
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
    root += name[at] == '#' ? 1 : -1;
    ++at;
  }
  bool minor = false;
  if (at < name.size() && name[at] == 'm') {
    minor = true;
    ++at;
  }
  if (at != name.size()) return std::nullopt;
  return Chord{Wrap12(root), Wrap12(root + (minor ? 3 : 4)), Wrap12(root + 7)};
}

// Pitch class 9 with lowest 55: Wrap12(9 - 55) is 2, so the result is 57.
int NoteAtOrAbove(int pitchClass, int lowest) { return lowest + Wrap12(pitchClass - lowest); }

int ThirdBelowInAMinor(int note) {
  const int pitch = Wrap12(note);
  for (size_t degree = 0; degree < kAMinor.size(); ++degree) {
    if (kAMinor[degree] != pitch) continue;
    // Goes two degrees down, wrapping round the scale: E-6 (76) finds C and returns 72, and A-5
    // (69) finds F and returns 65.
    const int target = kAMinor[(degree + kAMinor.size() - 2) % kAMinor.size()];
    return note - Wrap12(pitch - target);
  }
  return note - 3;
}

}  // namespace assetgen::sound
