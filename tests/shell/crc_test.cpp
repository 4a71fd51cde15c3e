#include "client/world/crc.h"

#include <gtest/gtest.h>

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

TEST(MapChecksum, HashesEveryByteOfTheFileAndGivesZeroWithoutOne) {
  world::CrcTable table;
  world::BuildCrcTable(table);
  test_support::TempFolder folder;
  folder.Write("maps/digits.vxm", "123456789");
  folder.Write("maps/empty.vxm", "");
  EXPECT_EQ(world::MapChecksum(table, folder / "maps/digits.vxm"), 0xCBF43926u);
  EXPECT_EQ(world::MapChecksum(table, folder / "maps/empty.vxm"), 0u);
  EXPECT_EQ(world::MapChecksum(table, folder / "maps/missing.vxm"), 0u);
}

}  // namespace
