// The window icons (the game's and the suit colour tool's) are Windows icon files
// whose pictures are stored as PNG data.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/assets/art_test_support.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/art/art_parts.h"

namespace {

// Reads an unsigned little-endian value of `bytes` bytes at `at`, taking the highest byte first:
// bytes 0x10, 0x00 give 16.
uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
  return v;
}

// Pairs an icon writer with the path under the given data folder where its file lands.
struct IconFile {
  bool (*write)(const std::string& dataDir);
  const char* path;
};

const IconFile kIcons[] = {
    {assetgen::art::WriteIcon, "gfx/misc/icon1.ico"},
    {assetgen::art::WriteToolIcon, "gfx/suits/qelo.ico"},
};

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks the icon directory: a 6-byte header, then a 16-byte entry per picture holding width,
// height, the data size at offset 8 and the data offset at offset 12.
void ExpectPngPicturesOfTheStatedSizes(const std::vector<uint8_t>& bytes) {
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(Little(bytes, 0, 2), 0u);  // reserved
  EXPECT_EQ(Little(bytes, 2, 2), 1u);  // an icon, not a cursor
  const uint32_t count = Little(bytes, 4, 2);
  ASSERT_GE(count, 1u);
  // Every entry must lie inside the file before any of them is read.
  ASSERT_GE(bytes.size(), 6u + 16u * count);
  bool has32 = false;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 6 + 16 * size_t(i);
    // A stored 0 stands for 256, as the icon format fits 256 into one byte.
    const int width = bytes[entry] == 0 ? 256 : bytes[entry];
    const int height = bytes[entry + 1] == 0 ? 256 : bytes[entry + 1];
    const uint32_t size = Little(bytes, entry + 8, 4);
    const uint32_t offset = Little(bytes, entry + 12, 4);
    SCOPED_TRACE("entry " + std::to_string(i));
    // The picture's bytes must lie inside the file before they are copied out.
    ASSERT_LE(size_t(offset) + size, bytes.size());
    const std::vector<uint8_t> png(bytes.begin() + offset, bytes.begin() + offset + size);
    ASSERT_GE(png.size(), 8u);
    // Only the first two bytes of the PNG signature are checked; decoding the picture and matching
    // its size against the entry tests the rest.
    EXPECT_EQ(png[0], 0x89);
    EXPECT_EQ(png[1], 'P');
    std::optional<platform::Pixmap> picture = platform::DecodePixmap(png);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, width);
    EXPECT_EQ(picture->height, height);
    // Transparent corners, an opaque middle.
    EXPECT_EQ(platform::AlphaOf(picture->Get(0, 0)), 0);
    EXPECT_EQ(platform::AlphaOf(picture->Get(width / 2, height / 2)), 255);
    if (width == 32 && height == 32) has32 = true;
  }
  // At least one entry must be 32 x 32.
  EXPECT_TRUE(has32);
}

TEST(IconArt, IconDirectoryPointsAtPngPicturesOfTheStatedSizes) {
  for (const IconFile& icon : kIcons) {
    SCOPED_TRACE(icon.path);
    test_support::TempFolder folder;
    ASSERT_TRUE(icon.write(folder.Path()));
    ExpectPngPicturesOfTheStatedSizes(ReadBytes(folder / icon.path));
  }
}

TEST(IconArt, TheGameAndTheToolHaveIconsOfTheirOwn) {
  test_support::TempFolder folder;
  ASSERT_TRUE(assetgen::art::WriteIcon(folder.Path()));
  ASSERT_TRUE(assetgen::art::WriteToolIcon(folder.Path()));
  // The two files must differ in their bytes.
  EXPECT_NE(ReadBytes(folder / kIcons[0].path), ReadBytes(folder / kIcons[1].path));
}

}  // namespace
