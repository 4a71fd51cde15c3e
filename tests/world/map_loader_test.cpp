/*
 * Tests world::LoadMap, mostly through the fixture's Load, which turns a list of map records into
 * a loaded map. The records come from Cell, Room, Enemy and Message. Each test reads back the
 * world state: the tile map, the per-screen tables ScreenState, RoomBounds and RoomBackground, the
 * start points, enemies, projectiles and animated tiles. Screens are 27 columns by 19 rows of
 * 24-pixel cells, so cell (x, y) belongs to screen (x / 27, y / 19). A new map empties the cells
 * and lists but keeps the room tables. Refused records are reported on stderr while the rest
 * loads, and a broken or missing file leaves the current map in place.
 */
#include <gtest/gtest.h>

#include "client/world/world_frame.h"
#include "tests/world/world_fixture.h"

namespace {

using world_test::Cell;
using world_test::Room;

// Each accessor indexes a per-screen table by screen column first, then screen row.
class MapLoader : public world_test::WorldFixture, public ::testing::Test {
 protected:
  const world::WorldState& World() const { return h.game.world; }
  // In these tests a screen holds 0 when nothing marked it, 1 when a cell record lies on it and 2
  // when a room marker sits on it.
  int Screen(int sx, int sy) const { return World().ScreenState[size_t(sx)][size_t(sy)]; }
  // The five values are the room's left, right, top and bottom edges in cells, then its direction,
  // as the room cases below show.
  std::array<int, 5> Bounds(int sx, int sy) const { return World().RoomBounds[size_t(sx)][size_t(sy)]; }
  std::string Background(int sx, int sy) const { return World().RoomBackground[size_t(sx)][size_t(sy)]; }
};

// Cell (30, 25) lies in screen (1, 1), whose first cell is (27, 19). The camera lands there, and
// the player stands 3 columns and 6 rows into the view at 24 pixels a cell, less 26 and 48.
TEST_F(MapLoader, AStartMarkerAloneGivesAnEmptyWorldWithThePlayerAtIt) {
  // The loader prints its spawn count to stdout, so the output is captured to find it.
  testing::internal::CaptureStdout();
  Load({Cell(30, 25, 1, world::kStartMarker)});
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Spawn Total: 1"), std::string::npos);

  EXPECT_EQ(World().StartPoints, std::vector<std::string>{"30,25"});
  EXPECT_EQ(World().tileMap.At(30, 25, 1), world::kEmptyCell);  // the marker cell is emptied
  EXPECT_EQ(Screen(1, 1), 1);  // a marker is a value other than -1 all the same
  const auto& camera = h.game.shell.camera;
  EXPECT_EQ(camera.camTileX, 27);
  EXPECT_EQ(camera.camTileY, 19);
  EXPECT_EQ(local->x, 3 * 24 - 26);
  EXPECT_EQ(local->y, 6 * 24 - 48);
  EXPECT_EQ(World().tileSet.tileCount, 189);
}

// Two writes to (2, 3) on layer 1 leave the later one. The back-layer cell (60, 40) falls in
// screen (60 / 27, 40 / 19) = (2, 2). The last cell (520, 380) falls in screen (19, 20).
TEST_F(MapLoader, StoresEachCellWithItsLastValueAndMarksItsScreen) {
  Load({Cell(2, 3, 1, 7), Cell(2, 3, 1, 9), Cell(2, 3, 0, 11), Cell(60, 40, 0, 1), Cell(520, 380, 1, 0),
        Cell(4, 4, 1, world::kStartMarker)});
  EXPECT_EQ(World().tileMap.At(2, 3, 1), 9);
  EXPECT_EQ(World().tileMap.At(2, 3, 0), 11);
  EXPECT_EQ(World().tileMap.At(520, 380, 1), 0);
  EXPECT_EQ(Screen(0, 0), 1);
  EXPECT_EQ(Screen(2, 2), 1);  // a back-layer cell marks its screen too
  EXPECT_EQ(Screen(520 / 27, 380 / 19), 1);
  // No record lies on screen (1, 0), so it stays 0.
  EXPECT_EQ(Screen(1, 0), 0);
}

// Only layer 1 gives marker codes their meaning; on layer 0 they stay in the map as plain tile
// numbers.
TEST_F(MapLoader, MarkerCodesOnTheBackLayerAreStoredAndNeverTrigger) {
  Load({Cell(5, 5, 0, world::kStartMarker), Cell(6, 5, 0, world::kAmmoMarker), Cell(8, 8, 1, world::kStartMarker)});
  EXPECT_EQ(World().tileMap.At(5, 5, 0), world::kStartMarker);
  EXPECT_EQ(World().tileMap.At(6, 5, 0), world::kAmmoMarker);
  EXPECT_EQ(World().StartPoints, std::vector<std::string>{"8,8"});
  EXPECT_TRUE(World().projectiles.empty());
}

// Position and extent of one room marker in cells and screens, with the screens it should cover
// and the bounds each of them should get.
struct RoomCase {
  const char* what;
  int x, y, width, height, up, direction;
  std::vector<std::pair<int, int>> screens;  // the room's screens
  std::array<int, 5> bounds;
};

// A rightwards room starts at the marker's screen and a leftwards one ends there: 27 * 5 + 3 lies
// in screen column 5, so two screens leftwards cover columns 4 and 5, edges 108 to 162. Reaching
// one up from row 19 * 4 + 5 (screen row 4) with height 2 covers rows 3 and 4, edges 57 to 95.
TEST_F(MapLoader, RoomMarkersWriteTheirScreensEdgesAndBackground) {
  const RoomCase cases[] = {
      {"rightwards 2 x 1", 27 * 1, 19 * 2, 2, 1, 0, 0, {{1, 2}, {2, 2}}, {27, 81, 38, 57, 0}},
      {"leftwards 2 wide from column 5", 27 * 5 + 3, 19 * 1, 2, 1, 0, 1, {{4, 1}, {5, 1}}, {108, 162, 19, 38, 1}},
      {"reaching one up", 27 * 3, 19 * 4 + 5, 1, 2, 1, 0, {{3, 3}, {3, 4}}, {81, 108, 57, 95, 0}},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.what);
    Load({Room(c.x, c.y, c.width, c.height, c.up, c.direction, "sky.png"), Cell(0, 0, 1, world::kStartMarker)});
    // The marker's own screen is marked 2 whatever the room's extent.
    EXPECT_EQ(Screen(c.x / 27, c.y / 19), 2);
    for (auto [sx, sy] : c.screens) {
      EXPECT_EQ(Bounds(sx, sy), c.bounds) << sx << "," << sy;
      EXPECT_EQ(Background(sx, sy), "sky.png");
    }
  }
}

// A zero width, a zero height and direction 2 each leave the bounds and background untouched,
// while the marker screen still gets 2.
TEST_F(MapLoader, EmptyOrUndirectedRoomsOnlyMarkTheirScreen) {
  const std::array<int, 5> untouched{};
  Load({Room(27 * 2, 19 * 2, 0, 3, 0, 0, "sky.png"), Room(27 * 4, 19 * 2, 2, 0, 0, 0, "sky.png"),
        Room(27 * 6, 19 * 2, 1, 1, 0, 2, "sky.png"), Cell(0, 0, 1, world::kStartMarker)});
  for (int sx : {2, 4, 6}) {
    EXPECT_EQ(Screen(sx, 2), 2);
    EXPECT_EQ(Bounds(sx, 2), untouched);
    EXPECT_EQ(Background(sx, 2), "");
  }
}

// The second map resets ScreenState to 0, but RoomBounds and RoomBackground still hold the first
// map's room.
TEST_F(MapLoader, RoomTablesSurviveTheNextMap) {
  Load({Room(27, 19, 1, 1, 0, 0, "sky.png"), Cell(0, 0, 1, world::kStartMarker)});
  Load({Cell(0, 0, 1, world::kStartMarker)});
  EXPECT_EQ(Screen(1, 1), 0);
  EXPECT_EQ(Bounds(1, 1), (std::array<int, 5>{27, 54, 19, 38, 0}));
  EXPECT_EQ(Background(1, 1), "sky.png");
}

// Enemies sit at cell times 24 (10 * 24 = 240, 4 * 24 = 96) with health 50, and their ids count
// from 1 in record order. A message trigger sits at its cell's corner (3 * 24 = 72), while
// ammunition sits at its cell's centre. Projectiles follow record order, and pickup netIds count
// from 1.
TEST_F(MapLoader, SoloGetsEnemiesMessagesAndPickupsInFileOrder) {
  Load({world_test::Enemy(10, 4, 3), world_test::Enemy(12, 4, 7), world_test::Message(3, 2, "Hello", "second", "third", "fourth"),
        Cell(4, 6, 1, world::kAmmoMarker), Cell(9, 6, 1, world::kAmmoMarker), Cell(1, 1, 1, world::kStartMarker)});
  ASSERT_EQ(World().enemies.size(), 2u);
  const world::Enemy& first = World().enemies.front();
  EXPECT_EQ(first.x, 240);
  EXPECT_EQ(first.y, 96);
  EXPECT_EQ(first.homeX, 240);
  EXPECT_EQ(first.frame, 3);
  EXPECT_EQ(first.health, 50);
  EXPECT_EQ(first.exists, 1);
  EXPECT_EQ(first.enemyId, 1);
  EXPECT_EQ(World().enemies.back().enemyId, 2);

  ASSERT_EQ(World().projectiles.size(), 3u);
  auto p = World().projectiles.begin();
  EXPECT_EQ(p->kind, world::kMessageTrigger);
  EXPECT_EQ(p->x, 72);
  EXPECT_EQ(p->lines[0], "Hello");
  EXPECT_EQ(p->lines[3], "fourth");
  ++p;
  EXPECT_EQ(p->kind, world::kAmmoPickup);
  EXPECT_EQ(p->x, 4 * 24 + 12);
  EXPECT_EQ(p->y, 6 * 24 + 12);
  EXPECT_EQ(p->alpha, 1);
  EXPECT_EQ(p->netId, 1);
  EXPECT_EQ((++p)->netId, 2);
}

// One online game mode and the number of enemies that mode keeps.
struct OnlineCase {
  int gameMode;
  size_t enemies;
};

// Online, game mode 1 drops the enemy and mode 2 keeps it, the message is dropped in both, and the
// online start marker counts. Tile 44 loading at (20, 5) shows the skipped payloads were still
// read past.
TEST_F(MapLoader, OnlineMarkersConsumeTheirPayloadWhetherOrNotTheyAreUsed) {
  for (OnlineCase c : {OnlineCase{1, 0}, OnlineCase{2, 1}}) {
    SCOPED_TRACE(c.gameMode);
    h.game.shell.onlineMode = 1;
    h.game.net.gameMode = c.gameMode;
    Load({world_test::Enemy(10, 4, 3), world_test::Message(3, 2, "Hello", "second", "third", "fourth"), Cell(20, 5, 1, 44),
          Cell(1, 1, 1, world::kStartMarker), Cell(2, 1, 1, world::kOnlineStartMarker),
          Cell(3, 3, 1, world::kAmmoMarker)});
    EXPECT_EQ(World().enemies.size(), c.enemies);
    EXPECT_EQ(World().tileMap.At(20, 5, 1), 44);  // the records after the payloads read right
    EXPECT_EQ(World().StartPoints, (std::vector<std::string>{"1,1", "2,1"}));
    ASSERT_EQ(World().projectiles.size(), 1u);  // the message is dropped, the pickup stays
    EXPECT_EQ(World().projectiles.front().kind, world::kAmmoPickup);
  }
}

// In solo the online start cell is emptied and adds no start point.
TEST_F(MapLoader, OnlineStartPointsAreSkippedInSolo) {
  Load({Cell(2, 1, 1, world::kOnlineStartMarker), Cell(1, 1, 1, world::kStartMarker)});
  EXPECT_EQ(World().StartPoints, std::vector<std::string>{"1,1"});
  EXPECT_EQ(World().tileMap.At(2, 1, 1), world::kEmptyCell);
}

// The clock is moved on first, so lastStep matching it shows the record takes the time of the
// load, not zero.
TEST_F(MapLoader, AnimatedCellsOnEitherLayerGetTheirOwnRecords) {
  h.ticks.Advance(500);
  // An animated tile gets a record on either layer; the plain tile 2 gets none. Cell (3, 4) gives
  // pixel (72, 96).
  Load({Cell(3, 4, 0, world_test::kAnimatedTile), Cell(5, 6, 1, world_test::kAnimatedTile), Cell(7, 7, 1, 2),
        Cell(1, 1, 1, world::kStartMarker)});
  ASSERT_EQ(World().animTiles.size(), 2u);
  const world::AnimTile& tile = World().animTiles.front();
  EXPECT_EQ(tile.x, 72);
  EXPECT_EQ(tile.y, 96);
  EXPECT_EQ(tile.frame, 0);
  EXPECT_EQ(tile.frames, world_test::kAnimatedFrames);
  EXPECT_EQ(tile.delay, world_test::kAnimatedDelay);
  EXPECT_EQ(tile.tile, world_test::kAnimatedTile);
  EXPECT_EQ(tile.lastStep, h.game.Clock());
  const auto& strips = World().tileSet.TileAnimImage;
  ASSERT_GT(strips.size(), size_t(world_test::kAnimatedTile));
  ASSERT_TRUE(strips[world_test::kAnimatedTile]);
  EXPECT_EQ(strips[world_test::kAnimatedTile]->FrameCount(), world_test::kAnimatedFrames);
}

// The effect pushed by hand must not survive the next load, and neither may anything the first map
// made.
TEST_F(MapLoader, ANewMapEmptiesTheListsAndTheCells) {
  Load({Cell(3, 3, 1, 4), Cell(5, 6, 1, world_test::kAnimatedTile), Cell(3, 4, 1, world::kAmmoMarker),
        world_test::Enemy(8, 8, 0), Cell(1, 1, 1, world::kStartMarker)});
  h.game.world.effects.emplace_back();
  Load({Cell(2, 2, 1, world::kStartMarker)});
  EXPECT_EQ(World().tileMap.At(3, 3, 1), world::kEmptyCell);
  EXPECT_TRUE(World().animTiles.empty());
  EXPECT_TRUE(World().projectiles.empty());
  EXPECT_TRUE(World().enemies.empty());
  // Only the sparks of the new spawn.
  EXPECT_EQ(World().effects.size(), 101u);
  for (const world::Effect& e : World().effects) EXPECT_EQ(e.kind, world::kSpawnSpark);
  EXPECT_EQ(World().StartPoints, std::vector<std::string>{"2,2"});
}

// Whatever the last map or play wrote, from the first cell to the last, is gone.
TEST_F(MapLoader, ANewMapEmptiesEveryCellTheLastMapOrPlayWrote) {
  // Cells at the first, middle and last places, plus two written after loading as play would, must
  // all be emptied.
  Load({Cell(0, 0, 0, 1), Cell(520, 380, 1, 2), Cell(260, 190, 0, 3), Cell(1, 1, 1, world::kStartMarker)});
  h.game.world.tileMap.Set(519, 2, 0, 7);  // as a tile changed during play
  h.game.world.tileMap.Set(520, 380, 0, 8);
  Load({Cell(2, 2, 1, world::kStartMarker)});
  int written = 0;
  // Counts every non-empty cell over all columns, rows and layers.
  for (int x = 0; x < world::kMapColumns; ++x)
    for (int y = 0; y < world::kMapRows; ++y)
      for (int layer = 0; layer < world::kMapLayers; ++layer)
        written += World().tileMap.At(x, y, layer) != world::kEmptyCell;
  EXPECT_EQ(written, 0);
}

// Column 521, row 381, column -1 and layer 2 all lie outside the tables. Errors number records
// from 1, and the valid cell (4, 4) still loads.
TEST_F(MapLoader, RecordsOutsideTheTablesAreRefusedAndTheRestLoads) {
  testing::internal::CaptureStderr();
  Load({Cell(521, 0, 1, 4), Cell(0, 381, 1, 4), Cell(-1, 5, 1, 4), Cell(3, 3, 2, 4), Cell(4, 4, 1, 6),
        Cell(1, 1, 1, world::kStartMarker)});
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("record 1: cell (521, 0) on layer 1 lies outside"), std::string::npos) << errors;
  EXPECT_NE(errors.find("record 4: cell (3, 3) on layer 2"), std::string::npos) << errors;
  EXPECT_EQ(World().tileMap.At(4, 4, 1), 6);
  // The refused layer-2 record at (3, 3) must not spill into layer 1.
  EXPECT_EQ(World().tileMap.At(3, 3, 1), world::kEmptyCell);
  EXPECT_EQ(World().StartPoints.size(), 1u);
}

// The second room, one high and reaching two up from screen row 1, would also need screen row -1.
TEST_F(MapLoader, ARoomReachingPastTheScreenTableIsRefused) {
  testing::internal::CaptureStderr();
  // Laid out leftwards from screen column 1, three wide: it would need column -1.
  Load({Room(27, 19, 3, 1, 0, 1, "sky.png"), Room(27 * 19, 19, 1, 1, 2, 0, "sky.png"),
        Cell(1, 1, 1, world::kStartMarker)});
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("reaches screens outside 0 to 99"), std::string::npos) << errors;
  // The refused room still marks its own screen, but no bounds are written on either side of the
  // table.
  EXPECT_EQ(Screen(1, 1), 2);
  EXPECT_EQ(Bounds(0, 1), (std::array<int, 5>{}));
  EXPECT_EQ(Bounds(19, 1), (std::array<int, 5>{}));
}

// A name holding a path separator is dropped while the room's bounds are still written.
TEST_F(MapLoader, ABackgroundNameThatLeavesItsFolderIsDropped) {
  testing::internal::CaptureStderr();
  Load({Room(27, 19, 1, 1, 0, 0, "sky/../../secret.png"), Cell(28, 20, 1, world::kStartMarker)});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("holds a path separator"), std::string::npos);
  EXPECT_EQ(Bounds(1, 1), (std::array<int, 5>{27, 54, 19, 38, 0}));
  EXPECT_EQ(Background(1, 1), "");
}

// Start markers at columns 0 to 33; the 33rd, at column 32, is reported and only columns 0 to 31
// are kept.
TEST_F(MapLoader, KeepsTheFirstThirtyTwoStartPoints) {
  std::vector<world::MapRecord> records;
  for (int i = 0; i < 34; ++i) records.push_back(Cell(i, 2, 1, world::kStartMarker));
  testing::internal::CaptureStderr();
  Load(records);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("start point (32, 2) is one more than the 32"),
            std::string::npos);
  ASSERT_EQ(World().StartPoints.size(), 32u);
  EXPECT_EQ(World().StartPoints.back(), "31,2");
}

// A file's contents, what it shows, and the text its refusal must contain.
struct BrokenFile {
  const char* what;
  std::string bytes;
  const char* reason;
};

// A good map is loaded first so each broken file can be checked against it: after every refusal,
// cell (3, 3) and start point "1,1" must still be there.
TEST_F(MapLoader, ABrokenFileIsRefusedWholeAndTheCurrentMapStays) {
  const std::string path = WriteMap("good", {Cell(3, 3, 1, 4), Cell(1, 1, 1, world::kStartMarker)});
  const std::string good = folder.Read(path);
  world::LoadMap(h.game, path);
  const BrokenFile cases[] = {
      {"empty", "", "the map file is empty"},
      {"no line end", "cave.png", "line 1"},
      {"header cut short", "cave.png\r\n\x01\x02", "header values are cut short"},
      {"no records", good.substr(0, 10 + 8), "no cell records"},
      {"last record cut short", good.substr(0, good.size() - 2), "record 2"},
      {"room payload without its line", good + std::string("\x05\0\0\0\x05\0\0\0\x01\xfe\xff\xff\xff\x01\x01\0\0sky", 20),
       "record 3"},
  };
  // Each case overwrites the same broken file, so the refusal message names one path every time.
  for (const BrokenFile& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("maps/broken.vxm", c.bytes);
    testing::internal::CaptureStderr();
    world::LoadMap(h.game, "maps/broken.vxm");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Map \"maps/broken.vxm\" refused"), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.reason), std::string::npos) << errors;
    EXPECT_EQ(World().tileMap.At(3, 3, 1), 4);
    EXPECT_EQ(World().StartPoints, std::vector<std::string>{"1,1"});
  }
}

// A path that cannot be opened is reported, while an empty path prints nothing on either stream;
// neither changes the loaded map.
TEST_F(MapLoader, AMissingFileChangesNothingAndAnEmptyPathDoesNothing) {
  Load({Cell(3, 3, 1, 4), Cell(1, 1, 1, world::kStartMarker)});
  testing::internal::CaptureStderr();
  world::LoadMap(h.game, "maps/nowhere.vxm");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be opened"), std::string::npos);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  world::LoadMap(h.game, "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(World().tileMap.At(3, 3, 1), 4);
}

// Tile 5000 lies beyond the tile set but is stored as given and gets no animation record.
TEST_F(MapLoader, TileNumbersPastTheTileCountAreKeptAndDrawSafely) {
  Load({Cell(3, 3, 1, 5000), Cell(1, 1, 1, world::kStartMarker)});
  EXPECT_EQ(World().tileMap.At(3, 3, 1), 5000);
  EXPECT_TRUE(World().animTiles.empty());
  h.Frame();  // drawing a frame the tile image lacks draws nothing
}

}  // namespace
