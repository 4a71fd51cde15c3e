#include "platform/collision_footprint.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Quarter turns are the common case; exact values keep pixel centres off the cell
// edges where cos(90) = 6e-17 would tip a floor() the wrong way.
void SinCosDegrees(double degrees, double& s, double& c) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360.0;
  if (turn == 0.0) {
    s = 0, c = 1;
  } else if (turn == 90.0) {
    s = 1, c = 0;
  } else if (turn == 180.0) {
    s = 0, c = -1;
  } else if (turn == 270.0) {
    s = -1, c = 0;
  } else {
    const double radians = turn * M_PI / 180.0;
    s = std::sin(radians);
    c = std::cos(radians);
  }
}

long long ClampToField(double value) {
  if (!(value > double(kCollisionFieldMin))) return kCollisionFieldMin;  // NaN lands here too
  if (value > double(kCollisionFieldMax)) return kCollisionFieldMax;
  return (long long)value;
}

}  // namespace

bool Footprint::Covers(long long sx, long long sy) const {
  if (sx < left || sx >= right || sy < top || sy >= bottom) return false;
  if (!frame) return true;
  const double px = double(sx) + 0.5;
  const double py = double(sy) + 0.5;
  const double u = std::floor(u0 + uX * px + uY * py);
  const double v = std::floor(v0 + vX * px + vY * py);
  if (!(u >= 0 && v >= 0 && u < frame->width && v < frame->height)) return false;
  return AlphaOf(frame->pixels[size_t(v) * size_t(frame->width) + size_t(u)]) > 0;
}

Footprint FrameFootprint(const Pixmap& frame, int handleX, int handleY, double x, double y, double rotation,
                         double scaleX, double scaleY) {
  Footprint f;
  const bool usable = !frame.Empty() && std::isfinite(x) && std::isfinite(y) && std::isfinite(rotation) &&
                      std::isfinite(scaleX) && std::isfinite(scaleY) && scaleX != 0 && scaleY != 0;
  if (!usable) return f;  // an empty box: a frame drawn at no size covers nothing
  double s = 0, c = 1;
  SinCosDegrees(rotation, s, c);

  // Forward: screen = (x, y) + R * S * (frame - handle), R turning clockwise with y down.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    const double fx = ((corner & 1) ? frame.width : 0) - handleX;
    const double fy = ((corner & 2) ? frame.height : 0) - handleY;
    const double ex = fx * scaleX, ey = fy * scaleY;
    const double sx = x + c * ex - s * ey;
    const double sy = y + s * ex + c * ey;
    minX = std::min(minX, sx), maxX = std::max(maxX, sx);
    minY = std::min(minY, sy), maxY = std::max(maxY, sy);
  }
  // One pixel of slack on every side; Covers decides each pixel exactly.
  f.left = ClampToField(std::floor(minX) - 1);
  f.top = ClampToField(std::floor(minY) - 1);
  f.right = ClampToField(std::ceil(maxX) + 1);
  f.bottom = ClampToField(std::ceil(maxY) + 1);

  // Inverse: frame = handle + S^-1 * R^T * (screen - (x, y)).
  f.frame = &frame;
  f.uX = c / scaleX;
  f.uY = s / scaleX;
  f.u0 = handleX - (c * x + s * y) / scaleX;
  f.vX = -s / scaleY;
  f.vY = c / scaleY;
  f.v0 = handleY - (-s * x + c * y) / scaleY;
  return f;
}

Footprint RectFootprint(long long x, long long y, long long w, long long h) {
  Footprint f;
  if (w <= 0 || h <= 0) return f;
  f.left = std::clamp(x, kCollisionFieldMin, kCollisionFieldMax);
  f.top = std::clamp(y, kCollisionFieldMin, kCollisionFieldMax);
  f.right = std::clamp(x + w, kCollisionFieldMin, kCollisionFieldMax);
  f.bottom = std::clamp(y + h, kCollisionFieldMin, kCollisionFieldMax);
  return f;
}

bool FootprintsTouch(const Footprint& a, const Footprint& b) {
  const long long left = std::max(a.left, b.left);
  const long long right = std::min(a.right, b.right);
  const long long top = std::max(a.top, b.top);
  const long long bottom = std::min(a.bottom, b.bottom);
  if (left >= right || top >= bottom) return false;
  for (long long sy = top; sy < bottom; ++sy) {
    for (long long sx = left; sx < right; ++sx) {
      if (a.Covers(sx, sy) && b.Covers(sx, sy)) return true;
    }
  }
  return false;
}

}  // namespace platform
