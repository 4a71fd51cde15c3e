#pragma once
// The picture file codecs behind LoadPixmap and the savers. Internal to the platform layer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform {

// Pictures larger than this are refused before any pixel memory is taken, so a
// forged header cannot make a loader allocate gigabytes.
constexpr int kMaxPixmapSide = 16384;
constexpr long long kMaxPixmapPixels = 16LL * 1024 * 1024;

inline bool PixmapSizeAllowed(long long w, long long h) {
  return w > 0 && h > 0 && w <= kMaxPixmapSide && h <= kMaxPixmapSide && w * h <= kMaxPixmapPixels;
}

bool LooksLikePng(const std::vector<uint8_t>& bytes);
bool LooksLikeBmp(const std::vector<uint8_t>& bytes);

// Each decoder writes why it refused into `error`.
std::optional<Pixmap> DecodePng(const std::vector<uint8_t>& bytes, std::string& error);
std::optional<Pixmap> DecodeBmp(const std::vector<uint8_t>& bytes, std::string& error);

// Each encoder returns no value when the picture is empty or cannot be encoded.
std::optional<std::vector<uint8_t>> EncodePng(const Pixmap& pixmap, int compressionLevel, std::string& error);
std::vector<uint8_t> EncodeBmp24(const Pixmap& pixmap);

}  // namespace platform
