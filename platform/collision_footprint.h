#pragma once
// The screen pixels a placed frame or a rectangle covers. Internal to the platform layer.
//
// A frame is drawn as a backend draws it: its handle point is the pivot put at
// (x, y); the frame is scaled by (scaleX, scaleY) and turned `rotation` degrees
// clockwise on screen (y grows downward) about that pivot. A screen pixel is covered
// when its centre, mapped back into the frame, lands on a pixel with alpha above 0
// (nearest neighbour), so collisions happen exactly where the frame shows.

#include <cstdint>

#include "platform/pixmap.h"

namespace platform {

// Collision is worked out only inside this square of screen pixels, far beyond any
// window; it bounds the work that absurd scales or positions can cause.
constexpr long long kCollisionFieldMin = -8192;
constexpr long long kCollisionFieldMax = 8192;  // exclusive

struct Footprint {
  // Every covered pixel lies in [left, right) x [top, bottom).
  long long left = 0;
  long long top = 0;
  long long right = 0;
  long long bottom = 0;
  // Null for a rectangle, which covers its whole box.
  const Pixmap* frame = nullptr;
  // Frame coordinates of a screen point p: u = u0 + uX * p.x + uY * p.y, likewise v.
  double u0 = 0, uX = 0, uY = 0;
  double v0 = 0, vX = 0, vY = 0;

  bool Empty() const { return left >= right || top >= bottom; }
  bool Covers(long long sx, long long sy) const;
};

Footprint FrameFootprint(const Pixmap& frame, int handleX, int handleY, double x, double y, double rotation,
                         double scaleX, double scaleY);
// A rectangle of exactly w x h pixels with its top-left pixel at (x, y).
Footprint RectFootprint(long long x, long long y, long long w, long long h);
// Whether some pixel is covered by both.
bool FootprintsTouch(const Footprint& a, const Footprint& b);

}  // namespace platform
