#pragma once
// Tile pictures for the tile set tests: every 16 x 16 cell has its own colour,
// with one black (masked) pixel in its top-left corner.

#include <cstdint>
#include <string>

#include "platform/pixmap.h"

namespace tile_set_test {

constexpr int kCell = 16;

// Never black, so it survives the mask, and different for every cell up to 65535.
constexpr uint32_t CellColour(int cell) { return platform::Argb(cell & 255, (cell >> 8) & 255, 200); }

inline platform::Pixmap CellPicture(int width, int height) {
  platform::Pixmap picture(width, height);
  const int columns = width / kCell;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int cell = (y / kCell) * columns + x / kCell;
      const bool corner = x % kCell == 0 && y % kCell == 0;
      picture.Set(x, y, corner ? platform::Argb(0, 0, 0) : CellColour(cell));
    }
  }
  return picture;
}

// The colour in the middle of a frame, as the image holds it.
inline uint32_t MiddleOf(const platform::Pixmap& frame) { return frame.Get(kCell / 2, kCell / 2); }

}  // namespace tile_set_test
