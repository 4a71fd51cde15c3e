#pragma once
// Paces flips to a refresh rate: frame n is presented at start + n * 1000 / rate.

#include "platform/ticks.h"

namespace platform {

class FramePacer {
 public:
  FramePacer(TickSource& ticks, int refreshRate);
  // Waits until the next frame is due. A frame that is late by less than one
  // frame's time is presented at once and the schedule goes on, so the frames
  // after it catch up. A frame later than that, or a wait of 1000 ms or more (the
  // clock jumped), presents at once and restarts the schedule from now.
  void WaitForNextFrame();
  int RefreshRate() const { return rate_; }

 private:
  TickSource& ticks_;
  int rate_;
  uint32_t start_;
  long long framesPresented_ = 0;
};

}  // namespace platform
