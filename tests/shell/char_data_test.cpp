#include "client/shell/char_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_folder.h"

namespace {

using shell::CharData;

CharData Parse(const std::string& text) {
  CharData data;
  data.table[50] = {9, 9};  // parsing starts from a clear table
  shell::ParseCharData(text, data);
  return data;
}

TEST(CharData, ReadsFrameXAndY) {
  const CharData data = Parse("3,40,22\n84,47,30\r\n");
  EXPECT_EQ(data.table[3], (std::array<int, 2>{40, 22}));
  EXPECT_EQ(data.table[84], (std::array<int, 2>{47, 30}));
  EXPECT_EQ(data.table[50], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(data.table[4], (std::array<int, 2>{0, 0}));
}

TEST(CharData, SkipsCommentsAndEmptyLines) {
  const CharData data = Parse("# 3,1,1 is a comment\n\n#\n7,2,3\n");
  EXPECT_EQ(data.table[3], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(data.table[7], (std::array<int, 2>{2, 3}));
}

TEST(CharData, LeadingBlanksAfterCommasAreSkipped) {
  EXPECT_EQ(Parse("12, 5, 6\n").table[12], (std::array<int, 2>{5, 6}));
}

TEST(CharData, AZeroByteEndsALineAsALineFeedDoes) {
  const CharData data = Parse(std::string("3,40,22\0" "4,5,6", 13));
  EXPECT_EQ(data.table[3], (std::array<int, 2>{40, 22}));
  EXPECT_EQ(data.table[4], (std::array<int, 2>{5, 6}));
}

TEST(CharData, TheLaterLineForAFrameWins) {
  EXPECT_EQ(Parse("9,1,1\n9,4,5\n").table[9], (std::array<int, 2>{4, 5}));
}

// Lines that cannot name a row of the table are passed over; the rest still load.
TEST(CharData, OddLinesNeverWriteOutsideTheTable) {
  const CharData data = Parse("140,1,1\n-1,2,2\n99999999,3,3\n5,6\n7\n,,\n139,8,9\n0,1,2,3\n");
  EXPECT_EQ(data.table[139], (std::array<int, 2>{8, 9}));
  // ",," names frame 0 with empty numbers, and "0,1,2,3" reads y as "2,3" = 2.
  EXPECT_EQ(data.table[0], (std::array<int, 2>{1, 2}));
  int nonZero = 0;
  for (const auto& row : data.table) nonZero += (row[0] != 0 || row[1] != 0);
  EXPECT_EQ(nonZero, 2);
}

// A damaged file names its first few bad lines and counts the rest, in a report of
// bounded size, and the good lines among them still load.
TEST(CharData, AFloodOfBadLinesGivesABoundedReport) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += i % 2 ? "no commas here\n" : "500,1,1\n";
  text += "6,7,8\n";
  testing::internal::CaptureStderr();
  const CharData data = Parse(text);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(data.table[6], (std::array<int, 2>{7, 8}));
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 6) << report;
  EXPECT_NE(report.find("chardata.cfg line 1: frame 500 is not 0 to 139: ignored"), std::string::npos) << report;
  EXPECT_NE(report.find("chardata.cfg line 2 needs frame,x,y: ignored"), std::string::npos) << report;
  EXPECT_NE(report.find("995 more lines ignored"), std::string::npos) << report;
}

TEST(CharData, LoadsTheSuitsFileAndAMissingFileLeavesZeros) {
  test_support::TempFolder dir;
  dir.Enter();
  dir.Write("gfx/suits/male/chardata.cfg", "#muzzles\n0,30,20\n");
  CharData data;
  shell::LoadCharData(data, "male");
  EXPECT_EQ(data.table[0], (std::array<int, 2>{30, 20}));
  shell::LoadCharData(data, "nobody");
  EXPECT_EQ(data.table[0], (std::array<int, 2>{0, 0}));
}

}  // namespace
