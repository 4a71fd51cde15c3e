#pragma once
// The built-in monospaced font: 96 glyphs of 8 x 16 for characters 32 to 127.

#include <cstdint>

namespace platform {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 96;

// Sixteen rows of one glyph, bit 7 the leftmost pixel. A character outside 32 to 127
// gives the glyph of "?".
const uint8_t* GlyphRows(int character);

}  // namespace platform
