#include "client/world/crc.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

uint32_t CrcOf(const std::string& text) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  return world::Crc32(table, std::vector<uint8_t>(text.begin(), text.end()));
}

TEST(Crc32, MatchesTheStandardCheckValues) {
  EXPECT_EQ(CrcOf("123456789"), 0xCBF43926u);
  EXPECT_EQ(CrcOf("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  // An empty file leaves the initial value untouched: its complement is 0.
  EXPECT_EQ(CrcOf(""), 0u);
}

uint32_t ZlibCrc(const uint8_t* bytes, size_t size) { return uint32_t(crc32(0L, bytes, uInt(size))); }

// The checksum is the one zlib computes, whatever the length, the bytes and where they
// start in memory, both by the table and by the faster way the processor may offer
// (64 bytes a step, then 16, then the rest one by one).
TEST(Crc32, EqualsZlibsCrc32OnVariedData) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  std::mt19937 random(77);
  std::vector<uint8_t> noise(1 << 20);
  for (uint8_t& b : noise) b = uint8_t(random());
  std::vector<uint8_t> counting(300);
  for (size_t i = 0; i < counting.size(); ++i) counting[i] = uint8_t(i * 37);

  struct Case {
    std::string what;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"zeros", std::vector<uint8_t>(4099, 0)},
      {"all ones", std::vector<uint8_t>(4101, 0xFF)},
      {"noise of a megabyte", noise},
      {"noise of a megabyte less five", std::vector<uint8_t>(noise.begin(), noise.end() - 5)},
      {"counting", counting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(world::Crc32(table, c.bytes), ZlibCrc(c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(world::Crc32ByTable(table, c.bytes.data(), c.bytes.size()), ZlibCrc(c.bytes.data(), c.bytes.size()));
  }
  // Every length up to a few steps of each way, at every start within sixteen bytes.
  for (size_t start = 0; start < 16; ++start) {
    for (size_t size = 0; size <= 200; ++size) {
      SCOPED_TRACE("start " + std::to_string(start) + ", " + std::to_string(size) + " bytes");
      const uint32_t expected = ZlibCrc(noise.data() + start, size);
      ASSERT_EQ(world::Crc32(table, noise.data() + start, size), expected);
      ASSERT_EQ(world::Crc32ByTable(table, noise.data() + start, size), expected);
    }
  }
}

TEST(MapChecksum, HashesEveryByteOfTheFileAndGivesZeroWithoutOne) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  test_support::TempFolder folder;
  folder.Write("maps/digits.vxm", "123456789");
  folder.Write("maps/empty.vxm", "");
  EXPECT_EQ(world::MapChecksum(table, folder / "maps/digits.vxm"), 0xCBF43926u);
  EXPECT_EQ(world::MapChecksum(table, folder / "maps/empty.vxm"), 0u);
  EXPECT_EQ(world::MapChecksum(table, folder / "maps/missing.vxm"), 0u);
  EXPECT_EQ(world::MapChecksum(table, folder / "maps"), 0u) << "a folder is no map file";
}

// The file is read a piece at a time; the pieces must join up into the checksum of
// the whole, whatever the length and wherever a piece ends.
TEST(MapChecksum, EqualsZlibsCrc32OfFilesLongerThanAPiece) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  test_support::TempFolder folder;
  std::mt19937 random(5);
  for (size_t size : {size_t(65535), size_t(65536), size_t(65537), size_t(3 * 65536 + 77), size_t(1 << 21)}) {
    SCOPED_TRACE(std::to_string(size) + " bytes");
    std::string bytes(size, '\0');
    for (char& b : bytes) b = char(random());
    folder.Write("maps/noise.vxm", bytes);
    EXPECT_EQ(world::MapChecksum(table, folder / "maps/noise.vxm"),
              ZlibCrc(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
}

TEST(Crc32, CarriesOnAcrossPiecesOfAnyLength) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  std::mt19937 random(9);
  std::vector<uint8_t> noise(5000);
  for (uint8_t& b : noise) b = uint8_t(random());
  const uint32_t whole = ZlibCrc(noise.data(), noise.size());
  for (size_t cut : {size_t(0), size_t(1), size_t(15), size_t(63), size_t(64), size_t(65), size_t(1000), noise.size()}) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const uint32_t first = world::Crc32Continued(table, 0, noise.data(), cut);
    EXPECT_EQ(world::Crc32Continued(table, first, noise.data() + cut, noise.size() - cut), whole);
  }
}

}  // namespace
