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

// One frame of a case: how long the frame worked before its flip, and when the
// flip let it be presented.
struct PacedFrame {
  uint32_t work;  // added to the clock modulo 2^32, so a huge value is a jump back
  uint32_t presentedAt;
};

struct LatenessCase {
  const char* name;
  int rate;
  uint32_t start;
  std::vector<PacedFrame> frames;
};

TEST(FramePacer, LatenessDecidesBetweenCatchingUpAndRestartingTheSchedule) {
  const LatenessCase cases[] = {
      // 50 Hz: frames due every 20 ms from the start.
      {"on time", 50, 100, {{5, 120}, {5, 140}, {19, 160}, {0, 180}}},
      {"exactly due is no wait and keeps the schedule", 50, 100, {{20, 120}, {20, 140}, {5, 160}}},
      {"slightly late: presented at once, the next frame catches up",
       50,
       100,
       {{5, 120}, {35, 155}, {2, 160}, {5, 180}}},
      {"late by just under a frame still keeps its place", 50, 100, {{5, 120}, {39, 159}, {2, 161}, {5, 180}}},
      {"late by a whole frame restarts the schedule from now",
       50,
       100,
       {{5, 120}, {40, 160}, {5, 180}, {5, 200}}},
      {"really late restarts, later frames count from there", 60, 1000, {{3, 1016}, {50, 1066}, {1, 1082}}},
      {"a clock jump of a second or more restarts without waiting",
       60,
       1000,
       {{3, 1016}, {1000, 2016}, {1, 2032}, {0xFFFFF830u /* 2000 back */, 32}, {0, 48}}},
      {"slightly late across the tick count wrap",
       60,
       0xFFFFFFF0u,
       {{20, 0x00000004u}, {2, 0x00000011u}, {0, 0x00000022u}}},
      {"really late across the tick count wrap",
       60,
       0xFFFFFFF0u,
       {{40, 0x00000018u}, {0, 0x00000028u}}},
  };
  for (const LatenessCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingTicks ticks(c.start);
    FramePacer pacer(ticks, c.rate);
    for (size_t n = 0; n < c.frames.size(); ++n) {
      SCOPED_TRACE("frame " + std::to_string(n + 1));
      ticks.Advance(c.frames[n].work);
      const uint32_t before = ticks.Ticks();
      const size_t delaysBefore = ticks.delays.size();
      pacer.WaitForNextFrame();
      EXPECT_EQ(ticks.Ticks(), c.frames[n].presentedAt);
      // A frame that is due or late is presented without asking for a wait at all.
      EXPECT_EQ(ticks.delays.size() - delaysBefore, c.frames[n].presentedAt != before ? 1u : 0u);
    }
  }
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
