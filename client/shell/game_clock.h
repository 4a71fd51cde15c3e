#pragma once
// The game clock, the frame-delta timer and the rectangle-overlap test: the small
// routines every part of the game measures time and hits with.

#include <cstdint>

#include "platform/ticks.h"

namespace shell {

// Milliseconds of game time built from the system tick count. It never runs
// backwards, also when the tick count wraps.
struct GameClock {
  int32_t clockTotal = 0;
  int32_t clockLastTick = 0;

  int Read(platform::TickSource& ticks);
};

// Frames per second and the length of the last frame in 60-Hz frame units.
struct DeltaTimer {
  int lastTime = 0;
  int elapsed = 0;
  float targetFps = 60.0f;
  float msPerFrame = 1000.0f / 60.0f;
  int fps = 0;
  int frameCount = 0;
  int now = 0;
  int nextSecond = 0;

  static DeltaTimer Create(float framesPerSecond);
  void Update(int clockNow);
  int GetFps() const { return fps; }
  double GetDelta() const { return elapsed / double(msPerFrame); }
  void SetFps(float framesPerSecond);
};

// `GetDelta` capped at one 60-Hz frame, so a stall never moves anything further
// than one frame's step.
double CappedDelta(const DeltaTimer& timer);

// Inclusive overlap: rectangles that only touch at an edge or corner overlap.
bool RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

}  // namespace shell
