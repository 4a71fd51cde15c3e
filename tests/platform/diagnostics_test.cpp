/*
 * Checks the diagnostic helpers. PrintLine output is captured from stdout, and MemoryInUse must
 * grow across an 8 MiB allocation. CurrentDate and CurrentTime must have the right shapes,
 * FormatDate and FormatTime must pad with zeros, and CurrentDate must agree with strftime's local
 * date taken just before and just after the call.
 */
#include "platform/diagnostics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

namespace {

TEST(Diagnostics, PrintLineWritesTheTextAndANewLine) {
  testing::internal::CaptureStdout();
  platform::PrintLine("tileset loaded");
  platform::PrintLine("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "tileset loaded\n\n");
}

TEST(Diagnostics, MemoryInUseGrowsWithAnAllocation) {
  size_t before = platform::MemoryInUse();
  // 8 << 20 is 8 MiB (8388608 bytes), each byte set to 1; one element is read through a volatile
  // after the second measurement, so the vector is still in use when it is taken.
  std::vector<char>* block = new std::vector<char>(8 << 20, 1);
  size_t during = platform::MemoryInUse();
  volatile char touched = (*block)[12345];
  EXPECT_EQ(touched, 1);
  delete block;
  // Sanitizer builds replace malloc, and its statistics with it.
  if (before == 0 && during == 0) GTEST_SKIP() << "heap statistics are not available in this build";
  // The figure taken while the block is alive must be at least 8 MiB above the figure taken before
  // it was made.
  EXPECT_GE(during, before + (8u << 20));
}

TEST(Diagnostics, DateAndTimeHaveTheirShapes) {
  std::string date = platform::CurrentDate();
  std::string time = platform::CurrentTime();
  const std::regex dateShape("(0[1-9]|[12][0-9]|3[01]) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4}");
  EXPECT_TRUE(std::regex_match(date, dateShape)) << date;
  EXPECT_TRUE(std::regex_match(time, std::regex("([01][0-9]|2[0-3]):[0-5][0-9]:[0-6][0-9]"))) << time;
}

TEST(Diagnostics, DateAndTimeArePaddedWithZeros) {
  std::tm time{};
  time.tm_year = 2026 - 1900;
  // tm_mon counts from 0, so 11 is December, and tm_year counts from 1900.
  time.tm_mon = 11;
  time.tm_mday = 7;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  // Single-digit fields come out as two digits: day 7 becomes 07, and 9, 5, 3 becomes 09:05:03.
  EXPECT_EQ(platform::FormatDate(time), "07 Dec 2026");
  EXPECT_EQ(platform::FormatTime(time), "09:05:03");
}

TEST(Diagnostics, DateIsTheLocalDate) {
  // Taken twice around the call so that a midnight in between cannot fail the test.
  auto format = [] {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d %b %Y", &local);
    return std::string(text);
  };
  std::string before = format();
  std::string date = platform::CurrentDate();
  std::string after = format();
  EXPECT_TRUE(date == before || date == after) << date;
}

}  // namespace
