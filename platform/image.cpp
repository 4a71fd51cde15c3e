/*
 * Builds shared Image objects from pixmaps. Each loader checks the cell size and frame count
 * first; ImageFromPixmap then cuts cells from the picture left to right, top to bottom, and copies
 * each into a fresh transparent frame with Pixmap::Blit. When kImageMasked is set, it clears alpha
 * on mask-coloured pixels. LoadImage takes the whole picture as one cell, LoadAnimImage reports
 * bad cell arguments before decoding, and CreateImage makes blank frames. Every failure gives a
 * null ImageRef.
 */
#include "platform/image.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "platform/pixmap_codecs.h"

namespace platform {

namespace {

// An image may hold several frames, so its total is allowed a few full pictures.
constexpr long long kMaxImagePixels = 4 * kMaxPixmapPixels;

bool ImageSizeAllowed(long long w, long long h, long long frames) {
  // Compares frames with kMaxImagePixels / (w * h) instead of forming frames * w * h, so the total
  // is never computed; the pixmap size check comes first and short-circuits the division.
  return PixmapSizeAllowed(w, h) && frames > 0 && frames <= kMaxImagePixels / (w * h);
}

// Keeps the colour of masked pixels so that reads still see it; only alpha goes.
void ApplyMask(Pixmap& frame, Rgb mask) {
  // Matches on RGB only: the key has alpha 0 and the pixel's alpha is masked off, so a
  // half-transparent pixel of that colour matches too, and 0xFF102030 becomes 0x00102030.
  const uint32_t key = Argb(mask.r, mask.g, mask.b, 0);
  for (uint32_t& c : frame.pixels) {
    if ((c & 0x00FFFFFFu) == key) c &= 0x00FFFFFFu;
  }
}

}  // namespace

ImageRef ImageFromPixmap(const Pixmap& picture, int cellW, int cellH, int first, int count, int flags,
                         Rgb maskColour) {
  if (picture.Empty() || first < 0 || !ImageSizeAllowed(cellW, cellH, count)) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = cellW;
  image->height = cellH;
  image->flags = flags;
  image->frames.reserve(size_t(count));
  // A cell wider than the picture still counts as one column, cut from its left edge.
  const long long columns = std::max(1, picture.width / cellW);
  for (int k = 0; k < count; ++k) {
    const long long cell = (long long)first + k;
    // With a picture 100 wide and 32 x 32 cells there are 3 columns, so cell 4 is column 1, row 1:
    // left 32, top 32.
    const long long left = (cell % columns) * cellW;
    const long long top = (cell / columns) * cellH;
    Pixmap frame(cellW, cellH);
    // A cell starting past the picture keeps its zero fill and stays transparent; one hanging over
    // an edge is clipped by Blit.
    if (left < picture.width && top < picture.height) {
      frame.Blit(picture, int(left), int(top), cellW, cellH, 0, 0);
    }
    if (flags & kImageMasked) ApplyMask(frame, maskColour);
    image->frames.push_back(std::move(frame));
  }
  return image;
}

ImageRef LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags,
                       Rgb maskColour) {
  if (!ImageSizeAllowed(cellW, cellH, count) || first < 0) {
    std::cerr << "image " << path << ": bad cells " << cellW << " x " << cellH << ", first " << first
              << ", count " << count << "\n";
    return nullptr;
  }
  std::optional<Pixmap> picture = LoadPixmap(path);
  if (!picture) return nullptr;
  return ImageFromPixmap(*picture, cellW, cellH, first, count, flags, maskColour);
}

ImageRef LoadImage(const std::string& path, int flags, Rgb maskColour) {
  std::optional<Pixmap> picture = LoadPixmap(path);
  if (!picture) return nullptr;
  return ImageFromPixmap(*picture, picture->width, picture->height, 0, 1, flags, maskColour);
}

ImageRef CreateImage(int width, int height, int frames, int flags) {
  if (!ImageSizeAllowed(width, height, frames)) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  image->flags = flags;
  image->frames.assign(size_t(frames), Pixmap(width, height));
  return image;
}

void MidHandle(Image& image) {
  image.handleX = image.width / 2;
  image.handleY = image.height / 2;
}

}  // namespace platform
