// The server's reading of its map: enemies and pickups numbered as the clients
// number them, the main layer as the clients' loader leaves it, damaged files refused.
#include "server/server_map.h"

#include <gtest/gtest.h>

#include "client/world/map_file.h"
#include "client/world/map_loading.h"
#include "tests/shell/headless_game.h"
#include "tests/support/map_records.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::Cell;
using test_support::Enemy;

// Only the records vary between maps; the tile-set image name is fixed.
std::vector<uint8_t> Encode(const std::vector<world::MapRecord>& records) {
  world::MapFile map;
  map.tileSetImage = "rock.png";
  map.records = records;
  return world::EncodeMap(map);
}

// Markers, tiles, a record outside the map, a cell written twice and a message
// trigger whose lines must be read past.
std::vector<world::MapRecord> MixedRecords() {
  return {Cell(0, 10, 1, 4),
          Enemy(2, 3, 18),
          Cell(4, 4, 1, world::kAmmoMarker),
          Enemy(600, 3, 0),  // outside the map: refused, not numbered
          Cell(9, 9, 1, world::kAmmoMarker),
          test_support::Message(1, 1, "a", "b", "c", "d"),
          Enemy(6, 7, 0),
          Cell(0, 10, 1, 6),
          Cell(1, 2, 0, 9),
          Cell(5, 380, 1, world::kOnlineStartMarker)};
}

TEST(ServerMap, NumbersEnemiesAndPickupsInFileOrderAndEmptiesTheirCells) {
  // The checksum is passed in and not computed, so 1234 must come back unchanged.
  const server::MapLoad load = server::ReadServerMap("mixed", Encode(MixedRecords()), 1234);
  ASSERT_TRUE(load.map) << load.error;
  const server::ServerMap& map = *load.map;
  // The name given without an extension is stored with ".vxm".
  EXPECT_EQ(map.fileName, "mixed.vxm");
  EXPECT_EQ(map.checksum, 1234u);
  ASSERT_EQ(map.enemies.size(), 2u);
  EXPECT_EQ(map.enemies[0].enemyId, 1);
  // Home positions are cell times 24: (2, 3) gives 48 and 72, and cell 6 gives 144 below.
  EXPECT_EQ(map.enemies[0].homeX, 48);
  EXPECT_EQ(map.enemies[0].homeY, 72);
  EXPECT_EQ(map.enemies[0].frame, 18);
  // The enemy at column 600 is refused without using up a number, so the enemy at (6, 7) gets ID
  // 2.
  EXPECT_EQ(map.enemies[1].enemyId, 2);
  EXPECT_EQ(map.enemies[1].homeX, 144);
  EXPECT_EQ(map.pickupCount, 2);
  EXPECT_EQ(map.MainTile(0, 10), 6) << "the later record for a cell counts";
  // Cells that held an enemy, a pickup marker, the message trigger or the online start marker all
  // read as -1 on the main layer.
  for (auto [x, y] : {std::pair{2, 3}, {4, 4}, {9, 9}, {1, 1}, {6, 7}, {5, 380}}) EXPECT_EQ(map.MainTile(x, y), -1);
  // Cell(1, 2, 0, 9) lies on layer 0, which keeps its tile; only the main layer is emptied.
  EXPECT_EQ(map.cells.At(1, 2, 0), 9);
}

TEST(ServerMap, AgreesWithTheClientsLoaderOnEveryNumberAndCell) {
  const std::vector<uint8_t> bytes = Encode(MixedRecords());
  const server::MapLoad load = server::ReadServerMap("mixed", bytes, 0);
  ASSERT_TRUE(load.map);

  test_support::TempFolder folder;
  folder.Enter();
  HeadlessGame h;
  h.AddLocalPlayer();
  // Online mode with game mode 2 makes the client's loader number enemies and pickups as it does
  // in an online game.
  h.game.shell.onlineMode = 1;
  h.game.net.gameMode = 2;
  world::LoadMapFromBytes(h.game, bytes, "mixed");

  std::vector<std::tuple<int, int, int>> clientEnemies, serverEnemies;
  for (const world::Enemy& e : h.game.world.enemies) clientEnemies.emplace_back(e.enemyId, e.homeX, e.homeY);
  for (const server::MapEnemy& e : load.map->enemies) serverEnemies.emplace_back(e.enemyId, e.homeX, e.homeY);
  EXPECT_EQ(serverEnemies, clientEnemies);

  std::vector<int> clientPickups;
  for (const world::Projectile& p : h.game.world.projectiles)
    if (p.kind == world::kAmmoPickup) clientPickups.push_back(p.netId);
  std::vector<int> serverPickups;
  // The server keeps only a pickup count, so the client's pickup IDs must run from 1 to that count
  // in order.
  for (int id = 1; id <= load.map->pickupCount; ++id) serverPickups.push_back(id);
  EXPECT_EQ(serverPickups, clientPickups);

  // Columns 0 to 11 on these rows cover every cell the mixed records touch, so the two main layers
  // are compared wherever they could differ.
  for (int x = 0; x < 12; ++x)
    for (int y : {1, 2, 3, 4, 7, 9, 10, 380}) EXPECT_EQ(load.map->MainTile(x, y), h.game.world.tileMap.At(x, y, 1));
}

TEST(ServerMap, ADamagedOrMissingFileIsRefusedWithAReason) {
  std::vector<uint8_t> bytes = Encode({Enemy(2, 3, 18)});
  // Dropping the last byte leaves the only record incomplete.
  bytes.pop_back();  // the enemy's frame byte is missing
  server::MapLoad load = server::ReadServerMap("cut", bytes, 0);
  EXPECT_FALSE(load.map);
  EXPECT_NE(load.error.find("\"cut.vxm\" is damaged"), std::string::npos) << load.error;

  test_support::TempFolder folder;
  world::CrcTable crc;
  world::BuildCrcTable(crc);
  load = server::LoadServerMap(folder.Path(), "nowhere", crc);
  EXPECT_FALSE(load.map);
  EXPECT_NE(load.error.find("maps/nowhere.vxm\" cannot be read"), std::string::npos) << load.error;
}

TEST(ServerMap, LoadsFromTheDataFolderWithTheClientsChecksum) {
  test_support::TempFolder folder;
  const std::vector<uint8_t> bytes = Encode(MixedRecords());
  folder.Write("maps/mixed.vxm", std::string(bytes.begin(), bytes.end()));
  world::CrcTable crc;
  world::BuildCrcTable(crc);
  const server::MapLoad load = server::LoadServerMap(folder.Path(), "mixed", crc);
  ASSERT_TRUE(load.map) << load.error;
  // The stored checksum is the CRC-32 of the file's bytes and is nonzero, so it is computed from
  // the file and not left at zero.
  EXPECT_EQ(load.map->checksum, world::Crc32(crc, bytes));
  EXPECT_NE(load.map->checksum, 0u);
}

}  // namespace
