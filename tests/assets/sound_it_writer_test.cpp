// The module writer on small hand-made songs, read back by the tests' own reader.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/assets/sound_it_reader.h"
#include "tools/assetgen/sound/it_writer.h"

namespace {

using namespace assetgen::sound;
using soundtest::ReadIt;
using soundtest::ReadItModule;

// Builds a cell field by field; when no command is given, it uses kItNoCommand with parameter 0.
ItCell Cell(int note, int sample, int volume, uint8_t command = kItNoCommand, uint8_t parameter = 0) {
  ItCell cell;
  cell.note = note;
  cell.sample = sample;
  cell.volume = volume;
  cell.command = command;
  cell.parameter = parameter;
  return cell;
}

ItSample Ramp(const std::string& name, size_t length) {
  ItSample sample;
  sample.name = name;
  sample.fileName = name + ".RAW";
  // The ramp starts at -30000, rises 1000 per step and wraps every 60 steps; e.g. i = 31 gives
  // 1000 and i = 61 gives -29000. The subtraction runs in size_t, and the cast back to int16_t
  // gives the negative values.
  for (size_t i = 0; i < length; ++i) sample.data.push_back(static_cast<int16_t>(i * 1000 % 60000 - 30000));
  return sample;
}

// Two samples (a plain loop and a sustain loop) and two patterns that use
// every kind of cell, repeated masks, silent rows and a distant channel.
ItModule SmallSong() {
  ItModule module;
  module.name = "Writer test";
  module.initialSpeed = 5;
  module.initialTempo = 150;
  // Four pans set up four channels, which every pattern here must match.
  module.channelPan = {0, 32, 64, 10};
  module.channelVolume = {64, 50, 40, 30};
  ItSample looped = Ramp("looped", 300);
  looped.c5Speed = 88200;
  looped.loop = true;
  looped.loopBegin = 100;
  // The loop ends at 300, the sample's full length: the largest end the reader accepts. The "loop
  // past the data" case moves it to 301.
  looped.loopEnd = 300;
  looped.defaultVolume = 40;
  looped.globalVolume = 50;
  ItSample held = Ramp("held", 500);
  held.sustainLoop = true;
  held.sustainBegin = 50;
  held.sustainEnd = 450;
  module.samples = {looped, held};

  // Arguments are rows and channels: 64 rows of 4 channels.
  ItPattern first(64, 4);
  first.At(0, 0) = Cell(60, 1, 64);
  first.At(1, 0) = Cell(62, 1, 48);  // same mask as the row before
  first.At(2, 0) = Cell(kItNoteOff, 0, kItNoVolume);
  first.At(3, 0) = Cell(kItNoteCut, 0, kItNoVolume);
  // Note 119 is the highest accepted; the "note above B-9" case uses 120.
  first.At(4, 1) = Cell(119, 2, 0);
  first.At(5, 1) = Cell(0, 2, kItNoVolume, kItVolumeSlide, 0x0F);
  first.At(6, 2) = Cell(kItNoNote, 0, 32);
  first.At(63, 3) = Cell(kItNoNote, 0, kItNoVolume, kItJumpToOrder, 1);
  ItPattern second(32, 4);
  second.At(31, 3) = Cell(45, 1, kItNoVolume, kItBreakToRow, 0);
  module.patterns = {first, second};
  // The writer appends the 255 end marker, so these three orders read back as four.
  module.orders = {0, 1, 0};
  return module;
}

std::vector<uint8_t> Encode(const ItModule& module) {
  std::string error;
  const auto bytes = EncodeIt(module, error);
  // ASSERT_* cannot be used in a function that returns a value, so a failure is only recorded and
  // an empty vector is returned.
  EXPECT_TRUE(bytes.has_value()) << error;
  return bytes.value_or(std::vector<uint8_t>{});
}

ReadItModule EncodeAndRead(const ItModule& module) {
  const std::vector<uint8_t> bytes = Encode(module);
  std::string error;
  const auto read = ReadIt(bytes, error);
  EXPECT_TRUE(read.has_value()) << error;
  return read.value_or(ReadItModule{});
}

TEST(ItWriter, HeaderHoldsTheSongSettingsInSampleMode) {
  const ReadItModule read = EncodeAndRead(SmallSong());
  EXPECT_EQ(read.name, "Writer test");
  EXPECT_EQ(read.orderCount, 4u);  // three orders and the end marker
  EXPECT_EQ(read.instrumentCount, 0u);
  EXPECT_EQ(read.sampleCount, 2u);
  EXPECT_EQ(read.patternCount, 2u);
  EXPECT_EQ(read.flags & 4, 0u) << "instrument mode must be off";
  EXPECT_EQ(read.speed, 5);
  EXPECT_EQ(read.tempo, 150);
  EXPECT_EQ(read.orders, (std::vector<uint8_t>{0, 1, 0, 255}));
  EXPECT_EQ(read.channelPan[0], 0);
  EXPECT_EQ(read.channelPan[2], 64);
  EXPECT_EQ(read.channelVolume[1], 50);
  // Pans of 128 or more mark channels 4 to 63 as disabled.
  for (size_t c = 4; c < 64; ++c) EXPECT_GE(read.channelPan[c], 128) << "unused channel " << c << " not disabled";
}

TEST(ItWriter, SamplesKeepTheirDataLoopsAndRate) {
  const ItModule song = SmallSong();
  const ReadItModule read = EncodeAndRead(song);
  ASSERT_EQ(read.samples.size(), 2u);
  const soundtest::ReadItSample& looped = read.samples[0];
  EXPECT_EQ(looped.name, "looped");
  EXPECT_EQ(looped.convert & 1, 1) << "samples must be marked signed";
  EXPECT_EQ(looped.flags & 3, 3) << "data present, 16-bit";
  EXPECT_TRUE(looped.Looped());
  EXPECT_FALSE(looped.SustainLooped());
  EXPECT_EQ(looped.loopBegin, 100u);
  EXPECT_EQ(looped.loopEnd, 300u);
  EXPECT_EQ(looped.c5Speed, 88200u);
  EXPECT_EQ(looped.defaultVolume, 40);
  EXPECT_EQ(looped.globalVolume, 50);
  // 16-bit data comes back unscaled, so the vectors must compare equal exactly.
  EXPECT_EQ(looped.data, song.samples[0].data);
  const soundtest::ReadItSample& held = read.samples[1];
  EXPECT_FALSE(held.Looped());
  EXPECT_TRUE(held.SustainLooped());
  EXPECT_EQ(held.sustainBegin, 50u);
  EXPECT_EQ(held.sustainEnd, 450u);
  EXPECT_EQ(held.data, song.samples[1].data);
}

TEST(ItWriter, PatternsReadBackCellForCell) {
  const ItModule song = SmallSong();
  const ReadItModule read = EncodeAndRead(song);
  ASSERT_EQ(read.patterns.size(), song.patterns.size());
  for (size_t p = 0; p < song.patterns.size(); ++p) {
    const ItPattern& written = song.patterns[p];
    ASSERT_EQ(read.patterns[p].rows, written.rows());
    for (int row = 0; row < written.rows(); ++row) {
      for (int channel = 0; channel < 64; ++channel) {
        // Channels beyond the pattern's width must read back as default, empty cells.
        const ItCell expected = channel < written.channels() ? written.At(row, channel) : ItCell{};
        EXPECT_EQ(read.patterns[p].cells[static_cast<size_t>(row)][static_cast<size_t>(channel)], expected)
            << "pattern " << p << " row " << row << " channel " << channel;
      }
    }
  }
}

TEST(ItWriter, PacksRowsWithChannelNumbersFromOneAndReusesMasks) {
  ItPattern pattern(32, 2);
  pattern.At(0, 1) = Cell(60, 1, kItNoVolume);
  pattern.At(1, 1) = Cell(64, 1, kItNoVolume);
  pattern.At(2, 1) = Cell(67, 1, 40);
  const std::vector<uint8_t> packed = PackItPattern(pattern);
  // 0x82 is 0x80 plus channel 2. Mask 0x03 means note and sample. The writer writes sample 1 again
  // instead of setting a repeat bit. The three rows take 5 + 4 + 6 = 15 bytes.
  std::vector<uint8_t> expected = {
      0x82, 0x03, 60, 1, 0,     // channel 2 with a new mask: note and sample
      0x02, 64, 1, 0,           // same mask again: no mask byte
      0x82, 0x07, 67, 1, 40, 0  // the volume joins the mask
  };
  expected.insert(expected.end(), 29, 0);  // the empty rows 3 to 31
  ASSERT_GE(packed.size(), 8u);
  // The first two bytes are the little-endian packed length, 15 + 29 = 44; bytes 2 and 3 hold the
  // 32 rows; bytes 4 to 7 are not compared.
  EXPECT_EQ(packed[0] | (packed[1] << 8), static_cast<int>(expected.size()));
  EXPECT_EQ(packed[2] | (packed[3] << 8), 32);
  EXPECT_EQ(std::vector<uint8_t>(packed.begin() + 8, packed.end()), expected);
}

TEST(ItWriter, LongNamesAreCutAndStayTerminated) {
  ItModule song = SmallSong();
  song.name = std::string(40, 'N');
  song.samples[0].name = std::string(40, 'S');
  const ReadItModule read = EncodeAndRead(song);
  // A 26-byte name field that must end in a zero byte holds at most 25 characters.
  EXPECT_EQ(read.name, std::string(25, 'N'));
  ASSERT_FALSE(read.samples.empty());
  EXPECT_EQ(read.samples[0].name, std::string(25, 'S'));
}

// what names the case; breakIt damages a fresh SmallSong in place.
struct BrokenSong {
  const char* what;
  void (*breakIt)(ItModule&);
};

class ItWriterRefuses : public testing::TestWithParam<BrokenSong> {};

TEST_P(ItWriterRefuses, WithAReason) {
  ItModule song = SmallSong();
  GetParam().breakIt(song);
  std::string error;
  EXPECT_FALSE(EncodeIt(song, error).has_value());
  // A refusal must always come with a message.
  EXPECT_FALSE(error.empty());
}

// Row counts 16 and 201 lie just outside the 32 to 200 range the reader also enforces. A
// three-channel pattern differs from the four channels set by the pans.
INSTANTIATE_TEST_SUITE_P(
    BrokenSongs, ItWriterRefuses,
    testing::Values(
        BrokenSong{"too few rows", [](ItModule& m) { m.patterns[1] = ItPattern(16, 4); }},
        BrokenSong{"too many rows", [](ItModule& m) { m.patterns[1] = ItPattern(201, 4); }},
        BrokenSong{"order names a missing pattern", [](ItModule& m) { m.orders.push_back(7); }},
        BrokenSong{"end marker inside the orders", [](ItModule& m) { m.orders.insert(m.orders.begin(), 255); }},
        BrokenSong{"no orders", [](ItModule& m) { m.orders.clear(); }},
        BrokenSong{"loop past the data", [](ItModule& m) { m.samples[0].loopEnd = 301; }},
        BrokenSong{"empty loop", [](ItModule& m) { m.samples[1].sustainEnd = m.samples[1].sustainBegin; }},
        BrokenSong{"sample without data", [](ItModule& m) { m.samples[0].data.clear(); }},
        BrokenSong{"volume above 64", [](ItModule& m) { m.patterns[0].At(9, 0).volume = 65; }},
        BrokenSong{"note above B-9", [](ItModule& m) { m.patterns[0].At(9, 0).note = 120; }},
        BrokenSong{"missing sample", [](ItModule& m) { m.patterns[0].At(9, 0).sample = 3; }},
        BrokenSong{"pattern narrower than the song", [](ItModule& m) { m.patterns[1] = ItPattern(32, 3); }},
        BrokenSong{"pans and volumes differ", [](ItModule& m) { m.channelVolume.pop_back(); }}),
    [](const testing::TestParamInfo<BrokenSong>& param) {
      std::string name;
      // Every character that is not a letter or digit becomes an underscore, since gtest parameter
      // names may contain only letters, digits and underscores.
      for (const char* c = param.param.what; *c != 0; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST(ItReader, RefusesDamagedPackedData) {
  ItPattern pattern(32, 1);
  pattern.At(0, 0) = Cell(60, 1, 64);
  const std::vector<uint8_t> good = PackItPattern(pattern);
  std::string error;
  ASSERT_TRUE(soundtest::UnpackItPattern(good, 0, error).has_value()) << error;

  std::vector<uint8_t> shortened = good;
  // The declared length drops by one, so the final row's end byte lies outside the packed data and
  // the reader runs out in row 31.
  shortened[0] = static_cast<uint8_t>(shortened[0] - 1);  // one row end missing
  EXPECT_FALSE(soundtest::UnpackItPattern(shortened, 0, error).has_value());
  // Dropping three bytes leaves the declared length pointing past the end of the vector.
  std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
  EXPECT_FALSE(soundtest::UnpackItPattern(truncated, 0, error).has_value());
}

TEST(ItReader, RefusesDamagedModules) {
  const std::vector<uint8_t> good = Encode(SmallSong());
  std::string error;
  ASSERT_TRUE(ReadIt(good, error).has_value()) << error;

  const std::vector<uint8_t> cut(good.begin(), good.end() - 10);
  EXPECT_FALSE(ReadIt(cut, error).has_value()) << "sample data past the end";
  std::vector<uint8_t> badTag = good;
  badTag[0] = 'X';
  EXPECT_FALSE(ReadIt(badTag, error).has_value());
  // The first sample header offset follows the 192-byte header and the four orders.
  std::vector<uint8_t> badOffset = good;
  // Only the low two bytes of the first sample's offset are changed. This makes the offset at
  // least 65535, far beyond a file of a few kilobytes.
  badOffset[196] = 0xFF;
  badOffset[197] = 0xFF;
  EXPECT_FALSE(ReadIt(badOffset, error).has_value()) << "sample header offset outside the file";
  std::vector<uint8_t> manyPatterns = good;
  // A pattern count of 65535 pushes the offset tables end to 192 + 4 + 4 * (2 + 65535), far past
  // the file.
  manyPatterns[0x26] = 0xFF;
  manyPatterns[0x27] = 0xFF;
  EXPECT_FALSE(ReadIt(manyPatterns, error).has_value()) << "pattern table past the end";
}

}  // namespace
