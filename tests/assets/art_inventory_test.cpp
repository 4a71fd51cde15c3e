// The art generator writes every picture the client loads, each with the size the game
// cuts it by, and writes the same bytes on every run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/assets/art_test_support.h"
#include "tests/support/temp_folder.h"
#include "tools/assetgen/assetgen.h"

namespace {

using art_test::LoadArt;
using test_support::TempFolder;

// One picture drawn whole, with the exact width and height its loaded pixmap must have; the path
// is relative to the folder WriteArt writes into.
struct PictureSize {
  const char* path;
  int width;
  int height;
};

// Pictures the game draws whole, at the sizes its layout is built around.
const PictureSize kPictures[] = {
    {"gfx/misc/logo.png", 246, 60},          {"gfx/misc/title.png", 640, 480},
    {"gfx/misc/halo.png", 384, 208},         {"gfx/misc/crosshair.bmp", 13, 13},
    {"gfx/misc/mini.png", 124, 76},          {"gfx/misc/chat.png", 9, 7},
    {"gfx/misc/HUD.png", 80, 32},            {"gfx/misc/star.png", 15, 15},
    {"gfx/misc/dust.bmp", 16, 16},           {"gfx/tiles/rock/rock.png", 144, 336},
    {"gfx/misc/backgrounds/sky.png", 256, 480}, {"gfx/misc/backgrounds/cave.png", 256, 256},
    {"gfx/misc/backgrounds/forest.png", 256, 480}, {"gfx/misc/backgrounds/factory.png", 256, 256},
    {"gfx/skins/steel/bar.png", 64, 15},     {"gfx/skins/moss/bar.png", 64, 15},
    {"gfx/skins/steel/tab.png", 110, 26},    {"gfx/skins/moss/tab.png", 110, 26},
    {"gfx/skins/steel/colors.png", 112, 16}, {"gfx/skins/moss/colors.png", 112, 16},
    {"gfx/skins/steel/cursor.png", 12, 19},  {"gfx/skins/moss/cursor.png", 12, 19},
};

// A picture cut into cellWidth x cellHeight cells, where both sides must divide evenly and columns
// times rows must equal cells.
struct CellSheet {
  const char* path;
  int cellWidth;
  int cellHeight;
  int cells;
};

// Pictures the game cuts into equal cells, numbered row by row.
const CellSheet kSheets[] = {
    {"gfx/misc/asteroids.png", 32, 28, 5},   {"gfx/misc/beam.png", 21, 14, 3},
    {"gfx/misc/beam2.bmp", 9, 9, 5},         {"gfx/misc/zarizoziriz.png", 80, 64, 32},
    {"gfx/misc/ammo.png", 21, 19, 6},        {"gfx/misc/level.png", 20, 23, 5},
    {"gfx/misc/coin.png", 10, 14, 4},        {"gfx/misc/explode.png", 32, 32, 19},
    {"gfx/tiles/rock/63.png", 16, 16, 4},    {"gfx/tiles/rock/64.png", 16, 16, 4},
    {"gfx/tiles/rock/65.png", 16, 16, 4},    {"gfx/tiles/rock/66.png", 16, 16, 2},
    {"gfx/skins/steel/x.png", 19, 15, 3},    {"gfx/skins/moss/x.png", 19, 15, 3},
    {"gfx/skins/steel/buttons.png", 16, 15, 6}, {"gfx/skins/moss/buttons.png", 16, 15, 6},
    {"gfx/skins/steel/check.png", 13, 13, 5}, {"gfx/skins/moss/check.png", 13, 13, 5},
    {"gfx/skins/steel/button.png", 55, 22, 3}, {"gfx/skins/moss/button.png", 55, 22, 3},
};

// Writes the whole art set once, then checks every listed picture against it; LoadArt records its
// own failure for a picture that does not load and returns an empty one, so the size checks fail
// too instead of crashing.
TEST(ArtInventory, EveryPictureLoadsWithTheSizeTheGameUses) {
  TempFolder folder;
  ASSERT_TRUE(assetgen::WriteArt(folder.Path()));
  for (const PictureSize& picture : kPictures) {
    // The loop body is shared by every entry, so each failure is tagged with the path it came
    // from.
    SCOPED_TRACE(picture.path);
    const platform::Pixmap p = LoadArt(folder.Path(), picture.path);
    EXPECT_EQ(p.width, picture.width);
    EXPECT_EQ(p.height, picture.height);
  }
  for (const CellSheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.path);
    const platform::Pixmap p = LoadArt(folder.Path(), sheet.path);
    // An ASSERT here ends the whole test at the first sheet that does not load, not only this
    // iteration.
    ASSERT_FALSE(p.Empty());
    // Whole cells only, and exactly as many as the game asks for.
    EXPECT_EQ(p.width % sheet.cellWidth, 0);
    EXPECT_EQ(p.height % sheet.cellHeight, 0);
    // Example: explode.png has 32 x 32 cells and must hold 19, and since 19 is prime only a 608 x
    // 32 row or a 32 x 608 column passes.
    EXPECT_EQ((p.width / sheet.cellWidth) * (p.height / sheet.cellHeight), sheet.cells);
  }
  // These files are only checked to exist as regular files; their contents are not decoded.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() + "/gfx/misc/icon1.ico"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() + "/gfx/suits/qelo.ico"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() + "/gfx/tiles/rock/rock.cfg"));
}

// Maps each regular file's path, relative to root, to its full contents; binary mode keeps the
// bytes unchanged, directories are skipped, and the sorted map keys make the comparison
// independent of directory iteration order.
std::map<std::string, std::string> ReadTree(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Two runs into separate fresh folders must give the same paths with identical bytes, so anything
// that varies between runs, such as unseeded randomness or timestamps written into a file, fails
// this test.
TEST(ArtInventory, TwoRunsWriteIdenticalFiles) {
  TempFolder first, second;
  ASSERT_TRUE(assetgen::WriteArt(first.Path()));
  ASSERT_TRUE(assetgen::WriteArt(second.Path()));
  const auto a = ReadTree(first.Path());
  const auto b = ReadTree(second.Path());
  // This guards against both runs writing almost nothing, which would make the equality checks
  // below pass vacuously.
  ASSERT_GT(a.size(), 80u);  // 55 planet frames alone
  // Equal counts, together with every path of a being found in b, mean the two trees hold exactly
  // the same paths.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [path, bytes] : a) {
    SCOPED_TRACE(path);
    const auto other = b.find(path);
    ASSERT_NE(other, b.end());
    // EXPECT_TRUE on == keeps gtest from printing two whole files on a mismatch; the trace still
    // names the file.
    EXPECT_TRUE(bytes == other->second);
  }
}

}  // namespace
