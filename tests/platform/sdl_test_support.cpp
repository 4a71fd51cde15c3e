/*
 * Implements the shared test helpers. ScreenTest::SetUp opens a fresh platform and a default 640 x
 * 480 screen with alpha blending, before PixelAt and Paint use it. PixelAt reads one pixel back
 * with a 1 x 1 grab. Paint clears the screen with a colour and restores the previous draw state,
 * so a test's own settings survive. PutU16 and PutU32 append little-endian values for the
 * byte-built files in the icon tests.
 */
#include "sdl_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/pixmap.h"

namespace sdl_test {

void ScreenTest::SetUp() {
  sdl = std::make_unique<platform::sdl::SdlPlatform>(ticks);
  ASSERT_TRUE(sdl->Ready());
  platform::GraphicsMode mode;  // 640 x 480, windowed, no refresh rate
  ASSERT_TRUE(Screen().Open(mode));
  Screen().State().blend = platform::BlendMode::Alpha;
}

uint32_t ScreenTest::PixelAt(int x, int y) { return Screen().GrabPixmap(x, y, 1, 1).Get(0, 0); }

void ScreenTest::Paint(int r, int g, int b) {
  platform::DrawState saved = Screen().State();
  Screen().State().clearColour = platform::Rgb{r, g, b};
  Screen().Clear();
  Screen().State() = saved;
}

platform::ImageRef SolidImage(int w, int h, uint32_t argb) {
  platform::ImageRef image = platform::CreateImage(w, h, 1, 0);
  for (uint32_t& p : image->frames[0].pixels) p = argb;
  // Raising the revision marks the pixels as changed after they were written directly.
  ++image->revision;
  return image;
}

::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int tolerance) {
  int shifts[] = {24, 16, 8, 0};
  // Checks alpha, red, green and blue in turn, and stops at the first channel off by more than the
  // tolerance.
  for (int shift : shifts) {
    int a = int((actual >> shift) & 255);
    int e = int((expected >> shift) & 255);
    if (a - e > tolerance || e - a > tolerance) {
      char text[96];
      std::snprintf(text, sizeof text, "colour %08X, expected %08X (within %d)", actual, expected, tolerance);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Low byte first, and only the low 16 bits are kept.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

// 0x12345678 is appended as 78 56 34 12.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

}  // namespace sdl_test
