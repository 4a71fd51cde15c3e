/*
 * Integer RGB colours and the mixing helpers the painters use. Mix, Scaled and Added round each
 * channel to the nearest integer and clamp it to 0..255, and Opaque clamps before packing an
 * opaque pixel.
 */
#pragma once
// A plain RGB colour with the few operations the painters need.

#include <algorithm>
#include <cstdint>

#include "platform/pixmap.h"

namespace assetgen::art {

struct Rgb {
  // Channels are plain ints, so they can hold values outside 0..255 until something clamps them.
  int r = 0;
  int g = 0;
  int b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr int ClampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

constexpr uint32_t Opaque(Rgb c) { return platform::Argb(ClampByte(c.r), ClampByte(c.g), ClampByte(c.b), 255); }
constexpr Rgb RgbOf(uint32_t argb) { return {platform::RedOf(argb), platform::GreenOf(argb), platform::BlueOf(argb)}; }

inline Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Adding 0.5 before truncating rounds to the nearest value: Mix(black, white, 0.5) gives 127.5 +
  // 0.5, which truncates to 128 per channel.
  return {ClampByte(int(float(a.r) + (float(b.r) - float(a.r)) * t + 0.5f)),
          ClampByte(int(float(a.g) + (float(b.g) - float(a.g)) * t + 0.5f)),
          ClampByte(int(float(a.b) + (float(b.b) - float(a.b)) * t + 0.5f))};
}

inline Rgb Scaled(Rgb c, float f) {
  return {ClampByte(int(float(c.r) * f + 0.5f)), ClampByte(int(float(c.g) * f + 0.5f)),
          ClampByte(int(float(c.b) * f + 0.5f))};
}

inline Rgb Added(Rgb a, Rgb b, float f = 1.0f) {
  // Only b is scaled by f; a is added unchanged. For example, Added({14, 20, 36}, {6, 8, 12})
  // gives {20, 28, 48}.
  return {ClampByte(a.r + int(float(b.r) * f + 0.5f)), ClampByte(a.g + int(float(b.g) * f + 0.5f)),
          ClampByte(a.b + int(float(b.b) * f + 0.5f))};
}

}  // namespace assetgen::art
