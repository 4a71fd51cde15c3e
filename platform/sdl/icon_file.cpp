#include "platform/sdl/icon_file.h"

#include <cstdio>
#include <filesystem>

#include "platform/pixmap_codecs.h"

namespace platform::sdl {
namespace {

constexpr size_t kDirectoryHeaderSize = 6;
constexpr size_t kDirectoryEntrySize = 16;
constexpr size_t kBitmapHeaderSize = 40;
// Icons are small; anything bigger is a forged header, not an icon.
constexpr int kMaxIconSide = 1024;
constexpr size_t kMaxIconFileBytes = 16u * 1024 * 1024;

uint32_t ReadU16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8); }
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) { return ReadU16(b, at) | (ReadU16(b, at + 2) << 16); }

struct Entry {
  uint32_t offset = 0;
  uint32_t size = 0;
  int area = 0;      // from the directory, 0 meaning 256
  int bitCount = 0;  // tie-breaker between entries of the same size
};

// A bitmap entry: BITMAPINFOHEADER, pixel rows bottom-up, then the 1-bit AND mask.
std::optional<Pixmap> DecodeBitmapEntry(const std::vector<uint8_t>& data, std::string& error) {
  if (data.size() < kBitmapHeaderSize || ReadU32(data, 0) < kBitmapHeaderSize) {
    error = "icon bitmap header is truncated";
    return std::nullopt;
  }
  uint32_t headerSize = ReadU32(data, 0);
  int32_t width = int32_t(ReadU32(data, 4));
  int32_t doubledHeight = int32_t(ReadU32(data, 8));
  uint32_t bitCount = ReadU16(data, 14);
  uint32_t compression = ReadU32(data, 16);
  if (compression != 0) {
    error = "compressed icon bitmaps are not supported";
    return std::nullopt;
  }
  if (bitCount != 32 && bitCount != 24) {
    error = "icon bitmaps of " + std::to_string(bitCount) + " bits are not supported";
    return std::nullopt;
  }
  // The height counts the picture and its mask together.
  int32_t height = doubledHeight / 2;
  if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide) {
    error = "icon bitmap has an impossible size";
    return std::nullopt;
  }
  size_t rowBytes = ((size_t(width) * bitCount + 31) / 32) * 4;
  size_t maskRowBytes = ((size_t(width) + 31) / 32) * 4;
  size_t pixelsAt = headerSize;
  size_t maskAt = pixelsAt + rowBytes * size_t(height);
  bool hasMask = maskAt + maskRowBytes * size_t(height) <= data.size();
  if (headerSize > data.size() || maskAt > data.size()) {
    error = "icon bitmap pixels are truncated";
    return std::nullopt;
  }
  // A 24-bit picture must come with its mask; a 32-bit one carries alpha itself.
  if (bitCount == 24 && !hasMask) {
    error = "icon bitmap mask is truncated";
    return std::nullopt;
  }

  Pixmap picture(width, height);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    size_t row = pixelsAt + rowBytes * size_t(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      size_t at = row + size_t(x) * (bitCount / 8);
      int b = data[at], g = data[at + 1], r = data[at + 2];
      int a = bitCount == 32 ? data[at + 3] : 255;
      if (bitCount == 32 && a != 0) anyAlpha = true;
      picture.Set(x, y, Argb(r, g, b, a));
    }
  }
  // Old 32-bit icons leave alpha at zero and rely on the mask alone.
  bool useMask = hasMask && (bitCount == 24 || !anyAlpha);
  if (useMask) {
    for (int y = 0; y < height; ++y) {
      size_t row = maskAt + maskRowBytes * size_t(height - 1 - y);
      for (int x = 0; x < width; ++x) {
        bool transparent = (data[row + size_t(x) / 8] >> (7 - x % 8)) & 1;
        uint32_t p = picture.Get(x, y);
        picture.Set(x, y, transparent ? (p & 0x00FFFFFFu) : (p | 0xFF000000u));
      }
    }
  }
  return picture;
}

}  // namespace

std::optional<Pixmap> DecodeIcon(const std::vector<uint8_t>& bytes, std::string& error) {
  if (bytes.size() < kDirectoryHeaderSize || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1) {
    error = "not an icon file";
    return std::nullopt;
  }
  size_t count = ReadU16(bytes, 4);
  if (count == 0) {
    error = "icon file holds no pictures";
    return std::nullopt;
  }
  if (kDirectoryHeaderSize + count * kDirectoryEntrySize > bytes.size()) {
    error = "icon directory is truncated";
    return std::nullopt;
  }
  std::vector<Entry> entries;
  for (size_t i = 0; i < count; ++i) {
    size_t at = kDirectoryHeaderSize + i * kDirectoryEntrySize;
    Entry e;
    int w = bytes[at] == 0 ? 256 : bytes[at];
    int h = bytes[at + 1] == 0 ? 256 : bytes[at + 1];
    e.area = w * h;
    e.bitCount = int(ReadU16(bytes, at + 6));
    e.size = ReadU32(bytes, at + 8);
    e.offset = ReadU32(bytes, at + 12);
    // Entries that point outside the file are skipped rather than trusted.
    if (e.size == 0 || e.offset >= bytes.size() || e.size > bytes.size() - e.offset) continue;
    entries.push_back(e);
  }
  if (entries.empty()) {
    error = "every icon entry points outside the file";
    return std::nullopt;
  }
  const Entry* best = &entries[0];
  for (const Entry& e : entries) {
    if (e.area > best->area || (e.area == best->area && e.bitCount > best->bitCount)) best = &e;
  }
  std::vector<uint8_t> data(bytes.begin() + best->offset, bytes.begin() + best->offset + best->size);
  if (LooksLikePng(data)) {
    std::optional<Pixmap> picture = DecodePng(data, error);
    if (picture && (picture->width > kMaxIconSide || picture->height > kMaxIconSide)) {
      error = "icon picture is too large";
      return std::nullopt;
    }
    return picture;
  }
  return DecodeBitmapEntry(data, error);
}

std::optional<Pixmap> LoadIcon(const std::string& path, std::string& error) {
  // Folders and devices open fine as streams but are no icon file.
  std::error_code ignored;
  std::FILE* file = std::filesystem::is_regular_file(path, ignored) ? std::fopen(path.c_str(), "rb") : nullptr;
  if (file == nullptr) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  size_t got = 0;
  // Icons are small: a file far beyond any icon is not read to its end.
  while ((got = std::fread(block, 1, sizeof block, file)) > 0 && bytes.size() < kMaxIconFileBytes) {
    bytes.insert(bytes.end(), block, block + got);
  }
  std::fclose(file);
  if (bytes.size() >= kMaxIconFileBytes) {
    error = "file is too large for an icon";
    return std::nullopt;
  }
  return DecodeIcon(bytes, error);
}

}  // namespace platform::sdl
