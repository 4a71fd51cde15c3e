#pragma once
// The system's millisecond tick count and waiting. Injected so that tests drive time.

#include <cstdint>
#include <functional>

namespace platform {

class TickSource {
 public:
  virtual ~TickSource() = default;
  // Milliseconds; wraps at 2^32.
  virtual uint32_t Ticks() = 0;
  virtual void Delay(int milliseconds) = 0;
};

// The machine's monotonic clock.
class SystemTicks : public TickSource {
 public:
  uint32_t Ticks() override;
  void Delay(int milliseconds) override;
};

// A clock that moves only when told; Delay advances it.
class ManualTicks : public TickSource {
 public:
  explicit ManualTicks(uint32_t start = 1) : now_(start) {}
  uint32_t Ticks() override { return now_; }
  void Delay(int milliseconds) override {
    if (milliseconds > 0) now_ += uint32_t(milliseconds);
    if (onDelay) onDelay();
  }
  // Runs after every Delay: whatever a test lets happen while the program waits.
  std::function<void()> onDelay;
  void Advance(uint32_t milliseconds) { now_ += milliseconds; }
  void Set(uint32_t now) { now_ = now; }

 private:
  uint32_t now_;
};

}  // namespace platform
