#include "platform/diagnostics.h"

#include <malloc.h>

#include <cstdio>
#include <ctime>

namespace platform {

namespace {

// The C locale's names, whatever locale the process runs in.
constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

void PrintLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

size_t MemoryInUse() {
  struct mallinfo2 info = mallinfo2();
  // Large blocks are mapped on their own and are not part of uordblks.
  return info.uordblks + info.hblkhd;
}

std::string CurrentDate() { return FormatDate(LocalNow()); }

std::string CurrentTime() { return FormatTime(LocalNow()); }

std::string FormatDate(const std::tm& time) {
  int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02d %s %d", time.tm_mday, kMonthNames[month], time.tm_year + 1900);
  return text;
}

std::string FormatTime(const std::tm& time) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
  return text;
}

}  // namespace platform
