#pragma once
// The drawing state: persists until changed.

#include "platform/image.h"

namespace platform {

enum class BlendMode { Mask, Solid, Alpha, Light, Shade };

struct DrawState {
  Rgb colour{255, 255, 255};  // multiplies images and text
  float alpha = 1.0f;
  BlendMode blend = BlendMode::Mask;
  float rotation = 0.0f;  // degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  Rgb maskColour{0, 0, 0};  // for later image loads
  Rgb clearColour{0, 0, 0};
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
