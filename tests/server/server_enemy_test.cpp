// The map's enemies in the game mode with enemies: the server starts their jumps
// and moves them by the ground rules the clients' own enemy code uses, so that each
// client's enemy lands where the server's did and the next jump starts there.
#include <cmath>

#include "client/world/enemy_ground.h"
#include "tests/server/loopback_server.h"
#include "tests/support/map_records.h"

namespace server_test {
namespace {

using test_support::Cell;

// A floor on row 15 with walls at both ends, one enemy at cell (30, 12), whose feet
// stand on the floor at y 288, and a lower floor on row 20 under it.
constexpr int kHomeX = 30 * 24, kHomeY = 12 * 24;
constexpr int kStandingY = 15 * 24 - 72;
constexpr int kLowerStandingY = 20 * 24 - 72;

std::vector<world::MapRecord> EnemyMap(int leftWall = 0, int rightWall = 60) {
  std::vector<world::MapRecord> records;
  for (int x = 0; x <= 60; ++x) records.push_back(Cell(x, 15, 1, 0));
  for (int x = 25; x <= 40; ++x) records.push_back(Cell(x, 20, 1, 0));
  for (int y = 3; y < 15; ++y) {
    records.push_back(Cell(leftWall, y, 1, 0));
    records.push_back(Cell(rightWall, y, 1, 0));
  }
  records.push_back(Cell(3, 12, 1, world::kStartMarker));
  records.push_back(test_support::Enemy(30, 12, 0));
  return records;
}

wire::PositionUpdate At(int x, int y) { return wire::PositionUpdate{0, x, y, 0, 255}; }

class Enemies : public LoopbackServer {
 protected:
  void StartWith(int gameMode, std::vector<world::MapRecord> map = EnemyMap()) {
    server::ServerConfig config;
    config.gameMode = gameMode;
    Start(config, std::move(map));
  }

  // Lets `milliseconds` pass in steps of 50 ms while the player stays online (with
  // `position` every second, when given) and acknowledges what comes; returns the jumps.
  std::vector<wire::EnemyJump> Play(Player& player, int milliseconds, std::optional<wire::PositionUpdate> position) {
    std::vector<wire::EnemyJump> jumps;
    for (int t = 0; t < milliseconds; t += 50) {
      if (t % 1000 == 0) {
        if (position) {
          player.client->Send(*position);
        } else {
          player.client->Send(wire::KeepAlive{});
        }
      }
      Serve();
      Advance(50);
      std::vector<Datagram> got = player.client->Receive(0);
      for (const Datagram& d : OfType(got, wire::kEnemyJump)) jumps.push_back(d.As<wire::EnemyJump>());
      player.client->AckReliable(got);
    }
    Serve();
    return jumps;
  }
};

// The client's enemy from a jump message on: after its wind-up it flies by the
// ground rules until it stands again. Returns where it stands, in whole pixels.
std::pair<int, int> WhereTheClientsEnemyStands(const world::TileMap& map, const wire::EnemyJump& jump) {
  world::Enemy body;
  body.x = float(jump.x);
  body.y = float(jump.y);
  body.vSpeed = jump.vSpeed;
  body.facing = jump.direction;
  body.exists = 1;
  body.airborne = 1;
  for (int frame = 0; frame < 2000 && (body.airborne == 1 || body.edgeFall == 1); ++frame) {
    world::TryLanding(map, body);
    world::StepEnemyBody(map, body);
  }
  return {int(std::trunc(body.x)), int(std::trunc(body.y))};
}

TEST_F(Enemies, EachJumpStartsWhereTheClientsEnemyLandedFromTheLastOne) {
  StartWith(server::kEnemyMode);
  Player ann = Join("Ann", 3, false);
  const std::vector<wire::EnemyJump> jumps = Play(ann, 20000, At(kHomeX, 250));
  ASSERT_GE(jumps.size(), 4u);
  EXPECT_EQ(jumps[0].x, kHomeX);
  EXPECT_EQ(jumps[0].y, kStandingY);

  const world::TileMap& map = loop->Core().Map().cells;
  for (size_t i = 0; i < jumps.size(); ++i) {
    SCOPED_TRACE(i);
    const wire::EnemyJump& jump = jumps[i];
    EXPECT_EQ(jump.enemyId, 1);
    EXPECT_GE(jump.vSpeed, -5.0f);
    EXPECT_LT(jump.vSpeed, -3.0f);
    EXPECT_TRUE(jump.direction == 0 || jump.direction == 1);
    EXPECT_EQ(jump.y, kStandingY) << "every hop ends on the floor";
    if (i + 1 < jumps.size()) {
      EXPECT_EQ(WhereTheClientsEnemyStands(map, jump), std::make_pair(jumps[i + 1].x, jumps[i + 1].y));
    }
  }
}

TEST_F(Enemies, MostJumpsGoAwayFromTheNearestPlayer) {
  // Walls at columns 24 and 38 keep the enemy near the player, who stands left of
  // the left wall: hops away go right.
  StartWith(server::kEnemyMode, EnemyMap(24, 38));
  Player ann = Join("Ann", 3, false);
  const std::vector<wire::EnemyJump> jumps = Play(ann, 40000, At(500, 250));
  ASSERT_GE(jumps.size(), 8u);
  size_t away = 0;
  for (const wire::EnemyJump& jump : jumps) away += jump.direction == 1 ? 1 : 0;
  EXPECT_GE(away * 10, jumps.size() * 7) << away << " of " << jumps.size() << " went away";
  EXPECT_LT(away, jumps.size()) << "now and then one goes towards the player";
}

TEST_F(Enemies, NoJumpWithoutEnemiesOrWithoutAPlayerNearEnough) {
  struct Case {
    const char* what;
    int gameMode;
    std::optional<wire::PositionUpdate> position;
  };
  const Case cases[] = {
      {"free play", server::kFreePlayMode, At(kHomeX, 250)},
      {"game mode 0", 0, At(kHomeX, 250)},
      {"game mode 3", 3, At(kHomeX, 250)},
      {"no position yet", server::kEnemyMode, std::nullopt},
      {"out of play", server::kEnemyMode, wire::PositionUpdate{0, wire::kOutOfPlay, 0, 0, 255}},
      {"too far right", server::kEnemyMode, At(kHomeX + 701, kHomeY)},
      {"too far left", server::kEnemyMode, At(kHomeX - 701, kHomeY)},
      {"too far up", server::kEnemyMode, At(kHomeX, kHomeY - 481)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWith(c.gameMode);
    Player ann = Join("Ann", 3, false);
    EXPECT_TRUE(Play(ann, 10000, c.position).empty());
  }
}

TEST_F(Enemies, AKilledEnemyRestsUntilItReturnsAndFallsFromItsHome) {
  StartWith(server::kEnemyMode);
  Player ann = Join("Ann", 3, false);
  ann.client->Send(At(kHomeX, 250));
  Serve();
  ann.client->Send(wire::DeleteObject{0, wire::kEnemyKilled, 1});
  Serve();
  EXPECT_TRUE(Play(ann, int(server::kEnemyReturn) - 100, At(kHomeX, 250)).empty());
  const std::vector<wire::EnemyJump> jumps = Play(ann, 5000, At(kHomeX, 250));
  ASSERT_FALSE(jumps.empty());
  EXPECT_EQ(jumps[0].y, kStandingY);
  EXPECT_LE(std::abs(jumps[0].x - kHomeX), 8) << "it drifts a little while it falls";
}

TEST_F(Enemies, AnEnemyOverDestroyedTilesSlidesDownToTheFloorBelow) {
  StartWith(server::kEnemyMode);
  Player ann = Join("Ann", 3, false);
  ann.client->Send(At(kHomeX, 250));
  Serve();
  // Its feet stand on columns 31 to 33.
  ann.client->Send(wire::DeleteTiles{0, 30, 15, 5, 0});
  Serve();
  const std::vector<wire::EnemyJump> jumps = Play(ann, 3000, At(kHomeX, 250));
  ASSERT_FALSE(jumps.empty());
  EXPECT_EQ(jumps[0].x, kHomeX);
  EXPECT_EQ(jumps[0].y, kLowerStandingY);
}

}  // namespace
}  // namespace server_test
