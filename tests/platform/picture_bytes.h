#pragma once
// Builds picture files byte by byte, so that tests control every header field.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"

namespace platform_test {

struct BmpSpec {
  int width = 0;
  int height = 0;  // negative: rows stored top-down
  int bitsPerPixel = 24;
  uint32_t compression = 0;
  std::vector<platform::Rgb> palette;  // for 1, 4 and 8 bits
  // Pixel rows as stored in the file (bottom row first unless top-down), each
  // holding exactly the row's bytes before padding; padding is added here.
  std::vector<std::vector<uint8_t>> rows;
};

std::vector<uint8_t> BuildBmp(const BmpSpec& spec);

struct PngSpec {
  int width = 0;
  int height = 0;
  int bitDepth = 8;
  int colourType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  std::vector<uint8_t> palette;       // PLTE data when not empty
  std::vector<uint8_t> transparency;  // tRNS data when not empty
  // Each row's samples as stored (big-endian 16-bit samples); a filter byte of 0 is added here.
  std::vector<std::vector<uint8_t>> rows;
};

// A PNG assembled chunk by chunk, so that tests reach colour types and depths that
// no writer of ours produces.
std::vector<uint8_t> BuildPng(const PngSpec& spec);

// A PNG written by libpng's own simplified writer in one of its PNG_FORMAT_* layouts
// (grey, colour-mapped, ...). Sample i of the pixel data is uint8_t(i * 31 + 7); entry
// k of a colour map is (k * 39, k * 39 + 13, k * 39 + 26) modulo 256.
std::vector<uint8_t> LibpngWrittenPng(uint32_t format, int width, int height);

// A pixmap whose every pixel differs, alpha included, to catch swapped channels and rows.
platform::Pixmap PatternPixmap(int width, int height);

std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace platform_test
