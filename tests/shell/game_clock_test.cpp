#include "client/shell/game_clock.h"

#include <gtest/gtest.h>

namespace {

using platform::ManualTicks;
using shell::GameClock;

TEST(GameClock, CountsMillisecondsFromTheFirstReading) {
  ManualTicks ticks(5000);
  GameClock clock;
  EXPECT_EQ(clock.Read(ticks), 0);
  ticks.Advance(16);
  EXPECT_EQ(clock.Read(ticks), 16);
  ticks.Advance(1000);
  EXPECT_EQ(clock.Read(ticks), 1016);
}

struct WrapCase {
  const char* name;
  uint32_t start;
};

std::string NameOf(const ::testing::TestParamInfo<WrapCase>& c) { return c.param.name; }

class GameClockWrap : public ::testing::TestWithParam<WrapCase> {};

// The tick count wraps at 2^32, and its signed reading flips sign at 2^31; across
// both the clock keeps rising by exactly the time that passed.
TEST_P(GameClockWrap, KeepsRisingAcrossTheWrap) {
  ManualTicks ticks(GetParam().start);
  GameClock clock;
  int previous = clock.Read(ticks);
  for (int step = 0; step < 40; ++step) {
    ticks.Advance(7);
    const int now = clock.Read(ticks);
    EXPECT_EQ(now - previous, 7) << "step " << step;
    previous = now;
  }
}

INSTANTIATE_TEST_SUITE_P(Wraps, GameClockWrap,
                         ::testing::Values(WrapCase{"unsigned", 0xFFFFFFFFu - 100},
                                           WrapCase{"signed", 0x7FFFFFFFu - 100}),
                         NameOf);

TEST(GameClock, NeverRunsBackwardsWhenTheTickCountDoes) {
  ManualTicks ticks(9000);
  GameClock clock;
  clock.Read(ticks);
  ticks.Advance(100);
  const int before = clock.Read(ticks);
  ticks.Set(8000);
  EXPECT_GE(clock.Read(ticks), before);
}

TEST(DeltaTimer, MeasuresFramesInSixtyHertzUnits) {
  auto timer = shell::DeltaTimer::Create(60);
  timer.Update(1000);
  timer.Update(1050);
  EXPECT_EQ(timer.elapsed, 50);
  EXPECT_NEAR(timer.GetDelta(), 3.0, 1e-6);
  // A stall counts as exactly one frame.
  EXPECT_DOUBLE_EQ(shell::CappedDelta(timer), 1.0);
  timer.Update(1058);
  EXPECT_NEAR(shell::CappedDelta(timer), 0.48, 1e-6);
}

TEST(DeltaTimer, CountsFramesPerSecond) {
  auto timer = shell::DeltaTimer::Create(60);
  timer.Update(1);  // the first update opens the first second
  for (int t = 17; t <= 1001; t += 16) timer.Update(t);
  EXPECT_EQ(timer.GetFps(), 0);
  timer.Update(1010);  // past the second: the frames counted in it become the rate
  EXPECT_EQ(timer.GetFps(), 62);
}

struct OverlapCase {
  int x1, y1, w1, h1, x2, y2, w2, h2;
  bool overlap;
};

class RectsOverlapTable : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(RectsOverlapTable, IsInclusive) {
  const auto& c = GetParam();
  EXPECT_EQ(shell::RectsOverlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.overlap);
  EXPECT_EQ(shell::RectsOverlap(c.x2, c.y2, c.w2, c.h2, c.x1, c.y1, c.w1, c.h1), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectsOverlapTable,
    ::testing::Values(OverlapCase{0, 0, 10, 10, 10, 10, 5, 5, true},   // corners touch
                      OverlapCase{0, 0, 10, 10, 11, 0, 5, 5, false},   // one pixel apart
                      OverlapCase{0, 0, 10, 10, 10, 0, 5, 5, true},    // edges touch
                      OverlapCase{0, 0, 10, 10, 0, 11, 5, 5, false},   // below
                      OverlapCase{0, 0, 10, 10, 2, 2, 3, 3, true},     // inside
                      OverlapCase{5, 5, 1, 1, 0, 0, 10, 10, true},     // a pointer inside a box
                      OverlapCase{-20, -20, 5, 5, 0, 0, 10, 10, false}));

}  // namespace
