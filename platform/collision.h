#pragma once
// Pixel-exact collision of images by their non-transparent pixels, honouring
// handle, rotation and scale.

#include <memory>
#include <vector>

#include "platform/image.h"

namespace platform {

// An image frame as it would be drawn: the image's handle point is the pivot placed at
// (x, y); the frame is scaled by (scaleX, scaleY) and turned `rotation` degrees
// clockwise on screen (y grows downward) about it. A screen pixel belongs to the
// frame when its centre, mapped back into the frame, lands on a pixel whose alpha is
// above 0. Collision is worked out for screen pixels -8192 to 8191 on both axes.
struct Placement {
  const Image* image = nullptr;
  int frame = 0;
  float x = 0;
  float y = 0;
  float rotation = 0;  // degrees
  float scaleX = 1;
  float scaleY = 1;
};

bool ImagesCollide(const Placement& a, const Placement& b);
// Whether the opaque pixels of the placed frame touch the rectangle of rw x rh pixels
// whose top-left pixel is (rx, ry). A frame number below 0 never touches.
bool FrameTouchesRect(const Placement& frame, int rx, int ry, int rw, int rh);

// Collision layers: bit masks per screen pixel. Writing a shape tests it against the
// layers in `collideMask` and marks it into the layers of `writeMask` under an id.
class CollisionLayers {
 public:
  // Clears the layers named by the mask (all layers by default).
  void Reset(unsigned mask = ~0u);
  // Returns the ids of the shapes already written in `collideMask` that the new shape touches.
  std::vector<int> WriteImage(const Placement& shape, unsigned collideMask, unsigned writeMask, int id);
  std::vector<int> WriteRect(int x, int y, int w, int h, unsigned collideMask, unsigned writeMask, int id);

 private:
  // A written shape keeps its own copy of the frame, so images may change or go
  // away before the layers are reset.
  struct Shape {
    int id = 0;
    unsigned layers = 0;
    bool solid = false;  // a rectangle: x, y, w, h
    int x = 0, y = 0, w = 0, h = 0;
    std::shared_ptr<const Pixmap> frame;
    int handleX = 0, handleY = 0;
    float drawX = 0, drawY = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  std::vector<int> Write(Shape shape, unsigned collideMask, unsigned writeMask);
  std::vector<Shape> shapes_;
};

}  // namespace platform
