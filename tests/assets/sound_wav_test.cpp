// The eight sound effects as written into a data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/assets/sound_test_files.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/assetgen.h"

namespace {

using soundtest::Le16;
using soundtest::Le32;
using soundtest::Tag;

// The header's sample rate and the 16-bit samples in file order.
struct Wav {
  uint32_t rate = 0;
  std::vector<int16_t> samples;
};

// Each name is written as sfx/<name>.wav.
const char* const kNames[] = {"jump", "shot", "spawn", "explode", "dash", "coin", "button", "levelup"};

// Checks the header of a 16-bit mono PCM file and returns its samples.
Wav ParseMonoPcm16(const std::vector<uint8_t>& file, const std::string& name) {
  Wav wav;
  EXPECT_GE(file.size(), 44u) << name;
  // Shorter than the 44-byte header: return an empty Wav rather than read fields that are not
  // there.
  if (file.size() < 44) return wav;
  EXPECT_EQ(Tag(file, 0, 4), "RIFF") << name;
  // The RIFF size counts every byte after the first eight.
  EXPECT_EQ(Le32(file, 4), file.size() - 8) << name;
  EXPECT_EQ(Tag(file, 8, 4), "WAVE") << name;
  EXPECT_EQ(Tag(file, 12, 4), "fmt ") << name;
  // A 16-byte fmt chunk has no extension, which puts the data chunk header at 36 and the samples
  // at 44.
  EXPECT_EQ(Le32(file, 16), 16u) << name;
  EXPECT_EQ(Le16(file, 20), 1u) << name << ": not integer PCM";
  EXPECT_EQ(Le16(file, 22), 1u) << name << ": not mono";
  wav.rate = Le32(file, 24);
  EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << name << ": rate " << wav.rate;
  // Two bytes per mono 16-bit sample, e.g. 22050 Hz gives 44100 bytes a second.
  EXPECT_EQ(Le32(file, 28), wav.rate * 2) << name << ": byte rate";
  EXPECT_EQ(Le16(file, 32), 2u) << name << ": block align";
  EXPECT_EQ(Le16(file, 34), 16u) << name << ": bits";
  EXPECT_EQ(Tag(file, 36, 4), "data") << name;
  const uint32_t dataBytes = Le32(file, 40);
  EXPECT_EQ(dataBytes, file.size() - 44) << name;
  EXPECT_EQ(dataBytes % 2, 0u) << name;
  // The smaller of the declared size and the bytes present, so a wrong data size fails the check
  // above without reading past the end.
  const size_t count = std::min<size_t>(dataBytes, file.size() - 44) / 2;
  // The cast turns the unsigned 16-bit field into a signed sample.
  for (size_t i = 0; i < count; ++i) wav.samples.push_back(static_cast<int16_t>(Le16(file, 44 + 2 * i)));
  return wav;
}

// E.g. 11025 samples at 22050 Hz last 0.5 s; a zero rate gives 0 instead of dividing by it.
double Seconds(const Wav& wav) { return wav.rate == 0 ? 0.0 : static_cast<double>(wav.samples.size()) / wav.rate; }

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double Rms(const std::vector<int16_t>& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples.size());
}

// The pitch between two times, from the first strong peak of the
// autocorrelation: the period the waveform repeats at, whatever its shape.
double PitchOf(const Wav& wav, double from, double to) {
  const size_t first = static_cast<size_t>(from * wav.rate);
  const size_t last = std::min(wav.samples.size(), static_cast<size_t>(to * wav.rate));
  // Lags from rate/3000 to rate/60 cover pitches from 3000 Hz down to 60 Hz; at 22050 Hz that is
  // lags 7 to 367.
  const size_t shortest = wav.rate / 3000;
  const size_t longest = wav.rate / 60;
  // The window must be longer than the longest lag, or there is nothing to compare; 0 then means
  // no pitch found.
  if (last <= first + longest) return 0.0;
  std::vector<double> score(longest + 1, 0.0);
  double best = 0.0;
  for (size_t lag = shortest; lag <= longest; ++lag) {
    double dot = 0.0;
    double energy = 0.0;
    for (size_t i = first; i + lag < last; ++i) {
      dot += static_cast<double>(wav.samples[i]) * wav.samples[i + lag];
      energy += static_cast<double>(wav.samples[i]) * wav.samples[i];
    }
    // Normalised by the window's energy, so a waveform that repeats exactly at this lag scores
    // close to 1.
    score[lag] = energy > 0.0 ? dot / energy : 0.0;
    best = std::max(best, score[lag]);
  }
  // The first local peak within 85% of the best is taken, so the true period wins over its
  // multiples, which score about as high; e.g. a peak at lag 22 at 22050 Hz gives about 1002 Hz.
  for (size_t lag = shortest + 1; lag < longest; ++lag) {
    if (score[lag] >= 0.85 * best && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1]) {
      return static_cast<double>(wav.rate) / lag;
    }
  }
  return 0.0;
}

// Writes the effects once per suite and keeps each file's raw bytes; Load parses again on every
// call, so each test that loads a file also runs the header checks.
class SoundEffects : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test_support::TempFolder();
    written_ = assetgen::WriteSounds(folder_->Path());
    for (const char* name : kNames) {
      files_[name] = soundtest::ReadBytes(folder_->Path() + "/sfx/" + name + ".wav");
    }
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
    files_.clear();
  }
  // files_[name] inserts an empty vector for an unknown name, which then fails the size check in
  // the parser.
  static Wav Load(const std::string& name) { return ParseMonoPcm16(files_[name], name); }

  static test_support::TempFolder* folder_;
  static bool written_;
  static std::map<std::string, std::vector<uint8_t>> files_;
};

test_support::TempFolder* SoundEffects::folder_ = nullptr;
bool SoundEffects::written_ = false;
std::map<std::string, std::vector<uint8_t>> SoundEffects::files_;

TEST_F(SoundEffects, AreWrittenAsMonoSixteenBitPcm) {
  ASSERT_TRUE(written_);
  for (const char* name : kNames) {
    ASSERT_FALSE(files_[name].empty()) << name << ".wav missing";
    EXPECT_FALSE(Load(name).samples.empty()) << name;
  }
}

TEST_F(SoundEffects, LastAsLongAsTheirPartInTheGame) {
  const std::map<std::string, std::pair<double, double>> bounds = {
      {"jump", {0.1, 0.5}},    {"shot", {0.1, 0.6}},   {"spawn", {0.4, 1.2}},   {"explode", {0.5, 1.2}},
      {"dash", {0.2, 0.6}},    {"coin", {0.2, 0.8}},   {"button", {0.05, 0.15}}, {"levelup", {0.6, 1.2}}};
  for (const auto& [name, range] : bounds) {
    const double seconds = Seconds(Load(name));
    EXPECT_GE(seconds, range.first) << name;
    EXPECT_LE(seconds, range.second) << name;
  }
}

TEST_F(SoundEffects, PeakNearMinusThreeDecibelsWithoutClipping) {
  // Three decibels below full scale: 32767 × 10^(-3/20) ≈ 23198, allowed to be 6% off.
  const double target = 32767.0 * std::pow(10.0, -3.0 / 20.0);
  for (const char* name : kNames) {
    const Wav wav = Load(name);
    const int peak = Peak(wav.samples);
    EXPECT_LT(peak, 32767) << name;
    EXPECT_NEAR(peak, target, target * 0.06) << name;
    EXPECT_GT(Rms(wav.samples), 1000.0) << name << " is nearly silent";
  }
}

TEST_F(SoundEffects, StartAndEndWithoutClicksOrOffset) {
  for (const char* name : kNames) {
    const Wav wav = Load(name);
    ASSERT_GT(wav.samples.size(), 100u) << name;
    // Within 200 of zero at both ends, so playback neither starts nor stops on a jump.
    EXPECT_LE(std::abs(wav.samples.front()), 200) << name << " starts on a step";
    EXPECT_LE(std::abs(wav.samples.back()), 200) << name << " stops on a step";
    double sum = 0.0;
    for (int16_t s : wav.samples) sum += s;
    // The mean must stay under 330, about 1% of full scale.
    EXPECT_LT(std::fabs(sum / wav.samples.size()), 330.0) << name << " carries a DC offset";
  }
}

TEST_F(SoundEffects, AreAllDifferent) {
  for (size_t a = 0; a < std::size(kNames); ++a) {
    for (size_t b = a + 1; b < std::size(kNames); ++b) {
      const Wav first = Load(kNames[a]);
      const Wav second = Load(kNames[b]);
      // Different lengths, or shapes that do not follow each other.
      const size_t common = std::min(first.samples.size(), second.samples.size());
      double dot = 0.0;
      double normA = 0.0;
      double normB = 0.0;
      for (size_t i = 0; i < common; ++i) {
        dot += static_cast<double>(first.samples[i]) * second.samples[i];
        normA += static_cast<double>(first.samples[i]) * first.samples[i];
        normB += static_cast<double>(second.samples[i]) * second.samples[i];
      }
      const bool sameLength = first.samples.size() == second.samples.size();
      // The +1 keeps the division defined when either sound is silent over the shared part.
      const double correlation = dot / std::sqrt(normA * normB + 1.0);
      // Only same-length pairs can fail on likeness; the bytes of every pair must differ in any
      // case.
      EXPECT_FALSE(sameLength && correlation > 0.9) << kNames[a] << " and " << kNames[b] << " are alike";
      EXPECT_NE(files_[kNames[a]], files_[kNames[b]]);
    }
  }
}

// The pitched sounds move the way their names promise.
TEST_F(SoundEffects, JumpRisesAndShotFalls) {
  const Wav jump = Load("jump");
  const double jumpStart = PitchOf(jump, 0.01, 0.04);
  EXPECT_GT(jumpStart, 150.0);
  // By 0.18–0.21 s the jump must sound more than an octave above its start.
  EXPECT_GT(PitchOf(jump, 0.18, 0.21), 2.0 * jumpStart);
  const Wav shot = Load("shot");
  const double shotStart = PitchOf(shot, 0.005, 0.025);
  // The shot starts more than 2.5 times higher than it sounds at 0.2 s.
  EXPECT_GT(shotStart, 2.5 * PitchOf(shot, 0.2, 0.23));
}

TEST_F(SoundEffects, CoinSecondToneIsAFourthHigher) {
  const Wav coin = Load("coin");
  const double first = PitchOf(coin, 0.01, 0.07);
  // 987.8 Hz is B5 and 1318.5 Hz is E6, a fourth above it (ratio about 4/3).
  EXPECT_NEAR(first, 987.8, 20.0);
  EXPECT_NEAR(PitchOf(coin, 0.1, 0.2), 1318.5, 25.0);
}

TEST_F(SoundEffects, LevelUpClimbs) {
  const Wav levelUp = Load("levelup");
  double previous = 0.0;
  for (int note = 0; note < 4; ++note) {
    // Each 0.09 s arpeggio note is measured from 0.02 s to 0.08 s into its slot and must be 10%
    // higher than the one before; the first only needs a pitch above zero.
    const double pitch = PitchOf(levelUp, 0.09 * note + 0.02, 0.09 * note + 0.08);
    EXPECT_GT(pitch, previous * 1.1) << "arpeggio note " << note;
    previous = pitch;
  }
}

TEST(SoundEffectFiles, AreTheSameOnEveryRun) {
  test_support::TempFolder first;
  test_support::TempFolder second;
  ASSERT_TRUE(assetgen::WriteSounds(first.Path()));
  ASSERT_TRUE(assetgen::WriteSounds(second.Path()));
  for (const char* name : kNames) {
    const std::string file = std::string("/sfx/") + name + ".wav";
    const std::vector<uint8_t> bytes = soundtest::ReadBytes(first.Path() + file);
    EXPECT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes, soundtest::ReadBytes(second.Path() + file)) << name;
  }
}

TEST(SoundEffectFiles, WritingIntoAnUnwritablePlaceFails) {
  test_support::TempFolder folder;
  // A plain file where the data folder should be.
  const std::string blocked = folder.Path() + "/data";
  // Creates an empty plain file at that path, so WriteSounds cannot make a folder there.
  std::FILE* file = std::fopen(blocked.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_FALSE(assetgen::WriteSounds(blocked));
}

}  // namespace
