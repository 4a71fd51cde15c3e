// The flip pacing schedule, driven by a hand-moved clock.
#include <gtest/gtest.h>

#include "platform/frame_pacer.h"

namespace {

using platform::FramePacer;

// A manual clock that remembers every wait it was asked for.
class RecordingTicks : public platform::ManualTicks {
 public:
  using ManualTicks::ManualTicks;
  void Delay(int milliseconds) override {
    delays.push_back(milliseconds);
    ManualTicks::Delay(milliseconds);
  }
  std::vector<int> delays;
};

TEST(FramePacer, SixtyHertzPresentsOnTheScheduleWhateverTheFrameTook) {
  RecordingTicks ticks(5000);
  FramePacer pacer(ticks, 60);
  const int work[] = {5, 0, 12, 15, 3, 9, 1, 15};  // time each frame spends before its flip
  const uint32_t presentedAt[] = {5016, 5033, 5050, 5066, 5083, 5100, 5116, 5133};
  for (size_t n = 0; n < std::size(work); ++n) {
    ticks.Advance(uint32_t(work[n]));
    const uint32_t before = ticks.Ticks();
    pacer.WaitForNextFrame();
    EXPECT_EQ(ticks.Ticks(), presentedAt[n]) << "frame " << n + 1;
    ASSERT_EQ(ticks.delays.size(), n + 1);
    EXPECT_EQ(ticks.delays.back(), int(presentedAt[n] - before)) << "frame " << n + 1;
  }
}

TEST(FramePacer, LateFrameIsPresentedAtOnceAndTheScheduleRestartsFromIt) {
  RecordingTicks ticks(100);
  FramePacer pacer(ticks, 50);  // 20 ms frames
  ticks.Advance(5);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 120u);
  ticks.Advance(20);  // exactly due: a wait of 0 is no wait
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 140u);
  EXPECT_EQ(ticks.delays.size(), 1u);
  ticks.Advance(5);  // the schedule now counts from 140
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 160u);
  ticks.Advance(35);  // late by 15
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 195u);
  ticks.Advance(2);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 215u);
  EXPECT_EQ(ticks.delays, std::vector<int>({15, 15, 18}));
}

TEST(FramePacer, LongStallRestartsTheScheduleInsteadOfRushingToCatchUp) {
  RecordingTicks ticks(1);
  FramePacer pacer(ticks, 60);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 17u);
  ticks.Advance(5000);
  pacer.WaitForNextFrame();  // no wait
  EXPECT_EQ(ticks.Ticks(), 5017u);
  for (uint32_t due : {5033u, 5050u, 5067u}) {
    ticks.Advance(1);
    pacer.WaitForNextFrame();
    EXPECT_EQ(ticks.Ticks(), due);
  }
}

TEST(FramePacer, ClockGoingBackwardsGivesNoWaitOfASecondOrMore) {
  RecordingTicks ticks(10000);
  FramePacer pacer(ticks, 60);
  ticks.Set(8000);  // the next frame would be due 2016 ms away
  pacer.WaitForNextFrame();
  EXPECT_TRUE(ticks.delays.empty());
  EXPECT_EQ(ticks.Ticks(), 8000u);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 8016u);
}

TEST(FramePacer, SlowRateStillWaitsJustUnderASecond) {
  RecordingTicks ticks(0);
  FramePacer pacer(ticks, 1);  // a wait of exactly 1000 ms is refused
  pacer.WaitForNextFrame();
  EXPECT_TRUE(ticks.delays.empty());
  ticks.Advance(1);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.delays, std::vector<int>({999}));
}

TEST(FramePacer, ScheduleCrossesTheTickCountWrap) {
  RecordingTicks ticks(0xFFFFFFF0u);
  FramePacer pacer(ticks, 60);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 0x00000000u);
  pacer.WaitForNextFrame();
  EXPECT_EQ(ticks.Ticks(), 0x00000011u);  // start + 33
  EXPECT_EQ(ticks.delays, std::vector<int>({16, 17}));
}

TEST(FramePacer, NoRefreshRateMeansNoPacing) {
  for (int rate : {0, -1}) {
    RecordingTicks ticks(1);
    FramePacer pacer(ticks, rate);
    for (int i = 0; i < 5; ++i) pacer.WaitForNextFrame();
    EXPECT_TRUE(ticks.delays.empty()) << rate;
    EXPECT_EQ(pacer.RefreshRate(), rate);
  }
}

}  // namespace
