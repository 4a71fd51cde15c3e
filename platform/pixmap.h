#pragma once
// An in-memory RGBA picture, and its PNG and BMP files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Pixels are 0xAARRGGBB, row by row from the top-left.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Pixmap() = default;
  Pixmap(int w, int h, uint32_t fill = 0);

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Reads outside the picture give 0; writes outside it are ignored.
  uint32_t Get(int x, int y) const;
  void Set(int x, int y, uint32_t argb);
  // Copies a w x h rectangle from (sx, sy) of the source to (dx, dy) here, clipped on both sides.
  void Blit(const Pixmap& source, int sx, int sy, int w, int h, int dx, int dy);
};

constexpr uint32_t Argb(int r, int g, int b, int a = 255) {
  return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
constexpr int RedOf(uint32_t argb) { return int((argb >> 16) & 255); }
constexpr int GreenOf(uint32_t argb) { return int((argb >> 8) & 255); }
constexpr int BlueOf(uint32_t argb) { return int(argb & 255); }
constexpr int AlphaOf(uint32_t argb) { return int(argb >> 24); }

// Loads a PNG or a BMP file (told apart by their signatures). No value when the
// file is missing, unreadable or not a picture.
std::optional<Pixmap> LoadPixmap(const std::string& path);
// Decodes PNG or BMP bytes already in memory; a refusal is reported on standard error.
std::optional<Pixmap> DecodePixmap(const std::vector<uint8_t>& bytes);
// The same without the report: a refusal leaves its reason in `error`.
std::optional<Pixmap> DecodePixmap(const std::vector<uint8_t>& bytes, std::string& error);

// An RGBA PNG in memory, zlib compression level 0 to 9. No value (and no report) when
// the picture is empty or cannot be encoded.
std::optional<std::vector<uint8_t>> EncodePixmapPng(const Pixmap& pixmap, int compressionLevel);
// Writes an RGBA PNG with zlib compression level 0 to 9. False when the file cannot be written.
bool SavePixmapPng(const Pixmap& pixmap, const std::string& path, int compressionLevel);
// Writes an uncompressed 24-bit BMP (alpha is dropped).
bool SavePixmapBmp(const Pixmap& pixmap, const std::string& path);

}  // namespace platform
