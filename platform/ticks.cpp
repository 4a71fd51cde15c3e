/*
 * Reads the steady clock in milliseconds, keeping only the low 32 bits so the count wraps, and
 * sleeps only for positive delays.
 */
#include "platform/ticks.h"

#include <chrono>
#include <thread>

namespace platform {

uint32_t SystemTicks::Ticks() {
  using namespace std::chrono;
  auto since = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return uint32_t(uint64_t(since));
}

void SystemTicks::Delay(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
