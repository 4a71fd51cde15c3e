#pragma once
// Standard output lines, memory in use, and the date and time as text.

#include <cstddef>
#include <string>

namespace platform {

void PrintLine(const std::string& text);
// Bytes the program's heap has in use now.
size_t MemoryInUse();
// "%d %b %Y" and "%H:%M:%S" of the local time now.
std::string CurrentDate();
std::string CurrentTime();

}  // namespace platform
