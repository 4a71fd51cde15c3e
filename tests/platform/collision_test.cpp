// Pixel-exact collision of placed image frames, rectangles and collision layers.
#include <gtest/gtest.h>

#include "platform/collision.h"

namespace {

using platform::Argb;
using platform::CollisionLayers;
using platform::Image;
using platform::ImageRef;
using platform::Pixmap;
using platform::Placement;

constexpr uint32_t kSolid = Argb(200, 50, 50);

// An image of one frame, w x h, opaque where `opaque(x, y)` holds.
template <typename Opaque>
ImageRef MakeImage(int w, int h, Opaque opaque, int handleX = 0, int handleY = 0) {
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  image->handleX = handleX;
  image->handleY = handleY;
  Pixmap frame(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) frame.Set(x, y, opaque(x, y) ? kSolid : Argb(0, 0, 0, 0));
  }
  image->frames.push_back(frame);
  return image;
}

ImageRef Block(int w, int h, int handleX = 0, int handleY = 0) {
  return MakeImage(w, h, [](int, int) { return true; }, handleX, handleY);
}

Placement At(const ImageRef& image, float x, float y, float rotation = 0, float scaleX = 1, float scaleY = 1) {
  Placement p;
  p.image = image.get();
  p.x = x;
  p.y = y;
  p.rotation = rotation;
  p.scaleX = scaleX;
  p.scaleY = scaleY;
  return p;
}

// Whether the single screen pixel (x, y) shows the placed frame.
bool Shows(const Placement& p, int x, int y) { return platform::FrameTouchesRect(p, x, y, 1, 1); }

TEST(ImagesCollide, UnturnedFramesTouchWhenAnOpaquePixelIsShared) {
  const ImageRef a = Block(10, 10);
  const ImageRef b = Block(4, 4);
  struct Case {
    float bx, by;
    bool touch;
  };
  for (Case c : {Case{9, 9, true}, Case{10, 0, false}, Case{-3, -3, true}, Case{-4, 0, false}, Case{0, 10, false},
                 Case{5, -4, false}, Case{3, 3, true}, Case{9.4f, 2, true}, Case{9.6f, 2, false}}) {
    EXPECT_EQ(platform::ImagesCollide(At(a, 0, 0), At(b, c.bx, c.by)), c.touch) << c.bx << "," << c.by;
    EXPECT_EQ(platform::ImagesCollide(At(b, c.bx, c.by), At(a, 0, 0)), c.touch) << "swapped " << c.bx << "," << c.by;
  }
}

TEST(ImagesCollide, HandleIsSubtractedFromThePosition) {
  const ImageRef centred = Block(10, 10, 5, 5);  // covers 15..24 when drawn at 20
  const ImageRef dot = Block(1, 1);
  EXPECT_TRUE(platform::ImagesCollide(At(centred, 20, 20), At(dot, 15, 15)));
  EXPECT_TRUE(platform::ImagesCollide(At(centred, 20, 20), At(dot, 24, 24)));
  EXPECT_FALSE(platform::ImagesCollide(At(centred, 20, 20), At(dot, 25, 20)));
  EXPECT_FALSE(platform::ImagesCollide(At(centred, 20, 20), At(dot, 14, 20)));
  // The dot's own handle moves it too.
  const ImageRef offsetDot = Block(1, 1, -10, 0);  // drawn 10 pixels right of its position
  EXPECT_TRUE(platform::ImagesCollide(At(centred, 20, 20), At(offsetDot, 5, 20)));
  EXPECT_FALSE(platform::ImagesCollide(At(centred, 20, 20), At(offsetDot, 15, 20)));
}

TEST(ImagesCollide, OverlapOfTransparentPixelsOnlyIsNoCollision) {
  // Left half opaque, right half clear; a ring with a clear middle.
  const ImageRef half = MakeImage(10, 10, [](int x, int) { return x < 5; });
  const ImageRef ring = MakeImage(9, 9, [](int x, int y) { return x == 0 || y == 0 || x == 8 || y == 8; });
  const ImageRef dot = Block(2, 2);
  EXPECT_FALSE(platform::ImagesCollide(At(half, 0, 0), At(dot, 5, 4)));
  EXPECT_TRUE(platform::ImagesCollide(At(half, 0, 0), At(dot, 4, 4)));
  EXPECT_FALSE(platform::ImagesCollide(At(ring, 0, 0), At(dot, 3, 3)));
  EXPECT_TRUE(platform::ImagesCollide(At(ring, 0, 0), At(dot, 7, 3)));
  // Two clear halves lying over each other.
  const ImageRef otherHalf = MakeImage(10, 10, [](int x, int) { return x >= 5; });
  EXPECT_FALSE(platform::ImagesCollide(At(half, 0, 0), At(otherHalf, 5, 0)));
  EXPECT_TRUE(platform::ImagesCollide(At(half, 0, 0), At(otherHalf, -1, 0)));
}

TEST(ImagesCollide, ScaleGrowsTheFrameAwayFromItsHandle) {
  const ImageRef a = Block(10, 10);
  const ImageRef dot = Block(1, 1);
  // Unscaled the frame ends at pixel 9; at scale 1.5 at 14; at scale 2 at 19.
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0), At(dot, 14, 5)));
  EXPECT_TRUE(platform::ImagesCollide(At(a, 0, 0, 0, 1.5f, 1.5f), At(dot, 14, 5)));
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0, 0, 1.5f, 1.5f), At(dot, 15, 5)));
  EXPECT_TRUE(platform::ImagesCollide(At(a, 0, 0, 0, 2, 1), At(dot, 19, 5)));
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0, 0, 2, 1), At(dot, 5, 10)));  // y not scaled
  // Shrunk frames miss what they covered at full size.
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0, 0, 0.5f, 0.5f), At(dot, 6, 6)));
  EXPECT_TRUE(platform::ImagesCollide(At(a, 0, 0, 0, 0.5f, 0.5f), At(dot, 4, 4)));
  // About a centred handle the frame grows both ways.
  const ImageRef centred = Block(10, 10, 5, 5);
  EXPECT_TRUE(platform::ImagesCollide(At(centred, 50, 50, 0, 2, 2), At(dot, 40, 40)));
  EXPECT_FALSE(platform::ImagesCollide(At(centred, 50, 50, 0, 2, 2), At(dot, 39, 50)));
  // A frame scaled to nothing covers nothing.
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0, 0, 0, 1), At(dot, 0, 0)));
}

TEST(ImagesCollide, ScaledFramesPickTheirPixelsByNearestNeighbour) {
  // Opaque only in its right column: at scale 3 that column spans screen x 6..8.
  const ImageRef rightColumn = MakeImage(3, 1, [](int x, int) { return x == 2; });
  const ImageRef dot = Block(1, 1);
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(platform::ImagesCollide(At(rightColumn, 0, 0, 0, 3, 3), At(dot, float(x), 1)), x >= 6 && x <= 8)
        << "x " << x;
  }
}

// A bar 20 x 4 whose handle is the middle of its left end: it points right from (x, y).
class TurnedBar : public ::testing::Test {
 protected:
  ImageRef bar = Block(20, 4, 0, 2);
  ImageRef dot = Block(1, 1);
  bool Hits(float rotation, int dx, int dy, float scale = 1) {
    return platform::ImagesCollide(At(bar, 100, 100, rotation, scale, scale), At(dot, float(100 + dx), float(100 + dy)));
  }
};

TEST_F(TurnedBar, RotationTurnsClockwiseOnScreenAboutTheHandle) {
  struct Case {
    float rotation;
    int dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {0, 15, 0, true},    {0, 0, 15, false},  // pointing right
      {90, 0, 15, true},   {90, 15, 0, false},  // clockwise: pointing down
      {180, -15, 0, true}, {180, 15, 0, false},  // pointing left
      {270, 0, -15, true}, {270, 0, 15, false},  // pointing up
      {-90, 0, -15, true}, {450, 0, 15, true},   // angles wrap
      {45, 10, 10, true},  {45, 10, -10, false}, {0, 10, 10, false},  // the diagonal down-right
      {-45, 10, -10, true}, {90, 0, 20, false},  // the turned bar still ends after 20 pixels
  };
  for (const Case& c : cases) EXPECT_EQ(Hits(c.rotation, c.dx, c.dy), c.hit) << c.rotation << " " << c.dx << "," << c.dy;
}

TEST_F(TurnedBar, ScaleAndRotationCombine) {
  EXPECT_FALSE(Hits(90, 0, 30));
  EXPECT_TRUE(Hits(90, 0, 30, 2));
  EXPECT_TRUE(Hits(90, -3, 15, 2));   // the doubled bar is 8 wide: x 96..103
  EXPECT_FALSE(Hits(90, -5, 15, 2));
  EXPECT_FALSE(Hits(90, 4, 15, 2));
}

TEST_F(TurnedBar, TurnedFrameCoversTheSameNumberOfPixelsAsItHas) {
  // Quarter turns move every pixel onto exactly one screen pixel.
  for (float rotation : {0.f, 90.f, 180.f, 270.f}) {
    int shown = 0;
    for (int y = 70; y < 130; ++y) {
      for (int x = 70; x < 130; ++x) shown += Shows(At(bar, 100, 100, rotation), x, y);
    }
    EXPECT_EQ(shown, 80) << rotation;
  }
}

TEST(ImagesCollide, MirroredByNegativeScale) {
  const ImageRef bar = Block(20, 4, 0, 2);
  const ImageRef dot = Block(1, 1);
  EXPECT_TRUE(platform::ImagesCollide(At(bar, 100, 100, 0, -1, 1), At(dot, 85, 100)));
  EXPECT_FALSE(platform::ImagesCollide(At(bar, 100, 100, 0, -1, 1), At(dot, 115, 100)));
}

TEST(ImagesCollide, MissingImagesOrFramesNeverCollide) {
  const ImageRef a = Block(4, 4);
  Placement none = At(a, 0, 0);
  none.image = nullptr;
  Placement noFrame = At(a, 0, 0);
  noFrame.frame = 1;
  Placement negative = At(a, 0, 0);
  negative.frame = -1;
  EXPECT_TRUE(platform::ImagesCollide(At(a, 0, 0), At(a, 0, 0)));
  EXPECT_FALSE(platform::ImagesCollide(none, At(a, 0, 0)));
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0), noFrame));
  EXPECT_FALSE(platform::ImagesCollide(negative, At(a, 0, 0)));
}

TEST(ImagesCollide, AbsurdPlacementsEndQuicklyWithoutCollision) {
  const ImageRef a = Block(4, 4);
  EXPECT_FALSE(platform::ImagesCollide(At(a, 1e30f, 0), At(a, 0, 0)));
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0, 0, std::numeric_limits<float>::quiet_NaN(), 1), At(a, 0, 0)));
  EXPECT_FALSE(platform::ImagesCollide(At(a, 0, 0, std::numeric_limits<float>::infinity()), At(a, 0, 0)));
  EXPECT_TRUE(platform::ImagesCollide(At(a, 0, 0, 0, 1e9f, 1e9f), At(a, 1000, 1000)));
}

TEST(FrameTouchesRect, RectangleCoversExactlyItsWidthAndHeightInPixels) {
  const ImageRef a = Block(10, 10);  // at (20, 20): pixels 20..29
  const Placement placed = At(a, 20, 20);
  struct Case {
    int rx, ry, rw, rh;
    bool touch;
  };
  for (Case c : {Case{30, 20, 5, 5, false}, Case{29, 20, 5, 5, true}, Case{10, 10, 10, 10, false},
                 Case{10, 10, 11, 11, true}, Case{20, 30, 1, 1, false}, Case{29, 29, 1, 1, true},
                 Case{0, 0, 100, 100, true}, Case{22, 22, 0, 5, false}, Case{22, 22, 5, -1, false},
                 Case{24, 0, 1, 20, false}, Case{24, 0, 1, 21, true}}) {
    EXPECT_EQ(platform::FrameTouchesRect(placed, c.rx, c.ry, c.rw, c.rh), c.touch)
        << c.rx << "," << c.ry << " " << c.rw << "x" << c.rh;
  }
}

TEST(FrameTouchesRect, OnlyOpaquePixelsOfAnExistingFrameTouch) {
  const ImageRef corner = MakeImage(10, 10, [](int x, int y) { return x + y >= 9; });  // clear top-left triangle
  EXPECT_FALSE(platform::FrameTouchesRect(At(corner, 0, 0), 0, 0, 5, 5));
  EXPECT_TRUE(platform::FrameTouchesRect(At(corner, 0, 0), 0, 0, 6, 6));
  Placement below = At(corner, 0, 0);
  below.frame = -1;
  EXPECT_FALSE(platform::FrameTouchesRect(below, 0, 0, 50, 50));
  below.frame = 1;
  EXPECT_FALSE(platform::FrameTouchesRect(below, 0, 0, 50, 50));
}

TEST(CollisionLayers, WritesReportTheIdsOfEarlierShapesInTheCollideLayers) {
  CollisionLayers layers;
  const ImageRef block = Block(10, 10);
  const ImageRef hollow = MakeImage(10, 10, [](int x, int y) { return x == 0 || y == 0 || x == 9 || y == 9; });
  EXPECT_TRUE(layers.WriteRect(0, 0, 10, 10, 0, 1, 7).empty());
  EXPECT_TRUE(layers.WriteImage(At(block, 5, 0), 0, 2, 8).empty());
  EXPECT_TRUE(layers.WriteImage(At(hollow, 100, 100), 0, 1 | 2, 9).empty());

  EXPECT_EQ(layers.WriteRect(6, 2, 2, 2, 1, 0, 50), std::vector<int>({7}));
  EXPECT_EQ(layers.WriteRect(6, 2, 2, 2, 2, 0, 51), std::vector<int>({8}));
  EXPECT_EQ(layers.WriteRect(6, 2, 2, 2, 1 | 2, 0, 52), std::vector<int>({7, 8}));
  EXPECT_TRUE(layers.WriteRect(6, 2, 2, 2, 4, 0, 53).empty());
  // Inside the hollow frame's clear middle nothing is touched.
  EXPECT_TRUE(layers.WriteImage(At(block, 103, 103, 0, 0.4f, 0.4f), 1 | 2, 0, 54).empty());
  EXPECT_EQ(layers.WriteImage(At(block, 103, 103), 1, 0, 55), std::vector<int>({9}));
  // Writes with write mask 0 left nothing behind.
  EXPECT_EQ(layers.WriteRect(6, 2, 2, 2, ~0u, 0, 56), std::vector<int>({7, 8}));
  // A shape does not touch itself, only later ones touch it.
  EXPECT_TRUE(layers.WriteRect(6, 2, 2, 2, 8, 8, 60).empty());
  EXPECT_EQ(layers.WriteRect(6, 2, 2, 2, 8, 0, 61), std::vector<int>({60}));
}

TEST(CollisionLayers, ResetClearsOnlyTheNamedLayers) {
  CollisionLayers layers;
  layers.WriteRect(0, 0, 10, 10, 0, 1, 1);
  layers.WriteRect(0, 0, 10, 10, 0, 2, 2);
  layers.WriteRect(0, 0, 10, 10, 0, 1 | 2, 3);
  layers.Reset(1);
  EXPECT_TRUE(layers.WriteRect(5, 5, 1, 1, 1, 0, 9).empty());
  EXPECT_EQ(layers.WriteRect(5, 5, 1, 1, 2, 0, 9), std::vector<int>({2, 3}));
  layers.Reset();
  EXPECT_TRUE(layers.WriteRect(5, 5, 1, 1, ~0u, 0, 9).empty());
}

TEST(CollisionLayers, WrittenFramesOutliveChangesToTheirImage) {
  CollisionLayers layers;
  ImageRef block = Block(4, 4);
  layers.WriteImage(At(block, 0, 0), 0, 1, 5);
  block->frames[0] = Pixmap(4, 4);  // now all clear
  block.reset();
  EXPECT_EQ(layers.WriteRect(3, 3, 1, 1, 1, 0, 6), std::vector<int>({5}));
}

TEST(CollisionLayers, AgreeWithFrameTouchesRectForTurnedAndScaledFrames) {
  // The game's frame-against-rectangle test is "reset, write the frame into layer 1,
  // write the rectangle against layer 1"; both ways must give the same answer.
  const ImageRef shape = MakeImage(12, 7, [](int x, int y) { return (x * 3 + y * 5) % 4 != 0; }, 6, 3);
  CollisionLayers layers;
  int touches = 0, misses = 0;
  for (float rotation : {0.f, 30.f, 90.f, 200.f}) {
    for (float scale : {0.5f, 1.f, 1.7f}) {
      const Placement placed = At(shape, 40, 30, rotation, scale, scale);
      for (int ry = 15; ry < 45; ry += 3) {
        for (int rx = 25; rx < 55; rx += 3) {
          layers.Reset();
          layers.WriteImage(placed, 0, 1, 1);
          const bool viaLayers = !layers.WriteRect(rx, ry, 2, 1, 1, 0, 2).empty();
          ASSERT_EQ(platform::FrameTouchesRect(placed, rx, ry, 2, 1), viaLayers) << rotation << " " << scale;
          (viaLayers ? touches : misses)++;
        }
      }
    }
  }
  EXPECT_GT(touches, 100);
  EXPECT_GT(misses, 100);
}

}  // namespace
