#pragma once
// Standard output lines, memory in use, and the date and time as text.

#include <cstddef>
#include <ctime>
#include <string>

namespace platform {

void PrintLine(const std::string& text);
// Bytes the program's heap has in use now.
size_t MemoryInUse();
// "%d %b %Y" and "%H:%M:%S" of the local time now.
std::string CurrentDate();
std::string CurrentTime();
// The same for a given broken-down time, e.g. "07 Dec 2026" and "09:05:03".
std::string FormatDate(const std::tm& time);
std::string FormatTime(const std::tm& time);

}  // namespace platform
