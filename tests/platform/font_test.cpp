// The built-in 8 x 16 font.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "platform/font.h"

namespace {

using platform::GlyphRows;
using platform::kGlyphHeight;

int LitPixels(int character) {
  const uint8_t* rows = GlyphRows(character);
  int lit = 0;
  for (int y = 0; y < kGlyphHeight; ++y) lit += std::popcount(unsigned(rows[y]));
  return lit;
}

// The glyph's lit pixels as text, one line per row, for readable failures.
std::string Picture(int character) {
  std::string text;
  const uint8_t* rows = GlyphRows(character);
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < platform::kGlyphWidth; ++x) text += (rows[y] & (0x80 >> x)) ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST(Font, HasNinetySixGlyphsOfEightBySixteen) {
  EXPECT_EQ(platform::kGlyphWidth, 8);
  EXPECT_EQ(kGlyphHeight, 16);
  EXPECT_EQ(platform::kFirstGlyph, 32);
  EXPECT_EQ(platform::kGlyphCount, 96);
}

TEST(Font, SpaceIsEmptyAndEveryPrintableCharacterHasPixels) {
  EXPECT_EQ(LitPixels(' '), 0);
  for (int c = 33; c < 127; ++c) EXPECT_GT(LitPixels(c), 0) << "character " << c;
}

TEST(Font, LetterAIsSymmetricWithACrossbar) {
  const uint8_t* rows = GlyphRows('A');
  ASSERT_GT(LitPixels('A'), 10) << Picture('A');
  bool crossbar = false;
  for (int y = 0; y < kGlyphHeight; ++y) {
    // Mirrored about the middle of the cell, allowing one pixel of shift.
    uint8_t reversed = 0;
    for (int x = 0; x < 8; ++x) reversed = uint8_t(reversed | (((rows[y] >> x) & 1) << (7 - x)));
    EXPECT_TRUE(reversed == rows[y] || uint8_t(reversed >> 1) == rows[y] || uint8_t(reversed << 1) == rows[y])
        << "row " << y << "\n" << Picture('A');
    crossbar = crossbar || std::popcount(unsigned(rows[y])) >= 5;
  }
  EXPECT_TRUE(crossbar) << Picture('A');
}

TEST(Font, GlyphShapesSitWhereTheirCharacterDoes) {
  // The underscore lives in the bottom half, the caret in the top half.
  for (int y = 0; y < 8; ++y) EXPECT_EQ(GlyphRows('_')[y], 0) << Picture('_');
  for (int y = 8; y < 16; ++y) EXPECT_EQ(GlyphRows('^')[y], 0) << Picture('^');
  // The bar is one column of pixels.
  uint8_t columns = 0;
  for (int y = 0; y < kGlyphHeight; ++y) columns |= GlyphRows('|')[y];
  EXPECT_EQ(std::popcount(unsigned(columns)), 1) << Picture('|');
  // Different letters differ.
  EXPECT_NE(Picture('O'), Picture('0'));
  EXPECT_NE(Picture('l'), Picture('1'));
}

TEST(Font, CharactersOutsideTheFontShowTheQuestionMark) {
  for (int c : {-1, 0, 10, 31, 128, 255, 0x263A}) EXPECT_EQ(GlyphRows(c), GlyphRows('?')) << c;
  EXPECT_NE(GlyphRows('?'), GlyphRows('!'));
  // Delete is inside the font, even if it draws nothing.
  EXPECT_NE(GlyphRows(127), GlyphRows('?'));
}

}  // namespace
