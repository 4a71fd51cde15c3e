#include "picture_bytes.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform_test {

namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

void PutBig32(std::vector<uint8_t>& b, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
}

void PutChunk(std::vector<uint8_t>& b, const char* type, const std::vector<uint8_t>& data) {
  PutBig32(b, uint32_t(data.size()));
  const size_t typeAt = b.size();
  b.insert(b.end(), type, type + 4);
  b.insert(b.end(), data.begin(), data.end());
  PutBig32(b, uint32_t(crc32(crc32(0, nullptr, 0), &b[typeAt], uInt(4 + data.size()))));
}

}  // namespace

std::vector<uint8_t> BuildBmp(const BmpSpec& spec) {
  const uint32_t paletteBytes = uint32_t(spec.palette.size()) * 4;
  const uint32_t offset = 14 + 40 + paletteBytes;
  std::vector<uint8_t> pixels;
  for (const auto& row : spec.rows) {
    pixels.insert(pixels.end(), row.begin(), row.end());
    while (pixels.size() % 4 != 0) pixels.push_back(0);
  }
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, offset + uint32_t(pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(spec.width));
  Put32(b, uint32_t(spec.height));
  Put16(b, 1);
  Put16(b, uint32_t(spec.bitsPerPixel));
  Put32(b, spec.compression);
  Put32(b, uint32_t(pixels.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, uint32_t(spec.palette.size()));
  Put32(b, 0);
  for (const platform::Rgb& c : spec.palette) {
    b.push_back(uint8_t(c.b));
    b.push_back(uint8_t(c.g));
    b.push_back(uint8_t(c.r));
    b.push_back(0);
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

std::vector<uint8_t> BuildPng(const PngSpec& spec) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(header, uint32_t(spec.width));
  PutBig32(header, uint32_t(spec.height));
  header.push_back(uint8_t(spec.bitDepth));
  header.push_back(uint8_t(spec.colourType));
  header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filters, not interlaced
  PutChunk(b, "IHDR", header);
  if (!spec.palette.empty()) PutChunk(b, "PLTE", spec.palette);
  if (!spec.transparency.empty()) PutChunk(b, "tRNS", spec.transparency);
  std::vector<uint8_t> raw;
  for (const auto& row : spec.rows) {
    raw.push_back(0);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), uLong(raw.size()));
  packed.resize(packedSize);
  PutChunk(b, "IDAT", packed);
  PutChunk(b, "IEND", {});
  return b;
}

std::vector<uint8_t> LibpngWrittenPng(uint32_t format, int width, int height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * PNG_IMAGE_PIXEL_CHANNELS(format));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 31 + 7);
  std::vector<uint8_t> colourMap(256 * 4);
  for (size_t i = 0; i < colourMap.size(); ++i) colourMap[i] = uint8_t(i * 13);
  image.colormap_entries = 256;
  const void* map = (format & PNG_FORMAT_FLAG_COLORMAP) ? colourMap.data() : nullptr;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, map)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, map)) return {};
  out.resize(size);
  return out;
}

platform::Pixmap PatternPixmap(int width, int height) {
  platform::Pixmap p(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      p.Set(x, y, platform::Argb(x * 37 + 5, y * 59 + 11, (x * 13) ^ (y * 7), (x * 17 + y * 29) & 255));
    }
  }
  return p;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace platform_test
