// The map's shared state: ammunition taken and returned, tiles destroyed and
// growing back, enemies killed, and a newcomer told what has changed.
#include "tests/server/loopback_server.h"

namespace server_test {
namespace {

using World = LoopbackServer;

// Two players online, each having acknowledged what came so far.
class WorldWithTwo : public LoopbackServer {
 protected:
  // Each test starts with the server running and both players joined and settled.
  void SetUp() override {
    Start();
    ann = Join("Ann");
    bo = Join("Bo");
    Settle();
  }
  // Shorthand for settling both players.
  void Settle() { LoopbackServer::Settle({&ann, &bo}); }
  // Lets time pass through WaitOnline for both players.
  void Wait(int milliseconds) { WaitOnline(milliseconds, {&ann, &bo}); }
  Player ann, bo;
};

TEST_F(WorldWithTwo, TakenAmmunitionIsAnnouncedAndComesBackAfter30Seconds) {
  ann.client->Send(wire::DeleteObject{0, wire::kAmmoTaken, 2});
  Serve();
  std::vector<Datagram> taken = OfType(bo.client->Receive(), wire::kDeleteObject);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].As<wire::DeleteObject>().what, wire::kAmmoTaken);
  EXPECT_EQ(taken[0].As<wire::DeleteObject>().objectId, 2);
  // Bo acknowledges, and Serve handles the ack, so the relay is not repeated into later checks.
  bo.client->AckReliable(taken);
  Serve();
  // Bo reaches it in the same moment: the first report counts.
  bo.client->Send(wire::DeleteObject{0, wire::kAmmoTaken, 2});
  Serve();
  // The second report of pickup 2 is dropped, so Ann hears nothing of it.
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kDeleteObject).empty());
  Settle();

  // One millisecond short of 30 seconds, nothing is announced yet.
  Wait(29999);
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kDeleteObject).empty());
  Wait(1);
  // At exactly 30 seconds both players get kAmmoBack, the taker as well.
  for (Player* p : {&ann, &bo}) {
    std::vector<Datagram> back = OfType(p->client->Receive(), wire::kDeleteObject);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].As<wire::DeleteObject>().what, wire::kAmmoBack);
    EXPECT_EQ(back[0].As<wire::DeleteObject>().objectId, 2);
  }
}

TEST_F(WorldWithTwo, PickupsTheMapDoesNotHaveAreNotAnnounced) {
  // None of these ids names a pickup of the map: zero, a negative one, one past kTestPickups, and
  // one far beyond.
  for (int32_t id : {0, -1, kTestPickups + 1, 1000}) {
    SCOPED_TRACE(id);
    ann.client->Send(wire::DeleteObject{0, wire::kAmmoTaken, id});
    Serve();
    // A report that changes nothing is still acknowledged, so the client stops repeating it.
    EXPECT_EQ(OfType(ann.client->Receive(), wire::kAck).size(), 1u);
    EXPECT_TRUE(OfType(bo.client->Receive(50), wire::kDeleteObject).empty());
  }
}

TEST_F(WorldWithTwo, ADestroyedTileIsAnnouncedAndGrowsBackAsItsTile) {
  ann.client->Send(wire::DeleteTiles{0, kTileX, kTileY, 1, 0});
  Serve();
  std::vector<Datagram> gone = OfType(bo.client->Receive(), wire::kDeleteTiles);
  ASSERT_EQ(gone.size(), 1u);
  // Bo gets Ann's message unchanged except for the SendID, which is the relay's own.
  EXPECT_EQ(gone[0].As<wire::DeleteTiles>(), (wire::DeleteTiles{gone[0].header.sendId, kTileX, kTileY, 1, 0}));
  bo.client->AckReliable(gone);
  Settle();

  // One millisecond before kTileRegrowth, nothing is announced.
  Wait(int(server::kTileRegrowth) - 1);
  EXPECT_TRUE(OfType(bo.client->Receive(50), wire::kDeleteTiles).empty());
  Wait(1);
  for (Player* p : {&ann, &bo}) {
    std::vector<Datagram> grows = OfType(p->client->Receive(), wire::kDeleteTiles);
    ASSERT_EQ(grows.size(), 1u);
    // Regrowth comes back as a DeleteTiles to both players, with kTileGrowsBack in place of the
    // count and kTileNumber as the last field.
    EXPECT_EQ(grows[0].As<wire::DeleteTiles>(),
              (wire::DeleteTiles{grows[0].header.sendId, kTileX, kTileY, wire::kTileGrowsBack, kTileNumber}));
  }
}

TEST_F(WorldWithTwo, TileReportsThatNameNoTileOfTheMapChangeNothing) {
  const struct {
    const char* what;
    wire::DeleteTiles message;
  } cases[] = {
      {"an empty cell", {0, kEmptyX, kEmptyY, 1, 0}},
      {"a cell left of the map", {0, -1, kTileY, 1, 0}},
      {"a cell below the map", {0, kTileX, 381, 1, 0}},
      {"a growing tile, which only servers send", {0, kTileX, kTileY, wire::kTileGrowsBack, 3}},
      {"no cell at all", {0, kTileX, kTileY, 0, 0}},
  };
  // Each case is acknowledged but not relayed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ann.client->Send(c.message);
    Serve();
    EXPECT_EQ(OfType(ann.client->Receive(), wire::kAck).size(), 1u);
    EXPECT_TRUE(OfType(bo.client->Receive(50), wire::kDeleteTiles).empty());
  }
  // A tile destroyed twice is announced once.
  ann.client->Send(wire::DeleteTiles{0, kTileX, kTileY, 1, 0});
  // Both reports are handled in the same Serve. Ann's comes first and is relayed to Bo; Bo's finds
  // the tile already gone, so Ann hears nothing.
  bo.client->Send(wire::DeleteTiles{0, kTileX, kTileY, 1, 0});
  Serve();
  EXPECT_EQ(OfType(bo.client->Receive(), wire::kDeleteTiles).size(), 1u);
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kDeleteTiles).empty());
}

TEST_F(WorldWithTwo, ANewcomerIsToldWhatHasChangedSinceTheMapWasWritten) {
  ann.client->Send(wire::DeleteTiles{0, kTileX, kTileY, 1, 0});
  ann.client->Send(wire::DeleteObject{0, wire::kAmmoTaken, 1});
  Serve();
  Settle();
  // Cy joins after both changes, and his first datagrams include one for each of them.
  Player cy = Join("Cy");
  std::vector<Datagram> got = cy.client->Receive();
  std::vector<Datagram> tiles = OfType(got, wire::kDeleteTiles);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].As<wire::DeleteTiles>().tileX, kTileX);
  EXPECT_EQ(tiles[0].As<wire::DeleteTiles>().count, 1);
  std::vector<Datagram> ammo = OfType(got, wire::kDeleteObject);
  ASSERT_EQ(ammo.size(), 1u);
  EXPECT_EQ(ammo[0].As<wire::DeleteObject>().what, wire::kAmmoTaken);
  EXPECT_EQ(ammo[0].As<wire::DeleteObject>().objectId, 1);
}

TEST_F(WorldWithTwo, AKilledEnemyIsAnnouncedOnceToTheOthers) {
  ann.client->Send(wire::DeleteObject{0, wire::kEnemyKilled, 1});
  bo.client->Send(wire::DeleteObject{0, wire::kEnemyKilled, 1});
  // The report of enemy 7 is not relayed, and Bo's repeat of enemy 1 is dropped, so Bo hears one
  // kill and Ann none.
  ann.client->Send(wire::DeleteObject{0, wire::kEnemyKilled, 7});  // the map has one enemy
  Serve();
  std::vector<Datagram> killed = OfType(bo.client->Receive(), wire::kDeleteObject);
  ASSERT_EQ(killed.size(), 1u);
  EXPECT_EQ(killed[0].As<wire::DeleteObject>().what, wire::kEnemyKilled);
  EXPECT_EQ(killed[0].As<wire::DeleteObject>().objectId, 1);
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kDeleteObject).empty());
}

TEST_F(World, WithoutEnemiesAKillChangesNothing) {
  server::ServerConfig config;
  config.gameMode = server::kFreePlayMode;
  Start(config);
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  // The join reply reports the game mode chosen in the config.
  EXPECT_EQ(ann.reply.gameMode, server::kFreePlayMode);
  Serve();
  bo.client->Receive();
  ann.client->Send(wire::DeleteObject{0, wire::kEnemyKilled, 1});
  Serve();
  EXPECT_TRUE(OfType(bo.client->Receive(50), wire::kDeleteObject).empty());
}

}  // namespace
}  // namespace server_test
