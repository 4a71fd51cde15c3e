/*
 * Tests collisions by turning each placed frame or rectangle into a footprint and asking whether
 * some screen pixel is covered by both. ImagesCollide and FrameTouchesRect answer at once.
 * CollisionLayers keeps the shapes written so far, each tagged with layer bits, so later writes
 * test against earlier ones until Reset clears those bits.
 */
#include "platform/collision.h"

#include <algorithm>

#include "platform/collision_footprint.h"

namespace platform {

namespace {

// Gives null for a null image or a frame the image lacks, and each caller turns that into no
// collision.
const Pixmap* FrameOf(const Placement& p) {
  if (!p.image || !p.image->HasFrame(p.frame)) return nullptr;
  return &p.image->frames[size_t(p.frame)];
}

Footprint FootprintOf(const Placement& p, const Pixmap& frame) {
  return FrameFootprint(frame, p.image->handleX, p.image->handleY, p.x, p.y, p.rotation, p.scaleX, p.scaleY);
}

}  // namespace

bool ImagesCollide(const Placement& a, const Placement& b) {
  const Pixmap* frameA = FrameOf(a);
  const Pixmap* frameB = FrameOf(b);
  if (!frameA || !frameB) return false;
  return FootprintsTouch(FootprintOf(a, *frameA), FootprintOf(b, *frameB));
}

bool FrameTouchesRect(const Placement& frame, int rx, int ry, int rw, int rh) {
  const Pixmap* pixels = FrameOf(frame);
  if (!pixels) return false;
  return FootprintsTouch(FootprintOf(frame, *pixels), RectFootprint(rx, ry, rw, rh));
}

// Only the masked bits are cleared, so a shape in layers 0b11 reset with 0b01 stays in 0b10; a
// shape left with no layer at all is removed.
void CollisionLayers::Reset(unsigned mask) {
  for (Shape& shape : shapes_) shape.layers &= ~mask;
  std::erase_if(shapes_, [](const Shape& shape) { return shape.layers == 0; });
}

namespace {

template <typename Shape>
Footprint FootprintOfShape(const Shape& s) {
  if (s.solid) return RectFootprint(s.x, s.y, s.w, s.h);
  return FrameFootprint(*s.frame, s.handleX, s.handleY, s.drawX, s.drawY, s.rotation, s.scaleX, s.scaleY);
}

}  // namespace

std::vector<int> CollisionLayers::Write(Shape shape, unsigned collideMask, unsigned writeMask) {
  std::vector<int> touched;
  const Footprint mine = FootprintOfShape(shape);
  // A shape whose footprint is empty, such as a rectangle of width 0, touches nothing and is not
  // stored either.
  if (collideMask != 0 && !mine.Empty()) {
    for (const Shape& other : shapes_) {
      if ((other.layers & collideMask) == 0) continue;
      // Each id is reported once even when several stored shapes share it, and later shapes with a
      // found id are not tested again.
      if (std::find(touched.begin(), touched.end(), other.id) != touched.end()) continue;
      if (FootprintsTouch(mine, FootprintOfShape(other))) touched.push_back(other.id);
    }
  }
  if (writeMask != 0 && !mine.Empty()) {
    shape.layers = writeMask;
    shapes_.push_back(std::move(shape));
  }
  return touched;
}

std::vector<int> CollisionLayers::WriteImage(const Placement& placement, unsigned collideMask, unsigned writeMask,
                                             int id) {
  const Pixmap* frame = FrameOf(placement);
  if (!frame) return {};
  Shape shape;
  shape.id = id;
  // The stored footprint is rebuilt from this copy on every comparison.
  shape.frame = std::make_shared<const Pixmap>(*frame);
  shape.handleX = placement.image->handleX;
  shape.handleY = placement.image->handleY;
  shape.drawX = placement.x;
  shape.drawY = placement.y;
  shape.rotation = placement.rotation;
  shape.scaleX = placement.scaleX;
  shape.scaleY = placement.scaleY;
  return Write(std::move(shape), collideMask, writeMask);
}

std::vector<int> CollisionLayers::WriteRect(int x, int y, int w, int h, unsigned collideMask, unsigned writeMask,
                                            int id) {
  Shape shape;
  shape.id = id;
  shape.solid = true;
  shape.x = x;
  shape.y = y;
  shape.w = w;
  shape.h = h;
  return Write(std::move(shape), collideMask, writeMask);
}

}  // namespace platform
