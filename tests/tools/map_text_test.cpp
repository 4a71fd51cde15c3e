// The map source text: any valid map survives text and back with its records in order,
// canonical sources are reproduced exactly, and broken sources are refused at their line.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "map_test_support.h"
#include "tools/maptool/map_text.h"

namespace {

using map_test::Cell;
using world::MapFile;

// Builds one screen grid of 19 rows of 27 dots, each row ending with a newline (28 characters).
// The given texts overwrite the start of their rows, so Grid({{5, "#"}}) puts a tile in column 0
// of row 5.
std::string Grid(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> grid(19, std::string(27, '.'));
  for (const auto& [row, text] : rows) grid[size_t(row)].replace(0, text.size(), text);
  std::string out;
  for (const std::string& row : grid) out += row + "\n";
  return out;
}

// A source in canonical form: what dump writes for it.
std::string CanonicalSource() {
  // The lines run magic, tileset, header, legend, three layer blocks each followed by 19 grid
  // rows, and then the record lines. Each block's origin equals its screen times (27, 19).
  return "vuroduv-map 1\n"
         "tileset \"rock.png\"\n"
         "header 3 -4\n"
         "\n"
         "tile = 0 grass-top\n"
         "tile # 1 earth\n"
         "tile / 10 slope-high-right\n"
         "tile ~ 63 lava\n"
         "tile 0 99\n"
         "\n"
         "layer 1 screen 1 0 origin 27 0\n" +
         Grid({{15, "=/~0"}, {16, "####"}}) +
         "\n"
         "layer 0 screen 1 0 origin 27 0\n" +
         Grid({{14, "..~"}}) +
         "\n"
         "layer 1 screen 0 1 origin 0 19\n" +
         Grid({{0, "#"}}) +
         "\n"
         "room 30 3 size 1 1 up 0 leftwards \"forest.png\"\n"
         "start 31 13\n"
         "enemy 33 12 frame 18\n"
         "message 30 4 \"Shift draws \\\"the\\\" gun\" \"\" \"a\\\\b\" \"\\x01\\xe9\"\n"
         "ammo 35 13\n"
         "online-start 36 13\n"
         "cell 1 27 15 -1\n";
}

// The records come out in a different order from the source: the layer 0 block is written second
// but yields record 0, and the final cell line clears the cell that the '=' tile set to 0.
TEST(MapText, CanonicalSourceCompilesAndDumpsBackExactly) {
  maptool::MapTextResult compiled = maptool::CompileMapText(CanonicalSource());
  ASSERT_TRUE(compiled.map) << compiled.error;
  const MapFile& map = *compiled.map;
  EXPECT_EQ(map.header1, 3);
  EXPECT_EQ(map.header2, -4);
  // Layer 0 grid cells, then layer 1 grid cells row by row, then the record lines.
  ASSERT_EQ(map.records.size(), 1u + 9u + 7u);
  EXPECT_EQ(map.records[0], Cell(29, 14, 0, 63));
  EXPECT_EQ(map.records[1], Cell(27, 15, 1, 0));
  EXPECT_EQ(map.records[4], Cell(30, 15, 1, 99));
  EXPECT_EQ(map.records[9], Cell(0, 19, 1, 1));
  EXPECT_EQ(map.records[10], map_test::Room(30, 3, 1, 1, 0, 1, "forest.png"));
  EXPECT_EQ(map.records[12], map_test::Enemy(33, 12, 18));
  EXPECT_EQ(map.records[13].lines[0], "Shift draws \"the\" gun");
  EXPECT_EQ(map.records[13].lines[2], "a\\b");
  EXPECT_EQ(map.records[13].lines[3], "\x01\xe9");
  EXPECT_EQ(map.records[16], Cell(27, 15, 1, -1));
  // Each record knows its source line.
  EXPECT_EQ(compiled.recordLines[0], 47);
  EXPECT_EQ(compiled.recordLines[10], 74);

  // Formatting reproduces the text character for character, which is what makes this source
  // canonical.
  EXPECT_EQ(maptool::FormatMapText(map), CanonicalSource());
}

TEST(MapText, LooseSpellingCompilesToTheSameMapAsCanonical) {
  std::string loose = CanonicalSource();
  // Own legend characters, extra spaces, CR LF line ends and no tile names.
  auto replace = [&loose](const std::string& from, const std::string& to) {
    size_t at = loose.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    loose.replace(at, from.size(), to);
  };
  // The legend character must change in the grid row as well, or 'g' in the row would fall outside
  // the legend.
  replace("tile = 0 grass-top", "tile   g 0");
  replace("=/~0", "g/~0");
  // A tab, repeated spaces and a trailing CR exercise the tolerant parsing of a single record
  // line.
  replace("start 31 13", "start\t31   13\r");
  maptool::MapTextResult a = maptool::CompileMapText(CanonicalSource());
  maptool::MapTextResult b = maptool::CompileMapText(loose);
  ASSERT_TRUE(b.map) << b.error;
  EXPECT_EQ(*a.map, *b.map);
  // The loose legend character and the missing name do not survive, because the formatter picks
  // its own legend characters and tile names from the tile values.
  EXPECT_EQ(maptool::FormatMapText(*b.map), CanonicalSource());
}

// Tile values 1000 + i are all distinct and run row-major across the 27 columns, so 92 tiles fill
// rows 0 to 3 of screen (0, 0) on layer 1.
MapFile ManyTilesMap(int distinct) {
  MapFile map;
  map.tileSetImage = "big.png";
  for (int i = 0; i < distinct; ++i) map.records.push_back(Cell(i % 27, i / 27, 1, 1000 + i));
  return map;
}

TEST(MapText, AnyValidMapSurvivesTextAndBack) {
  MapFile reversed = map_test::SampleMap();
  std::reverse(reversed.records.begin(), reversed.records.end());
  MapFile allBytes;
  allBytes.tileSetImage = "\x80\xff name.png";
  std::string every;
  // Bytes 1 to 255 except LF and CR, the two that strings may not hold, so the quoting and
  // escaping of every other byte value is exercised.
  for (int b = 1; b < 256; ++b) {
    if (b != 10 && b != 13) every.push_back(char(b));
  }
  // The last message line is the literal text backslash, x, 4, 1, which must come back as those
  // four characters and not as the escape it resembles.
  allBytes.records = {map_test::Message(0, 0, every, "\"", "\\", "\\x41"), map_test::Room(0, 0, 1, 1, 0, 0, every.substr(40, 20))};
  const std::vector<std::pair<const char*, MapFile>> maps = {
      {"sample", map_test::SampleMap()},
      {"odd order", map_test::OddOrderMap()},
      {"reversed", reversed},
      {"every byte in strings", allBytes},
      {"as many tiles as characters", ManyTilesMap(92)},
      {"more tiles than characters", ManyTilesMap(93)},
  };
  for (const auto& [name, map] : maps) {
    SCOPED_TRACE(name);
    std::string text = maptool::FormatMapText(map);
    maptool::MapTextResult back = maptool::ParseMapText(text);
    ASSERT_TRUE(back.map) << back.error << "\n" << text;
    EXPECT_EQ(*back.map, map);
    // Formatting the parsed map must give the same text again, so the text form is stable after
    // one round.
    EXPECT_EQ(maptool::FormatMapText(*back.map), text);
  }
}

// Counts the lines that begin with start. The scan jumps from each line start to just past the
// next newline, so a last line without a newline is still checked.
size_t CountLinesStarting(const std::string& text, const std::string& start) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, start.size(), start) == 0) ++count;
    size_t end = text.find('\n', at);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return count;
}

TEST(MapText, GridsHoldTheLeadingRunAndCellLinesTheRest) {
  // Sorted tiles go in grids entirely.
  std::string sorted = maptool::FormatMapText(ManyTilesMap(92));
  EXPECT_EQ(CountLinesStarting(sorted, "cell "), 0u);
  EXPECT_EQ(CountLinesStarting(sorted, "layer 1 "), 1u);
  // Too many distinct tiles for the characters: every record on its own line.
  std::string crowded = maptool::FormatMapText(ManyTilesMap(93));
  EXPECT_EQ(CountLinesStarting(crowded, "cell "), 93u);
  EXPECT_EQ(CountLinesStarting(crowded, "layer "), 0u);
  // The odd map starts with one layer 1 tile; everything after it needs its own line.
  std::string odd = maptool::FormatMapText(map_test::OddOrderMap());
  // The odd map's first record, the layer 1 cell (5, 5), is the only grid content. Its eight later
  // cell records become cell lines, and the start marker becomes its own "start" line.
  EXPECT_EQ(CountLinesStarting(odd, "layer 1 screen 0 0"), 1u);
  EXPECT_EQ(CountLinesStarting(odd, "cell "), 8u);
  EXPECT_EQ(CountLinesStarting(odd, "start 4 4"), 1u);
}

struct BadSource {
  const char* name;
  std::string text;
  std::string mention;  // includes the line number
};

std::string Head() { return "vuroduv-map 1\ntileset \"rock.png\"\nheader 0 0\ntile # 1\n"; }

TEST(MapText, BrokenSourcesAreRefusedAtTheirLine) {
  const std::string block = "layer 1 screen 0 0 origin 0 0\n";
  const std::string rows = Grid({{5, "#"}});
  // In "cell past the map" the block for screen 19 has its origin at 513, and its '#' in column 9
  // lands at x = 513 + 8 = 521.
  const std::vector<BadSource> cases = {
      {"empty", "", "line 1: the map source is empty"},
      {"no magic", "tileset \"rock.png\"\n", "line 1: a map source starts with"},
      {"wrong version", "vuroduv-map 2\n", "line 1:"},
      {"no tileset", "vuroduv-map 1\nheader 0 0\nstart 1 1\n", "no \"tileset\" line"},
      {"no header", "vuroduv-map 1\ntileset \"rock.png\"\nstart 1 1\n", "no \"header\" line"},
      {"second tileset", Head() + "tileset \"a.png\"\n", "line 5: \"tileset\" comes too late"},
      {"unquoted tileset", "vuroduv-map 1\ntileset rock.png\n", "line 2: the tile set must be a quoted string"},
      {"header not a number", "vuroduv-map 1\ntileset \"r.png\"\nheader 0 x\n", "line 3: header value \"x\""},
      {"header overflow", "vuroduv-map 1\ntileset \"r.png\"\nheader 0 2147483648\n", "line 3:"},
      {"legend dot", Head() + "tile . 3\n", "line 5: a tile character"},
      {"legend quote", Head() + "tile \" 3\n", "line 5:"},
      {"legend twice", Head() + "tile # 2\n", "line 5: the character \"#\" already"},
      {"short row", Head() + block + rows.substr(0, 28 * 3) + "....\n", "line 9: a grid row holds 27 characters"},
      {"grid cut short", Head() + block + rows.substr(0, 28 * 10), "line 16: the grid ends early"},
      {"unknown character", Head() + block + Grid({{2, "..Q"}}), "line 8: column 3: \"Q\" is not in the tile legend"},
      {"wrong origin", Head() + "layer 1 screen 1 1 origin 0 0\n" + rows, "line 5: screen (1, 1) has its origin at cell 27 19"},
      {"screen past the map", Head() + "layer 1 screen 20 0 origin 540 0\n" + rows, "line 5: the screen column"},
      {"cell past the map", Head() + "layer 1 screen 19 0 origin 513 0\n" + Grid({{0, "........#"}}),
       "line 6: column 9: cell 521 0 lies outside the map"},
      {"block twice", Head() + block + rows + block + rows, "line 25: layer 1 of screen (0, 0) is given twice"},
      {"legend after grid", Head() + block + rows + "tile = 0\n", "line 25: \"tile\" comes too late"},
      {"grid after records", Head() + "start 1 1\n" + block + rows, "line 6: \"layer\" comes too late"},
      {"unknown keyword", Head() + "teleport 1 1\n", "line 5: unknown keyword \"teleport\""},
      {"bad escape", Head() + "message 1 1 \"a\\q\" \"\" \"\" \"\"\n", "line 5: column"},
      {"unclosed quote", Head() + "message 1 1 \"a \"\" \"\" \"\n", "line 5:"},
      {"three message lines", Head() + "message 1 1 \"a\" \"b\" \"c\"\n", "line 5: expected \"message"},
      {"marker code as a cell", Head() + "cell 1 4 4 -3\n", "line 5: the cell value \"-3\""},
      {"room direction word", Head() + "room 1 1 size 1 1 up 0 upwards \"\"\n", "line 5: a room is laid out"},
      {"room size too big", Head() + "room 1 1 size 256 1 up 0 rightwards \"\"\n", "line 5: the room width"},
      {"enemy frame word", Head() + "enemy 1 1 frames 0\n", "line 5: expected the word \"frame\""},
      {"quoted keyword", Head() + "\"start\" 1 1\n", "line 5: a line starts with a keyword"},
      {"line break in a message", Head() + "message 1 1 \"a\\x0ab\" \"\" \"\" \"\"\n", "line 5: a message line holds a line break"},
      {"carriage return in a background", Head() + "room 1 1 size 1 1 up 0 rightwards \"s\\x0d.png\"\n",
       "line 5: the background holds a line break"},
  };
  // Every case must be refused, and its error must contain the expected text anywhere in the
  // message.
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.name);
    maptool::MapTextResult result = maptool::CompileMapText(c.text);
    EXPECT_FALSE(result.map);
    EXPECT_NE(result.error.find(c.mention), std::string::npos) << result.error;
  }
}

// These faults pass the source checks and are caught by the map file's own checks. The error is
// then traced back through the record's source line, and faults that belong to no single line
// carry the "map: " prefix instead.
TEST(MapText, RangeFaultsOfTheMapFileNameTheSourceLine) {
  const std::vector<BadSource> cases = {
      {"start outside the map", Head() + "ammo 1 1\nstart 600 5\n", "line 6: record 2, byte offset 31: x 600"},
      {"enemy frame", Head() + "enemy 1 1 frame 99\n", "line 5: record 1"},
      {"cell layer", Head() + "cell 7 1 1 0\n", "line 5: record 1, byte offset 26: layer 7"},
      {"room above the map", Head() + "room 1 1 size 1 2 up 1 rightwards \"\"\n", "line 5:"},
      {"no records", Head(), "map: the map holds no cell records"},
      {"bad tile set name", "vuroduv-map 1\ntileset \"x\"\nheader 0 0\nstart 1 1\n", "map: line 1"},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.name);
    maptool::MapTextResult result = maptool::CompileMapText(c.text);
    EXPECT_FALSE(result.map);
    EXPECT_NE(result.error.find(c.mention), std::string::npos) << result.error;
  }
}

TEST(MapText, MutatedSourcesCompileToValidMapsOrAreRefusedAtALine) {
  const std::string seed = CanonicalSource();
  const std::string alphabet = "=#/~0.\"\\x \n-19";
  // A fixed seed makes the 3000 mutations the same on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    std::string text = seed;
    // Each round makes 1 to 3 edits. The empty check guards the modulo by text.size(), which would
    // divide by zero on empty text.
    for (int edits = 1 + int(random() % 3); edits > 0 && !text.empty(); --edits) {
      size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + random() % 4); break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
    }
    maptool::MapTextResult result = maptool::CompileMapText(text);
    if (result.map) {
      // An accepted source must give a map that encodes and parses back cleanly, and recordLines
      // must name a line for every record.
      ASSERT_TRUE(world::ParseMap(world::EncodeMap(*result.map)).Ok()) << text;
      ASSERT_EQ(result.recordLines.size(), result.map->records.size());
    } else {
      // rfind with position 0 tests for a prefix, so every refusal must begin with either a line
      // reference or "map: ".
      ASSERT_TRUE(result.error.rfind("line ", 0) == 0 || result.error.rfind("map: ", 0) == 0) << result.error;
    }
  }
}

}  // namespace
