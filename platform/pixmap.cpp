/*
 * Holds Pixmap's constructor and pixel access, a clipped rectangle copy, and whole-file I/O.
 * LoadPixmap reads the file with stdio, and DecodePixmap picks the PNG or BMP decoder by
 * signature. The save functions encode first and then write the bytes in one go. Failures come
 * back as an empty optional or false, with a message on standard error, except from the
 * DecodePixmap overload that fills `error` and from EncodePixmapPng.
 */
#include "platform/pixmap.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/pixmap_codecs.h"

namespace platform {

Pixmap::Pixmap(int w, int h, uint32_t fill)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(size_t(width) * size_t(height), fill) {
  // Negative sizes were raised to 0, and a zero side empties the vector, so both sides are zeroed:
  // (5, -3) gives 0 x 0. An empty pixmap is therefore always 0 x 0.
  if (pixels.empty()) width = height = 0;
}

uint32_t Pixmap::Get(int x, int y) const {
  if (!Contains(x, y)) return 0;
  // size_t arithmetic keeps y * width from overflowing int on large pictures.
  return pixels[size_t(y) * size_t(width) + size_t(x)];
}

void Pixmap::Set(int x, int y, uint32_t argb) {
  if (!Contains(x, y)) return;
  pixels[size_t(y) * size_t(width) + size_t(x)] = argb;
}

void Pixmap::Blit(const Pixmap& source, int sx, int sy, int w, int h, int dx, int dy) {
  // Clip the rectangle against the source first, then against this picture, moving
  // both corners together so that the copy keeps its alignment. 64-bit sums keep
  // extreme coordinates from overflowing.
  long long x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets inside the rectangle
  // Example: sx -2, dx 0, w 10 and a source 5 wide give x0 2 and x1 min(10, 7, width), so source
  // columns 0 to 4 land at offsets 2 to 6.
  x0 = std::max({x0, -(long long)sx, -(long long)dx});
  y0 = std::max({y0, -(long long)sy, -(long long)dy});
  x1 = std::min({x1, (long long)source.width - sx, (long long)width - dx});
  y1 = std::min({y1, (long long)source.height - sy, (long long)height - dy});
  // Nothing is left after clipping, including when w or h is zero or negative.
  if (x0 >= x1 || y0 >= y1) return;
  const size_t run = size_t(x1 - x0);
  // The self-copy check runs after clipping, so an empty copy never makes the temporary.
  if (&source == this) {
    // Copy through a temporary so that overlapping regions of one picture stay right.
    Pixmap copy = source;
    Blit(copy, sx, sy, w, h, dx, dy);
    return;
  }
  for (long long row = y0; row < y1; ++row) {
    const uint32_t* from = &source.pixels[size_t(sy + row) * size_t(source.width) + size_t(sx + x0)];
    uint32_t* to = &pixels[size_t(dy + row) * size_t(width) + size_t(dx + x0)];
    std::copy(from, from + run, to);
  }
}

std::optional<Pixmap> DecodePixmap(const std::vector<uint8_t>& bytes, std::string& error) {
  error.clear();
  // PNG is tried before BMP, and the first signature that matches decides.
  if (LooksLikePng(bytes)) return DecodePng(bytes, error);
  if (LooksLikeBmp(bytes)) return DecodeBmp(bytes, error);
  error = "not a PNG or BMP picture";
  return std::nullopt;
}

std::optional<Pixmap> DecodePixmap(const std::vector<uint8_t>& bytes) {
  std::string error;
  std::optional<Pixmap> result = DecodePixmap(bytes, error);
  if (!result) std::cerr << "picture refused: " << error << "\n";
  return result;
}

namespace {

// C stdio rather than streams: reading a folder or a vanished file must fail plainly,
// and libstdc++ streams throw on some of those errors.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.clear();
  uint8_t chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose always runs and its result counts, because buffered bytes can fail to reach the file
  // only at close.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace

std::optional<Pixmap> LoadPixmap(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    std::cerr << "cannot read picture " << path << "\n";
    return std::nullopt;
  }
  std::string error;
  std::optional<Pixmap> result = DecodePixmap(bytes, error);
  if (!result) std::cerr << "picture " << path << " refused: " << error << "\n";
  return result;
}

std::optional<std::vector<uint8_t>> EncodePixmapPng(const Pixmap& pixmap, int compressionLevel) {
  std::string error;
  return EncodePng(pixmap, compressionLevel, error);
}

bool SavePixmapPng(const Pixmap& pixmap, const std::string& path, int compressionLevel) {
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = EncodePng(pixmap, compressionLevel, error);
  if (!bytes) {
    std::cerr << "cannot encode PNG " << path << ": " << error << "\n";
    return false;
  }
  if (!WriteWholeFile(path, *bytes)) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

bool SavePixmapBmp(const Pixmap& pixmap, const std::string& path) {
  // An empty picture is refused here without a message, before EncodeBmp24 runs.
  if (pixmap.Empty()) return false;
  if (!WriteWholeFile(path, EncodeBmp24(pixmap))) {
    std::cerr << "cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace platform
