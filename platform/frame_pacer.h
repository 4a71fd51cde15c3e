#pragma once
// Paces flips to a refresh rate: frame n is presented at start + n * 1000 / rate.

#include "platform/ticks.h"

namespace platform {

class FramePacer {
 public:
  FramePacer(TickSource& ticks, int refreshRate);
  // Waits until the next frame is due. When the wait would be 0 or less, or 1000 ms
  // or more, it does not wait and the schedule restarts from now.
  void WaitForNextFrame();
  int RefreshRate() const { return rate_; }

 private:
  TickSource& ticks_;
  int rate_;
  uint32_t start_;
  long long framesPresented_ = 0;
};

}  // namespace platform
