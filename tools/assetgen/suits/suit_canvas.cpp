/*
 * Rasterises signed-distance shapes into a grid of cells holding material, tone and part number,
 * then turns the grid into a picture. Each shape method builds a distance lambda and a padded
 * bounding box for Fill. Fill paints the pixels whose centres lie inside and shades them from the
 * shape's gradient and depth. BeginPart starts a new part before a group of shapes, and Render
 * uses the part numbers to place outlines.
 */
#include "tools/assetgen/suits/suit_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "suitcolor/recolour.h"

namespace assetgen::suits {

namespace {

// Light falls from above, in front and toward the viewer.
struct Light {
  float x, y, z;
};
// Nearly unit length; the negative y puts the light above, since y points down, and the z term is
// the share facing the viewer.
constexpr Light kLight = {0.52f, -0.62f, 0.59f};
constexpr float kLightTone = 0.74f;  // at or above: the light tone
constexpr float kMidTone = 0.36f;    // at or above: the mid tone

// Brightness 0.5 gives mid (1); darker 1 makes it dark (2) and darker -1 light (0); the clamp
// keeps lighting from ever producing the outline tone.
Tone ToneOf(float brightness, int darker) {
  int tone = brightness >= kLightTone ? 0 : brightness >= kMidTone ? 1 : 2;
  tone = std::clamp(tone + darker, 0, 2);
  return Tone(tone);
}

// Negative inside and zero on the edge; the corner shrinks the box before the distance is rounded
// back out, so the outer size stays half.
float RoundedBoxDistance(Vec local, Vec half, float corner) {
  const float qx = std::fabs(local.x) - half.x + corner;
  const float qy = std::fabs(local.y) - half.y + corner;
  const float outside = std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f));
  return outside + std::fmin(std::fmax(qx, qy), 0.0f) - corner;
}

float EllipseDistance(Vec local, float rx, float ry) {
  // A first-order estimate: exact on circles and close enough for the small,
  // nearly round ellipses of the figure.
  const float k0 = std::hypot(local.x / rx, local.y / ry);
  const float k1 = std::hypot(local.x / (rx * rx), local.y / (ry * ry));
  // At the centre the gradient vanishes; returning the smaller radius as the depth avoids dividing
  // by zero.
  if (k1 < 1e-6f) return -std::fmin(rx, ry);
  return k0 * (k0 - 1) / k1;
}

}  // namespace

FigureCanvas::FigureCanvas(int width, int height)
    : width_(width), height_(height), cells_(size_t(width) * size_t(height)) {}

void FigureCanvas::BeginPart() { ++part_; }

FigureCanvas::Cell* FigureCanvas::At(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  return &cells_[size_t(y) * size_t(width_) + size_t(x)];
}

const FigureCanvas::Cell* FigureCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  return &cells_[size_t(y) * size_t(width_) + size_t(x)];
}

template <typename Distance>
void FigureCanvas::Fill(const Distance& distance, Vec boundsMin, Vec boundsMax, float roundDepth,
                        const Paint& paint) {
  // The bounds are clamped to the canvas, so At below never returns null inside this loop.
  const int x0 = std::max(0, int(std::floor(boundsMin.x)));
  const int y0 = std::max(0, int(std::floor(boundsMin.y)));
  const int x1 = std::min(width_ - 1, int(std::ceil(boundsMax.x)));
  const int y1 = std::min(height_ - 1, int(std::ceil(boundsMax.y)));
  // An explicit bevel sets the shading depth; otherwise the shape's own thickness does, at least
  // half a pixel.
  const float depthScale = paint.bevel > 0 ? paint.bevel : std::fmax(roundDepth, 0.5f);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec p{float(x) + 0.5f, float(y) + 0.5f};
      const float d = distance(p);
      if (d > 0) continue;
      Cell* cell = At(x, y);
      if (paint.onPartOnly && cell->part != part_) continue;
      Tone tone;
      if (paint.flat) {
        tone = *paint.flat;
      } else {
        // The surface normal: the outward direction of the shape, tilted toward
        // the viewer the deeper the pixel lies inside the rounded edge.
        constexpr float h = 0.25f;
        const Vec gradient = Normalised({distance({p.x + h, p.y}) - distance({p.x - h, p.y}),
                                         distance({p.x, p.y + h}) - distance({p.x, p.y - h})});
        // edge is 1 on the boundary and 0 at depthScale inside: d = -1 with depthScale 2 gives
        // edge 0.5 and facing 0.866; a normal pointing up then scores 0.5*0.62 + 0.866*0.59 ≈
        // 0.82, the light tone.
        const float edge = 1.0f - std::fmin(1.0f, -d / depthScale);
        const float facing = std::sqrt(std::fmax(0.0f, 1.0f - edge * edge));
        const float brightness = gradient.x * edge * kLight.x + gradient.y * edge * kLight.y + facing * kLight.z;
        tone = ToneOf(brightness, paint.darker);
      }
      *cell = {paint.material, tone, part_};
    }
  }
}

void FigureCanvas::Capsule(Vec a, Vec b, float ra, float rb, const Paint& paint) {
  const Vec ab = b - a;
  // Guards the division below when both ends coincide, which turns the capsule into a circle of
  // radius ra.
  const float lengthSquared = std::fmax(Dot(ab, ab), 1e-6f);
  auto distance = [&](Vec p) {
    const float t = std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return Length(p - (a + ab * t)) - (ra + (rb - ra) * t);
  };
  // Padding by the larger radius plus one pixel keeps the tapered capsule inside the scanned box.
  const float r = std::fmax(ra, rb) + 1;
  Fill(distance, {std::fmin(a.x, b.x) - r, std::fmin(a.y, b.y) - r}, {std::fmax(a.x, b.x) + r, std::fmax(a.y, b.y) + r},
       std::fmax(ra, rb), paint);
}

void FigureCanvas::Ellipse(Vec centre, float rx, float ry, float angleDegrees, const Paint& paint) {
  auto distance = [&](Vec p) { return EllipseDistance(Rotated(p - centre, -angleDegrees), rx, ry); };
  const float r = std::fmax(rx, ry) + 1;
  Fill(distance, {centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}, std::fmin(rx, ry), paint);
}

void FigureCanvas::Box(Vec centre, Vec half, float angleDegrees, float cornerRadius, const Paint& paint) {
  auto distance = [&](Vec p) { return RoundedBoxDistance(Rotated(p - centre, -angleDegrees), half, cornerRadius); };
  const float r = Length(half) + 1;
  Fill(distance, {centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}, std::fmin(half.x, half.y), paint);
}

void FigureCanvas::Pixel(int x, int y, Material material, Tone tone, bool onPartOnly) {
  Cell* cell = At(x, y);
  if (!cell || (onPartOnly && cell->part != part_)) return;
  *cell = {material, tone, part_};
}

platform::Pixmap FigureCanvas::Render() const {
  platform::Pixmap picture(width_, height_, suitcolor::kMaskArgb);
  constexpr std::array<std::array<int, 2>, 4> kNeighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Cell& cell = *At(x, y);
      if (cell.material == Material::kEmpty) {
        // Outside the figure: the outline of the front-most part beside it.
        const Cell* front = nullptr;
        for (const auto& [dx, dy] : kNeighbours) {
          const Cell* n = At(x + dx, y + dy);
          // Of several touching parts, the one with the highest number (the front-most) colours
          // the outline.
          if (n && n->material != Material::kEmpty && (!front || n->part > front->part)) front = n;
        }
        if (front) picture.Set(x, y, ToneColour(front->material, Tone::kOutline));
        continue;
      }
      // A part's edge over a part behind it is outlined, so limbs read against the body.
      bool overPartBehind = false;
      for (const auto& [dx, dy] : kNeighbours) {
        const Cell* n = At(x + dx, y + dy);
        // A neighbour from a lower part means this pixel is an edge lying over it; edges that meet
        // empty space are instead outlined from outside.
        if (n && n->material != Material::kEmpty && n->part < cell.part) overPartBehind = true;
      }
      picture.Set(x, y, ToneColour(cell.material, overPartBehind ? Tone::kOutline : cell.tone));
    }
  }
  return picture;
}

}  // namespace assetgen::suits
