// The music module as written into a data folder, read with the tests' own reader.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/assets/sound_it_reader.h"
#include "tests/assets/sound_test_files.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/assetgen.h"

namespace {

using assetgen::sound::ItCell;
using soundtest::ReadItModule;

// Writes the music and parses it once for the whole suite, and every test reads the shared
// statics. When the read fails, module_ keeps its default value and readError_ holds the reader's
// message, which the first test reports.
class MusicModule : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test_support::TempFolder();
    // The result is only recorded, and the read still goes ahead; a file that was never written
    // gives empty bytes_.
    written_ = assetgen::WriteMusic(folder_->Path());
    bytes_ = soundtest::ReadBytes(folder_->Path() + "/sfx/SMET2.IT");
    std::string error;
    const auto read = soundtest::ReadIt(bytes_, error);
    readError_ = error;
    if (read) module_ = *read;
  }
  // folder_ is heap-owned by the suite and deleted once, after the last test.
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  static test_support::TempFolder* folder_;
  static bool written_;
  static std::vector<uint8_t> bytes_;
  static std::string readError_;
  static ReadItModule module_;
};

test_support::TempFolder* MusicModule::folder_ = nullptr;
bool MusicModule::written_ = false;
std::vector<uint8_t> MusicModule::bytes_;
std::string MusicModule::readError_;
ReadItModule MusicModule::module_;

TEST_F(MusicModule, IsAWellFormedSampleModeModule) {
  ASSERT_TRUE(written_);
  ASSERT_FALSE(bytes_.empty());
  ASSERT_TRUE(readError_.empty()) << readError_;
  EXPECT_EQ(module_.instrumentCount, 0u);
  // Bit 2 of the IT header flags selects instrument mode; with it clear and no instruments, notes
  // play samples directly.
  EXPECT_EQ(module_.flags & 4, 0u);
  EXPECT_GE(module_.sampleCount, 5u);
  EXPECT_GE(module_.patternCount, 4u);
  EXPECT_EQ(module_.samples.size(), module_.sampleCount);
  EXPECT_EQ(module_.patterns.size(), module_.patternCount);
  EXPECT_GT(module_.speed, 0);
  // 32 is the lowest tempo an IT header can hold.
  EXPECT_GE(module_.tempo, 32);
  EXPECT_GT(module_.globalVolume, 0);
  EXPECT_GT(module_.mixVolume, 0);
}

TEST_F(MusicModule, OrderListPlaysFourPatternsOrMoreAndEndsTheSong) {
  ASSERT_GE(module_.orders.size(), 6u);
  // 255 is the IT end-of-song marker; the loop below stops before it, so only real orders are
  // checked against the pattern count.
  EXPECT_EQ(module_.orders.back(), 255);
  std::set<uint8_t> distinct;
  for (size_t i = 0; i + 1 < module_.orders.size(); ++i) {
    EXPECT_LT(module_.orders[i], module_.patternCount) << "order " << i;
    distinct.insert(module_.orders[i]);
  }
  EXPECT_GE(distinct.size(), 4u);
}

TEST_F(MusicModule, PlaysAtLeastThirtySecondsAndJumpsBackToTheStart) {
  EXPECT_GE(soundtest::SongSeconds(module_), 30.0);
  // The last order's pattern ends by jumping to order 0, so the song loops
  // even in a player that stops at the end marker.
  ASSERT_GE(module_.orders.size(), 2u);
  // The entry before the 255 marker is the last order that plays; .at throws if it names a pattern
  // that is not there.
  const soundtest::ReadItPattern& last = module_.patterns.at(module_.orders[module_.orders.size() - 2]);
  bool jumpsHome = false;
  // Command 2 is the position jump, and parameter 0 sends playback to order 0; any channel in the
  // last row may carry it.
  for (const ItCell& cell : last.cells.back()) jumpsHome = jumpsHome || (cell.command == 2 && cell.parameter == 0);
  EXPECT_TRUE(jumpsHome);
}

TEST_F(MusicModule, EveryNoteNamesAnExistingSampleWithinRange) {
  std::set<int> channels;
  std::set<int> samplesUsed;
  for (const soundtest::ReadItPattern& pattern : module_.patterns) {
    for (const auto& row : pattern.cells) {
      for (size_t channel = 0; channel < row.size(); ++channel) {
        const ItCell& cell = row[channel];
        // Only pitches 0 to 119 count a channel as used; values outside that range are not treated
        // as notes here.
        if (cell.note >= 0 && cell.note <= 119) channels.insert(static_cast<int>(channel));
        if (cell.sample != 0) {
          // Sample numbers are 1-based with 0 meaning none, so sampleCount is the highest legal
          // value.
          EXPECT_LE(cell.sample, static_cast<int>(module_.sampleCount));
          samplesUsed.insert(cell.sample);
        }
        EXPECT_LE(cell.volume, 64);
        if (!cell.IsEmpty()) {
          // A channel pan of 128 or more marks the channel disabled, so no cell on it may hold
          // anything.
          EXPECT_LT(module_.channelPan[channel], 128) << "notes on disabled channel " << channel;
        }
      }
    }
  }
  EXPECT_GE(channels.size(), 4u);
  // With the bound above, a count equal to sampleCount means each sample from 1 to sampleCount is
  // played somewhere.
  EXPECT_EQ(samplesUsed.size(), module_.sampleCount) << "every sample is played";
}

TEST_F(MusicModule, SamplesAreSignedAndTonalOnesLoopWithoutASeam) {
  int looped = 0;
  for (const soundtest::ReadItSample& sample : module_.samples) {
    // Bit 0 of convert marks signed sample data; bit 0 of flags marks a sample that holds data.
    EXPECT_EQ(sample.convert & 1, 1) << sample.name;
    EXPECT_EQ(sample.flags & 1, 1) << sample.name << " has no data";
    EXPECT_FALSE(sample.data.empty()) << sample.name;
    EXPECT_GT(sample.c5Speed, 1000u) << sample.name;
    if (!sample.Looped() && !sample.SustainLooped()) continue;
    ++looped;
    // A sample with both loops set is checked at its normal loop.
    const uint32_t begin = sample.Looped() ? sample.loopBegin : sample.sustainBegin;
    const uint32_t end = sample.Looped() ? sample.loopEnd : sample.sustainEnd;
    // At least 2 so that predicted(begin) can read the two samples before the loop start.
    ASSERT_GE(begin, 2u) << sample.name;
    // Where playback wraps, the next sample must continue the curve the loop
    // end was on: the same test across the join as inside the loop.
    const auto predicted = [&](uint32_t before) {
      // Extends the line through the two samples before the given index, e.g. 100 then 150
      // predicts 200.
      return 2.0 * sample.data[before - 1] - sample.data[before - 2];
    };
    // On wrapping, data[end - 1] is followed by data[begin], so the prediction across the join
    // uses the two samples before end.
    const double acrossJoin = std::fabs(sample.data[begin] - predicted(end));
    const double insideLoop = std::fabs(sample.data[begin] - predicted(begin));
    // The join may be up to 400 worse than the loop start's own continuation before it counts as a
    // click.
    EXPECT_LT(acrossJoin, insideLoop + 400.0) << sample.name << " clicks at its loop";
  }
  EXPECT_GE(looped, 3);
}

// Two writes into separate folders must give identical bytes.
TEST(MusicFile, IsTheSameOnEveryRun) {
  test_support::TempFolder first;
  test_support::TempFolder second;
  ASSERT_TRUE(assetgen::WriteMusic(first.Path()));
  ASSERT_TRUE(assetgen::WriteMusic(second.Path()));
  const std::vector<uint8_t> bytes = soundtest::ReadBytes(first.Path() + "/sfx/SMET2.IT");
  EXPECT_FALSE(bytes.empty());
  EXPECT_EQ(bytes, soundtest::ReadBytes(second.Path() + "/sfx/SMET2.IT"));
}

}  // namespace
