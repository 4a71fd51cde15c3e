// The rock tile set: the sheet follows the shared tile table, slopes are exact
// diagonals, empty space is the black mask, and rock.cfg reads back to the intended
// kinds, debris colours and animations under the configuration file's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/assets/art_test_support.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/art/art_parts.h"
#include "tools/assetgen/art/tileset_rock.h"

namespace {

namespace rock = tileset_rock;
using art_test::ArtPixels;
using art_test::kBlack;
using art_test::kMagenta;
using art_test::LoadArt;
using art_test::SameColour;
using platform::Pixmap;
using test_support::TempFolder;

// Side of one tile in pixels; the 144 x 336 sheet holds 9 x 21 of them, 189 in all, numbered row
// by row, so tile t sits at column t % 9 and row t / 9.
constexpr int kTile = 16;

// The tiles that must carry art; every other index of the 189 must be entirely black mask.
const std::set<int> kDrawnTiles = {
    rock::kGrassTop,     rock::kEarth,         rock::kStoneBrick,    rock::kMetalPlate, rock::kWoodPlank,
    rock::kStonePillar,  rock::kDarkRock,      rock::kGrassTopLeftEnd, rock::kGrassTopRightEnd,
    rock::kSlopeLeft,    rock::kSlopeRight,    rock::kCrackedStone,  rock::kCrate,      rock::kCrystal,
    rock::kSpikes,       rock::kEmbers,        rock::kJumpPadTile,   rock::kBackBrick,  rock::kBackRock,
    rock::kBackWindow,   rock::kBackVine,      rock::kBackPipeH,     rock::kBackPipeV,  rock::kBackGrassTuft,
    rock::kBackFlower,   rock::kBackSign,      rock::kLava,          rock::kWaterfall,  rock::kTorch,
    rock::kSignalLight,
};

// Tiles that fill their whole cell: no pixel may be the black mask.
const std::set<int> kFullTiles = {rock::kEarth,     rock::kStoneBrick, rock::kMetalPlate, rock::kWoodPlank,
                                  rock::kStonePillar, rock::kDarkRock, rock::kCrate,      rock::kBackBrick,
                                  rock::kBackRock,  rock::kBackWindow, rock::kWaterfall,  rock::kSignalLight};

class TileSetArt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(assetgen::art::WriteTileSet(folder_.Path()));
    sheet_ = LoadArt(folder_.Path(), "gfx/tiles/rock/rock.png");
    ASSERT_EQ(sheet_.width, 144);
    ASSERT_EQ(sheet_.height, 336);
  }
  // True for any colour except pure black, so a drawn pixel that is exactly black counts as empty
  // space.
  bool Opaque(int tile, int x, int y) const {
    return !SameColour(sheet_.Get((tile % 9) * kTile + x, (tile / 9) * kTile + y), kBlack);
  }
  // Number of non-black pixels in one tile, from 0 to 256.
  int TilePixels(int tile) const { return art_test::CellArtPixels(sheet_, tile, kTile, kTile, kBlack); }

  TempFolder folder_;
  Pixmap sheet_;
};

TEST_F(TileSetArt, TilesAreWhereTheTableSaysAndNowhereElse) {
  for (int tile = 0; tile < 189; ++tile) {
    SCOPED_TRACE("tile " + std::to_string(tile));
    if (kDrawnTiles.count(tile)) {
      // A drawn tile needs at least 24 art pixels, a little under a tenth of its cell.
      EXPECT_GE(TilePixels(tile), 24);
    } else {
      EXPECT_EQ(TilePixels(tile), 0);
    }
    // Full tiles are also in kDrawnTiles, so they pass the 24-pixel check and must also have all
    // 256 pixels non-black.
    if (kFullTiles.count(tile)) {
      EXPECT_EQ(TilePixels(tile), kTile * kTile);
    }
  }
  // The tile set's mask is black; magenta would be drawn as magenta.
  EXPECT_EQ(ArtPixels(sheet_, 0, 0, sheet_.width, sheet_.height, kMagenta), sheet_.width * sheet_.height);
}

TEST_F(TileSetArt, SlopesAreExactDiagonals) {
  // y >= x includes the diagonal: row 0 is solid only at x = 0 and row 15 is solid all across,
  // giving 136 solid pixels; x + y >= 15 gives row y its last y + 1 pixels, also 136 in all.
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Rising to the left: solid below the line from the top-left to the bottom-right corner.
      EXPECT_EQ(Opaque(rock::kSlopeLeft, x, y), y >= x) << "tile 9 at " << x << "," << y;
      // Rising to the right: solid below the line from the bottom-left to the top-right corner.
      EXPECT_EQ(Opaque(rock::kSlopeRight, x, y), x + y >= 15) << "tile 10 at " << x << "," << y;
    }
}

// Mean colour step between two columns of a tile (or across its wrap).
double ColumnStep(const Pixmap& sheet, int tile, int a, int b) {
  // Sums the absolute RGB differences over the 16 rows of columns a and b of one tile and divides
  // by 16, giving 0 to 765.
  long sum = 0;
  for (int y = 0; y < kTile; ++y) {
    const uint32_t c1 = sheet.Get((tile % 9) * kTile + a, (tile / 9) * kTile + y);
    const uint32_t c2 = sheet.Get((tile % 9) * kTile + b, (tile / 9) * kTile + y);
    sum += std::abs(platform::RedOf(c1) - platform::RedOf(c2)) + std::abs(platform::GreenOf(c1) - platform::GreenOf(c2)) +
           std::abs(platform::BlueOf(c1) - platform::BlueOf(c2));
  }
  return double(sum) / kTile;
}

TEST_F(TileSetArt, GroundTilesJoinSeamlesslySideBySide) {
  for (int tile : {rock::kEarth, rock::kDarkRock, rock::kGrassTop}) {
    SCOPED_TRACE("tile " + std::to_string(tile));
    double inside = 0.0;
    for (int x = 1; x < kTile; ++x) inside += ColumnStep(sheet_, tile, x - 1, x);
    // There are 15 neighbouring column pairs inside a tile, hence the divisor.
    inside /= kTile - 1;
    // The wrap from the last column back to the first may be at most twice the mean inner step
    // plus 8; with a mean step of 5 the wrap may reach 18.
    EXPECT_LE(ColumnStep(sheet_, tile, kTile - 1, 0), inside * 2.0 + 8.0);
  }
}

TEST_F(TileSetArt, AnimationStripsHoldDistinctFramesStartingWithTheSheetTile) {
  // Number of frames each animation strip must hold; the strips are single rows of 16 x 16 frames.
  const std::map<int, int> frames = {{rock::kLava, 4}, {rock::kWaterfall, 4}, {rock::kTorch, 4}, {rock::kSignalLight, 2}};
  for (const auto& [tile, count] : frames) {
    SCOPED_TRACE("tile " + std::to_string(tile));
    // Each strip file is named by its tile number.
    const Pixmap strip = LoadArt(folder_.Path(), "gfx/tiles/rock/" + std::to_string(tile) + ".png");
    ASSERT_EQ(strip.width, count * kTile);
    ASSERT_EQ(strip.height, kTile);
    // Like the sheet, a strip must contain no magenta, since black is its mask.
    EXPECT_EQ(ArtPixels(strip, 0, 0, strip.width, strip.height, kMagenta), strip.width * strip.height);
    for (int f = 0; f < count; ++f) {
      EXPECT_GE(ArtPixels(strip, f * kTile, 0, kTile, kTile, kBlack), 24) << "frame " << f;
      // Wrapping to frame 0 after the last frame also makes the step from the last frame back to
      // the first change more than 3 pixels.
      const int next = (f + 1) % count;
      int changed = 0;
      for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
          if (!SameColour(strip.Get(f * kTile + x, y), strip.Get(next * kTile + x, y))) ++changed;
      EXPECT_GT(changed, 3) << "frames " << f << " and " << next;
    }
    // Frame 0 must match the tile on the sheet pixel for pixel, so the still sheet shows the
    // strip's first frame.
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x)
        EXPECT_TRUE(SameColour(strip.Get(x, y), sheet_.Get((tile % 9) * kTile + x, (tile / 9) * kTile + y)));
  }
}

// --- rock.cfg, read by the rules of the tile set configuration file ---------------

// An integer field: leading blanks, an optional sign, "$" hexadecimal, "%" binary or
// decimal digits; reading stops at the first character that does not fit.
int ReadField(const std::string& text) {
  // Example: " -$1F" skips the blank, takes the minus sign, switches to base 16 and reads 1 and F,
  // giving -31; "%102" reads 1 and 0 in base 2 and stops at 2, giving 2; text without digits gives
  // 0.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') base = 16, ++i;
  else if (i < text.size() && text[i] == '%') base = 2, ++i;
  long value = 0;
  for (; i < text.size(); ++i) {
    // Lowering the case makes "$1f" and "$1F" read the same; letters past f end the number.
    const char c = char(std::tolower(static_cast<unsigned char>(text[i])));
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    // A digit too large for the base, such as 8 in binary or a in decimal, also ends the number.
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
  }
  return int(negative ? -value : value);
}

// Splits on commas and reads every part with ReadField; "5,2" gives {5, 2, 0, 0}, and a trailing
// comma adds no part, so the padding below supplies it.
std::vector<int> Fields(const std::string& line) {
  std::vector<int> fields;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, ',')) fields.push_back(ReadField(part));
  // A missing field reads as 0, like text without digits.
  fields.resize(std::max<size_t>(fields.size(), 4), 0);
  return fields;
}

// What ReadConfig collects: tile to kind, tile to an RGB debris colour, tile to a frame count and
// a second number, and the number of '#' comment lines.
struct TileConfig {
  std::map<int, int> kinds;
  std::map<int, std::tuple<int, int, int>> particles;
  std::map<int, std::pair<int, int>> animations;
  int comments = 0;
};

// Section headers latch: once a line beginning .Particles or .Animation has appeared, every later
// line counts as inside that section, so a line is routed by which headers came before it and by
// how many commas it holds.
TileConfig ReadConfig(const std::string& path) {
  TileConfig config;
  std::ifstream in(path);
  std::string line;
  bool inParticles = false, inAnimations = false;
  while (std::getline(in, line)) {
    // Dropping a trailing carriage return lets files with CRLF line ends parse the same way.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '#') {
      ++config.comments;
      continue;
    }
    // Both headers are exactly 10 characters, so only the start of the line is compared and a
    // header may carry trailing text.
    const std::string head = line.substr(0, 10);
    const bool particleHeader = head == ".Particles", animationHeader = head == ".Animation";
    inParticles = inParticles || particleHeader;
    inAnimations = inAnimations || animationHeader;
    // Fields pads missing values with zeros, so the comma count is what decides whether a line
    // really supplies enough fields; a line with no comma is never a kind line.
    const auto commas = std::count(line.begin(), line.end(), ',');
    const std::vector<int> f = Fields(line);
    // A tile listed again overwrites its earlier entry, as in the maps below.
    if (!inParticles && commas >= 1) config.kinds[f[0]] = f[1];
    if (inParticles && !particleHeader && commas >= 3) config.particles[f[0]] = {f[1], f[2], f[3]};
    if (inAnimations && !animationHeader && commas >= 2) config.animations[f[0]] = {f[1], f[2]};
  }
  return config;
}

TEST_F(TileSetArt, ConfigurationReadsBackToTheIntendedTables) {
  const TileConfig config = ReadConfig(folder_.Path() + "/gfx/tiles/rock/rock.cfg");
  const std::map<int, int> kinds = {
      {rock::kSlopeLeft, rock::kSlopeRisingLeft}, {rock::kSlopeRight, rock::kSlopeRisingRight},
      {rock::kCrackedStone, rock::kBreakable},    {rock::kCrate, rock::kBreakable},
      {rock::kCrystal, rock::kBreakable},         {rock::kSpikes, rock::kHarmful},
      {rock::kEmbers, rock::kHarmful},            {rock::kJumpPadTile, rock::kJumpPad},
      {rock::kLava, rock::kHarmful},
  };
  // Comparing whole maps fails on an extra tile as well as on a missing or wrong one.
  EXPECT_EQ(config.kinds, kinds);
  const std::map<int, std::tuple<int, int, int>> particles = {
      {rock::kCrackedStone, {150, 150, 150}}, {rock::kCrate, {150, 95, 40}}, {rock::kCrystal, {90, 220, 255}}};
  EXPECT_EQ(config.particles, particles);
  const std::map<int, std::pair<int, int>> animations = {
      {rock::kLava, {4, 150}}, {rock::kWaterfall, {4, 120}}, {rock::kTorch, {4, 100}}, {rock::kSignalLight, {2, 500}}};
  EXPECT_EQ(config.animations, animations);
  EXPECT_GE(config.comments, 3);  // each section explains itself
}

}  // namespace
