/*
 * Checks the recolouring core. CellOrigin and HasCell place 48 x 64 cells on a sheet, row by row.
 * ClampColour keeps each channel within a byte. MakeVariant swaps each exact key colour of a
 * template for the matching scheme colour and fills the bottom-right 16 x 16 square with colour 1.
 * MakePreviewStrip copies cell 13 of up to 16 variants side by side into a 768 x 64 strip.
 * Hand-made sheets pin down edge cases, and the generator's real template, drawn once per suite,
 * is checked against every scheme in SuitSchemes.
 */
#include "suitcolor/recolour.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/assetgen/suits/suit_schemes.h"
#include "tools/assetgen/suits/suit_template.h"

namespace {

using platform::Argb;
using platform::Pixmap;
using platform::Rgb;
using suitcolor::CellOrigin;
using suitcolor::CellPoint;
using suitcolor::kKeyColours;
using suitcolor::kMaskArgb;
using suitcolor::MakePreviewStrip;
using suitcolor::MakeVariant;
using suitcolor::SuitColours;

// Opaque uses Argb's three-channel form for a fully opaque pixel, while WithAlpha sets the alpha
// explicitly.
uint32_t Opaque(Rgb c) { return Argb(c.r, c.g, c.b); }
uint32_t WithAlpha(Rgb c, int alpha) { return Argb(c.r, c.g, c.b, alpha); }

// The target scheme for the hand-made tests, and the triple braces initialise the array inside
// SuitColours.
const SuitColours kRedScheme{{{{250, 90, 80}, {200, 30, 40}, {130, 20, 30}, {60, 10, 20}}}};

// --- The cell grid -----------------------------------------------------------

struct CellCase {
  int sheetWidth;
  int cell;
  CellPoint expected;
};

TEST(CellOrigin, CountsLeftToRightThenTopToBottom) {
  // A row holds width / 48 cells, each 64 high. At width 672 that is 14, so cell 13 ends the first
  // row at x 624 and cell 14 starts the second at y 64. Width 700 still holds 14 because the
  // remainder is dropped. Width 48 puts cell 3 at y 192. A width below 48, a negative width or a
  // negative cell gives {-1, -1}.
  const CellCase cases[] = {
      {672, 0, {0, 0}},     {672, 13, {624, 0}},   {672, 14, {0, 64}},    {672, 139, {624, 576}},
      {768, 13, {624, 0}},  {768, 16, {0, 64}},    {700, 14, {0, 64}},    {48, 3, {0, 192}},
      {47, 0, {-1, -1}},    {0, 13, {-1, -1}},     {672, -1, {-1, -1}},   {-48, 0, {-1, -1}},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(CellOrigin(c.sheetWidth, c.cell), c.expected) << "width " << c.sheetWidth << " cell " << c.cell;
  }
}

TEST(CellOrigin, HasCellNeedsTheWholeCellInsideThePicture) {
  // HasCell needs the cell's full 48 x 64 box inside the picture: cell 139 at 624,576 ends exactly
  // at 672 x 640, a sheet 63 high lacks row 0's last pixel line, and at width 48 cell 13 lies far
  // below.
  EXPECT_TRUE(suitcolor::HasCell(Pixmap(672, 640), 139));
  EXPECT_TRUE(suitcolor::HasCell(Pixmap(672, 64), 13));
  EXPECT_FALSE(suitcolor::HasCell(Pixmap(672, 63), 13));
  EXPECT_FALSE(suitcolor::HasCell(Pixmap(48, 64), 13));
  EXPECT_FALSE(suitcolor::HasCell(Pixmap(), 0));
}

// --- Colours ------------------------------------------------------------------

TEST(ClampColour, KeepsEachChannelWithinAByte) {
  struct Case {
    Rgb in, out;
  };
  // Channels are clamped separately, so one colour can hit both ends, as 300.-5.128 becomes
  // 255.0.128.
  const Case cases[] = {
      {{0, 128, 255}, {0, 128, 255}},
      {{300, -5, 128}, {255, 0, 128}},
      {{-1000, 256, 100000}, {0, 255, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(suitcolor::ClampColour(c.in), c.out);
}

// --- Making a variant on a hand-made sheet -------------------------------------

// A 40 x 24 sheet of plain grey with one test pixel per column in row 2.
struct Fixture {
  Pixmap sheet{40, 24, Argb(90, 90, 90)};
  struct Probe {
    int x;
    uint32_t templatePixel;
    uint32_t expected;  // with kRedScheme
    const char* what;
  };
  std::vector<Probe> probes;

  // Only probes 0 to 3 are exact key colours, and probes 4 to 7 differ from a key by one in a
  // single channel and must come through untouched, which shows the match is exact.
  Fixture() {
    const auto& red = kRedScheme.colours;
    // Alpha 0 and any pixel whose RGB is the mask colour, whatever its alpha, become kMaskArgb,
    // while other pixels come out opaque, so key 3 at alpha 128 is still replaced and green at
    // alpha 1 turns fully opaque.
    probes = {
        {0, Opaque(kKeyColours[0]), Opaque(red[0]), "key 1"},
        {1, Opaque(kKeyColours[1]), Opaque(red[1]), "key 2"},
        {2, Opaque(kKeyColours[2]), Opaque(red[2]), "key 3"},
        {3, Opaque(kKeyColours[3]), Opaque(red[3]), "key 4"},
        {4, Argb(105, 107, 234), Argb(105, 107, 234), "key 1 with red one higher"},
        {5, Argb(104, 106, 234), Argb(104, 106, 234), "key 1 with green one lower"},
        {6, Argb(50, 54, 217), Argb(50, 54, 217), "key 2 with blue one higher"},
        {7, Argb(22, 23, 57), Argb(22, 23, 57), "key 4 with blue one higher"},
        {8, WithAlpha(kKeyColours[0], 0), kMaskArgb, "transparent key 1 shows the background"},
        {9, Argb(0, 0, 0, 0), kMaskArgb, "transparent black"},
        {10, Argb(255, 0, 255), kMaskArgb, "mask colour"},
        {11, Argb(255, 0, 255, 100), kMaskArgb, "half transparent mask colour"},
        {12, WithAlpha(kKeyColours[2], 128), Opaque(red[2]), "half transparent key 3 (alpha ignored)"},
        {13, Argb(10, 200, 30, 1), Argb(10, 200, 30), "nearly transparent green becomes opaque"},
        {14, Argb(0, 0, 0), Argb(0, 0, 0), "black"},
        {15, Argb(255, 255, 255), Argb(255, 255, 255), "white"},
        {16, Argb(255, 0, 254), Argb(255, 0, 254), "next to the mask colour"},
    };
    // The probes sit in row 2, outside the square, which on this 40 x 24 sheet starts at x 24, y
    // 8.
    for (const Probe& p : probes) sheet.Set(p.x, 2, p.templatePixel);
  }
};

// The bottom-right 16 x 16 block, and on a sheet smaller than 16 in a dimension the comparison
// takes all of that dimension.
bool InSquare(const Pixmap& sheet, int x, int y) {
  return x >= sheet.width - 16 && y >= sheet.height - 16;
}

TEST(MakeVariant, ReplacesExactKeyColoursOnly) {
  Fixture f;
  const Pixmap variant = MakeVariant(f.sheet, kRedScheme);
  ASSERT_EQ(variant.width, 40);
  ASSERT_EQ(variant.height, 24);
  for (const Fixture::Probe& p : f.probes) {
    EXPECT_EQ(variant.Get(p.x, 2), p.expected) << p.what;
  }
}

TEST(MakeVariant, ChangesNothingElseButTheSquare) {
  Fixture f;
  const Pixmap variant = MakeVariant(f.sheet, kRedScheme);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Every other pixel must be the untouched grey or, inside the square, opaque colour 1.
      if (y == 2 && x <= 16) continue;  // the probes, checked above
      const uint32_t expected = InSquare(variant, x, y) ? Opaque(kRedScheme.colours[0]) : Argb(90, 90, 90);
      ASSERT_EQ(variant.Get(x, y), expected) << "at " << x << "," << y;
    }
  }
}

TEST(MakeVariant, SquareCoversTheBottomRightSixteenPixelsAndHoldsTheSample) {
  Pixmap sheet(672, 640, kMaskArgb);
  const Pixmap variant = MakeVariant(sheet, kRedScheme);
  const uint32_t colour1 = Opaque(kRedScheme.colours[0]);
  const CellPoint cell139 = CellOrigin(672, 139);
  // On a 672 x 640 sheet the square spans x 656 to 671 and y 624 to 639, inside cell 139 (origin
  // 624,576), and offset 40,56 gives 664,632 within it.
  EXPECT_EQ(variant.Get(cell139.x + 40, cell139.y + 56), colour1);
  // Its corners, and the pixels just outside it.
  EXPECT_EQ(variant.Get(656, 624), colour1);
  EXPECT_EQ(variant.Get(671, 639), colour1);
  // These pixels lie just left of or just above the square and keep the mask colour.
  EXPECT_EQ(variant.Get(655, 624), kMaskArgb);
  EXPECT_EQ(variant.Get(656, 623), kMaskArgb);
  EXPECT_EQ(variant.Get(655, 639), kMaskArgb);
}

TEST(MakeVariant, ReplacementsDoNotChain) {
  // Colour 1 is key 2 and colour 2 is key 1: each pixel is replaced once, from the template.
  Pixmap sheet(32, 32, Argb(90, 90, 90));
  sheet.Set(0, 0, Opaque(kKeyColours[0]));
  sheet.Set(1, 0, Opaque(kKeyColours[1]));
  // Both replacements are read from the template, so a pixel turned into key 1 is not then turned
  // again into colour 2.
  const SuitColours swapped{{kKeyColours[1], kKeyColours[0], kKeyColours[2], kKeyColours[3]}};
  const Pixmap variant = MakeVariant(sheet, swapped);
  EXPECT_EQ(variant.Get(0, 0), Opaque(kKeyColours[1]));
  EXPECT_EQ(variant.Get(1, 0), Opaque(kKeyColours[0]));
}

TEST(MakeVariant, ClampsColoursTheDrawingColourCannotHold) {
  Pixmap sheet(20, 20, kMaskArgb);
  for (int k = 0; k < 4; ++k) sheet.Set(k, 0, Opaque(kKeyColours[size_t(k)]));
  // Out-of-range scheme values are clamped per channel before being written, and the square's
  // colour 1 is clamped the same way.
  const SuitColours wild{{{{300, -20, 128}, {-1, 256, 0}, {1000, 1000, 1000}, {-5, -5, -5}}}};
  const Pixmap variant = MakeVariant(sheet, wild);
  EXPECT_EQ(variant.Get(0, 0), Argb(255, 0, 128));
  EXPECT_EQ(variant.Get(1, 0), Argb(0, 255, 0));
  EXPECT_EQ(variant.Get(2, 0), Argb(255, 255, 255));
  EXPECT_EQ(variant.Get(3, 0), Argb(0, 0, 0));
  EXPECT_EQ(variant.Get(19, 19), Argb(255, 0, 128));  // the square, clamped too
}

TEST(MakeVariant, SmallAndEmptySheets) {
  // A 5 x 3 sheet lies wholly inside the 16 x 16 square, so every pixel becomes colour 1 even
  // though all of them are key 4.
  const Pixmap tiny = MakeVariant(Pixmap(5, 3, Opaque(kKeyColours[3])), kRedScheme);
  ASSERT_EQ(tiny.width, 5);
  ASSERT_EQ(tiny.height, 3);
  for (uint32_t p : tiny.pixels) EXPECT_EQ(p, Opaque(kRedScheme.colours[0]));  // all of it is the square
  // An empty sheet gives an empty variant instead of failing.
  EXPECT_TRUE(MakeVariant(Pixmap(), kRedScheme).Empty());
}

// --- The real template ----------------------------------------------------------

class RealTemplate : public testing::Test {
 protected:
  // The real template is drawn once for the whole suite and deleted in TearDownTestSuite, since
  // the tests here only read it.
  static void SetUpTestSuite() { sheet_ = new Pixmap(assetgen::suits::DrawTemplateSheet()); }
  static void TearDownTestSuite() {
    delete sheet_;
    sheet_ = nullptr;
  }
  static Pixmap* sheet_;
};
Pixmap* RealTemplate::sheet_ = nullptr;

// Returns 0 to 3 for a pixel whose RGB equals a key colour, ignoring alpha, or -1 otherwise.
int KeyIndex(uint32_t argb) {
  const Rgb rgb{platform::RedOf(argb), platform::GreenOf(argb), platform::BlueOf(argb)};
  for (int k = 0; k < 4; ++k) {
    if (rgb == kKeyColours[size_t(k)]) return k;
  }
  return -1;
}

TEST_F(RealTemplate, EveryVariantDiffersFromTheTemplateExactlyAtKeysAndSquare) {
  const Pixmap& sheet = *sheet_;
  for (const auto& scheme : assetgen::suits::SuitSchemes()) {
    // For each scheme the expected variant is rebuilt pixel by pixel: the square takes colour 1
    // even over keys, key pixels take their scheme colour, and everything else must equal the
    // template, alpha included.
    const Pixmap variant = MakeVariant(sheet, scheme.colours);
    ASSERT_EQ(variant.width, sheet.width);
    ASSERT_EQ(variant.height, sheet.height);
    int keyPixels = 0;
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) {
        const uint32_t before = sheet.Get(x, y);
        const uint32_t after = variant.Get(x, y);
        const int key = KeyIndex(before);
        uint32_t expected = before;
        if (InSquare(sheet, x, y)) {
          expected = Opaque(scheme.colours.colours[0]);
        } else if (key >= 0) {
          expected = Opaque(scheme.colours.colours[size_t(key)]);
          ++keyPixels;
        }
        ASSERT_EQ(after, expected) << scheme.name << " at " << x << "," << y;
      }
    }
    // keyPixels counts replaced pixels outside the square, and more than 10000 rules out a
    // template with hardly any keys.
    EXPECT_GT(keyPixels, 10000) << scheme.name;  // the suit covers much of every figure
  }
}

TEST_F(RealTemplate, RecolouringTheFirstVariantAgainGivesTheSameVariants) {
  // What the suit colour tool does with suit_c1.png must give what the generator wrote.
  const Pixmap first = MakeVariant(*sheet_, suitcolor::kTemplateColours);
  for (const auto& scheme : assetgen::suits::SuitSchemes()) {
    EXPECT_EQ(MakeVariant(first, scheme.colours).pixels, MakeVariant(*sheet_, scheme.colours).pixels)
        << scheme.name;
  }
}

// --- The preview strip -----------------------------------------------------------

// A 672 x 640 sheet whose cell 13 carries a pattern of its own, and whose other
// cells are a flat colour that must never reach the strip.
Pixmap PatternSheet(int seed) {
  Pixmap sheet(672, 640, Argb(10, 10, 10));
  const CellPoint origin = CellOrigin(672, 13);
  for (int y = 0; y < 64; ++y) {
    // Red encodes the seed so each variant's cell differs, and green and blue follow x and y so a
    // misplaced copy shows. With seed 16, red is 240, x * 5 is at most 235 and y * 4 at most 252,
    // all within a byte.
    for (int x = 0; x < 48; ++x) sheet.Set(origin.x + x, origin.y + y, Argb(seed * 15, x * 5, y * 4));
  }
  return sheet;
}

void ExpectStripCellEqualsCell13(const Pixmap& strip, int index, const Pixmap& variant) {
  // Strip cell index starts at x index * 48, and cell 13 is found using the variant's own width.
  const CellPoint origin = CellOrigin(variant.width, 13);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 48; ++x) {
      ASSERT_EQ(strip.Get(index * 48 + x, y), variant.Get(origin.x + x, origin.y + y))
          << "cell " << index << " at " << x << "," << y;
    }
  }
}

void ExpectStripCellMask(const Pixmap& strip, int index) {
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 48; ++x) ASSERT_EQ(strip.Get(index * 48 + x, y), kMaskArgb) << "cell " << index;
  }
}

TEST(MakePreviewStrip, EachCellIsCell13OfItsVariant) {
  std::vector<Pixmap> variants;
  for (int i = 0; i < 16; ++i) variants.push_back(PatternSheet(i + 1));
  // Sixteen variants fill the 768 x 64 strip, one 48-pixel cell each.
  const Pixmap strip = MakePreviewStrip(variants);
  ASSERT_EQ(strip.width, 768);
  ASSERT_EQ(strip.height, 64);
  for (int i = 0; i < 16; ++i) ExpectStripCellEqualsCell13(strip, i, variants[size_t(i)]);
}

TEST(MakePreviewStrip, UsesTheSheetWidthToFindCell13) {
  // In a sheet 16 cells wide, cell 13 is still in the first row; in one 10 wide, in the second.
  Pixmap wide(768, 128, Argb(1, 2, 3));
  wide.Set(624, 0, Argb(200, 100, 50));
  Pixmap narrow(480, 128, Argb(1, 2, 3));
  narrow.Set(144, 64, Argb(50, 100, 200));
  const Pixmap strip = MakePreviewStrip({wide, narrow});
  EXPECT_EQ(strip.Get(0, 0), Argb(200, 100, 50));
  EXPECT_EQ(strip.Get(48, 0), Argb(50, 100, 200));
}

TEST(MakePreviewStrip, MissingOrTooSmallVariantsLeaveMaskColour) {
  std::vector<Pixmap> variants;
  // Only ten variants are given, so strip cells 10 to 15 stay mask colour.
  for (int i = 0; i < 10; ++i) variants.push_back(PatternSheet(i + 1));
  variants[3] = Pixmap();                  // unreadable
  variants[5] = Pixmap(48, 64, Argb(1, 1, 1));  // one column: cell 13 lies far below it
  variants[7] = PatternSheet(8);
  // Cutting the sheet to 32 rows leaves half of cell 13 (rows 0 to 63), and pixels is resized to
  // match the new height.
  variants[7].height = 32;                 // cell 13 cut off half-way
  variants[7].pixels.resize(size_t(672) * 32);
  const Pixmap strip = MakePreviewStrip(variants);
  ExpectStripCellMask(strip, 3);
  ExpectStripCellMask(strip, 5);
  for (int i = 10; i < 16; ++i) ExpectStripCellMask(strip, i);
  // Variant 4 sits between damaged variants and is still copied whole.
  ExpectStripCellEqualsCell13(strip, 4, variants[4]);
  // The half that exists is copied, the rest shows the mask colour.
  EXPECT_EQ(strip.Get(7 * 48 + 3, 31), variants[7].Get(624 + 3, 31));
  EXPECT_EQ(strip.Get(7 * 48 + 3, 32), kMaskArgb);
}

TEST(MakePreviewStrip, TransparentPixelsShowTheMaskColourAndExtraVariantsAreIgnored) {
  // With seventeen variants the strip stays 768 wide, so the seventeenth is dropped. Alpha 0 shows
  // the mask colour, while alpha 77 is copied as opaque.
  std::vector<Pixmap> variants(17, PatternSheet(1));
  variants[0].Set(624 + 5, 6, Argb(10, 20, 30, 0));
  variants[0].Set(624 + 6, 6, Argb(10, 20, 30, 77));
  const Pixmap strip = MakePreviewStrip(variants);
  EXPECT_EQ(strip.Get(5, 6), kMaskArgb);
  EXPECT_EQ(strip.Get(6, 6), Argb(10, 20, 30));
  EXPECT_EQ(strip.width, 768);
}

TEST_F(RealTemplate, PreviewStripOfTheRealVariants) {
  std::vector<Pixmap> variants;
  for (const auto& scheme : assetgen::suits::SuitSchemes()) variants.push_back(MakeVariant(*sheet_, scheme.colours));
  const Pixmap strip = MakePreviewStrip(variants);
  // Assumes SuitSchemes yields at least 16 schemes, since cells 0 to 15 are each compared with
  // variants[i].
  for (int i = 0; i < 16; ++i) ExpectStripCellEqualsCell13(strip, i, variants[size_t(i)]);
}

}  // namespace
