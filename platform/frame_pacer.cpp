#include "platform/frame_pacer.h"

namespace platform {

FramePacer::FramePacer(TickSource& ticks, int refreshRate)
    : ticks_(ticks), rate_(refreshRate), start_(ticks.Ticks()) {}

void FramePacer::WaitForNextFrame() {
  if (rate_ <= 0) return;
  const uint32_t now = ticks_.Ticks();
  const long long nextFrame = framesPresented_ + 1;
  const uint32_t due = start_ + uint32_t(nextFrame * 1000 / rate_);
  // Signed difference, so the schedule keeps working when the tick count wraps.
  const int32_t wait = int32_t(due - now);
  // Restarting the schedule for every frame that is a little late would throw
  // away that lateness each time. Where a present now and then waits a few
  // milliseconds for the display server, 60 Hz came out as 54 to 58 frames a
  // second that way. Such a frame keeps its place and the next ones catch up.
  const int32_t framePeriod = 1000 / rate_;
  if (wait >= 1000 || wait <= -framePeriod) {
    // Really late, or the clock jumped: present now and count the frames again from here.
    start_ = now;
    framesPresented_ = 0;
    return;
  }
  if (wait > 0) ticks_.Delay(wait);
  framesPresented_ = nextFrame;
}

}  // namespace platform
