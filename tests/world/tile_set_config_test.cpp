// The configuration text alone: which lines set which table entries, and which are refused.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "client/world/tile_set_config.h"

namespace {

using world::ParseTileSetConfig;
using world::TileSetConfig;

// The table size in most cases, so valid tiles are 0 to 188.
constexpr int kTiles = 189;

// One parse case: the text, the one tile whose entries are checked, and the kind, particle colour
// and animation text expected for that tile.
struct LineCase {
  const char* what;
  std::string text;
  int tile;  // the entry to look at
  int kind;
  std::array<int, 3> colour;
  std::string anim;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.what; }

class ConfigLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConfigLines, SetTheExpectedEntry) {
  const LineCase& c = GetParam();
  const TileSetConfig config = ParseTileSetConfig(c.text, kTiles, "rock");
  // Every table is sized to the tile count, whatever the text holds.
  ASSERT_EQ(config.tables.kinds.size(), size_t(kTiles));
  EXPECT_EQ(config.tables.kinds[size_t(c.tile)], c.kind);
  EXPECT_EQ(config.tables.particleColours[size_t(c.tile)], c.colour);
  EXPECT_EQ(config.tables.anims[size_t(c.tile)], c.anim);
  // None of these texts names a tile outside 0 to 188, so no line may be refused.
  EXPECT_TRUE(config.refusals.empty()) << config.refusals.front();
}

// The default particle colour of every tile.
const std::array<int, 3> kBlack{0, 0, 0};

// Before any header, each line is tile,kind. Text after the kind is ignored, and a missing comma
// or junk before the kind leaves kind 0. $ and % read hexadecimal and binary, so $c is 12 and %101
// is 5. The last line for a tile wins.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConfigLines,
    ::testing::Values(LineCase{"kind line", "12,3", 12, 3, kBlack, ""},
                      LineCase{"space after the comma", "12, 3", 12, 3, kBlack, ""},
                      LineCase{"blanks before both fields", " \t12,\t 3\n", 12, 3, kBlack, ""},
                      LineCase{"no comma", "12", 12, 0, kBlack, ""},
                      LineCase{"no comma, one blank", "12 3", 12, 0, kBlack, ""},
                      LineCase{"text after the kind", "12,3 breakable,really", 12, 3, kBlack, ""},
                      LineCase{"text before the kind", "12,x3", 12, 0, kBlack, ""},
                      LineCase{"signs", "+12,-5", 12, -5, kBlack, ""},
                      LineCase{"hexadecimal fields", "$c,$1F", 12, 31, kBlack, ""},
                      LineCase{"binary fields", "%1100,%101", 12, 5, kBlack, ""},
                      LineCase{"a later line wins", "12,3\n12,6\n", 12, 6, kBlack, ""},
                      LineCase{"kind lines stop at .Particles", ".Particles\n12,3", 12, 0, kBlack, ""},
                      LineCase{"other codes are kept", "12,77", 12, 77, kBlack, ""}));

// Only a # in the very first column makes a comment. Such a comment may sit anywhere, even hiding
// a header, and a blank line is skipped.
INSTANTIATE_TEST_SUITE_P(
    Comments, ConfigLines,
    ::testing::Values(LineCase{"comment", "#12,3", 12, 0, kBlack, ""},
                      // A blank first: the line is data, and " #12" reads as tile 0.
                      LineCase{"blank before #, tile 0 gets the kind", " #12,3", 0, 3, kBlack, ""},
                      LineCase{"blank before #, tile 12 untouched", " #12,3", 12, 0, kBlack, ""},
                      LineCase{"comment between sections", "12,3\n#x\n.Particles\n#12,9,9,9\n12,1,2,3", 12, 3,
                               {1, 2, 3}, ""},
                      LineCase{"commented-out header", ".Particles\n#.Animation\n40,8,100", 40, 0, kBlack, ""},
                      LineCase{"empty lines", "\n\n12,3\n\n", 12, 3, kBlack, ""}));

// A line starting with .Particles switches to tile,r,g,b lines, which need three commas. The match
// is case-sensitive and exact, and an unmatched header leaves the kind rule on, so 12,1,2,3 then
// sets kind 1.
INSTANTIATE_TEST_SUITE_P(
    Particles, ConfigLines,
    ::testing::Values(LineCase{"particle line", ".Particles\n12,150,95,40", 12, 0, {150, 95, 40}, ""},
                      LineCase{"header with more text", ".Particles of debris\n12,1,2,3", 12, 0, {1, 2, 3}, ""},
                      LineCase{"header glued to a word", ".ParticlesXYZ\n12,1,2,3", 12, 0, {1, 2, 3}, ""},
                      LineCase{"two commas only", ".Particles\n12,1,2", 12, 0, kBlack, ""},
                      LineCase{"hex colour", ".Particles\n12,$ff,%1,$A0", 12, 0, {255, 1, 160}, ""},
                      // Headers are case-sensitive: this is a kind line.
                      LineCase{"lower-case header", ".particles\n12,1,2,3", 12, 1, kBlack, ""},
                      LineCase{"short header", ".Particle\n12,1,2,3", 12, 1, kBlack, ""},
                      // Whatever follows the header word is ignored, commas included.
                      LineCase{"header with commas", ".Particles,1,2,3", 0, 0, kBlack, ""}));

// After .Animation, tile,frames,delay lines store frames,delay rewritten in decimal. Rules already
// switched on stay on, so the same line can also set a colour or a kind.
INSTANTIATE_TEST_SUITE_P(
    Animations, ConfigLines,
    ::testing::Values(LineCase{"animation line", ".Particles\n.Animation\n40,8,100", 40, 0, kBlack, "8,100"},
                      LineCase{"blanks in fields", ".Particles\n.Animation\n40, 8, 100", 40, 0, kBlack, "8,100"},
                      LineCase{"stored in decimal", ".Particles\n.Animation\n$28,%1000,$64", 40, 0, kBlack, "8,100"},
                      LineCase{"one comma", ".Particles\n.Animation\n40,8", 40, 0, kBlack, ""},
                      // The particle rule stays on, so three commas set a colour as well.
                      LineCase{"three commas", ".Particles\n.Animation\n40,8,100,7", 40, 0, {8, 100, 7}, "8,100"},
                      LineCase{"header with more text", ".Particles\n.Animations follow\n40,4,150", 40, 0, kBlack,
                               "4,150"},
                      LineCase{"header with commas", ".Particles\n.Animation,1,2,3", 0, 0, kBlack, ""},
                      // Without .Particles the kind rule is still on: both tables take the line.
                      LineCase{"before any .Particles", ".Animation\n40,8,100", 40, 8, kBlack, "8,100"},
                      LineCase{"negative numbers kept", ".Particles\n.Animation\n40,-2,-50", 40, 0, kBlack, "-2,-50"}));

// A CR before LF and any stray CR are dropped, and a zero byte ends a line just as LF does. The
// literals are split after \0 so the next digit is not read into the octal escape. The explicit
// lengths 8 and 19 keep the zero byte inside the string.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ConfigLines,
    ::testing::Values(LineCase{"CR LF", "12,3\r\n.Particles\r\n.Animation\r\n12,4,50\r\n", 12, 3, kBlack, "4,50"},
                      LineCase{"CR LF header", "12,3\r\n.Particles\r\n12,1,2,3\r\n", 12, 3, {1, 2, 3}, ""},
                      LineCase{"CRs inside a line dropped", "1\r2,3\r", 12, 3, kBlack, ""},
                      LineCase{"last line without LF", ".Particles\n.Animation\n40,2,500", 40, 0, kBlack, "2,500"},
                      LineCase{"a zero byte ends a line", std::string("12,3\0" "5,6", 8), 5, 6, kBlack, ""},
                      LineCase{"the line before a zero byte", std::string("12,3\0" "5,6", 8), 12, 3, kBlack, ""},
                      LineCase{"a zero byte ends a header", std::string(".Particles\0" "12,1,2,3", 19), 12, 0,
                               {1, 2, 3}, ""}));

TEST(TileSetConfig, TablesHaveOneDefaultEntryPerTile) {
  // 378 tiles; a comment-only text leaves every entry of all three tables at its default.
  const TileSetConfig config = ParseTileSetConfig("# nothing but a comment\n", 378, "rock");
  ASSERT_EQ(config.tables.kinds.size(), 378u);
  ASSERT_EQ(config.tables.anims.size(), 378u);
  ASSERT_EQ(config.tables.particleColours.size(), 378u);
  for (size_t t = 0; t < 378; ++t) {
    EXPECT_EQ(config.tables.kinds[t], 0);
    EXPECT_EQ(config.tables.anims[t], "");
    EXPECT_EQ(config.tables.particleColours[t], kBlack);
  }
  // With no animation line there is nothing to report.
  EXPECT_TRUE(config.animLines.empty());
}

TEST(TileSetConfig, NegativeTileCountGivesEmptyTables) {
  // With a negative count the tables stay empty, and the 0,3 line is refused too, giving one
  // refusal.
  const TileSetConfig config = ParseTileSetConfig("0,3\n", -5, "rock");
  EXPECT_TRUE(config.tables.kinds.empty());
  EXPECT_TRUE(config.tables.anims.empty());
  EXPECT_TRUE(config.tables.particleColours.empty());
  EXPECT_EQ(config.refusals.size(), 1u);
}

TEST(TileSetConfig, EachAnimationLineIsReportedInFileOrder) {
  const TileSetConfig config =
      ParseTileSetConfig("12,3\n.Particles\n12,1,2,3\n.Animation\n40, 8, 100\n# 41,1,1\n$2A,%11,$1F4\n7,9\n", kTiles,
                         "rock");
  // $2A,%11,$1F4 is 42,3,500, reported and stored in decimal. The commented line and the one-comma
  // 7,9 line produce nothing.
  EXPECT_EQ(config.animLines, (std::vector<std::string>{"Anim: 40,8,100", "Anim: 42,3,500"}));
  EXPECT_EQ(config.tables.anims[42], "3,500");
}

// Lines whose tile lies outside the set: each refused whole, with where and why.
struct OutsideCase {
  const char* what;
  std::string text;
  // The single refusal expected, word for word.
  std::string message;
};

void PrintTo(const OutsideCase& c, std::ostream* out) { *out << c.what; }

class TilesOutsideTheSet : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(TilesOutsideTheSet, AreRefusedAndWriteNothing) {
  const OutsideCase& c = GetParam();
  const TileSetConfig config = ParseTileSetConfig(c.text, kTiles, "rock");
  // Exactly one message, and no entry of any table changed.
  EXPECT_EQ(config.refusals, std::vector<std::string>{c.message});
  EXPECT_TRUE(config.animLines.empty());
  for (size_t t = 0; t < size_t(kTiles); ++t) {
    ASSERT_EQ(config.tables.kinds[t], 0) << "tile " << t;
    ASSERT_EQ(config.tables.anims[t], "") << "tile " << t;
    ASSERT_EQ(config.tables.particleColours[t], kBlack) << "tile " << t;
  }
}

// Line numbers count from 1 and include blank and comment lines. $7FFFFFFF reads as 2147483647 and
// $FFFFFFFF wraps to -1.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TilesOutsideTheSet,
    ::testing::Values(
        OutsideCase{"one past the end", "189,3",
                    "Tile set \"rock\", line 1: tile 189 lies outside 0 to 188; line ignored"},
        OutsideCase{"negative", "# kinds\n\n-1,3",
                    "Tile set \"rock\", line 3: tile -1 lies outside 0 to 188; line ignored"},
        OutsideCase{"particle line", "# kinds\n.Particles\n400,1,2,3\n",
                    "Tile set \"rock\", line 3: tile 400 lies outside 0 to 188; line ignored"},
        // Only one message although the line is both an animation and a particle line.
        OutsideCase{"animation line with three commas", ".Particles\r\n.Animation\r\n$7FFFFFFF,8,100,1\r\n",
                    "Tile set \"rock\", line 3: tile 2147483647 lies outside 0 to 188; line ignored"},
        OutsideCase{"wrapped hexadecimal", "$FFFFFFFF,3", "Tile set \"rock\", line 1: tile -1 lies outside 0 to 188; line ignored"}));

TEST(TileSetConfig, RefusalsAroundGoodLinesLeaveTheGoodOnes) {
  const TileSetConfig config = ParseTileSetConfig("12,3\n500,3\n13,5\n", kTiles, "rock");
  EXPECT_EQ(config.tables.kinds[12], 3);
  EXPECT_EQ(config.tables.kinds[13], 5);
  EXPECT_EQ(config.refusals.size(), 1u);
}

TEST(TileSetConfig, SetWithoutTilesRefusesEveryDataLine) {
  const TileSetConfig config = ParseTileSetConfig("0,3\n.Particles\n0,1,2,3\n", 0, "empty");
  EXPECT_EQ(config.refusals,
            (std::vector<std::string>{"Tile set \"empty\", line 1: tile 0 refused, the set has no tiles; line ignored",
                                      "Tile set \"empty\", line 3: tile 0 refused, the set has no tiles; line ignored"}));
}

TEST(TileSetConfig, AFloodOfBadLinesGivesABoundedReport) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "9999,3\n";
  const TileSetConfig config = ParseTileSetConfig(text, kTiles, "rock");
  // The first twenty lines are refused one by one, and then one summary counts the other 980. This
  // keeps the report at 21 entries however many bad lines follow.
  ASSERT_EQ(config.refusals.size(), 21u);
  EXPECT_EQ(config.refusals[19], "Tile set \"rock\", line 20: tile 9999 lies outside 0 to 188; line ignored");
  EXPECT_EQ(config.refusals[20], "Tile set \"rock\": 980 more lines with tiles outside the set ignored");
}

}  // namespace
