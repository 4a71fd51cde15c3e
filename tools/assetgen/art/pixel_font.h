#pragma once
// A tiny 5 x 7 pixel font for lettering inside the art (signs, labels, the icon).

namespace assetgen::art {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

struct Glyph {
  char code;
  const char* rows[kGlyphHeight];  // '#' marks a pixel
};

// The glyph of a character; lower case uses the capitals and unknown characters
// give a blank.
const Glyph& GlyphOf(char c);
bool GlyphPixel(const Glyph& glyph, int col, int row);

}  // namespace assetgen::art
