#pragma once
// Typed text arrives as UTF-8; the game reads 8-bit character codes.

#include <string_view>
#include <vector>

namespace platform::sdl {

// The 8-bit codes of the characters of a UTF-8 text: code points 32 to 255
// (less 127) become that code; other code points and broken sequences are dropped.
std::vector<int> TypedCodes(std::string_view utf8);

}  // namespace platform::sdl
