// The committed map sources in tools/maps, checked as a player would meet them: start
// points on the ground inside their screen, the border closed, every screen in a room,
// every room and pickup within reach, and, for the Solo map, every feature it promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "map_reach.h"
#include "map_test_support.h"
#include "tools/assetgen/art/tileset_rock.h"
#include "tools/maptool/map_layout.h"
#include "tools/maptool/map_text.h"

namespace {

using map_test::Solid;
using maptool::MapLayout;
using maptool::ScreenKey;
using world::MapFile;
using world::MapRecord;

constexpr int kMessageColumns = 34;  // what fits the 296-pixel message window

struct LoadedMap {
  MapFile map;
  MapLayout layout;
};

LoadedMap Load(const std::string& name) {
  maptool::MapTextResult compiled = maptool::CompileMapText(map_test::ReadText(map_test::MapSourcePath(name)));
  EXPECT_TRUE(compiled.map) << name << ": " << compiled.error;
  LoadedMap loaded;
  if (compiled.map) loaded.map = *compiled.map;
  loaded.layout = maptool::LayOutMap(loaded.map);
  return loaded;
}

ScreenKey ScreenOf(int x, int y) { return {x / world::kScreenColumns, y / world::kScreenRows}; }

std::vector<MapRecord> Markers(const MapLayout& layout, int32_t code) {
  std::vector<MapRecord> found;
  for (const MapRecord& m : layout.markers) {
    if (m.value == code) found.push_back(m);
  }
  return found;
}

bool InsideSomeRoom(const MapLayout& layout, int x, int y) {
  return layout.roomOfScreen.count(ScreenOf(x, y)) > 0;
}

class MapSource : public testing::TestWithParam<std::string> {};

TEST_P(MapSource, StartPointsStandOnGroundInsideTheirScreen) {
  LoadedMap m = Load(GetParam());
  std::vector<MapRecord> starts = Markers(m.layout, world::kStartMarker);
  std::vector<MapRecord> online = Markers(m.layout, world::kOnlineStartMarker);
  starts.insert(starts.end(), online.begin(), online.end());
  ASSERT_FALSE(starts.empty());
  for (const MapRecord& s : starts) {
    SCOPED_TRACE("start at " + std::to_string(s.x) + " " + std::to_string(s.y));
    // The spawn puts the 96-pixel body over rows y-2 .. y+1 and columns x-1 .. x+1.
    for (int c = s.x - 1; c <= s.x + 1; ++c) {
      for (int r = s.y - 2; r <= s.y + 1; ++r) EXPECT_FALSE(Solid(m.layout.Cell(c, r, 1))) << c << " " << r;
    }
    int ground = -1;
    for (int r = s.y + 2; r <= s.y + 4 && ground < 0; ++r) {
      for (int c = s.x - 1; c <= s.x + 1; ++c) {
        if (Solid(m.layout.Cell(c, r, 1))) ground = r;
      }
    }
    EXPECT_EQ(ground, s.y + 2) << "the feet should rest on the row below the body";
    // Spawning far left or low in a screen would put the body across its edge.
    EXPECT_GE(s.x % world::kScreenColumns, 2);
    EXPECT_LE(s.x % world::kScreenColumns, 24);
    EXPECT_GE(s.y % world::kScreenRows, 2);
    EXPECT_LE(s.y % world::kScreenRows, 16);
    EXPECT_TRUE(InsideSomeRoom(m.layout, s.x, s.y));
  }
}

TEST_P(MapSource, EveryUsedScreenBelongsToExactlyOneRoom) {
  LoadedMap m = Load(GetParam());
  std::map<ScreenKey, int> claims;
  for (const maptool::RoomArea& room : m.layout.rooms) {
    ASSERT_TRUE(room.HasArea());
    for (int sy = room.top / world::kScreenRows; sy < room.bottom / world::kScreenRows; ++sy) {
      for (int sx = room.left / world::kScreenColumns; sx < room.right / world::kScreenColumns; ++sx) ++claims[{sx, sy}];
    }
  }
  for (const auto& [screen, count] : claims) EXPECT_EQ(count, 1) << screen.first << "," << screen.second;
  for (const ScreenKey& screen : m.layout.usedScreens)
    EXPECT_TRUE(claims.count(screen)) << "screen " << screen.first << "," << screen.second << " is in no room";
}

TEST_P(MapSource, TheBorderIsClosed) {
  LoadedMap m = Load(GetParam());
  // Flood the open cells (breakables count as open: they can be shot) from every start.
  std::vector<uint8_t> seen(size_t(world::kMapColumns) * world::kMapRows, 0);
  std::deque<std::pair<int, int>> queue;
  for (const MapRecord& s : m.layout.markers) {
    if (s.value == world::kStartMarker || s.value == world::kOnlineStartMarker) queue.push_back({s.x, s.y});
  }
  int leaks = 0;
  while (!queue.empty() && leaks < 5) {
    auto [x, y] = queue.front();
    queue.pop_front();
    if (x < 0 || y < 0 || x >= world::kMapColumns || y >= world::kMapRows) continue;
    size_t at = size_t(y) * world::kMapColumns + size_t(x);
    if (seen[at]) continue;
    seen[at] = 1;
    int32_t v = m.layout.Cell(x, y, 1);
    if (Solid(v) && map_test::RockKind(v) != tileset_rock::kBreakable) continue;
    if (!InsideSomeRoom(m.layout, x, y)) {
      ADD_FAILURE() << "open cell " << x << " " << y << " lies outside every room";
      ++leaks;
    }
    queue.push_back({x + 1, y});
    queue.push_back({x - 1, y});
    queue.push_back({x, y + 1});
    queue.push_back({x, y - 1});
  }
}

TEST_P(MapSource, EnemiesRestOnGroundAndMarkersSitOnEmptyCells) {
  LoadedMap m = Load(GetParam());
  for (const MapRecord& e : Markers(m.layout, world::kEnemyMarker)) {
    SCOPED_TRACE("enemy at " + std::to_string(e.x) + " " + std::to_string(e.y));
    EXPECT_TRUE(e.enemyFrame == 0 || e.enemyFrame == 18);
    // It settles with its feet (columns x+1 .. x+3) on row y+3.
    bool ground = false;
    for (int c = e.x + 1; c <= e.x + 3; ++c) {
      ground = ground || Solid(m.layout.Cell(c, e.y + 3, 1));
      for (int r = e.y; r <= e.y + 2; ++r) EXPECT_FALSE(Solid(m.layout.Cell(c, r, 1)));
    }
    EXPECT_TRUE(ground);
  }
  // A marker empties its cell, so one placed on a tile would silently delete it.
  std::set<std::pair<int, int>> tiles;
  for (const MapRecord& r : m.map.records) {
    if (r.layer == 1 && r.value >= 0) tiles.insert({r.x, r.y});
    if (r.layer == 1 && world::IsMarker(r.value)) {
      EXPECT_FALSE(tiles.count({r.x, r.y})) << r.x << " " << r.y;
    }
  }
  for (const MapRecord& message : Markers(m.layout, world::kMessageMarker)) {
    EXPECT_FALSE(message.lines[0].empty());
    for (const std::string& line : message.lines) EXPECT_LE(line.size(), size_t(kMessageColumns)) << line;
  }
}

TEST_P(MapSource, RoomsAndPickupsAreWithinReach) {
  LoadedMap m = Load(GetParam());
  map_test::ReachModel model(m.layout);
  // Solo play spawns at the plain start points; a map without any is for online play only.
  int32_t startKind = m.layout.CountMarkers(world::kStartMarker) > 0 ? world::kStartMarker : world::kOnlineStartMarker;
  std::vector<map_test::Stand> starts;
  for (const MapRecord& s : Markers(m.layout, startKind)) {
    map_test::Stand stand;
    ASSERT_TRUE(model.StartStand(s.x, s.y, stand));
    starts.push_back(stand);
  }
  std::set<map_test::Stand> reached = model.Reach(starts);
  std::set<ScreenKey> visited;
  for (const map_test::Stand& s : reached) visited.insert(ScreenOf(s.x + 1, s.feet - 2));
  for (const auto& [screen, room] : m.layout.roomOfScreen)
    EXPECT_TRUE(visited.count(screen)) << "screen " << screen.first << "," << screen.second << " cannot be reached";
  for (const MapRecord& a : Markers(m.layout, world::kAmmoMarker)) {
    bool touched = std::any_of(reached.begin(), reached.end(), [&a](const map_test::Stand& s) {
      return a.x >= s.x - 1 && a.x <= s.x + 3 && a.y >= s.feet - 5 && a.y <= s.feet;
    });
    EXPECT_TRUE(touched) << "ammunition at " << a.x << " " << a.y << " cannot be reached";
  }
}

// The reach model must notice a map made impassable, or its passing says nothing.
TEST(MapReachModel, NoticesASealedPassageAndMissingJumpPads) {
  LoadedMap m = Load("new");
  std::vector<map_test::Stand> starts;
  for (const MapRecord& s : Markers(m.layout, world::kStartMarker)) {
    map_test::Stand stand;
    ASSERT_TRUE(map_test::ReachModel(m.layout).StartStand(s.x, s.y, stand));
    starts.push_back(stand);
  }
  auto screensReached = [&starts](const MapLayout& layout) {
    std::set<ScreenKey> screens;
    for (const map_test::Stand& s : map_test::ReachModel(layout).Reach(starts)) screens.insert(ScreenOf(s.x + 1, s.feet - 2));
    return screens;
  };
  ASSERT_TRUE(screensReached(m.layout).count({2, 0}));

  // Wall up every passage out of the first room.
  MapLayout sealed = m.layout;
  const maptool::RoomArea& first = sealed.rooms[sealed.roomOfScreen.at(ScreenOf(starts[0].x, starts[0].feet))];
  for (int y = first.top; y < first.bottom; ++y) sealed.cells[1][size_t(y) * world::kMapColumns + size_t(first.right - 1)] = 6;
  std::set<ScreenKey> inside = screensReached(sealed);
  for (const ScreenKey& screen : inside) EXPECT_TRUE(sealed.roomOfScreen.at(screen) == sealed.roomOfScreen.at(ScreenOf(starts[0].x, starts[0].feet)));

  // Jump pads turned to plain rock leave the shaft's upper screen out of reach.
  MapLayout padless = m.layout;
  std::replace(padless.cells[1].begin(), padless.cells[1].end(), int32_t(tileset_rock::kJumpPadTile), int32_t(tileset_rock::kDarkRock));
  EXPECT_FALSE(screensReached(padless).count({2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Committed, MapSource, testing::ValuesIn(map_test::MapSourceNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(MapSources, TheSoloAndAnOnlineMapAreThere) {
  std::vector<std::string> names = map_test::MapSourceNames();
  EXPECT_TRUE(std::count(names.begin(), names.end(), "new"));
  bool online = false;
  for (const std::string& name : names) online = online || Load(name).layout.CountMarkers(world::kOnlineStartMarker) >= 4;
  EXPECT_TRUE(online);
  // Every marker kind is used somewhere.
  for (int32_t code = world::kRoomMarker; code >= world::kOnlineStartMarker; --code) {
    bool used = false;
    for (const std::string& name : names) used = used || Load(name).layout.CountMarkers(code) > 0;
    EXPECT_TRUE(used) << "marker " << code;
  }
}

int CountTiles(const MapLayout& layout, int layer, int32_t tile) {
  return int(std::count(layout.cells[layer].begin(), layout.cells[layer].end(), tile));
}

TEST(MapSources, TheSoloMapHoldsEveryFeature) {
  using namespace tileset_rock;
  LoadedMap m = Load("new");
  const MapLayout& l = m.layout;
  EXPECT_GE(l.CountMarkers(world::kRoomMarker), 4);
  EXPECT_GE(l.CountMarkers(world::kStartMarker), 2);
  EXPECT_GE(l.CountMarkers(world::kEnemyMarker), 4);
  EXPECT_GE(l.CountMarkers(world::kMessageMarker), 4);
  EXPECT_GE(l.CountMarkers(world::kAmmoMarker), 4);
  EXPECT_GE(l.CountMarkers(world::kOnlineStartMarker), 1);

  // Slopes both ways, each with ground under it.
  EXPECT_GE(CountTiles(l, 1, kSlopeLeft), 2);
  EXPECT_GE(CountTiles(l, 1, kSlopeRight), 2);
  for (int y = 0; y < world::kMapRows; ++y) {
    for (int x = 0; x < world::kMapColumns; ++x) {
      int kind = map_test::RockKind(l.Cell(x, y, 1));
      if (Solid(l.Cell(x, y, 1)) && (kind == kSlopeRisingLeft || kind == kSlopeRisingRight)) {
        EXPECT_TRUE(Solid(l.Cell(x, y + 1, 1))) << "nothing under the slope at " << x << " " << y;
      }
    }
  }
  // Harmful ground, jump pads, and every kind of breakable block.
  EXPECT_GT(CountTiles(l, 1, kSpikes) + CountTiles(l, 1, kEmbers), 0);
  EXPECT_GT(CountTiles(l, 1, kLava), 0);
  EXPECT_GT(CountTiles(l, 1, kJumpPadTile), 0);
  EXPECT_GT(CountTiles(l, 1, kCrate), 0);
  EXPECT_GT(CountTiles(l, 1, kCrackedStone), 0);
  EXPECT_GT(CountTiles(l, 1, kCrystal), 0);
  // Breakable walls that shut a passage: a column of at least four breakables with
  // unbreakable cells right above and below.
  int barriers = 0;
  for (int x = 0; x < world::kMapColumns; ++x) {
    for (int y = 1; y < world::kMapRows; ++y) {
      int run = 0;
      while (map_test::RockKind(l.Cell(x, y + run, 1)) == kBreakable && Solid(l.Cell(x, y + run, 1))) ++run;
      auto hard = [&l](int cx, int cy) { return Solid(l.Cell(cx, cy, 1)) && map_test::RockKind(l.Cell(cx, cy, 1)) != kBreakable; };
      if (run >= 4 && hard(x, y - 1) && hard(x, y + run)) ++barriers;
      y += run;
    }
  }
  EXPECT_GE(barriers, 2);
  // Animated tiles on both layers; back-layer scenery of several kinds.
  EXPECT_GT(CountTiles(l, 1, kSignalLight), 0);
  EXPECT_GT(CountTiles(l, 0, kWaterfall), 0);
  EXPECT_GT(CountTiles(l, 0, kTorch), 0);
  std::set<int32_t> scenery(l.cells[0].begin(), l.cells[0].end());
  scenery.erase(world::kEmptyCell);
  EXPECT_GE(scenery.size(), 8u);

  // Rooms: both directions, more than one size, at least four screens, each with a background.
  std::set<int> directions;
  std::set<std::pair<int, int>> sizes;
  std::set<std::string> backgrounds;
  for (const maptool::RoomArea& room : l.rooms) {
    directions.insert(room.marker.room.direction);
    sizes.insert({room.marker.room.width, room.marker.room.height});
    backgrounds.insert(room.marker.room.background);
  }
  EXPECT_EQ(directions, (std::set<int>{0, 1}));
  EXPECT_GE(sizes.size(), 2u);
  EXPECT_GE(l.roomOfScreen.size(), 4u);
  EXPECT_EQ(backgrounds, (std::set<std::string>{"sky.png", "cave.png", "forest.png", "factory.png"}));
}

}  // namespace
