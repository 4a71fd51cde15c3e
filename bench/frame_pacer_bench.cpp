// Frames per second that flip pacing delivers at 60 Hz when frames take uneven
// times, on a simulated clock. The figure to read is the "fps" counter; the time
// Google Benchmark reports is only the cost of the simulation.
//
// The frame times come from a recorded run of the real client under Xvfb on a
// busy two-core machine: the time from one present to the end of the next
// frame's drawing plus that present, sampled every twentieth of the frames.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

#include "platform/frame_pacer.h"
#include "platform/ticks.h"

namespace {

// Busy milliseconds per frame at the 0 %, 5 %, ... 95 % and 99.9 % points.
using FrameTimes = std::array<double, 21>;

constexpr FrameTimes kSteady = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10};
constexpr FrameTimes kSoftwareRenderer = {2.6, 3.3, 3.5, 3.6, 3.7, 3.8, 3.9, 4.2,  4.4,  4.9, 5.3,
                                          5.9, 6.8, 7.4, 8.0, 8.8, 10.1, 11.7, 13.5, 16.6, 32.4};
constexpr FrameTimes kOpenGlOnSoftware = {3.7,  6.4,  6.6,  6.7,  6.8,  7.0,  7.6,  8.4,  9.1,  10.1, 10.9,
                                          12.1, 13.7, 14.9, 16.0, 17.3, 18.2, 19.8, 20.8, 24.0, 36.9};

// A millisecond tick count over a microsecond clock: ticks are truncated as the
// system's are, and a wait wakes a little after it was due, as a sleep does.
class SimulatedClock : public platform::TickSource {
 public:
  uint32_t Ticks() override { return uint32_t(micros_ / 1000); }
  void Delay(int milliseconds) override {
    if (milliseconds > 0) micros_ += int64_t(milliseconds) * 1000 + kWakeUpLateness;
  }
  void Work(double milliseconds) { micros_ += int64_t(milliseconds * 1000); }
  int64_t Micros() const { return micros_; }

 private:
  static constexpr int64_t kWakeUpLateness = 80;
  int64_t micros_ = 1000000;
};

// The rule flips followed before: every frame that is due or late restarts the
// schedule, so whatever lateness it had is lost. Kept here to compare against.
class RestartOnEveryLateFrame {
 public:
  RestartOnEveryLateFrame(platform::TickSource& ticks, int rate) : ticks_(ticks), rate_(rate), start_(ticks.Ticks()) {}
  void WaitForNextFrame() {
    const uint32_t now = ticks_.Ticks();
    const int32_t wait = int32_t(start_ + uint32_t((presented_ + 1) * 1000 / rate_) - now);
    if (wait <= 0 || wait >= 1000) {
      start_ = now;
      presented_ = 0;
      return;
    }
    ticks_.Delay(wait);
    ++presented_;
  }

 private:
  platform::TickSource& ticks_;
  int rate_;
  uint32_t start_;
  long long presented_ = 0;
};

double SampleFrameTime(const FrameTimes& times, std::mt19937& random) {
  std::uniform_real_distribution<double> where(0, double(times.size() - 1));
  const double at = where(random);
  const size_t below = size_t(at);
  return times[below] + (times[below + 1] - times[below]) * (at - double(below));
}

// One minute of simulated play per iteration.
template <class Pacer>
void RunPacedMinute(benchmark::State& state, const FrameTimes& times) {
  std::mt19937 random(1234);
  int64_t frames = 0;
  int64_t micros = 0;
  for (auto _ : state) {
    SimulatedClock clock;
    Pacer pacer(clock, 60);
    const int64_t begin = clock.Micros();
    while (clock.Micros() - begin < 60 * 1000000LL) {
      clock.Work(SampleFrameTime(times, random));
      pacer.WaitForNextFrame();
      ++frames;
    }
    micros += clock.Micros() - begin;
  }
  state.counters["fps"] = double(frames) * 1e6 / double(micros);
}

void BM_Paced(benchmark::State& state, const FrameTimes* times) { RunPacedMinute<platform::FramePacer>(state, *times); }
void BM_RestartingOnEveryLateFrame(benchmark::State& state, const FrameTimes* times) {
  RunPacedMinute<RestartOnEveryLateFrame>(state, *times);
}

BENCHMARK_CAPTURE(BM_Paced, steady_9ms, &kSteady);
BENCHMARK_CAPTURE(BM_Paced, software_renderer, &kSoftwareRenderer);
BENCHMARK_CAPTURE(BM_Paced, opengl_on_software, &kOpenGlOnSoftware);
BENCHMARK_CAPTURE(BM_RestartingOnEveryLateFrame, steady_9ms, &kSteady);
BENCHMARK_CAPTURE(BM_RestartingOnEveryLateFrame, software_renderer, &kSoftwareRenderer);
BENCHMARK_CAPTURE(BM_RestartingOnEveryLateFrame, opengl_on_software, &kOpenGlOnSoftware);

}  // namespace
