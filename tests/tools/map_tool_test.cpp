// The maptool program itself: sources and map files round trip exactly through it, bad
// input ends it with a message, and its picture shows tiles, backgrounds and stand-ins
// where a player would see them.
#include <gtest/gtest.h>

#include <filesystem>

#include "map_test_support.h"
#include "platform/pixmap.h"
#include "tests/support/temp_folder.h"
#include "tools/maptool/map_text.h"

namespace {

using map_test::Bytes;
using map_test::Cell;
using map_test::RunMaptool;
using platform::Argb;

class MaptoolProgram : public testing::Test {
 protected:
  std::string At(const std::string& name) const { return folder_ / name; }
  test_support::TempFolder folder_;
};

TEST_F(MaptoolProgram, CommittedSourcesCompileAndDumpBackUnchanged) {
  for (const std::string& name : map_test::MapSourceNames()) {
    SCOPED_TRACE(name);
    std::string source = map_test::MapSourcePath(name);
    auto compiled = RunMaptool({"compile", source, At(name + ".vxm")}, folder_.Path());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.errorOutput;
    auto dumped = RunMaptool({"dump", At(name + ".vxm"), At(name + ".txt")}, folder_.Path());
    ASSERT_EQ(dumped.exitCode, 0) << dumped.errorOutput;
    EXPECT_EQ(map_test::ReadText(At(name + ".txt")), map_test::ReadText(source));
    // The program writes what the codec makes of the source.
    maptool::MapTextResult text = maptool::CompileMapText(map_test::ReadText(source));
    ASSERT_TRUE(text.map) << text.error;
    EXPECT_EQ(map_test::ReadBytes(At(name + ".vxm")), world::EncodeMap(*text.map));
  }
}

TEST_F(MaptoolProgram, AnyValidMapFileSurvivesDumpAndCompileByteForByte) {
  const std::vector<std::pair<std::string, world::MapFile>> maps = {{"odd", map_test::OddOrderMap()},
                                                                    {"sample", map_test::SampleMap()}};
  for (const auto& [name, map] : maps) {
    SCOPED_TRACE(name);
    Bytes original = world::EncodeMap(map);
    map_test::WriteBytes(At(name + ".vxm"), original);
    ASSERT_EQ(RunMaptool({"dump", At(name + ".vxm"), At(name + ".txt")}, folder_.Path()).exitCode, 0);
    auto compiled = RunMaptool({"compile", At(name + ".txt"), At(name + "-again.vxm")}, folder_.Path());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.errorOutput;
    EXPECT_EQ(map_test::ReadBytes(At(name + "-again.vxm")), original);
  }
}

TEST_F(MaptoolProgram, BadInputEndsWithAMessage) {
  map_test::WriteText(At("bad.txt"), "vuroduv-map 1\ntileset \"rock.png\"\nheader 0 0\n\nstart 1 1\nenemy 2 2 frame\n");
  Bytes truncated = world::EncodeMap(map_test::SampleMap());
  truncated.resize(truncated.size() - 3);
  map_test::WriteBytes(At("cut.vxm"), truncated);

  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string mention;
  };
  const std::vector<Case> cases = {
      {{"compile", At("bad.txt"), At("bad.vxm")}, 1, "bad.txt: line 6: expected \"enemy"},
      {{"dump", At("cut.vxm"), At("cut.txt")}, 1, "record 12"},
      {{"render", At("cut.vxm"), folder_.Path(), At("cut.png")}, 1, "record 12"},
      {{"compile", At("missing.txt"), At("x.vxm")}, 1, "missing.txt: cannot be read"},
      {{"compile", At("bad.txt")}, 2, "usage"},
      {{"explode", "a", "b"}, 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    auto run = RunMaptool(c.args, folder_.Path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.errorOutput.find(c.mention), std::string::npos) << run.errorOutput;
  }
  EXPECT_FALSE(std::filesystem::exists(At("bad.vxm")));
  EXPECT_FALSE(std::filesystem::exists(At("cut.txt")));
}

// A data folder with a tile image whose tile n is the flat colour (n, 200, 100), tile 5
// all black (the mask colour), an animated tile 63 whose first frame is (10, 20, 30), and
// a background of colour (1, 2, 3).
void MakeDataFolder(const std::string& data, bool withTileImage) {
  std::filesystem::create_directories(data + "/gfx/tiles/rock");
  std::filesystem::create_directories(data + "/gfx/misc/backgrounds");
  if (withTileImage) {
    platform::Pixmap tiles(144, 336);
    for (int n = 0; n < 189; ++n) {
      uint32_t colour = n == 5 ? Argb(0, 0, 0) : Argb(n, 200, 100);
      for (int j = 0; j < 16; ++j) {
        for (int i = 0; i < 16; ++i) tiles.Set((n % 9) * 16 + i, (n / 9) * 16 + j, colour);
      }
    }
    ASSERT_TRUE(platform::SavePixmapPng(tiles, data + "/gfx/tiles/rock/rock.png", 6));
    platform::Pixmap strip(64, 16, Argb(250, 0, 250));
    for (int j = 0; j < 16; ++j) {
      for (int i = 0; i < 16; ++i) strip.Set(i, j, Argb(10, 20, 30));
    }
    ASSERT_TRUE(platform::SavePixmapPng(strip, data + "/gfx/tiles/rock/63.png", 6));
  }
  map_test::WriteText(data + "/gfx/tiles/rock/rock.cfg", "9,1\n10,2\n19,3\n27,5\n36,6\n.Particles\n19,1,2,3\n.Animation\n63,4,150\n");
  ASSERT_TRUE(platform::SavePixmapPng(platform::Pixmap(8, 8, Argb(1, 2, 3)), data + "/gfx/misc/backgrounds/sky.png", 6));
}

world::MapFile PictureMap() {
  world::MapFile map;
  map.tileSetImage = "rock.png";
  map.records = {
      Cell(31, 25, 0, 8),  // hidden under the main layer
      Cell(33, 25, 0, 4),  // back layer alone
      Cell(36, 25, 0, 8),
      Cell(5, 25, 1, 2),   // a screen outside every room
      Cell(30, 25, 1, 7),
      Cell(31, 25, 1, 9),
      Cell(32, 25, 1, 63),
      Cell(34, 25, 1, 5),
      Cell(35, 25, 1, 19),
      map_test::Room(40, 20, 2, 1, 0, 0, "sky.png"),
      Cell(45, 30, 1, world::kStartMarker),
  };
  return map;
}

// The colour at the middle of map cell (x, y); the picture starts at screen (0, 1).
uint32_t CellColour(const platform::Pixmap& pic, int x, int y, int dx = 12, int dy = 12) {
  return pic.Get(x * 24 + dx, (y - 19) * 24 + dy) | 0xFF000000u;
}

TEST_F(MaptoolProgram, PictureShowsTilesLayersAndBackgrounds) {
  MakeDataFolder(At("data"), true);
  map_test::WriteBytes(At("m.vxm"), world::EncodeMap(PictureMap()));
  auto run = RunMaptool({"render", At("m.vxm"), At("data"), At("m.png")}, folder_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  auto pic = platform::LoadPixmap(At("m.png"));
  ASSERT_TRUE(pic);
  // Screens (0, 1) to (2, 1) at 24 pixels a cell.
  EXPECT_EQ(pic->width, 3 * 27 * 24);
  EXPECT_EQ(pic->height, 19 * 24);
  EXPECT_EQ(CellColour(*pic, 30, 25), Argb(7, 200, 100));
  EXPECT_EQ(CellColour(*pic, 31, 25), Argb(9, 200, 100));   // layer 1 over layer 0
  EXPECT_EQ(CellColour(*pic, 33, 25), Argb(4, 200, 100));   // layer 0 where layer 1 is empty
  EXPECT_EQ(CellColour(*pic, 32, 25), Argb(10, 20, 30));    // frame 0 of the animation strip
  EXPECT_EQ(CellColour(*pic, 34, 25), Argb(1, 2, 3));       // masked black shows the background
  EXPECT_EQ(CellColour(*pic, 38, 33), Argb(1, 2, 3));       // an empty cell of the room
  EXPECT_EQ(CellColour(*pic, 5, 25), Argb(2, 200, 100));
  uint32_t outside = CellColour(*pic, 10, 33);
  EXPECT_NE(outside, Argb(1, 2, 3)) << "a screen outside every room is marked, not given a background";
  // The start marker outlines the body: its feet line lies on the row below the body.
  uint32_t feet = pic->Get(45 * 24 + 12, (30 + 2 - 19) * 24 - 2) | 0xFF000000u;
  EXPECT_EQ(platform::GreenOf(feet), 255);
  EXPECT_EQ(run.errorOutput.find("missing"), std::string::npos) << run.errorOutput;
}

TEST_F(MaptoolProgram, PictureStandsInForMissingTilesByKind) {
  MakeDataFolder(At("data"), false);
  map_test::WriteBytes(At("m.vxm"), world::EncodeMap(PictureMap()));
  auto run = RunMaptool({"render", At("m.vxm"), At("data"), At("m.png")}, folder_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  EXPECT_NE(run.errorOutput.find("tile image is missing"), std::string::npos) << run.errorOutput;
  EXPECT_NE(run.errorOutput.find("animation strip of tile 63 is missing"), std::string::npos);
  auto pic = platform::LoadPixmap(At("m.png"));
  ASSERT_TRUE(pic);
  // A breakable tile takes the breakable colour; a plain one a grey-brown.
  EXPECT_EQ(CellColour(*pic, 35, 25), Argb(170, 110, 50));
  uint32_t plain = CellColour(*pic, 30, 25);
  EXPECT_NE(plain, Argb(1, 2, 3));
  EXPECT_NE(plain, CellColour(*pic, 35, 25));
  // Slope 9 rises to the left: its lower-left half is filled; through its open upper-right
  // corner the back-layer tile 8 shows, drawn as at (36, 25) where it stands alone.
  uint32_t backTile = CellColour(*pic, 36, 25);
  EXPECT_NE(backTile, Argb(1, 2, 3));
  EXPECT_EQ(CellColour(*pic, 31, 25, 20, 4), backTile);
  EXPECT_NE(CellColour(*pic, 31, 25, 4, 19), backTile);
  EXPECT_NE(CellColour(*pic, 31, 25, 4, 19), Argb(1, 2, 3));
}

}  // namespace
