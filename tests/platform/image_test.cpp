// Images: loading with the mask colour, cutting cells, creating and handles.
#include <gtest/gtest.h>

#include "picture_bytes.h"
#include "platform/image.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Argb;
using platform::ImageRef;
using platform::kImageMasked;
using platform::Pixmap;
using platform::Rgb;
using test_support::TempFolder;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};

// One row: black, near-black, magenta, near-magenta, half-transparent white, clear black-ish.
Pixmap MaskProbe() {
  Pixmap p(6, 1);
  p.Set(0, 0, Argb(0, 0, 0));
  p.Set(1, 0, Argb(1, 0, 0));
  p.Set(2, 0, Argb(255, 0, 255));
  p.Set(3, 0, Argb(255, 0, 254));
  p.Set(4, 0, Argb(255, 255, 255, 128));
  p.Set(5, 0, Argb(0, 0, 0, 77));
  return p;
}

struct MaskCase {
  const char* name;
  int flags;
  Rgb mask;
  std::vector<int> expectedAlpha;
};

class ImageMasking : public ::testing::TestWithParam<MaskCase> {
 protected:
  TempFolder folder;
};

TEST_P(ImageMasking, PixelsOfTheMaskColourBecomeTransparentInPngAndBmp) {
  const MaskCase& c = GetParam();
  const Pixmap probe = MaskProbe();
  ASSERT_TRUE(platform::SavePixmapPng(probe, folder / "probe.png", 6));
  const ImageRef image = platform::LoadImage(folder / "probe.png", c.flags, c.mask);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->FrameCount(), 1);
  for (int x = 0; x < 6; ++x) {
    const uint32_t got = image->frames[0].Get(x, 0);
    EXPECT_EQ(platform::AlphaOf(got), c.expectedAlpha[size_t(x)]) << "pixel " << x;
    // The colour stays readable; only its alpha goes.
    EXPECT_EQ(got & 0xFFFFFFu, probe.Get(x, 0) & 0xFFFFFFu) << "pixel " << x;
  }
  // A BMP carries no alpha, so only the mask decides transparency.
  ASSERT_TRUE(platform::SavePixmapBmp(probe, folder / "probe.bmp"));
  const ImageRef fromBmp = platform::LoadImage(folder / "probe.bmp", c.flags, c.mask);
  ASSERT_NE(fromBmp, nullptr);
  for (int x = 0; x < 6; ++x) {
    const bool masked = (c.flags & kImageMasked) && (probe.Get(x, 0) & 0xFFFFFFu) ==
                                                        (Argb(c.mask.r, c.mask.g, c.mask.b) & 0xFFFFFFu);
    EXPECT_EQ(platform::AlphaOf(fromBmp->frames[0].Get(x, 0)), masked ? 0 : 255) << "pixel " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ImageMasking,
    ::testing::Values(MaskCase{"black", kImageMasked, kBlack, {0, 255, 255, 255, 128, 0}},
                      MaskCase{"magenta", kImageMasked | platform::kImageFiltered, kMagenta, {255, 255, 0, 255, 128, 77}},
                      MaskCase{"unmasked", platform::kImageFiltered, kBlack, {255, 255, 255, 255, 128, 77}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A picture of distinct cells: cell (col, row) is filled with a colour made of its number,
// and its top-left pixel is white so that a shifted cut shows.
Pixmap Cells(int columns, int rows, int cellW, int cellH) {
  Pixmap p(columns * cellW, rows * cellH);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      const int n = row * columns + col;
      for (int y = 0; y < cellH; ++y) {
        for (int x = 0; x < cellW; ++x) p.Set(col * cellW + x, row * cellH + y, Argb(10 + n, 20 * n, 0));
      }
      p.Set(col * cellW, row * cellH, Argb(255, 255, 255));
    }
  }
  return p;
}

void ExpectCell(const ImageRef& image, int frame, int n, int cellW, int cellH) {
  const Pixmap& f = image->frames.at(size_t(frame));
  ASSERT_EQ(f.width, cellW);
  ASSERT_EQ(f.height, cellH);
  EXPECT_EQ(f.Get(0, 0), Argb(255, 255, 255)) << "frame " << frame;
  EXPECT_EQ(f.Get(cellW - 1, cellH - 1), Argb(10 + n, 20 * n, 0)) << "frame " << frame;
  EXPECT_EQ(f.Get(1, 0), Argb(10 + n, 20 * n, 0)) << "frame " << frame;
}

void ExpectTransparent(const ImageRef& image, int frame) {
  for (uint32_t c : image->frames.at(size_t(frame)).pixels) ASSERT_EQ(platform::AlphaOf(c), 0) << "frame " << frame;
}

class ImageCells : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(ImageCells, StripIsCutLeftToRightFromTheFirstCell) {
  ASSERT_TRUE(platform::SavePixmapPng(Cells(5, 1, 7, 4), folder / "strip.png", 6));
  const ImageRef image = platform::LoadAnimImage(folder / "strip.png", 7, 4, 1, 3, 0, kBlack);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 7);
  EXPECT_EQ(image->height, 4);
  ASSERT_EQ(image->FrameCount(), 3);
  for (int k = 0; k < 3; ++k) ExpectCell(image, k, k + 1, 7, 4);
}

TEST_F(ImageCells, GridIsCutByRowsAndCellsBeyondThePictureAreTransparent) {
  ASSERT_TRUE(platform::SavePixmapPng(Cells(3, 2, 5, 6), folder / "grid.png", 6));
  const ImageRef image = platform::LoadAnimImage(folder / "grid.png", 5, 6, 0, 8, 0, kBlack);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->FrameCount(), 8);
  for (int k = 0; k < 6; ++k) ExpectCell(image, k, k, 5, 6);
  ExpectTransparent(image, 6);
  ExpectTransparent(image, 7);
}

TEST(ImageCutting, PartialCellKeepsWhatThePictureHasAndLeavesTheRestTransparent) {
  // 12 x 10 picture cut into 8 x 6 cells: one column, the second cell has 4 rows of picture.
  Pixmap picture(12, 10, Argb(50, 60, 70));
  const ImageRef image = platform::ImageFromPixmap(picture, 8, 6, 0, 2, 0, kBlack);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->FrameCount(), 2);
  EXPECT_EQ(image->frames[1].Get(7, 3), Argb(50, 60, 70));
  EXPECT_EQ(image->frames[1].Get(0, 4), 0u);
  // A cell wider than the picture is cut from its left edge.
  const ImageRef wide = platform::ImageFromPixmap(picture, 20, 10, 0, 1, 0, kBlack);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->frames[0].Get(11, 9), Argb(50, 60, 70));
  EXPECT_EQ(wide->frames[0].Get(12, 0), 0u);
}

TEST(ImageCutting, MaskAppliesToEveryCell) {
  Pixmap picture(4, 2, Argb(255, 0, 255));
  picture.Set(1, 0, Argb(1, 2, 3));
  picture.Set(3, 1, Argb(4, 5, 6));
  const ImageRef image = platform::ImageFromPixmap(picture, 2, 1, 0, 4, kImageMasked, kMagenta);
  ASSERT_NE(image, nullptr);
  const int opaqueOfFrame[4][2] = {{0, 255}, {0, 0}, {0, 0}, {0, 255}};
  for (int f = 0; f < 4; ++f) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(platform::AlphaOf(image->frames[size_t(f)].Get(x, 0)), opaqueOfFrame[f][x]);
  }
}

TEST_F(ImageCells, BadRequestsGiveNoImage) {
  ASSERT_TRUE(platform::SavePixmapPng(Cells(2, 1, 4, 4), folder / "ok.png", 6));
  platform_test::WriteFileBytes(folder / "junk.png", {1, 2, 3, 4, 5});
  const std::string ok = folder / "ok.png";
  EXPECT_EQ(platform::LoadImage(folder / "absent.png", kImageMasked, kBlack), nullptr);
  EXPECT_EQ(platform::LoadImage(folder / "junk.png", kImageMasked, kBlack), nullptr);
  EXPECT_EQ(platform::LoadAnimImage(folder / "absent.png", 4, 4, 0, 1, 0, kBlack), nullptr);
  struct Case {
    int cellW, cellH, first, count;
  };
  for (Case c : {Case{0, 4, 0, 1}, Case{4, 0, 0, 1}, Case{-4, 4, 0, 1}, Case{4, -1, 0, 1}, Case{4, 4, 0, 0},
                 Case{4, 4, 0, -3}, Case{4, 4, -1, 1}, Case{100000, 100000, 0, 1}, Case{4, 4, 0, 2000000000}}) {
    EXPECT_EQ(platform::LoadAnimImage(ok, c.cellW, c.cellH, c.first, c.count, 0, kBlack), nullptr)
        << c.cellW << "x" << c.cellH << " first " << c.first << " count " << c.count;
  }
  EXPECT_NE(platform::LoadAnimImage(ok, 4, 4, 0, 2, 0, kBlack), nullptr);
}

TEST(ImageCreate, EmptyImageIsTransparentWithTheAskedFrames) {
  const ImageRef image = platform::CreateImage(5, 3, 4, platform::kImageScratch);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 5);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->flags, platform::kImageScratch);
  ASSERT_EQ(image->FrameCount(), 4);
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(image->frames[size_t(f)].width, 5);
    ExpectTransparent(image, f);
  }
  EXPECT_EQ(platform::CreateImage(0, 3, 1, 0), nullptr);
  EXPECT_EQ(platform::CreateImage(5, 3, 0, 0), nullptr);
}

TEST(ImageHandle, MidHandleCentresTheHandleAndLoadedImagesStartAtZero) {
  const ImageRef image = platform::ImageFromPixmap(Pixmap(9, 6, Argb(1, 1, 1)), 9, 6, 0, 1, 0, kBlack);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->handleX, 0);
  EXPECT_EQ(image->handleY, 0);
  platform::MidHandle(*image);
  EXPECT_EQ(image->handleX, 4);
  EXPECT_EQ(image->handleY, 3);
}

TEST(ImageLock, LockedFrameChangesArePixelWritesAndRaiseTheRevision) {
  const ImageRef image = platform::CreateImage(2, 2, 2, 0);
  ASSERT_NE(image, nullptr);
  const uint64_t before = image->revision;
  image->LockFrame(1).Set(1, 1, Argb(7, 8, 9));
  image->UnlockFrame();
  EXPECT_EQ(image->frames[1].Get(1, 1), Argb(7, 8, 9));
  EXPECT_EQ(image->frames[0].Get(1, 1), 0u);
  EXPECT_GT(image->revision, before);
}

}  // namespace
