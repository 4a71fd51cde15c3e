// Generates the suit image set into a fresh folder and checks what the game and
// the suit colour tool rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "suitcolor/recolour.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/suits/suit_palette.h"
#include "tools/assetgen/suits/suit_schemes.h"

namespace {

using platform::Argb;
using platform::Pixmap;
using platform::Rgb;
using suitcolor::CellOrigin;
using suitcolor::kMaskArgb;

// The standing frame 0 and its blink frames 9 and 10, then the same three facing left, 14 cells
// later.
constexpr int kStanding[] = {0, 9, 10, 14, 23, 24};
// Eight aim rows, 14 cells apart, each with nine frames from base to base + 8.
constexpr int kAimBases[] = {28, 42, 56, 70, 84, 98, 112, 126};

// Every frame the game draws, which all show the figure with its gun.
std::vector<int> PoseCells() {
  // Cells 0 to 10, 13, 14 to 24, then nine cells from each aim base: 11 + 1 + 11 + 72 = 95 cells.
  std::vector<int> cells;
  for (int c = 0; c <= 10; ++c) cells.push_back(c);
  cells.push_back(13);
  for (int c = 14; c <= 24; ++c) cells.push_back(c);
  for (int base : kAimBases) {
    for (int c = base; c <= base + 8; ++c) cells.push_back(c);
  }
  return cells;
}

bool IsLeftFacing(int cell) {
  // Cells 14 to 24 and the aim rows starting at 42, 70, 98 and 126 face left.
  if (cell >= 14 && cell <= 24) return true;
  for (int base : {42, 70, 98, 126}) {
    if (cell >= base && cell <= base + 8) return true;
  }
  return false;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  // A file that cannot be opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Variants are numbered 1 to 16, e.g. suit_c1.png.
std::string VariantName(int n) { return "suit_c" + std::to_string(n) + ".png"; }

struct MuzzlePoint {
  int x = 0;
  int y = 0;
};

// Generates the set once and loads all 16 sheets; a sheet that fails to load is stored as an empty
// Pixmap, so Variant(n) still finds slot n - 1.
class SuitSet : public testing::Test {
 protected:
  // One generated set serves every test of the suite; the tests only read it.
  static void SetUpTestSuite() {
    folder_ = new test_support::TempFolder();
    generated_ = assetgen::WriteSuits(folder_->Path());
    for (int n = 1; n <= 16; ++n) {
      std::optional<Pixmap> sheet = platform::LoadPixmap(Path(VariantName(n)));
      variants_.push_back(sheet ? *sheet : Pixmap());
    }
  }
  static void TearDownTestSuite() {
    variants_.clear();
    delete folder_;
    folder_ = nullptr;
  }
  static std::string Path(const std::string& name) { return folder_->Path() + "/gfx/suits/male/" + name; }
  static const Pixmap& Variant(int n) { return variants_[size_t(n - 1)]; }
  // x and y are relative to the top-left of the 48 × 64 cell, found from the sheet width.
  static uint32_t CellPixel(const Pixmap& sheet, int cell, int x, int y) {
    const suitcolor::CellPoint origin = CellOrigin(sheet.width, cell);
    return sheet.Get(origin.x + x, origin.y + y);
  }
  static bool CellIsEmpty(const Pixmap& sheet, int cell) {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 48; ++x) {
        // A cell is empty when every pixel is the mask colour.
        if (CellPixel(sheet, cell, x, y) != kMaskArgb) return false;
      }
    }
    return true;
  }
  static bool RowHasFigure(const Pixmap& sheet, int cell, int y) {
    for (int x = 0; x < 48; ++x) {
      if (CellPixel(sheet, cell, x, y) != kMaskArgb) return true;
    }
    return false;
  }

  static test_support::TempFolder* folder_;
  static bool generated_;
  static std::vector<Pixmap> variants_;
};
test_support::TempFolder* SuitSet::folder_ = nullptr;
bool SuitSet::generated_ = false;
std::vector<Pixmap> SuitSet::variants_;

// --- Files and sheet format -------------------------------------------------------

TEST_F(SuitSet, WritesSixteenSheetsOf140Cells) {
  ASSERT_TRUE(generated_);
  for (int n = 1; n <= 16; ++n) {
    const Pixmap& sheet = Variant(n);
    ASSERT_FALSE(sheet.Empty()) << VariantName(n);
    EXPECT_EQ(sheet.width, 672) << VariantName(n);
    EXPECT_EQ(sheet.height, 640) << VariantName(n);
    // 672 / 48 = 14 columns and 640 / 64 = 10 rows give 140 cells.
    EXPECT_EQ((sheet.width / 48) * (sheet.height / 64), 140);
    EXPECT_LE(sheet.width, suitcolor::kMaxSheetWidth);
    EXPECT_LE(sheet.height, suitcolor::kMaxSheetHeight);
    // Every pixel is opaque: the background is marked by the mask colour, not by alpha.
    for (uint32_t p : sheet.pixels) ASSERT_EQ(platform::AlphaOf(p), 255) << VariantName(n);
  }
}

TEST_F(SuitSet, EveryPoseCellShowsTheFigureAndUnusedCellsAreEmpty) {
  const Pixmap& sheet = Variant(1);
  std::set<int> poses;
  for (int cell : PoseCells()) {
    poses.insert(cell);
    EXPECT_FALSE(CellIsEmpty(sheet, cell)) << "cell " << cell;
  }
  // Cell 139 is left out because it holds the name-tag colour sample.
  for (int cell = 0; cell < 139; ++cell) {
    if (!poses.count(cell)) {
      EXPECT_TRUE(CellIsEmpty(sheet, cell)) << "cell " << cell;
    }
  }
}

TEST_F(SuitSet, FeetRestOnTheBottomRowExceptInTheAir) {
  const Pixmap& sheet = Variant(1);
  std::vector<int> grounded(std::begin(kStanding), std::end(kStanding));
  // Grounded cells are the standing cells, aim steps 0 to 6 and 8, and walk cells 1 to 6 in both
  // facings; airborne cells are 7, 21 and each aim row's step 7.
  std::vector<int> airborne = {7, 21};
  for (int base : kAimBases) {
    for (int step = 0; step <= 6; ++step) grounded.push_back(base + step);
    grounded.push_back(base + 8);
    airborne.push_back(base + 7);
  }
  for (int walk = 1; walk <= 6; ++walk) {
    grounded.push_back(walk);
    grounded.push_back(14 + walk);
  }
  for (int cell : grounded) EXPECT_TRUE(RowHasFigure(sheet, cell, 63)) << "cell " << cell;
  for (int cell : airborne) {
    EXPECT_FALSE(RowHasFigure(sheet, cell, 63)) << "cell " << cell;
    // In the air the bottom row is clear, yet row 60 still shows the figure, so the lift is only a
    // few pixels.
    EXPECT_TRUE(RowHasFigure(sheet, cell, 60)) << "cell " << cell;
  }
}

int TopRow(const Pixmap& sheet, int cell) {
  const suitcolor::CellPoint origin = CellOrigin(sheet.width, cell);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 48; ++x) {
      if (sheet.Get(origin.x + x, origin.y + y) != kMaskArgb) return y;
    }
  }
  // 64 means the cell is empty.
  return 64;
}

TEST_F(SuitSet, CrouchingLowersTheBody) {
  const Pixmap& sheet = Variant(1);
  // Crouch cells (8, 22 and base + 8) must start at least five rows lower than their standing
  // cell.
  EXPECT_GE(TopRow(sheet, 8), TopRow(sheet, 0) + 5);
  EXPECT_GE(TopRow(sheet, 22), TopRow(sheet, 14) + 5);
  for (int base : {28, 56, 84, 98}) EXPECT_GE(TopRow(sheet, base + 8), TopRow(sheet, base) + 5) << base;
}

TEST_F(SuitSet, LeftFacingCellsAreMirrorImagesOfRightFacingOnes) {
  const Pixmap& sheet = Variant(1);
  const std::pair<int, int> pairs[] = {{0, 14}, {3, 17}, {7, 21}, {8, 22}, {10, 24},
                                       {28, 42}, {61, 75}, {92, 106}, {119, 133}};
  for (const auto& [right, left] : pairs) {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 48; ++x) {
        // Pixel x of the right-facing cell equals pixel 47 - x of its left-facing pair on the same
        // row.
        ASSERT_EQ(CellPixel(sheet, right, x, y), CellPixel(sheet, left, 47 - x, y)) << right << " / " << left;
      }
    }
  }
}

TEST_F(SuitSet, BlinkFramesDifferFromTheStandingFrameOnlyAtTheVisor) {
  const Pixmap& sheet = Variant(1);
  for (int base : {0, 14}) {
    for (int blink : {9, 10}) {
      int changed = 0;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 48; ++x) {
          if (CellPixel(sheet, base, x, y) == CellPixel(sheet, base + blink, x, y)) continue;
          ++changed;
          // Rows 0 to 33 hold the visor; a blink frame may change only pixels there, and must
          // change at least one.
          EXPECT_LT(y, 34) << "blink " << base + blink << " changes the body at " << x << "," << y;
        }
      }
      EXPECT_GT(changed, 0) << "cell " << base + blink;
    }
  }
}

// --- Colours -------------------------------------------------------------------

int KeyIndex(uint32_t argb) {
  // Alpha is ignored; the result is the position in kKeyColours, or -1 for any other colour.
  const Rgb rgb{platform::RedOf(argb), platform::GreenOf(argb), platform::BlueOf(argb)};
  for (int k = 0; k < 4; ++k) {
    if (rgb == suitcolor::kKeyColours[size_t(k)]) return k;
  }
  return -1;
}

TEST_F(SuitSet, TemplateUsesAllFourKeyColoursInEveryPose) {
  const Pixmap& sheet = Variant(1);
  for (int cell : PoseCells()) {
    std::set<int> keys;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 48; ++x) keys.insert(KeyIndex(CellPixel(sheet, cell, x, y)));
    }
    // Keys are reported counting from 1.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(keys.count(k)) << "cell " << cell << " lacks key " << k + 1;
  }
}

TEST_F(SuitSet, ColoursOutsideTheSuitAreNeitherKeysNorTheMaskColour) {
  using assetgen::suits::Material;
  using assetgen::suits::Tone;
  // Each painted material other than the suit, in all four tones, must avoid every key colour and
  // the mask colour.
  for (Material material : assetgen::suits::kPaintedMaterials) {
    if (material == Material::kSuit) continue;
    for (Tone tone : {Tone::kLight, Tone::kMid, Tone::kDark, Tone::kOutline}) {
      const uint32_t colour = assetgen::suits::ToneColour(material, tone);
      EXPECT_EQ(KeyIndex(colour), -1) << int(material) << "/" << int(tone);
      EXPECT_NE(colour, kMaskArgb);
    }
  }
  // So no key colour is left once the suit is recoloured.
  for (int n = 2; n <= 16; ++n) {
    for (uint32_t p : Variant(n).pixels) ASSERT_EQ(KeyIndex(p), -1) << VariantName(n);
  }
}

TEST_F(SuitSet, EachVariantIsTheToolsRecolouringOfTheFirst) {
  const auto& schemes = assetgen::suits::SuitSchemes();
  for (int n = 1; n <= 16; ++n) {
    // Scheme n - 1 holds the colours for variant n, and recolouring variant 1 with it must
    // reproduce that sheet pixel for pixel.
    const Pixmap remade = suitcolor::MakeVariant(Variant(1), schemes[size_t(n - 1)].colours);
    EXPECT_EQ(remade.pixels, Variant(n).pixels) << VariantName(n);
  }
}

TEST_F(SuitSet, NameTagSampleIsColourOneAndReadable) {
  const auto& schemes = assetgen::suits::SuitSchemes();
  // Scheme 1 is the key colours themselves, so variant 1 is the template the others are made from.
  EXPECT_EQ(schemes[0].colours.colours, suitcolor::kKeyColours);
  std::set<uint32_t> seen;
  for (int n = 1; n <= 16; ++n) {
    const Rgb colour1 = schemes[size_t(n - 1)].colours.colours[0];
    // Pixel (40, 56) of cell 139 carries the variant's colour one.
    const uint32_t sample = CellPixel(Variant(n), 139, 40, 56);
    EXPECT_EQ(sample, Argb(colour1.r, colour1.g, colour1.b)) << VariantName(n);
    // The game greys out a name colour with all channels at or below 128.
    EXPECT_GT(std::max({colour1.r, colour1.g, colour1.b}), 128) << VariantName(n);
    seen.insert(sample);
    for (const Rgb& c : schemes[size_t(n - 1)].colours.colours) {
      EXPECT_NE(c, suitcolor::kMaskColour) << VariantName(n);
      // ClampColour leaving each colour as it is shows every colour already lies in the range the
      // tool accepts.
      EXPECT_EQ(suitcolor::ClampColour(c), c) << VariantName(n);
    }
  }
  // Sixteen distinct samples: no two variants share colour one.
  EXPECT_EQ(seen.size(), 16u);
}

TEST_F(SuitSet, VariantsArePairwiseDifferent) {
  for (int a = 1; a <= 16; ++a) {
    for (int b = a + 1; b <= 16; ++b) EXPECT_NE(Variant(a).pixels, Variant(b).pixels) << a << " and " << b;
  }
}

TEST_F(SuitSet, PreviewStripHoldsCell13OfEachVariant) {
  const std::optional<Pixmap> strip = platform::LoadPixmap(Path("suit_full.png"));
  ASSERT_TRUE(strip);
  // Sixteen cells of 48 pixels side by side give 768.
  ASSERT_EQ(strip->width, 768);
  ASSERT_EQ(strip->height, 64);
  for (int i = 0; i < 16; ++i) {
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 48; ++x) {
        ASSERT_EQ(strip->Get(i * 48 + x, y), CellPixel(Variant(i + 1), 13, x, y)) << "strip cell " << i;
      }
    }
  }
}

// --- Character data ---------------------------------------------------------------

std::map<int, MuzzlePoint> ReadCharData(const std::string& path, int& badLines) {
  // Reads "frame,x,y" lines, skipping blank lines and lines that start with '#'; lines that do not
  // parse are counted in badLines, and a repeated frame keeps its last point.
  std::map<int, MuzzlePoint> table;
  std::ifstream in(path);
  std::string line;
  badLines = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int frame = 0;
    MuzzlePoint p;
    char comma1 = 0, comma2 = 0;
    // Reading into a char skips whitespace, so a space after a comma still parses.
    if (!(fields >> frame >> comma1 >> p.x >> comma2 >> p.y) || comma1 != ',' || comma2 != ',') {
      ++badLines;
      continue;
    }
    table[frame] = p;
  }
  return table;
}

TEST_F(SuitSet, CharDataGivesAMuzzleInsideTheCellForEveryGunFrame) {
  const std::vector<uint8_t> bytes = FileBytes(Path("chardata.cfg"));
  const std::string text(bytes.begin(), bytes.end());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text[0], '#');
  // No carriage return anywhere: the file uses bare line feeds.
  EXPECT_EQ(text.find('\r'), std::string::npos);
  int badLines = 0;
  const std::map<int, MuzzlePoint> table = ReadCharData(Path("chardata.cfg"), badLines);
  EXPECT_EQ(badLines, 0);
  const Pixmap& sheet = Variant(1);
  for (int cell : PoseCells()) {
    ASSERT_TRUE(table.count(cell)) << "no muzzle for frame " << cell;
    const MuzzlePoint m = table.at(cell);
    // x + y of at least 1 rules out a point left at 0,0.
    EXPECT_GE(m.x + m.y, 1) << cell;
    EXPECT_TRUE(m.x >= 0 && m.x < 48 && m.y >= 0 && m.y < 64) << cell;
    // The point is on the drawn gun: the figure covers it or a pixel next to it.
    bool onFigure = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) onFigure |= CellPixel(sheet, cell, m.x + dx, m.y + dy) != kMaskArgb;
    }
    EXPECT_TRUE(onFigure) << "frame " << cell << " muzzle " << m.x << "," << m.y;
  }
  for (const auto& [frame, m] : table) EXPECT_TRUE(frame >= 0 && frame < 140) << frame;
}

TEST_F(SuitSet, MuzzleLiesAlongTheAimFromTheShoulder) {
  int badLines = 0;
  const std::map<int, MuzzlePoint> table = ReadCharData(Path("chardata.cfg"), badLines);
  // The game aims from (x + 35, y + 54) on screen, cell pixel (23.3, 36).
  const float shoulderX = 35 / 1.5f, shoulderY = 36;
  // Angles in degrees with y growing downward: 0 is right, 90 down, 180 left and 270 up, so 315 is
  // up and to the right.
  const std::pair<int, float> aims[] = {{28, 315}, {42, 225}, {56, 45}, {70, 135},
                                        {84, 0},   {98, 180}, {112, 270}, {126, 270}};
  for (const auto& [base, angle] : aims) {
    for (int step = 0; step <= 7; ++step) {  // the crouch lowers the shoulder, so it is left out
      ASSERT_TRUE(table.count(base + step));
      const MuzzlePoint m = table.at(base + step);
      // Measured from pixel centres (+0.5); atan2 gives -180 to 180 degrees, and the next line
      // shifts that to 0 to 360.
      float seen = std::atan2(m.y + 0.5f - shoulderY, m.x + 0.5f - shoulderX) * 180 / 3.14159265f;
      if (seen < 0) seen += 360;
      float off = std::fabs(seen - angle);
      // The difference wraps round the circle, e.g. 350 against 0 gives 10.
      if (off > 180) off = 360 - off;
      EXPECT_LT(off, 30) << "frame " << base + step << " muzzle at " << seen << " degrees";
      // The muzzle must also lie more than 12 pixels from the shoulder.
      EXPECT_GT(std::hypot(m.x + 0.5f - shoulderX, m.y + 0.5f - shoulderY), 12) << base + step;
    }
  }
  // Weapon away, the gun points ahead of the facing.
  for (int cell : {0, 1, 7, 8, 9}) EXPECT_GT(table.at(cell).x, 34) << cell;
  // The mirror of the bound above: 47 - 34 = 13.
  for (int cell : {14, 15, 21, 22, 23}) EXPECT_LT(table.at(cell).x, 13) << cell;
  // Left-facing frames sit 14 cells after their right-facing mirror images.
  for (int cell : PoseCells()) {
    // Cell 13 has no mirror, and left-facing cells are the mirrors themselves.
    if (IsLeftFacing(cell) || cell == 13) continue;
    const int mirror = cell + 14;
    ASSERT_TRUE(table.count(mirror)) << mirror;
    // Mirrored x is 47 - x, as in the pixel mirror test.
    EXPECT_EQ(table.at(mirror).x, 47 - table.at(cell).x) << cell;
    EXPECT_EQ(table.at(mirror).y, table.at(cell).y) << cell;
  }
}

TEST_F(SuitSet, GeneratingAgainGivesIdenticalBytes) {
  test_support::TempFolder again;
  // A second set written into a new folder must match all 18 files byte for byte.
  ASSERT_TRUE(assetgen::WriteSuits(again.Path()));
  std::vector<std::string> names = {"suit_full.png", "chardata.cfg"};
  for (int n = 1; n <= 16; ++n) names.push_back(VariantName(n));
  for (const std::string& name : names) {
    const std::vector<uint8_t> first = FileBytes(Path(name));
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, FileBytes(again.Path() + "/gfx/suits/male/" + name)) << name;
  }
}

TEST(SuitSetFailure, ReportsAFolderThatCannotBeMade) {
  test_support::TempFolder folder;
  // A plain file where the data folder's gfx folder should be.
  std::ofstream(folder / "gfx") << "not a folder";
  // The plain file named gfx blocks the folders WriteSuits needs, so it must report failure.
  EXPECT_FALSE(assetgen::WriteSuits(folder.Path()));
}

}  // namespace
