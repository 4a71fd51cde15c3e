// Pixmaps and their PNG and BMP files.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <random>

#include "picture_bytes.h"
#include "platform/pixmap.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::Argb;
using platform::Pixmap;
using platform::Rgb;
using platform_test::BmpSpec;
using platform_test::BuildBmp;
using platform_test::PatternPixmap;
using platform_test::ReadFileBytes;
using platform_test::WriteFileBytes;
using test_support::TempFolder;

constexpr uint32_t kOpaque = 0xFF000000u;

class PixmapFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

// ---- pixel access and copying ----

TEST(PixmapPixels, ReadsOutsideGiveZeroAndWritesOutsideAreIgnored) {
  Pixmap p(3, 2, Argb(1, 2, 3));
  p.Set(2, 1, Argb(9, 8, 7, 6));
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
    p.Set(x, y, Argb(255, 255, 255));
    EXPECT_EQ(p.Get(x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(p.Get(2, 1), Argb(9, 8, 7, 6));
  EXPECT_EQ(p.Get(0, 0), Argb(1, 2, 3));
  int changed = 0;
  for (uint32_t c : p.pixels) changed += c != Argb(1, 2, 3);
  EXPECT_EQ(changed, 1);
}

TEST(PixmapPixels, NegativeSizeMakesAnEmptyPixmap) {
  Pixmap p(-4, 5);
  EXPECT_TRUE(p.Empty());
  EXPECT_TRUE(p.pixels.empty());
}

TEST(PixmapBlit, CopiesClippedOnBothSidesKeepingAlignment) {
  const Pixmap source = PatternPixmap(6, 5);
  struct Case {
    int sx, sy, w, h, dx, dy;
  };
  for (Case c : {Case{0, 0, 6, 5, 0, 0}, Case{1, 1, 3, 3, 2, 1}, Case{-2, -1, 5, 4, 0, 0}, Case{4, 3, 5, 5, 3, 2},
                 Case{0, 0, 6, 5, -3, -2}, Case{2, 0, 9, 9, 6, 0}, Case{0, 0, 0, 3, 1, 1}, Case{0, 0, 3, -3, 1, 1}}) {
    Pixmap target(7, 4, Argb(1, 1, 1));
    target.Blit(source, c.sx, c.sy, c.w, c.h, c.dx, c.dy);
    for (int y = 0; y < target.height; ++y) {
      for (int x = 0; x < target.width; ++x) {
        const int ox = x - c.dx, oy = y - c.dy;  // offset inside the copied rectangle
        const bool inRect = ox >= 0 && oy >= 0 && ox < c.w && oy < c.h;
        const bool inSource = source.Contains(c.sx + ox, c.sy + oy);
        const uint32_t expected = inRect && inSource ? source.Get(c.sx + ox, c.sy + oy) : Argb(1, 1, 1);
        ASSERT_EQ(target.Get(x, y), expected) << "case " << c.sx << "," << c.sy << " " << c.w << "x" << c.h
                                              << " to " << c.dx << "," << c.dy << " at " << x << "," << y;
      }
    }
  }
}

TEST(PixmapBlit, OverlappingCopyWithinOnePixmapUsesTheOriginalPixels) {
  Pixmap p = PatternPixmap(5, 1);
  const Pixmap before = p;
  p.Blit(p, 0, 0, 4, 1, 1, 0);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(p.Get(x, 0), before.Get(x - 1, 0));
}

// ---- PNG ----

class PngLevels : public PixmapFiles, public ::testing::WithParamInterface<int> {};

TEST_P(PngLevels, SaveAndLoadKeepEveryPixelAndAlpha) {
  const Pixmap original = PatternPixmap(37, 23);
  const std::string path = folder / "pattern.png";
  ASSERT_TRUE(platform::SavePixmapPng(original, path, GetParam()));
  const auto bytes = ReadFileBytes(path);
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  const auto loaded = platform::LoadPixmap(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 37);
  EXPECT_EQ(loaded->height, 23);
  EXPECT_EQ(loaded->pixels, original.pixels);
}

INSTANTIATE_TEST_SUITE_P(CompressionLevels, PngLevels, ::testing::Values(0, 1, 6, 9));

TEST_P(PngLevels, EncodedBytesDecodeToEveryPixelAndMatchTheSavedFile) {
  const Pixmap original = PatternPixmap(29, 17);
  const auto bytes = platform::EncodePixmapPng(original, GetParam());
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GE(bytes->size(), 8u);
  EXPECT_EQ(std::memcmp(bytes->data(), "\x89PNG\r\n\x1a\n", 8), 0);
  const auto decoded = platform::DecodePixmap(*bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 29);
  EXPECT_EQ(decoded->height, 17);
  EXPECT_EQ(decoded->pixels, original.pixels);
  // Generated files must not change from run to run, and a saved file is the same bytes.
  EXPECT_EQ(platform::EncodePixmapPng(original, GetParam()), bytes);
  const std::string path = folder / "saved.png";
  ASSERT_TRUE(platform::SavePixmapPng(original, path, GetParam()));
  EXPECT_EQ(ReadFileBytes(path), *bytes);
}

TEST(PngEncode, EmptyOrMisSizedPixmapGivesNoValueAndNoReport) {
  Pixmap misSized(4, 3);
  misSized.pixels.pop_back();
  for (const Pixmap& p : {Pixmap(), Pixmap(0, 5), misSized}) {
    ::testing::internal::CaptureStderr();
    const auto bytes = platform::EncodePixmapPng(p, 6);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(bytes.has_value()) << p.width << "x" << p.height;
  }
}

TEST(PngColourTypes, GreyAndColourMappedPngsLoadAsOpaqueRgba) {
  const auto grey = platform::DecodePixmap(platform_test::LibpngWrittenPng(PNG_FORMAT_GRAY, 3, 1));
  ASSERT_TRUE(grey.has_value());
  EXPECT_EQ(grey->Get(0, 0), Argb(7, 7, 7));
  EXPECT_EQ(grey->Get(2, 0), Argb(69, 69, 69));
  const auto mapped = platform::DecodePixmap(platform_test::LibpngWrittenPng(PNG_FORMAT_RGB_COLORMAP, 2, 1));
  ASSERT_TRUE(mapped.has_value());
  EXPECT_EQ(mapped->Get(0, 0), Argb(17, 30, 43));     // entry 7
  EXPECT_EQ(mapped->Get(1, 0), Argb(202, 215, 228));  // entry 38
}

TEST(PngColourTypes, EveryDepthAndTransparencyKindComesOutAsPlainRgba) {
  using platform_test::PngSpec;
  struct Case {
    const char* what;
    PngSpec spec;
    std::vector<uint32_t> expected;
  };
  const Case cases[] = {
      // 16-bit samples are scaled to 8 bits as they are: no gamma is applied.
      {"16-bit RGBA", {2, 1, 16, 6, {}, {}, {{0x80, 0x80, 0x40, 0x40, 0xC8, 0xC8, 0x80, 0x80, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF}}},
       {Argb(128, 64, 200, 128), Argb(255, 0, 0, 255)}},
      {"16-bit grey", {1, 1, 16, 0, {}, {}, {{0x40, 0x40}}}, {Argb(64, 64, 64)}},
      {"2-bit grey", {4, 1, 2, 0, {}, {}, {{0b00011011}}}, {Argb(0, 0, 0), Argb(85, 85, 85), Argb(170, 170, 170), Argb(255, 255, 255)}},
      {"grey with a transparent level", {2, 1, 8, 0, {}, {0, 9}, {{9, 10}}}, {Argb(9, 9, 9, 0), Argb(10, 10, 10)}},
      {"grey and alpha", {1, 1, 8, 4, {}, {}, {{50, 60}}}, {Argb(50, 50, 50, 60)}},
      {"RGB with a transparent colour", {2, 1, 8, 2, {}, {0, 255, 0, 0, 0, 255}, {{255, 0, 255, 255, 0, 254}}},
       {Argb(255, 0, 255, 0), Argb(255, 0, 254)}},
      {"4-bit palette with alpha", {3, 1, 4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 128}, {{0x01, 0x20}}},
       {Argb(1, 2, 3, 0), Argb(4, 5, 6, 128), Argb(7, 8, 9)}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto p = platform::DecodePixmap(platform_test::BuildPng(c.spec), error);
    ASSERT_TRUE(p.has_value()) << c.what << ": " << error;
    ASSERT_EQ(p->pixels, c.expected) << c.what;
  }
}

TEST(PngColourTypes, OneLargeIncompressibleDataChunkLoads) {
  // Writers may put all pixel data in one chunk, well over a megabyte here.
  platform_test::PngSpec spec{800, 500, 8, 2, {}, {}, {}};
  std::mt19937 random(7);
  for (int y = 0; y < spec.height; ++y) {
    std::vector<uint8_t> row(size_t(spec.width) * 3);
    for (uint8_t& sample : row) sample = uint8_t(random());
    spec.rows.push_back(row);
  }
  const auto bytes = platform_test::BuildPng(spec);
  ASSERT_GT(bytes.size(), 1200000u);
  std::string error;
  const auto p = platform::DecodePixmap(bytes, error);
  ASSERT_TRUE(p.has_value()) << error;
  EXPECT_EQ(p->Get(799, 499), Argb(spec.rows[499][2397], spec.rows[499][2398], spec.rows[499][2399]));
}

TEST(PngColourTypes, InconsistentHeadersAreRefused) {
  using platform_test::PngSpec;
  const PngSpec cases[] = {
      {2, 1, 8, 3, {}, {}, {{0, 0}}},                // palette picture without a palette
      {1, 1, 7, 2, {}, {}, {{0, 0, 0}}},              // no such depth
      {1, 1, 8, 5, {}, {}, {{0}}},                    // no such colour type
      {0, 1, 8, 6, {}, {}, {{}}},                     // no width
      {2, 2, 8, 6, {}, {}, {{1, 2, 3, 4, 5, 6, 7, 8}}},  // one row missing
      {40000, 1, 8, 0, {}, {}, {{0}}},                // wider than any picture we take
  };
  for (const PngSpec& spec : cases) {
    EXPECT_FALSE(platform::DecodePixmap(platform_test::BuildPng(spec)).has_value())
        << spec.width << "x" << spec.height << " depth " << spec.bitDepth << " type " << spec.colourType;
  }
}

TEST_F(PixmapFiles, PngCompressionLevelIsHonoured) {
  Pixmap flat(128, 64, Argb(10, 200, 30));
  ASSERT_TRUE(platform::SavePixmapPng(flat, folder / "stored.png", 0));
  ASSERT_TRUE(platform::SavePixmapPng(flat, folder / "packed.png", 9));
  const size_t stored = ReadFileBytes(folder / "stored.png").size();
  const size_t packed = ReadFileBytes(folder / "packed.png").size();
  // Level 0 stores the 32 KB of pixels as they are; level 9 shrinks a flat picture to almost nothing.
  EXPECT_GT(stored, 128u * 64u * 4u);
  EXPECT_LT(packed, 1000u);
  // Levels outside 0..9 are held to the nearest end.
  ASSERT_TRUE(platform::SavePixmapPng(flat, folder / "below.png", -5));
  EXPECT_EQ(ReadFileBytes(folder / "below.png").size(), stored);
}

TEST_F(PixmapFiles, SavingAnEmptyPixmapOrToAMissingFolderFails) {
  EXPECT_FALSE(platform::SavePixmapPng(Pixmap(), folder / "empty.png", 6));
  EXPECT_FALSE(platform::SavePixmapPng(Pixmap(2, 2), folder / "no/such/folder.png", 6));
  EXPECT_FALSE(platform::SavePixmapBmp(Pixmap(), folder / "empty.bmp"));
  EXPECT_FALSE(platform::SavePixmapBmp(Pixmap(2, 2), folder / "no/such/folder.bmp"));
}

TEST_F(PixmapFiles, TruncatedOrDamagedPngIsRefused) {
  const std::string path = folder / "good.png";
  ASSERT_TRUE(platform::SavePixmapPng(PatternPixmap(20, 20), path, 6));
  const auto good = ReadFileBytes(path);
  // Cut inside the signature, the header, the pixel data and just before the end chunk.
  for (size_t keep : {size_t(0), size_t(4), size_t(8), size_t(20), size_t(40), good.size() / 2, good.size() - 13}) {
    std::vector<uint8_t> cut(good.begin(), good.begin() + long(keep));
    EXPECT_FALSE(platform::DecodePixmap(cut).has_value()) << "kept " << keep << " bytes";
  }
  // A flipped bit in the header breaks its checksum.
  std::vector<uint8_t> damaged = good;
  damaged[18] ^= 0x10;
  EXPECT_FALSE(platform::DecodePixmap(damaged).has_value());
  // A PNG signature followed by noise.
  std::vector<uint8_t> noise(good.begin(), good.begin() + 8);
  for (int i = 0; i < 200; ++i) noise.push_back(uint8_t(i * 71 + 3));
  WriteFileBytes(folder / "noise.png", noise);
  EXPECT_FALSE(platform::LoadPixmap(folder / "noise.png").has_value());
}

TEST_F(PixmapFiles, MissingEmptyAndForeignFilesAreRefused) {
  EXPECT_FALSE(platform::LoadPixmap(folder / "absent.png").has_value());
  EXPECT_FALSE(platform::LoadPixmap(folder.Path()).has_value());  // a folder
  WriteFileBytes(folder / "empty.png", {});
  EXPECT_FALSE(platform::LoadPixmap(folder / "empty.png").has_value());
  WriteFileBytes(folder / "text.png", {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(platform::LoadPixmap(folder / "text.png").has_value());
  std::string error;
  EXPECT_FALSE(platform::DecodePixmap({'G', 'I', 'F', '8', '9', 'a'}, error).has_value());
  EXPECT_FALSE(error.empty());
}

// ---- BMP ----

// Two rows of three pixels; the file holds the bottom row first.
BmpSpec TwentyFourBitSpec(bool topDown) {
  BmpSpec spec;
  spec.width = 3;
  spec.height = topDown ? -2 : 2;
  const std::vector<uint8_t> top = {0, 0, 255, 0, 255, 0, 255, 0, 0};  // red, green, blue as B,G,R
  const std::vector<uint8_t> bottom = {1, 2, 3, 255, 255, 255, 0, 0, 0};
  spec.rows = topDown ? std::vector{top, bottom} : std::vector{bottom, top};
  return spec;
}

TEST_F(PixmapFiles, TwentyFourBitBmpLoadsBottomUpAndTopDown) {
  for (bool topDown : {false, true}) {
    WriteFileBytes(folder / "rgb.bmp", BuildBmp(TwentyFourBitSpec(topDown)));
    const auto p = platform::LoadPixmap(folder / "rgb.bmp");
    ASSERT_TRUE(p.has_value()) << "top-down " << topDown;
    ASSERT_EQ(p->width, 3);
    ASSERT_EQ(p->height, 2);
    EXPECT_EQ(p->Get(0, 0), Argb(255, 0, 0));
    EXPECT_EQ(p->Get(1, 0), Argb(0, 255, 0));
    EXPECT_EQ(p->Get(2, 0), Argb(0, 0, 255));
    EXPECT_EQ(p->Get(0, 1), Argb(3, 2, 1));
    EXPECT_EQ(p->Get(1, 1), Argb(255, 255, 255));
    EXPECT_EQ(p->Get(2, 1), Argb(0, 0, 0));
  }
}

TEST_F(PixmapFiles, PalettedBmpsOfOneFourAndEightBitsLoad) {
  const std::vector<Rgb> palette = {{0, 0, 0}, {255, 0, 255}, {10, 20, 30}, {200, 100, 50}};
  struct Case {
    int bits;
    std::vector<uint8_t> row;  // five pixels packed, high bits first
    std::vector<int> indices;  // expected palette index per pixel
  };
  const Case cases[] = {
      {1, {0b10110000}, {1, 0, 1, 1, 0}},
      {4, {0x32, 0x10, 0x20}, {3, 2, 1, 0, 2}},
      {8, {2, 3, 1, 0, 3}, {2, 3, 1, 0, 3}},
  };
  for (const Case& c : cases) {
    BmpSpec spec;
    spec.width = 5;
    spec.height = 1;
    spec.bitsPerPixel = c.bits;
    spec.palette.assign(palette.begin(), palette.begin() + (c.bits == 1 ? 2 : 4));
    spec.rows = {c.row};
    WriteFileBytes(folder / "paletted.bmp", BuildBmp(spec));
    const auto p = platform::LoadPixmap(folder / "paletted.bmp");
    ASSERT_TRUE(p.has_value()) << c.bits << " bits";
    ASSERT_EQ(p->width, 5);
    for (int x = 0; x < 5; ++x) {
      const Rgb want = palette[size_t(c.indices[size_t(x)])];
      EXPECT_EQ(p->Get(x, 0), Argb(want.r, want.g, want.b)) << c.bits << " bits, pixel " << x;
    }
  }
}

TEST(BmpHeaders, OldCoreHeaderWithThreeBytePaletteLoads) {
  // 14-byte file header, 12-byte core header (16-bit sizes), two 3-byte palette entries,
  // then one row of a 3 x 1 picture at 8 bits.
  const std::vector<uint8_t> bytes = {'B', 'M', 38 + 4, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,  // file header
                                      12, 0, 0, 0, 3, 0, 1, 0, 1, 0, 8, 0,                   // core header
                                      30, 20, 10, 60, 50, 40,                                // palette (B, G, R)
                                      1, 0, 1, 0};
  std::string error;
  const auto p = platform::DecodePixmap(bytes, error);
  ASSERT_TRUE(p.has_value()) << error;
  EXPECT_EQ(p->pixels, std::vector<uint32_t>({Argb(40, 50, 60), Argb(10, 20, 30), Argb(40, 50, 60)}));
}

TEST_F(PixmapFiles, EightBitIndexBeyondAShortPaletteReadsBlack) {
  BmpSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bitsPerPixel = 8;
  spec.palette = {{9, 9, 9}};
  spec.rows = {{0, 200}};
  const auto p = platform::DecodePixmap(BuildBmp(spec));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->Get(0, 0), Argb(9, 9, 9));
  EXPECT_EQ(p->Get(1, 0), Argb(0, 0, 0));
}

TEST_F(PixmapFiles, ThirtyTwoBitBmpKeepsAlphaUnlessAllAlphaIsZero) {
  BmpSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bitsPerPixel = 32;
  spec.rows = {{30, 20, 10, 128, 3, 2, 1, 0}};
  auto p = platform::DecodePixmap(BuildBmp(spec));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->Get(0, 0), Argb(10, 20, 30, 128));
  EXPECT_EQ(p->Get(1, 0), Argb(1, 2, 3, 0));
  spec.rows = {{30, 20, 10, 0, 3, 2, 1, 0}};
  p = platform::DecodePixmap(BuildBmp(spec));
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->Get(0, 0), Argb(10, 20, 30, 255));
  EXPECT_EQ(p->Get(1, 0), Argb(1, 2, 3, 255));
}

TEST_F(PixmapFiles, BmpSaveAndLoadRoundTripDropsAlpha) {
  const Pixmap original = PatternPixmap(13, 7);  // 39 bytes a row: padded to 40
  const std::string path = folder / "saved.bmp";
  ASSERT_TRUE(platform::SavePixmapBmp(original, path));
  EXPECT_EQ(ReadFileBytes(path).size(), 54u + 40u * 7u);
  const auto loaded = platform::LoadPixmap(path);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->width, 13);
  ASSERT_EQ(loaded->height, 7);
  for (size_t i = 0; i < original.pixels.size(); ++i) {
    ASSERT_EQ(loaded->pixels[i], original.pixels[i] | kOpaque) << "pixel " << i;
  }
}

TEST_F(PixmapFiles, UnsupportedOrDamagedBmpsAreRefused) {
  const auto good = BuildBmp(TwentyFourBitSpec(false));
  ASSERT_TRUE(platform::DecodePixmap(good).has_value());
  auto with = [&](size_t at, std::vector<uint8_t> value) {
    std::vector<uint8_t> b = good;
    std::copy(value.begin(), value.end(), b.begin() + long(at));
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"run-length compressed", with(30, {1, 0, 0, 0})},
      {"bit fields", with(30, {3, 0, 0, 0})},
      {"16 bits", with(28, {16, 0})},
      {"2 bits", with(28, {2, 0})},
      {"zero width", with(18, {0, 0, 0, 0})},
      {"zero height", with(22, {0, 0, 0, 0})},
      {"huge width", with(18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"most negative height", with(22, {0, 0, 0, 0x80})},
      {"two planes", with(26, {2, 0})},
      {"odd header size", with(14, {41, 0, 0, 0})},
      {"header longer than the file", with(14, {124, 0, 0, 0})},
      {"pixel offset beyond the file", with(10, {0, 0, 1, 0})},
      {"pixel data cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"only the file header", std::vector<uint8_t>(good.begin(), good.begin() + 14)},
      {"just the signature", {'B', 'M'}},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::DecodePixmap(c.bytes, error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
