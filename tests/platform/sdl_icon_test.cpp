// Windows icon files for the window icon: PNG and bitmap entries, and broken files.

#include <gtest/gtest.h>

#include "platform/pixmap.h"
#include "platform/pixmap_codecs.h"
#include "platform/sdl/icon_file.h"
#include "sdl_test_support.h"

namespace {

using platform::Argb;
using platform::Pixmap;
using platform::sdl::DecodeIcon;
using sdl_test::PutU16;
using sdl_test::PutU32;

// One directory entry and its payload; BuildIco writes dirWidth and dirHeight as single bytes, so
// values above 255 wrap, and the payload is stored as given, either a PNG or a bitmap from
// BitmapEntry.
struct IconEntry {
  int dirWidth, dirHeight, bitCount;
  std::vector<uint8_t> data;
};

// An ICO file: the directory, then each entry's data in order.
std::vector<uint8_t> BuildIco(const std::vector<IconEntry>& entries) {
  // Six-byte header (reserved 0, type 1, entry count), then 16 bytes per entry, then the payloads;
  // BrokenIcons patches bytes by these positions.
  std::vector<uint8_t> ico;
  PutU16(ico, 0);
  PutU16(ico, 1);
  PutU16(ico, uint32_t(entries.size()));
  // The first payload starts right after the directory: one entry gives 6 + 16 = 22, the base used
  // for the bitmap-header offsets in BrokenIcons.
  uint32_t offset = uint32_t(6 + 16 * entries.size());
  for (const IconEntry& e : entries) {
    // In each 16-byte entry, width and height come first, then colour count, reserved, planes and
    // bit count; size and offset follow. For the first entry these land at file bytes 14..17 and
    // 18..21.
    ico.push_back(uint8_t(e.dirWidth));
    ico.push_back(uint8_t(e.dirHeight));
    ico.push_back(0);
    ico.push_back(0);
    PutU16(ico, 1);
    PutU16(ico, uint32_t(e.bitCount));
    PutU32(ico, uint32_t(e.data.size()));
    PutU32(ico, offset);
    offset += uint32_t(e.data.size());
  }
  // Payloads go in the same order as the directory, so the offsets summed in the first loop point
  // at them.
  for (const IconEntry& e : entries) ico.insert(ico.end(), e.data.begin(), e.data.end());
  return ico;
}

// A bitmap entry of `picture`: BITMAPINFOHEADER with doubled height, rows
// bottom-up (BGRA or BGR, padded to 4 bytes), then the AND mask, whose set bits
// mark pixels of alpha below 128.
std::vector<uint8_t> BitmapEntry(const Pixmap& picture, int bitCount, bool keepAlpha = true) {
  std::vector<uint8_t> out;
  // Header fields sit at these offsets inside the entry: width at 4, height at 8, bit count at 14,
  // compression at 16. The height counts the colour rows plus the mask rows.
  PutU32(out, 40);
  PutU32(out, uint32_t(picture.width));
  PutU32(out, uint32_t(picture.height * 2));
  PutU16(out, 1);
  PutU16(out, uint32_t(bitCount));
  // Compression, image size, both resolutions and both colour counts are all zero.
  for (int i = 0; i < 6; ++i) PutU32(out, 0);
  for (int y = picture.height - 1; y >= 0; --y) {
    size_t rowStart = out.size();
    for (int x = 0; x < picture.width; ++x) {
      uint32_t p = picture.Get(x, y);
      out.push_back(uint8_t(platform::BlueOf(p)));
      out.push_back(uint8_t(platform::GreenOf(p)));
      out.push_back(uint8_t(platform::RedOf(p)));
      // With keepAlpha false every alpha byte is 0, which is the case where the decoder must use
      // the mask instead.
      if (bitCount == 32) out.push_back(keepAlpha ? uint8_t(platform::AlphaOf(p)) : 0);
    }
    while ((out.size() - rowStart) % 4 != 0) out.push_back(0);
  }
  for (int y = picture.height - 1; y >= 0; --y) {
    // One bit per pixel, padded to 32 bits: a width of 5 needs (5 + 31) / 32 * 4 = 4 bytes, of
    // which only the first is used.
    std::vector<uint8_t> row(size_t((picture.width + 31) / 32 * 4), 0);
    for (int x = 0; x < picture.width; ++x)
      if (platform::AlphaOf(picture.Get(x, y)) < 128) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// A picture with a distinct colour in each corner and a transparent pixel.
Pixmap CornerPicture(int w, int h) {
  Pixmap p(w, h, Argb(10, 20, 30));
  p.Set(0, 0, Argb(255, 0, 0));
  p.Set(w - 1, 0, Argb(0, 255, 0));
  p.Set(0, h - 1, Argb(0, 0, 255));
  p.Set(w - 1, h - 1, Argb(255, 255, 0, 0));
  // (1, 1) must be inside the picture, so callers pass at least 2 x 2.
  p.Set(1, 1, Argb(90, 80, 70, 0));
  return p;
}

// With alphaOnlyAsMask, the expected pixel is cut down to what a one-bit mask can carry. Alpha
// 0x40 becomes 0x00 with its colour kept, and 0xC0 becomes 0xFF.
void ExpectSamePicture(const Pixmap& actual, const Pixmap& expected, bool alphaOnlyAsMask) {
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      uint32_t e = expected.Get(x, y);
      uint32_t a = actual.Get(x, y);
      if (alphaOnlyAsMask) e = (platform::AlphaOf(e) < 128) ? (e & 0x00FFFFFFu) : (e | 0xFF000000u);
      ASSERT_EQ(a, e) << "at " << x << "," << y;
    }
}

// A PNG payload carries full alpha, so the comparison is exact.
TEST(IconFileTest, PngEntryDecodes) {
  Pixmap picture = CornerPicture(16, 16);
  std::string error;
  auto png = platform::EncodePng(picture, 6, error);
  ASSERT_TRUE(png) << error;
  auto icon = DecodeIcon(BuildIco({{16, 16, 32, *png}}), error);
  ASSERT_TRUE(icon) << error;
  ExpectSamePicture(*icon, picture, false);
}

TEST(IconFileTest, ThirtyTwoBitBitmapEntryKeepsItsAlpha) {
  Pixmap picture = CornerPicture(5, 3);  // odd width: no padding for 32 bits, some for the mask
  std::string error;
  auto icon = DecodeIcon(BuildIco({{5, 3, 32, BitmapEntry(picture, 32)}}), error);
  ASSERT_TRUE(icon) << error;
  ExpectSamePicture(*icon, picture, false);
}

TEST(IconFileTest, TwentyFourBitBitmapEntryTakesAlphaFromTheMask) {
  Pixmap picture = CornerPicture(5, 3);  // rows of 15 bytes padded to 16
  std::string error;
  // A 24-bit entry has no alpha bytes, so only the mask's cut at 128 can survive.
  auto icon = DecodeIcon(BuildIco({{5, 3, 24, BitmapEntry(picture, 24)}}), error);
  ASSERT_TRUE(icon) << error;
  ExpectSamePicture(*icon, picture, true);
}

TEST(IconFileTest, ThirtyTwoBitEntryWithoutAlphaFallsBackToTheMask) {
  Pixmap picture = CornerPicture(4, 4);
  std::string error;
  auto icon = DecodeIcon(BuildIco({{4, 4, 32, BitmapEntry(picture, 32, false)}}), error);
  ASSERT_TRUE(icon) << error;
  ExpectSamePicture(*icon, picture, true);
}

// The sizes are 4, 32 and 16, and the largest sits in the middle, so neither the first nor the
// last entry wins by position. Each picture has its own fill colour, which tells them apart at (5,
// 5).
TEST(IconFileTest, LargestEntryIsChosen) {
  Pixmap small = CornerPicture(4, 4);
  Pixmap large(32, 32, Argb(1, 2, 3));
  Pixmap medium(16, 16, Argb(4, 5, 6));
  std::string error;
  auto png = platform::EncodePng(large, 6, error);
  ASSERT_TRUE(png);
  auto icon = DecodeIcon(BuildIco({{4, 4, 32, BitmapEntry(small, 32)},
                                   {32, 32, 32, *png},
                                   {16, 16, 24, BitmapEntry(medium, 24)}}),
                         error);
  ASSERT_TRUE(icon) << error;
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->Get(5, 5), Argb(1, 2, 3));
}

struct BrokenIcon {
  const char* name;
  std::vector<uint8_t> bytes;
};

// Each case is a copy of a good single-entry file (4 x 4, 32 bits) with bytes patched at the
// positions BuildIco lays out. Type is byte 2, count is byte 4, and the bitmap header starts at
// byte 22.
std::vector<BrokenIcon> BrokenIcons() {
  Pixmap picture = CornerPicture(4, 4);
  std::vector<uint8_t> good = BuildIco({{4, 4, 32, BitmapEntry(picture, 32)}});
  std::vector<BrokenIcon> cases;
  cases.push_back({"empty file", {}});
  cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}});
  std::vector<uint8_t> cursor = good;
  cursor[2] = 2;
  cases.push_back({"cursor, not icon", cursor});
  std::vector<uint8_t> none = good;
  none[4] = 0;
  cases.push_back({"no entries", none});
  std::vector<uint8_t> many = good;
  // 200 entries need 6 + 3200 bytes of directory, far beyond the file.
  many[4] = 200;
  cases.push_back({"directory longer than file", many});
  std::vector<uint8_t> farOffset = good;
  farOffset[18] = 0xFF, farOffset[19] = 0xFF, farOffset[20] = 0xFF, farOffset[21] = 0x7F;
  cases.push_back({"entry offset past the end", farOffset});
  std::vector<uint8_t> hugeSize = good;
  // With an offset of 22, offset plus 0xFFFFFFFF wraps to 21 in 32-bit arithmetic, so this case
  // catches a bounds check done that way.
  hugeSize[14] = 0xFF, hugeSize[15] = 0xFF, hugeSize[16] = 0xFF, hugeSize[17] = 0xFF;
  cases.push_back({"entry size past the end", hugeSize});
  // Keeps 72 bytes: the directory, the 40-byte header and 10 pixel bytes. The full 4 x 4 entry
  // needs 64 pixel bytes and 16 mask bytes after the header.
  std::vector<uint8_t> truncatedPixels(good.begin(), good.begin() + 22 + 40 + 10);
  truncatedPixels[14] = 50;  // the entry admits to its 50 bytes: the header and a few pixels
  truncatedPixels[15] = 0;
  cases.push_back({"truncated pixels", truncatedPixels});
  std::vector<uint8_t> truncatedHeader(good.begin(), good.begin() + 22 + 20);
  truncatedHeader[14] = 20;  // entry size says 20 bytes, shorter than a bitmap header
  truncatedHeader[15] = 0;
  cases.push_back({"truncated bitmap header", truncatedHeader});
  std::vector<uint8_t> huge = good;
  // Width 0x7FFFFFFF.
  huge[22 + 4] = 0xFF, huge[22 + 5] = 0xFF, huge[22 + 6] = 0xFF, huge[22 + 7] = 0x7F;
  cases.push_back({"impossible width", huge});
  std::vector<uint8_t> negative = good;
  // Little-endian 0xFFFFFFF8 is a height of -8.
  negative[22 + 8] = 0xF8, negative[22 + 9] = 0xFF, negative[22 + 10] = 0xFF, negative[22 + 11] = 0xFF;
  cases.push_back({"negative height", negative});
  std::vector<uint8_t> eightBit = good;
  // Only the header changes to 8 bits; the directory still says 32.
  eightBit[22 + 14] = 8;
  cases.push_back({"8-bit palette", eightBit});
  std::vector<uint8_t> compressed = good;
  compressed[22 + 16] = 1;
  cases.push_back({"compressed", compressed});
  // The PNG signature and one chunk length, then nothing more, in 12 bytes.
  std::vector<uint8_t> brokenPng = BuildIco({{4, 4, 32, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}}});
  cases.push_back({"truncated PNG", brokenPng});
  return cases;
}

// A refusal must also leave a message, not just a false result.
TEST(IconFileTest, BrokenFilesAreRefusedWithAReason) {
  for (const BrokenIcon& c : BrokenIcons()) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(DecodeIcon(c.bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(IconFileTest, EveryTruncationOfAGoodFileIsHandled) {
  Pixmap picture = CornerPicture(6, 5);
  // 6 x 5 at 24 bits: 18-byte rows padded to 20 and 4-byte mask rows, so the entry is 40 + 100 +
  // 20 = 160 bytes and the file is 182.
  std::vector<uint8_t> good = BuildIco({{6, 5, 24, BitmapEntry(picture, 24)}});
  for (size_t length = 0; length < good.size(); ++length) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(length));
    std::string error;
    // Shorter than its directory says: always refused, never read past the end.
    EXPECT_FALSE(DecodeIcon(cut, error)) << "length " << length;
  }
  std::string error;
  // The uncut file decodes, so each failure above comes from the cut alone.
  EXPECT_TRUE(DecodeIcon(good, error)) << error;
}

TEST(IconFileTest, MissingFileIsRefused) {
  std::string error;
  EXPECT_FALSE(platform::sdl::LoadIcon("/nonexistent/folder/icon1.ico", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
