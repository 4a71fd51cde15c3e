/*
 * Implements the picture queries shared by the art tests: a failed load adds a gtest failure and
 * returns an empty picture instead of stopping the test, colours compare on their low 24 bits
 * only, and pixel counts skip coordinates outside the picture.
 */
#include "tests/assets/art_test_support.h"

#include <gtest/gtest.h>

namespace art_test {

platform::Pixmap LoadArt(const std::string& dataDir, const std::string& relativePath) {
  std::optional<platform::Pixmap> picture = platform::LoadPixmap(dataDir + "/" + relativePath);
  if (!picture) {
    ADD_FAILURE() << relativePath << " does not load";
    return {};
  }
  return *picture;
}

bool SameColour(uint32_t a, uint32_t b) { return (a & 0xffffffu) == (b & 0xffffffu); }

int ArtPixels(const platform::Pixmap& p, int x, int y, int w, int h, uint32_t mask) {
  int count = 0;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (p.Contains(xx, yy) && !SameColour(p.Get(xx, yy), mask)) ++count;
  return count;
}

int CellArtPixels(const platform::Pixmap& sheet, int index, int w, int h, uint32_t mask) {
  const int columns = sheet.width / w;
  // A sheet narrower than one cell has no cells, so this returns 0 rather than dividing by zero
  // below.
  if (columns <= 0) return 0;
  return ArtPixels(sheet, (index % columns) * w, (index / columns) * h, w, h, mask);
}

}  // namespace art_test
