#pragma once
// Images: one or more equal frames cut from a picture, with a handle point.
// The pixels stay in memory so that collision tests and pixel reads need no
// graphics device; a graphics backend keeps its own copy in `texture`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform {

// Image flags of the loaders.
enum ImageFlag : int {
  kImageMasked = 1,     // pixels of the mask colour become transparent
  kImageFiltered = 2,   // smooth scaling
  kImageMipmapped = 4,  // accepted, has no further effect
  kImageScratch = 8,    // a render scratch image (title bars)
};

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};

// What a graphics backend keeps for an image; the backend defines the rest.
struct BackendTexture {
  virtual ~BackendTexture() = default;
};

struct Image {
  int width = 0;   // of one frame
  int height = 0;  // of one frame
  int handleX = 0;
  int handleY = 0;
  int flags = 0;
  std::vector<Pixmap> frames;

  // Raised by every pixel change, so that a backend knows its copy is stale.
  uint64_t revision = 0;
  mutable std::shared_ptr<BackendTexture> texture;
  mutable uint64_t textureRevision = ~uint64_t(0);

  int FrameCount() const { return int(frames.size()); }
  bool HasFrame(int frame) const { return frame >= 0 && frame < FrameCount(); }
  // The pixels of a frame for reading and writing (the lock of the image services).
  Pixmap& LockFrame(int frame) { return frames.at(size_t(frame)); }
  // Ends a pixel change started with LockFrame.
  void UnlockFrame() { ++revision; }
};

using ImageRef = std::shared_ptr<Image>;

// Loads a whole picture as a one-frame image. Null when the file is missing or unreadable.
ImageRef LoadImage(const std::string& path, int flags, Rgb maskColour);
// Cuts `count` cells of cellW x cellH, starting at cell `first`, left to right then
// top to bottom. Cells that lie outside the picture come out transparent.
ImageRef LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags,
                       Rgb maskColour);
// The same from a picture already in memory.
ImageRef ImageFromPixmap(const Pixmap& picture, int cellW, int cellH, int first, int count, int flags,
                         Rgb maskColour);
// A transparent image of `frames` frames.
ImageRef CreateImage(int width, int height, int frames, int flags);
// Moves the handle to the centre of the frame.
void MidHandle(Image& image);

}  // namespace platform
