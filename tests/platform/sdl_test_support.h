#pragma once
// Shared pieces of the SDL platform tests: a screen opened on SDL's dummy
// drivers, pixel checks, and small files written byte by byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ticks.h"

namespace sdl_test {

// A 640 x 480 window on the dummy video driver, opened fresh for each test.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  platform::sdl::SdlGraphics& Screen() { return sdl->sdlGraphics(); }
  // The screen's pixel at (x, y), read back through GrabPixmap.
  uint32_t PixelAt(int x, int y);
  // Fills the whole screen with one colour.
  void Paint(int r, int g, int b);

  platform::ManualTicks ticks{1000};
  std::unique_ptr<platform::sdl::SdlPlatform> sdl;
};

// A one-frame image of w x h filled with one colour (opaque unless `argb` says otherwise).
platform::ImageRef SolidImage(int w, int h, uint32_t argb);

// Colours compared channel by channel within a tolerance, printed as hex on failure.
::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int tolerance = 0);

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void PutU16(std::vector<uint8_t>& out, uint32_t value);
void PutU32(std::vector<uint8_t>& out, uint32_t value);

}  // namespace sdl_test
