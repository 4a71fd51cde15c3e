// LoadTileSet on real files in a fresh data folder: the image, the tile count,
// the tables from the configuration, and what stays when the configuration is missing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "client/world/tile_set_loading.h"
#include "platform/pixmap.h"
#include "tests/support/temp_folder.h"
#include "tests/world/tile_set_test_files.h"

namespace {

using tile_set_test::CellColour;
using tile_set_test::CellPicture;
using tile_set_test::MiddleOf;

// Each test runs in a fresh temporary folder. tiles_ lives across Load calls within a test, which
// lets tests check what a second load keeps or clears.
class TileSetLoading : public ::testing::Test {
 protected:
  void SetUp() override { folder_.Enter(); }

  std::string SetFolder(const std::string& set) { return "gfx/tiles/" + set + "/"; }

  // The default width of 144 gives nine 16-pixel tiles per row.
  void WriteImage(const std::string& set, const std::string& imageName, int height, int width = 144) {
    std::filesystem::create_directories(SetFolder(set));
    ASSERT_TRUE(platform::SavePixmapPng(CellPicture(width, height), SetFolder(set) + imageName, 1));
  }
  // The configuration is <set>.cfg inside the set folder.
  void WriteConfig(const std::string& set, const std::string& text) { folder_.Write(SetFolder(set) + set + ".cfg", text); }

  // Runs LoadTileSet and keeps what it wrote to standard output and standard error.
  void Load(const std::string& imageName) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // maskColour_ is handed in from the fixture so tests can see LoadTileSet change it.
    world::LoadTileSet(tiles_, imageName, maskColour_);
    stderr_ = testing::internal::GetCapturedStderr();
    stdout_ = testing::internal::GetCapturedStdout();
  }

  test_support::TempFolder folder_;
  world::TileSet tiles_;
  platform::Rgb maskColour_{255, 0, 255};
  std::string stdout_;
  std::string stderr_;
};

struct HeightCase {
  int height;
  int tiles;
};

void PrintTo(const HeightCase& c, std::ostream* out) { *out << c.height << " pixels high"; }

class TileCountByHeight : public TileSetLoading, public ::testing::WithParamInterface<HeightCase> {};

// A block is 336 pixels: 21 rows of nine 16-pixel tiles, or 189 tiles. A partial block is dropped,
// so 671 pixels still give 189 tiles and 672 give 378.
TEST_P(TileCountByHeight, WholeBlocksOf336PixelsHold189Tiles) {
  WriteImage("rock", "rock.png", GetParam().height);
  Load("rock.png");
  EXPECT_EQ(tiles_.tileCount, GetParam().tiles);
  ASSERT_NE(tiles_.image, nullptr);
  EXPECT_EQ(tiles_.image->FrameCount(), GetParam().tiles);
  EXPECT_EQ(tiles_.image->width, 16);
  EXPECT_EQ(tiles_.image->height, 16);
}

INSTANTIATE_TEST_SUITE_P(Heights, TileCountByHeight,
                         ::testing::Values(HeightCase{336, 189}, HeightCase{671, 189}, HeightCase{672, 378},
                                           HeightCase{1008, 567}));

TEST_F(TileSetLoading, ImageLessThanOneBlockHighHasNoTiles) {
  WriteImage("rock", "rock.png", 335);
  Load("rock.png");
  // One pixel short of a block: no tiles, no image, and the height named on stderr.
  EXPECT_EQ(tiles_.tileCount, 0);
  EXPECT_EQ(tiles_.image, nullptr);
  EXPECT_NE(stderr_.find("335 pixels high"), std::string::npos) << stderr_;
}

TEST_F(TileSetLoading, CellsAreCutRowByRowAndBlackIsTransparent) {
  WriteImage("rock", "rock.png", 672);
  Load("rock.png");
  ASSERT_NE(tiles_.image, nullptr);
  EXPECT_EQ(tiles_.image->flags, platform::kImageMasked | platform::kImageFiltered);
  // Tiles 8 and 9 straddle the first row break, 188 and 189 straddle the first block break, and
  // 377 is the last tile.
  for (int tile : {0, 8, 9, 188, 189, 377}) {
    const platform::Pixmap& frame = tiles_.image->frames[size_t(tile)];
    EXPECT_EQ(MiddleOf(frame), CellColour(tile)) << "tile " << tile;
    EXPECT_EQ(platform::AlphaOf(frame.Get(0, 0)), 0) << "tile " << tile;
  }
}

// The tile image is masked with black, and the shared mask colour stays black for
// the pictures loaded after it, whether or not the tile image could be read.
TEST_F(TileSetLoading, TheSharedMaskColourBecomesBlackForTheLoadsThatFollow) {
  WriteImage("rock", "rock.png", 336);
  // ghost.png has no file, so the second pass checks that the mask colour changes even when the
  // load fails.
  for (const char* imageName : {"rock.png", "ghost.png"}) {
    SCOPED_TRACE(imageName);
    // Reset before each load so that each pass shows the change on its own.
    maskColour_ = {255, 0, 255};
    Load(imageName);
    EXPECT_EQ(maskColour_, (platform::Rgb{0, 0, 0}));
  }
}

TEST_F(TileSetLoading, SetNameDropsAnyFourCharacterExtension) {
  std::filesystem::create_directories("gfx/tiles/cave");
  // A BMP loads too; dropping .bmp from cave.bmp gives the set name, the folder and cave.cfg.
  ASSERT_TRUE(platform::SavePixmapBmp(CellPicture(144, 336), "gfx/tiles/cave/cave.bmp"));
  WriteConfig("cave", "12,3\n");
  Load("cave.bmp");
  EXPECT_EQ(tiles_.name, "cave");
  EXPECT_EQ(tiles_.folder, "gfx/tiles/cave/");
  EXPECT_EQ(tiles_.tileCount, 189);
  EXPECT_EQ(tiles_.KindOf(12), 3);
}

TEST_F(TileSetLoading, MissingImageLeavesNoImageAndNoTiles) {
  WriteImage("rock", "rock.png", 336);
  Load("rock.png");
  ASSERT_NE(tiles_.image, nullptr);
  // A missing image drops the image of the earlier load. The error path is built from the image
  // name without its extension.
  Load("ghost.png");
  EXPECT_EQ(tiles_.image, nullptr);
  EXPECT_EQ(tiles_.tileCount, 0);
  EXPECT_NE(stderr_.find("gfx/tiles/ghost/ghost.png"), std::string::npos) << stderr_;
}

TEST_F(TileSetLoading, ConfigurationFillsTablesSizedToTheTileCount) {
  WriteImage("rock", "rock.png", 336);
  WriteConfig("rock",
              "# Rock\r\n12,3\r\n13, 6\r\n.Particles\r\n12,150,95,40\r\n.Animation\r\n40,8,100\r\n41,2,500,7\r\n");
  Load("rock.png");
  // Each accepted animation line is echoed on stdout in file order.
  EXPECT_EQ(stdout_, "Anim: 40,8,100\nAnim: 41,2,500\n");
  EXPECT_EQ(stderr_, "");
  ASSERT_EQ(tiles_.TileKind.size(), 189u);
  ASSERT_EQ(tiles_.TileAnim.size(), 189u);
  ASSERT_EQ(tiles_.TileAnimImage.size(), 189u);
  ASSERT_EQ(tiles_.TileParticleColour.size(), 189u);
  EXPECT_EQ(tiles_.KindOf(12), 3);
  EXPECT_EQ(tiles_.KindOf(13), 6);
  EXPECT_EQ(tiles_.TileParticleColour[12], (std::array<int, 3>{150, 95, 40}));
  EXPECT_EQ(tiles_.TileParticleColour[41], (std::array<int, 3>{2, 500, 7}));
  EXPECT_EQ(tiles_.TileAnim[40], "8,100");
  EXPECT_FALSE(tiles_.IsStill(40));
  EXPECT_TRUE(tiles_.IsStill(12));
  EXPECT_EQ(world::TileAnimFrames(tiles_, 40), 8);
  EXPECT_EQ(world::TileAnimDelay(tiles_, 40), 100);
  // Loading the set loads no strips; each entry waits for EnsureTileAnimImage.
  for (const auto& strip : tiles_.TileAnimImage) EXPECT_EQ(strip, nullptr);
}

TEST_F(TileSetLoading, TileOutsideTheSetIsRefusedOnStandardError) {
  WriteImage("rock", "rock.png", 336);
  WriteConfig("rock", "12,3\n400,3\n.Particles\n.Animation\n188,2,100\n189,2,100\n");
  Load("rock.png");
  // Refusals go to stderr with the set name and line number, while the accepted lines still apply.
  EXPECT_EQ(stderr_,
            "Tile set \"rock\", line 2: tile 400 lies outside 0 to 188; line ignored\n"
            "Tile set \"rock\", line 6: tile 189 lies outside 0 to 188; line ignored\n");
  EXPECT_EQ(stdout_, "Anim: 188,2,100\n");
  EXPECT_EQ(tiles_.TileKind.size(), 189u);
  EXPECT_EQ(tiles_.KindOf(12), 3);
}

TEST_F(TileSetLoading, NewConfigurationClearsTheOldTablesAndStrips) {
  WriteImage("rock", "rock.png", 672);
  // The rock image is 672 pixels high, giving 378 tiles, so tile 300 is in range here.
  WriteConfig("rock", "12,3\n300,5\n.Particles\n12,1,2,3\n.Animation\n40,8,100\n");
  Load("rock.png");
  // Fills strip 40 so the next load has to visibly reset it.
  tiles_.TileAnimImage[40] = std::make_shared<platform::Image>();
  WriteImage("cave", "cave.png", 336);
  WriteConfig("cave", "13,5\n");
  Load("cave.png");
  ASSERT_EQ(tiles_.TileKind.size(), 189u);
  ASSERT_EQ(tiles_.TileAnim.size(), 189u);
  ASSERT_EQ(tiles_.TileAnimImage.size(), 189u);
  ASSERT_EQ(tiles_.TileParticleColour.size(), 189u);
  // The tables are rebuilt at 189 entries for cave, so rock's kind, colour, animation and strip
  // are gone.
  EXPECT_EQ(tiles_.KindOf(12), 0);
  EXPECT_EQ(tiles_.KindOf(13), 5);
  EXPECT_EQ(tiles_.TileParticleColour[12], (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(tiles_.IsStill(40));
  EXPECT_EQ(tiles_.TileAnimImage[40], nullptr);
}

TEST_F(TileSetLoading, MissingConfigurationKeepsThePreviousTables) {
  WriteImage("rock", "rock.png", 336);
  WriteConfig("rock", "12,3\n.Particles\n.Animation\n40,8,100\n");
  Load("rock.png");
  WriteImage("bare", "bare.png", 336);
  // bare has no .cfg file, which gives no error and leaves rock's tables in place.
  Load("bare.png");
  EXPECT_EQ(stderr_, "");
  EXPECT_EQ(tiles_.tileCount, 189);
  EXPECT_EQ(tiles_.TileKind.size(), 189u);
  EXPECT_EQ(tiles_.KindOf(12), 3);
  EXPECT_EQ(tiles_.TileAnim[40], "8,100");
}

TEST_F(TileSetLoading, KeptTablesSmallerThanTheNewSetAreNotedAndStayInBounds) {
  WriteImage("rock", "rock.png", 336);
  WriteConfig("rock", "12,3\n.Particles\n.Animation\n40,8,100\n");
  Load("rock.png");
  WriteImage("big", "big.png", 672);
  // big has 378 tiles but no configuration. The 189-entry tables from rock remain, and the
  // mismatch is noted on stderr.
  Load("big.png");
  EXPECT_EQ(tiles_.tileCount, 378);
  EXPECT_EQ(tiles_.TileKind.size(), 189u);
  EXPECT_EQ(tiles_.TileAnimImage.size(), 189u);
  EXPECT_NE(stderr_.find("Tile set \"big\""), std::string::npos) << stderr_;
  EXPECT_NE(stderr_.find("189 of 378"), std::string::npos) << stderr_;
  // Lookups past the kept tables give defaults, and EnsureTileAnimImage does not grow the strip
  // table.
  EXPECT_EQ(tiles_.KindOf(300), 0);
  EXPECT_TRUE(tiles_.IsStill(300));
  EXPECT_EQ(world::TileAnimFrames(tiles_, 300), 0);
  world::EnsureTileAnimImage(tiles_, 300);
  EXPECT_EQ(tiles_.TileAnimImage.size(), 189u);
}

TEST_F(TileSetLoading, ConfigurationWithoutImageGivesEmptyTables) {
  WriteImage("rock", "rock.png", 336);
  WriteConfig("rock", "12,3\n");
  Load("rock.png");
  WriteConfig("lost", "12,3\n");
  Load("lost.png");
  EXPECT_EQ(tiles_.tileCount, 0);
  EXPECT_TRUE(tiles_.TileKind.empty());
  EXPECT_TRUE(tiles_.TileAnimImage.empty());
  EXPECT_NE(stderr_.find("line 1: tile 12 refused, the set has no tiles"), std::string::npos) << stderr_;
}

}  // namespace
