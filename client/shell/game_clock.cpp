#include "client/shell/game_clock.h"

namespace shell {

int GameClock::Read(platform::TickSource& ticks) {
  if (clockLastTick == 0) clockLastTick = int32_t(ticks.Ticks());
  // One reading serves the whole step, so no millisecond falls between two reads.
  const int32_t now = int32_t(ticks.Ticks());
  // The modular difference is the true elapsed time across both the unsigned and
  // the signed wrap of the tick count. Subtracting the signed values directly, as a
  // plain "last - now" on a backwards-looking reading would, moves the clock back by
  // the elapsed time when the count passes 2^31.
  const int32_t step = int32_t(uint32_t(now) - uint32_t(clockLastTick));
  if (step > 0) clockTotal += step;
  if (step < 0) clockTotal -= step;
  clockLastTick = now;
  return clockTotal;
}

DeltaTimer DeltaTimer::Create(float framesPerSecond) {
  DeltaTimer timer;
  timer.SetFps(framesPerSecond);
  return timer;
}

void DeltaTimer::Update(int clockNow) {
  now = clockNow;
  elapsed = now - lastTime;
  lastTime = now;
  if (nextSecond < now) {
    nextSecond = now + 1000;
    fps = frameCount;
    frameCount = 0;
  } else {
    frameCount += 1;
  }
}

void DeltaTimer::SetFps(float framesPerSecond) {
  targetFps = framesPerSecond;
  msPerFrame = 1000.0f / framesPerSecond;
}

double CappedDelta(const DeltaTimer& timer) {
  const double delta = timer.GetDelta();
  return delta > 1.0 ? 1.0 : delta;
}

bool RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  if (x1 > x2 + w2 || x1 + w1 < x2) return false;
  if (y1 > y2 + h2 || y1 + h1 < y2) return false;
  return true;
}

}  // namespace shell
