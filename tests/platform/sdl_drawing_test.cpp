// Drawing on the SDL screen, checked by reading the pixels back.

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/pixmap.h"
#include "sdl_test_support.h"

namespace {

using platform::Argb;
using platform::BlendMode;
using sdl_test::ColourNear;
using sdl_test::SolidImage;

constexpr uint32_t kRed = Argb(255, 0, 0);
constexpr uint32_t kGreen = Argb(0, 255, 0);
constexpr uint32_t kBlue = Argb(0, 0, 255);
constexpr uint32_t kBlack = Argb(0, 0, 0);
constexpr uint32_t kWhite = Argb(255, 255, 255);

// The shared screen fixture supplies `Screen()`, `Paint()` and `PixelAt()`.
class DrawingTest : public sdl_test::ScreenTest {};

// A 20 x 10 red picture with a 4 x 4 green block in its top-right corner, so
// both its place and its turn show on screen.
platform::ImageRef MarkedImage() {
  platform::ImageRef image = SolidImage(20, 10, kRed);
  for (int y = 0; y < 4; ++y)
    for (int x = 16; x < 20; ++x) image->frames[0].Set(x, y, kGreen);
  // Bumped after writing frame pixels directly, marking the image's pixels as changed.
  ++image->revision;
  return image;
}

struct PlacementCase {
  const char* name;
  int handleX, handleY;
  float scaleX, scaleY, rotation;
  // Pixels that must show red (body), green (marker) and the black background.
  int bodyX, bodyY, markerX, markerY, outsideX, outsideY;
};

// Each case picks one pixel inside the body, one inside the green marker and one just outside the
// picture. In "plain", for example, (99, 105) sits one pixel left of the body, which starts at x
// 100.
const PlacementCase kPlacements[] = {
    // At (100, 100): body over [100, 120) x [100, 110), marker at x 116..119, y 100..103.
    {"plain", 0, 0, 1, 1, 0, 101, 108, 118, 101, 99, 105},
    // Handle (10, 5) subtracted: body over [90, 110) x [95, 105).
    {"handle", 10, 5, 1, 1, 0, 91, 103, 108, 96, 111, 100},
    // Scale 2 about the handle (10, 5): body over [80, 120) x [90, 110), marker x 112..119, y 90..97.
    {"scaled about handle", 10, 5, 2, 2, 0, 82, 108, 116, 93, 121, 100},
    // Turned 90 degrees clockwise about (0, 0): the picture hangs below-left,
    // over [90, 100) x [100, 120); its top-right marker ends at the bottom right.
    {"turned clockwise", 0, 0, 1, 1, 90, 93, 103, 98, 118, 101, 110},
    // Mirrored about the handle: body over [80, 100); the marker lands on the left.
    {"mirrored", 0, 0, -1, 1, 0, 95, 105, 82, 101, 101, 105},
};

TEST_F(DrawingTest, ImageLandsWhereHandleScaleAndRotationPutIt) {
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    // The draw state is shared across loop passes, so scale and rotation are set anew each pass
    // and the screen is repainted black.
    Paint(0, 0, 0);
    platform::ImageRef image = MarkedImage();
    image->handleX = c.handleX;
    image->handleY = c.handleY;
    Screen().State().scaleX = c.scaleX;
    Screen().State().scaleY = c.scaleY;
    Screen().State().rotation = c.rotation;
    Screen().DrawImage(image.get(), 100, 100, 0);
    EXPECT_TRUE(ColourNear(PixelAt(c.bodyX, c.bodyY), kRed));
    EXPECT_TRUE(ColourNear(PixelAt(c.markerX, c.markerY), kGreen));
    EXPECT_TRUE(ColourNear(PixelAt(c.outsideX, c.outsideY), kBlack));
  }
}

TEST_F(DrawingTest, MidHandledImageIsCentredOnItsPosition) {
  Paint(0, 0, 0);
  platform::ImageRef image = SolidImage(10, 6, kWhite);
  // The drawn pixels below show a handle of (5, 3) on this 10 x 6 image, so drawing at (50, 50)
  // covers x 45..54 and y 47..52.
  platform::MidHandle(*image);
  Screen().DrawImage(image.get(), 50, 50, 0);
  platform::Pixmap shot = Screen().GrabPixmap(40, 40, 20, 20);
  // The bounds start beyond any pixel in the 20 x 20 grab, so if no white pixel is found the
  // checks below fail.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.Get(x, y) == kWhite) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_EQ(40 + minX, 45);
  EXPECT_EQ(40 + maxX, 54);
  EXPECT_EQ(40 + minY, 47);
  EXPECT_EQ(40 + maxY, 52);
}

struct BlendCase {
  const char* name;
  BlendMode blend;
  platform::Rgb colour;
  float alpha;
  uint32_t background, source, expected;
};

// Worked numbers: red over blue at alpha 0.5 gives red 255 × 0.5 = 127.5, rounded to 128, and blue
// 127. Light adds channel by channel, (50 + 100, 100 + 50, 200 + 0), and clamps 200 + 100 at 255.
// Shade scales the background by the colour: 200 × 128 / 255 ≈ 100.
const BlendCase kBlends[] = {
    {"colour multiplies", BlendMode::Alpha, {255, 128, 0}, 1.0f, kBlack, kWhite, Argb(255, 128, 0)},
    {"alpha blends", BlendMode::Alpha, {255, 255, 255}, 0.5f, kBlue, kRed, Argb(128, 0, 127)},
    {"mask keeps opaque pixels", BlendMode::Mask, {255, 255, 255}, 1.0f, kBlue, kRed, kRed},
    {"light adds", BlendMode::Light, {255, 255, 255}, 1.0f, Argb(50, 100, 200), Argb(100, 50, 0),
     Argb(150, 150, 200)},
    {"light saturates", BlendMode::Light, {255, 255, 255}, 1.0f, Argb(200, 0, 0), Argb(100, 0, 0), Argb(255, 0, 0)},
    {"shade multiplies", BlendMode::Shade, {128, 128, 128}, 1.0f, Argb(200, 100, 50), kWhite, Argb(100, 50, 25)},
    {"solid replaces", BlendMode::Solid, {255, 255, 255}, 1.0f, kBlue, kRed, kRed},
};

TEST_F(DrawingTest, ColourAlphaAndBlendModesMixWithTheScreen) {
  for (const BlendCase& c : kBlends) {
    SCOPED_TRACE(c.name);
    // Resetting the whole state keeps the previous case's blend, colour and alpha from leaking
    // into this one.
    Screen().State() = platform::DrawState{};
    Paint(platform::RedOf(c.background), platform::GreenOf(c.background), platform::BlueOf(c.background));
    platform::ImageRef image = SolidImage(8, 8, c.source);
    Screen().State().blend = c.blend;
    Screen().State().colour = c.colour;
    Screen().State().alpha = c.alpha;
    Screen().DrawImage(image.get(), 10, 10, 0);
    // A tolerance of 2 allows for rounding in the blend. (20, 20) lies outside the 8 x 8 image
    // drawn at 10..17.
    EXPECT_TRUE(ColourNear(PixelAt(13, 13), c.expected, 2));
    EXPECT_TRUE(ColourNear(PixelAt(20, 20), c.background));
  }
}

TEST_F(DrawingTest, MaskColourPixelsStayTransparentOnScreen) {
  Paint(0, 0, 255);
  // A magenta 4 x 1 picture with red at x 1. Declared masked with magenta, only the red pixel may
  // show over the blue background.
  platform::Pixmap picture(4, 1, Argb(255, 0, 255));
  picture.Set(1, 0, kRed);
  platform::ImageRef image = platform::ImageFromPixmap(picture, 4, 1, 0, 1, platform::kImageMasked,
                                                       platform::Rgb{255, 0, 255});
  ASSERT_TRUE(image);
  Screen().DrawImage(image.get(), 30, 30, 0);
  EXPECT_TRUE(ColourNear(PixelAt(30, 30), kBlue));
  EXPECT_TRUE(ColourNear(PixelAt(31, 30), kRed));
  EXPECT_TRUE(ColourNear(PixelAt(33, 30), kBlue));
}

TEST_F(DrawingTest, SolidBlendShowsTransparentPixelsAsTheirColour) {
  Paint(0, 0, 255);
  platform::ImageRef image = SolidImage(4, 4, Argb(0, 200, 0, 0));
  // Under solid blend the pixels' transparency is ignored, so their colour channels land on the
  // blue screen.
  Screen().State().blend = BlendMode::Solid;
  Screen().DrawImage(image.get(), 0, 0, 0);
  EXPECT_TRUE(ColourNear(PixelAt(1, 1), Argb(0, 200, 0)));
}

TEST_F(DrawingTest, ChangedPixelsReachTheScreenOnTheNextDraw) {
  platform::ImageRef image = SolidImage(4, 4, kRed);
  Screen().DrawImage(image.get(), 0, 0, 0);
  EXPECT_TRUE(ColourNear(PixelAt(2, 2), kRed));
  // Edits made through `LockFrame` and released by `UnlockFrame` must appear on the next draw,
  // while untouched pixels keep their red.
  image->LockFrame(0).Set(2, 2, kGreen);
  image->UnlockFrame();
  Screen().DrawImage(image.get(), 0, 0, 0);
  EXPECT_TRUE(ColourNear(PixelAt(2, 2), kGreen));
  EXPECT_TRUE(ColourNear(PixelAt(1, 1), kRed));
}

TEST_F(DrawingTest, EachFrameOfAnImageDrawsItsOwnPixels) {
  platform::ImageRef image = platform::CreateImage(2, 2, 3, 0);
  const uint32_t colours[] = {kRed, kGreen, kBlue};
  for (int f = 0; f < 3; ++f)
    for (uint32_t& p : image->frames[size_t(f)].pixels) p = colours[f];
  ++image->revision;
  // Frame f is drawn at x = 10f and sampled one pixel inside, at (10f + 1, 1).
  for (int f = 0; f < 3; ++f) Screen().DrawImage(image.get(), float(10 * f), 0, f);
  for (int f = 0; f < 3; ++f) EXPECT_TRUE(ColourNear(PixelAt(10 * f + 1, 1), colours[f]));
}

// Counts the pixels of a row that are neither of the picture's two colours.
int BlendedPixels(const platform::Pixmap& row) {
  int blended = 0;
  // Any pixel that is not exactly red or exactly blue counts as a mix of the two.
  for (uint32_t p : row.pixels) blended += (p != kRed && p != kBlue);
  return blended;
}

TEST_F(DrawingTest, FilteredImagesSmoothWhenScaled) {
  // Red and blue halves: scaled up, a filtered image shades between them,
  // an unfiltered one keeps hard blocks.
  platform::ImageRef filtered = SolidImage(2, 1, kRed);
  filtered->frames[0].Set(1, 0, kBlue);
  filtered->flags = platform::kImageFiltered;
  platform::ImageRef blocky = SolidImage(2, 1, kRed);
  blocky->frames[0].Set(1, 0, kBlue);

  // At 8x scale the 2 x 1 picture covers 16 x 8 pixels. Row 4 is its middle, and the blocky copy
  // drawn at y 20 has its middle at row 24.
  Screen().State().scaleX = Screen().State().scaleY = 8.0f;
  Screen().DrawImage(filtered.get(), 0, 0, 0);
  Screen().DrawImage(blocky.get(), 0, 20, 0);
  EXPECT_GT(BlendedPixels(Screen().GrabPixmap(0, 4, 16, 1)), 0);
  EXPECT_EQ(BlendedPixels(Screen().GrabPixmap(0, 24, 16, 1)), 0);
}

TEST_F(DrawingTest, MissingImageOrFrameDrawsNothing) {
  Paint(0, 0, 0);
  platform::ImageRef image = SolidImage(4, 4, kRed);
  Screen().DrawImage(nullptr, 0, 0, 0);
  // Frames 1 and -1 do not exist on a one-frame image, and neither does frame 5 given to
  // `TileImage`.
  Screen().DrawImage(image.get(), 0, 0, 1);
  Screen().DrawImage(image.get(), 0, 0, -1);
  Screen().TileImage(image.get(), 0, 0, 5);
  EXPECT_TRUE(ColourNear(PixelAt(1, 1), kBlack));
}

TEST_F(DrawingTest, RectangleFillsWithColourAndAlpha) {
  Paint(0, 0, 0);
  Screen().State().colour = {0, 0, 200};
  Screen().DrawRect(10, 20, 5, 3);
  EXPECT_TRUE(ColourNear(PixelAt(10, 20), Argb(0, 0, 200)));
  EXPECT_TRUE(ColourNear(PixelAt(14, 22), Argb(0, 0, 200)));
  // The rectangle covers [10, 15) x [20, 23), so (15, 22) and (14, 23) are the first pixels past
  // its right and bottom edges.
  EXPECT_TRUE(ColourNear(PixelAt(15, 22), kBlack));
  EXPECT_TRUE(ColourNear(PixelAt(14, 23), kBlack));
  Screen().State().colour = {255, 255, 255};
  Screen().State().alpha = 0.5f;
  Screen().DrawRect(10, 20, 5, 3);
  // Half-white over (0, 0, 200) gives red 255 × 0.5 ≈ 128 and blue 200 + (255 − 200) × 0.5 =
  // 227.5, about 228.
  EXPECT_TRUE(ColourNear(PixelAt(12, 21), Argb(128, 128, 228), 2));
}

TEST_F(DrawingTest, TextDrawsTheFontsGlyphPixelsInColour) {
  Paint(0, 0, 0);
  Screen().State().colour = {255, 255, 0};
  Screen().DrawText(100, 50, "AB");
  platform::Pixmap shot = Screen().GrabPixmap(100, 50, 16, 16);
  int lit = 0;
  for (int g = 0; g < 2; ++g) {
    const uint8_t* rows = platform::GlyphRows("AB"[g]);
    for (int y = 0; y < platform::kGlyphHeight; ++y)
      for (int x = 0; x < platform::kGlyphWidth; ++x) {
        // Each glyph row is a byte with its leftmost pixel in bit 7. Glyphs are 8 pixels wide, so
        // glyph g starts at x = 8g, matching a `TextWidth` of 16 for "AB".
        bool on = (rows[y] >> (7 - x)) & 1;
        lit += on;
        uint32_t expected = on ? Argb(255, 255, 0) : kBlack;
        ASSERT_EQ(shot.Get(g * 8 + x, y), expected) << "glyph " << g << " at " << x << "," << y;
      }
  }
  EXPECT_GT(lit, 20);  // the glyphs are not blank
  EXPECT_EQ(platform::Graphics::TextWidth("AB"), 16);
}

TEST_F(DrawingTest, CharactersOutsideTheFontDrawAsQuestionMarks) {
  Paint(0, 0, 0);
  Screen().DrawText(0, 0, "?");
  // A byte above 127 and the control character 5 must both draw the very pixels of "?".
  Screen().DrawText(0, 20, "\xE9");
  Screen().DrawText(0, 40, std::string(1, '\x05'));
  platform::Pixmap question = Screen().GrabPixmap(0, 0, 8, 16);
  EXPECT_EQ(Screen().GrabPixmap(0, 20, 8, 16).pixels, question.pixels);
  EXPECT_EQ(Screen().GrabPixmap(0, 40, 8, 16).pixels, question.pixels);
}

TEST_F(DrawingTest, TextHonoursAlpha) {
  Paint(0, 0, 0);
  Screen().State().alpha = 0.5f;
  Screen().DrawText(0, 0, "#");
  const uint8_t* rows = platform::GlyphRows('#');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      if ((rows[y] >> (7 - x)) & 1) {
        // The first lit pixel of '#' is drawn white at half alpha over black, so it reads about
        // 128 per channel. The test returns after checking that one pixel.
        EXPECT_TRUE(ColourNear(PixelAt(x, y), Argb(128, 128, 128), 2));
        return;
      }
  FAIL() << "glyph # has no pixels";
}

TEST_F(DrawingTest, ViewportClipsDrawingAndClearing) {
  Paint(0, 0, 0);
  // The viewport {100, 100, 50, 40} spans [100, 150) x [100, 140). (149, 139) is its last pixel,
  // while (99, 100), (150, 120) and (120, 140) lie just outside it.
  Screen().SetViewport({100, 100, 50, 40});
  EXPECT_EQ(Screen().Viewport(), (platform::Rect{100, 100, 50, 40}));
  Screen().State().colour = {255, 0, 0};
  Screen().DrawRect(0, 0, 640, 480);
  platform::ImageRef image = SolidImage(300, 300, kRed);
  Screen().DrawImage(image.get(), 0, 0, 0);
  EXPECT_TRUE(ColourNear(PixelAt(100, 100), kRed));
  EXPECT_TRUE(ColourNear(PixelAt(149, 139), kRed));
  EXPECT_TRUE(ColourNear(PixelAt(99, 100), kBlack));
  EXPECT_TRUE(ColourNear(PixelAt(150, 120), kBlack));
  EXPECT_TRUE(ColourNear(PixelAt(120, 140), kBlack));

  Screen().SetViewport({0, 0, 640, 480});
  Paint(0, 0, 0);
  // `Clear` honours the viewport too: only [10, 15) x [10, 15) turns green.
  Screen().SetViewport({10, 10, 5, 5});
  Screen().State().clearColour = {0, 255, 0};
  Screen().Clear();
  EXPECT_TRUE(ColourNear(PixelAt(12, 12), kGreen));
  EXPECT_TRUE(ColourNear(PixelAt(9, 12), kBlack));
  EXPECT_TRUE(ColourNear(PixelAt(12, 15), kBlack));
}

TEST_F(DrawingTest, ViewportOffTheScreenDrawsNothing) {
  Paint(0, 0, 0);
  // This viewport lies wholly beyond the 640 x 480 screen, so neither the rectangle nor the clear
  // may change any pixel.
  Screen().SetViewport({700, 500, 10, 10});
  Screen().State().colour = {255, 0, 0};
  Screen().DrawRect(0, 0, 640, 480);
  Screen().Clear();
  Screen().SetViewport({0, 0, 640, 480});
  platform::Pixmap shot = Screen().GrabPixmap(0, 0, 640, 480);
  for (uint32_t p : shot.pixels) ASSERT_EQ(p, kBlack);
}

TEST_F(DrawingTest, TileImageCoversTheViewportAlignedToItsOrigin) {
  Paint(0, 0, 0);
  // An 8 x 8 blue tile with a red pixel at its top-left corner.
  platform::ImageRef tile = SolidImage(8, 8, kBlue);
  tile->frames[0].Set(0, 0, kRed);
  ++tile->revision;
  Screen().SetViewport({20, 30, 100, 60});
  Screen().TileImage(tile.get(), 3, 5, 0);
  Screen().SetViewport({0, 0, 640, 480});
  platform::Pixmap shot = Screen().GrabPixmap(0, 0, 200, 120);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      bool inside = x >= 20 && x < 120 && y >= 30 && y < 90;
      // Tiles are aligned to the origin (3, 5), so red corners fall where x − 3 and y − 5 are
      // multiples of 8. Inside a viewport starting at (20, 30), the first corner is (27, 37).
      bool corner = (x - 3) % 8 == 0 && (y - 5) % 8 == 0;
      uint32_t expected = !inside ? kBlack : (corner ? kRed : kBlue);
      ASSERT_EQ(shot.Get(x, y), expected) << "at " << x << "," << y;
    }
}

TEST_F(DrawingTest, GrabImageCopiesTheScreenIntoAFrame) {
  Paint(0, 0, 0);
  Screen().State().colour = {0, 255, 0};
  // The green rectangle covers [52, 55) x [61, 63). Grabbed from (50, 60) into frame 1, it lands
  // at [2, 5) x [1, 3), so (4, 2) is green and (5, 2) is black.
  Screen().DrawRect(52, 61, 3, 2);
  platform::ImageRef image = platform::CreateImage(10, 5, 2, 0);
  uint64_t before = image->revision;
  Screen().GrabImage(*image, 50, 60, 1);
  // Grabbing must raise the revision, just as direct edits do.
  EXPECT_GT(image->revision, before);
  const platform::Pixmap& frame = image->frames[1];
  ASSERT_EQ(frame.width, 10);
  ASSERT_EQ(frame.height, 5);
  EXPECT_EQ(frame.Get(2, 1), kGreen);
  EXPECT_EQ(frame.Get(4, 2), kGreen);
  EXPECT_EQ(frame.Get(5, 2), kBlack);
  EXPECT_EQ(frame.Get(0, 0), kBlack);

  // Drawn elsewhere, the grabbed frame shows what was grabbed.
  Screen().State().colour = {255, 255, 255};
  // A white draw colour leaves the frame's pixels untinted. Frame 1 drawn at (300, 300) puts its
  // green pixel (2, 1) at (302, 301).
  Screen().DrawImage(image.get(), 300, 300, 1);
  EXPECT_EQ(PixelAt(302, 301), kGreen);
  EXPECT_EQ(PixelAt(301, 301), kBlack);
}

TEST_F(DrawingTest, GrabIntoMaskedImageMakesTheMaskColourTransparent) {
  Paint(255, 0, 255);
  Screen().State().colour = {0, 0, 255};
  Screen().DrawRect(0, 0, 2, 2);
  Screen().State().maskColour = {255, 0, 255};
  platform::ImageRef image = platform::CreateImage(4, 4, 1, platform::kImageMasked);
  // The screen is magenta except for a blue 2 x 2 block. Grabbed into a masked image with magenta
  // as the mask colour, the magenta pixels become fully transparent.
  Screen().GrabImage(*image, 0, 0, 0);
  EXPECT_EQ(platform::AlphaOf(image->frames[0].Get(3, 3)), 0);
  EXPECT_EQ(image->frames[0].Get(1, 1), kBlue);
  // Drawn over green, the magenta part lets the green through.
  Paint(0, 255, 0);
  Screen().State().colour = {255, 255, 255};
  Screen().DrawImage(image.get(), 0, 0, 0);
  EXPECT_EQ(PixelAt(3, 3), kGreen);
  EXPECT_EQ(PixelAt(1, 1), kBlue);
}

TEST_F(DrawingTest, GrabPixmapIsOpaqueAndReadsBlackOffTheScreen) {
  Paint(10, 20, 30);
  // The 8 x 8 grab at (636, 476) hangs 4 pixels past the right and bottom edges of the screen. The
  // part off the screen reads as opaque black.
  platform::Pixmap shot = Screen().GrabPixmap(636, 476, 8, 8);
  ASSERT_EQ(shot.width, 8);
  EXPECT_EQ(shot.Get(0, 0), Argb(10, 20, 30));
  EXPECT_EQ(shot.Get(3, 3), Argb(10, 20, 30));
  EXPECT_EQ(shot.Get(4, 4), kBlack);
  EXPECT_EQ(shot.Get(7, 0), kBlack);
  // A zero width yields an empty pixmap.
  EXPECT_TRUE(Screen().GrabPixmap(0, 0, 0, 5).Empty());
}

TEST_F(DrawingTest, FlipKeepsTheFrameForReadingBack) {
  Paint(0, 0, 0);
  Screen().State().colour = {255, 0, 0};
  Screen().DrawRect(5, 5, 10, 10);
  Screen().Flip();
  EXPECT_EQ(PixelAt(7, 7), kRed);
  // The viewport survives the flip too.
  Screen().SetViewport({0, 0, 5, 5});
  Screen().Flip();
  Screen().State().colour = {0, 255, 0};
  Screen().DrawRect(0, 0, 20, 20);
  EXPECT_EQ(PixelAt(2, 2), kGreen);
  EXPECT_EQ(PixelAt(7, 7), kRed);
}

}  // namespace
