#include "client/world/crc.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
