/*
 * Checks the settings file codec: EncodeSettings writes a fixed byte layout, DecodeSettings reads
 * it back into a Settings, and SaveSettings and LoadSettings carry it through a real file. The
 * layout is six one-byte fields, the player name ended by CR LF, the suit colour byte, the skin
 * name ended by CR LF and a last sound byte. Decoding fills only the fields the data reaches and
 * leaves the rest of the passed-in Settings as they were.
 */
#include "client/shell/settings.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

using shell::Settings;

// Turns encoded bytes into a string so a failed comparison prints the file's contents.
std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// The reserved bytes carry non-zero values so the round trip shows they are kept, not rewritten.
Settings Sample() {
  Settings s;
  s.displayMode = 2;
  s.driverChoice = 1;
  s.rateMode = 1;
  s.reservedA = 0xAB;
  s.reservedB = 7;
  s.soundOn = 1;
  s.playerName = "Kai";
  s.suitColour = 12;
  s.skinName = "moss";
  return s;
}

TEST(SettingsFile, HasTheFixedLayout) {
  // Byte 5 and the last byte both hold soundOn; 0x0C is suitColour 12.
  const std::string expected = std::string("\x02\x01\x01\xAB\x07\x01", 6) + "Kai\r\n" + "\x0C" + "moss\r\n" + "\x01";
  EXPECT_EQ(Bytes(shell::EncodeSettings(Sample())), expected);
}

TEST(SettingsFile, RoundTripsThroughTheFileWithReservedBytes) {
  test_support::TempFolder dir;
  ASSERT_TRUE(shell::SaveSettings(Sample(), dir.File("user.cfg")));
  Settings loaded;
  shell::LoadSettings(loaded, dir.File("user.cfg"));
  EXPECT_EQ(loaded.displayMode, 2);
  EXPECT_EQ(loaded.driverChoice, 1);
  EXPECT_EQ(loaded.rateMode, 1);
  EXPECT_EQ(loaded.reservedA, 0xAB);
  EXPECT_EQ(loaded.reservedB, 7);
  EXPECT_EQ(loaded.soundOn, 1);
  EXPECT_EQ(loaded.playerName, "Kai");
  EXPECT_EQ(loaded.suitColour, 12);
  EXPECT_EQ(loaded.skinName, "moss");
}

TEST(SettingsFile, TheSecondSoundByteWins) {
  std::string file = std::string("\x02\x01\x00\x00\x00\x01", 6) + "A\r\n\x03" + "steel\r\n" + std::string(1, '\0');
  Settings loaded;
  shell::DecodeSettings(std::vector<uint8_t>(file.begin(), file.end()), loaded);
  EXPECT_EQ(loaded.soundOn, 0);
  // Swapping the two sound bytes shows the last one decides, whatever byte 5 holds.
  file.back() = 1;
  file[5] = 0;
  shell::DecodeSettings(std::vector<uint8_t>(file.begin(), file.end()), loaded);
  EXPECT_EQ(loaded.soundOn, 1);
}

TEST(SettingsFile, CutsTheNameToFifteenCharacters) {
  const std::string file = std::string("\x02\x01\x01\x00\x00\x01", 6) + "ABCDEFGHIJKLMNOPQRST\r\n\x01" + "x\r\n\x01";
  Settings loaded;
  shell::DecodeSettings(std::vector<uint8_t>(file.begin(), file.end()), loaded);
  EXPECT_EQ(loaded.playerName, "ABCDEFGHIJKLMNO");
}

TEST(SettingsFile, MissingFileKeepsEveryValue) {
  test_support::TempFolder dir;
  Settings loaded = Sample();
  shell::LoadSettings(loaded, dir.File("user.cfg"));
  EXPECT_EQ(shell::EncodeSettings(loaded), shell::EncodeSettings(Sample()));
}

struct ShortCase {
  size_t length;
  int displayMode, soundOn, suitColour;
  const char* name;
};

class ShortSettingsFile : public ::testing::TestWithParam<ShortCase> {};

// Items the data does not reach keep their defaults; nothing is read past the end.
TEST_P(ShortSettingsFile, KeepsDefaultsForMissingItems) {
  const auto full = shell::EncodeSettings(Sample());
  const auto& c = GetParam();
  Settings loaded;
  // The full encoding is 19 bytes; length 8 stops inside the name, which keeps the two letters
  // read, and 18 drops only the final sound byte, so byte 5 alone sets soundOn.
  shell::DecodeSettings(std::vector<uint8_t>(full.begin(), full.begin() + std::ptrdiff_t(c.length)), loaded);
  EXPECT_EQ(loaded.displayMode, c.displayMode);
  EXPECT_EQ(loaded.soundOn, c.soundOn);
  EXPECT_EQ(loaded.suitColour, c.suitColour);
  EXPECT_EQ(loaded.playerName, c.name);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortSettingsFile,
                         ::testing::Values(ShortCase{0, 0, 0, 1, ""}, ShortCase{1, 2, 0, 1, ""},
                                           ShortCase{6, 2, 1, 1, ""}, ShortCase{8, 2, 1, 1, "Ka"},
                                           ShortCase{11, 2, 1, 1, "Kai"}, ShortCase{12, 2, 1, 12, "Kai"},
                                           ShortCase{18, 2, 1, 12, "Kai"}));

TEST(SettingsFile, RefusesASuitColourOutsideTheSheets) {
  for (int colour : {0, 17, 255}) {
    Settings s = Sample();
    s.suitColour = colour;
    Settings loaded;
    shell::DecodeSettings(shell::EncodeSettings(s), loaded);
    // 0, 17 and 255 all come back as the default colour 1, not clamped to the nearest sheet.
    EXPECT_EQ(loaded.suitColour, 1) << colour;
  }
}

}  // namespace
