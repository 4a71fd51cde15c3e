// What the server passes on between clients: positions, chat, shots and the
// removal of shots; how it acknowledges, repeats and numbers its datagrams.
#include <functional>

#include "tests/server/loopback_server.h"

namespace server_test {
namespace {

using Relay = LoopbackServer;

// What a client reports reliably and the others hear of: each sends its message
// (a SendID of 0 takes the client's next one) and returns the SendID used.
struct ReliableReport {
  // Label passed to SCOPED_TRACE, so a failure names the report it came from.
  const char* what;
  // Called with the sending client and a SendID; with 0 the client picks its own next SendID, and
  // the lambda returns whichever SendID went out so the caller can repeat that exact message.
  std::function<int32_t(TestClient&, int32_t)> send;
  // The datagram type the other clients should receive for this report, used with OfType to pick
  // the relay out of everything else they get.
  int relayedType;
};

// Builds a fresh list of three reports (shot, ammunition taken, tile destroyed) on each call; the
// tests below run their checks on every entry in turn.
std::vector<ReliableReport> ReliableReports() {
  return {
      {"shot", [](TestClient& c, int32_t id) { return c.Send(wire::Shot{id, 1, 2, 3, 0, 1.0f}); }, wire::kShot},
      {"ammunition taken",
       [](TestClient& c, int32_t id) { return c.Send(wire::DeleteObject{id, wire::kAmmoTaken, 1}); },
       wire::kDeleteObject},
      {"tile destroyed",
       [](TestClient& c, int32_t id) { return c.Send(wire::DeleteTiles{id, kTileX, kTileY, 1, 0}); },
       wire::kDeleteTiles},
  };
}

TEST_F(Relay, PositionsGoBetweenTwoClients) {
  Start();
  Player ann = Join("Ann");
  // Alone, a client still gets an answer, with an entry that changes nothing.
  std::vector<Datagram> alone = OfType(ann.client->Receive(), wire::kPosition);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].As<wire::Positions>().entries,
            (std::vector<wire::PositionEntry>{{wire::kHostId, wire::kOutOfPlay}}));

  // Bo's first answer lists only Ann and no entry for Bo himself: a client is not told its own
  // position.
  Player bo = Join("Bo");
  std::vector<Datagram> toBo = OfType(bo.client->Receive(), wire::kPosition);
  ASSERT_EQ(toBo.size(), 1u);
  EXPECT_EQ(toBo[0].As<wire::Positions>().entries,
            (std::vector<wire::PositionEntry>{{ann.playerId, 100, 200, 13, 255}}));

  // Drains Ann's inbox so the Receive below holds only what the next updates cause.
  ann.client->Receive();
  // Only the sender of a position update gets an answer, carrying the others' latest positions. So
  // Ann's single answer is the one to her own update at the next-but-one Serve, and it shows Bo's
  // values. Bo's answer is the one to his second update, and it shows Ann's negative x unchanged.
  bo.client->Send(wire::PositionUpdate{0, 300, 400, 5, 7});
  Serve();
  bo.client->Receive();
  ann.client->Send(wire::PositionUpdate{0, -40, 700, 84, 23});
  Serve();
  bo.client->Send(wire::PositionUpdate{0, 300, 400, 5, 7});
  Serve();
  std::vector<Datagram> toAnn = OfType(ann.client->Receive(), wire::kPosition);
  ASSERT_EQ(toAnn.size(), 1u);
  EXPECT_EQ(toAnn[0].As<wire::Positions>().entries, (std::vector<wire::PositionEntry>{{bo.playerId, 300, 400, 5, 7}}));
  toBo = OfType(bo.client->Receive(), wire::kPosition);
  ASSERT_EQ(toBo.size(), 1u);
  EXPECT_EQ(toBo[0].As<wire::Positions>().entries,
            (std::vector<wire::PositionEntry>{{ann.playerId, -40, 700, 84, 23}}));
}

TEST_F(Relay, APlayerOnlineWithoutAPositionIsOutOfPlay) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo", 3, false);
  // Join's extra arguments leave Bo online without a position; the keep-alive only shows the
  // server that he is there.
  bo.client->Send(wire::KeepAlive{});  // online, but no position yet
  Serve();
  EXPECT_EQ(OfType(bo.client->Receive(), wire::kKeepAlive).size(), 1u);
  ann.client->Receive();
  ann.client->Send(wire::PositionUpdate{0, 1, 2, 3, 4});
  Serve();
  std::vector<Datagram> toAnn = OfType(ann.client->Receive(), wire::kPosition);
  ASSERT_EQ(toAnn.size(), 1u);
  EXPECT_EQ(toAnn[0].As<wire::Positions>().entries,
            (std::vector<wire::PositionEntry>{{bo.playerId, wire::kOutOfPlay}}));
  // A bare datagram is five bytes, as the keep-alive answer at the end of this file shows, so the
  // out-of-play entry adds five more.
  EXPECT_EQ(toAnn[0].bytes.size(), 5u + 5u) << "an out-of-play entry ends after its x";
}

TEST_F(Relay, AFullServersPositionsFitInOneDatagram) {
  Start();
  std::vector<Player> players;
  // Fills every player slot, so the answer below has the most entries it can ever carry.
  for (int i = 0; i < server::kMaxPlayers; ++i) players.push_back(Join("Player" + std::to_string(i)));
  Serve();
  for (Player& p : players) p.client->Receive();
  players[0].client->Send(wire::PositionUpdate{0, 5, 6, 7, 8});
  Serve();
  std::vector<Datagram> answer = OfType(players[0].client->Receive(), wire::kPosition);
  ASSERT_EQ(answer.size(), 1u);
  // One entry per other player: kMaxPlayers - 1, since the sender is left out.
  EXPECT_EQ(answer[0].As<wire::Positions>().entries.size(), size_t(server::kMaxPlayers - 1));
  EXPECT_LE(answer[0].bytes.size(), wire::kMaxDatagramBytes);
}

TEST_F(Relay, ChatGoesOnceToTheOthersWithTheSpeakersId) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Player cy = Join("Cy");
  // Settle clears and acknowledges what the joins produced, so only the chat is left to count.
  Settle({&ann, &bo, &cy});
  ann.client->Send(wire::ChatLine{0, "hello there"});
  Serve();
  // Even after a further second, each listener holds exactly one chat datagram.
  Advance(1000);
  for (Player* p : {&bo, &cy}) {
    std::vector<Datagram> chat = OfType(p->client->Receive(), wire::kChat);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].As<wire::ChatRelay>().playerId, ann.playerId);
    EXPECT_EQ(chat[0].As<wire::ChatRelay>().text, "hello there");
  }
  // The speaker gets no copy of its own line.
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kChat).empty());
}

TEST_F(Relay, AShotIsAcknowledgedAndRelayedUnderItsShootersSendId) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  // Send with SendID 0 returns the SendID the client chose; the ack and the relay are both checked
  // against it.
  const int32_t shotId = ann.client->Send(wire::Shot{0, 120, 340, 180, 4, 2.5f});
  Serve();
  std::vector<Datagram> acks = OfType(ann.client->Receive(), wire::kAck);
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0].As<wire::Ack>().acknowledged, shotId);
  std::vector<Datagram> shots = OfType(bo.client->Receive(), wire::kShot);
  ASSERT_EQ(shots.size(), 1u);
  const wire::ShotRelay relay = shots[0].As<wire::ShotRelay>();
  EXPECT_EQ(relay.x, 120);
  EXPECT_EQ(relay.y, 340);
  EXPECT_EQ(relay.angle, 180);
  EXPECT_EQ(relay.weaponCode, 4);
  EXPECT_EQ(relay.power, 2.5f);
  // The relayed shot keeps the shooter's SendID as its shotId. A later removal names the shot by
  // this number, as the removal test below does.
  EXPECT_EQ(relay.shotId, shotId);
}

TEST_F(Relay, ARepeatedMessageIsAcknowledgedAgainAndAppliedOnce) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  for (const auto& c : ReliableReports()) {
    SCOPED_TRACE(c.what);
    // The first send chooses a SendID, and the next two resend the same message under that SendID,
    // as a client does when an ack is lost.
    const int32_t id = c.send(*ann.client, 0);
    c.send(*ann.client, id);
    c.send(*ann.client, id);
    Serve();
    std::vector<Datagram> acks = OfType(ann.client->Receive(), wire::kAck);
    // Every copy is acknowledged, all three naming the same SendID, but the relay below goes out
    // only once.
    ASSERT_EQ(acks.size(), 3u);
    for (const Datagram& ack : acks) EXPECT_EQ(ack.As<wire::Ack>().acknowledged, id);
    std::vector<Datagram> relayed = OfType(bo.client->Receive(), c.relayedType);
    EXPECT_EQ(relayed.size(), 1u);
    // Bo acknowledges the relay, and Serve handles the ack, so no repeat of it spills into the
    // next report's Receive.
    bo.client->AckReliable(relayed);
    Serve();
  }
}

TEST_F(Relay, ReliableRelaysRepeatUnderOneSendIdUntilAcknowledgedWithinABound) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  for (const auto& c : ReliableReports()) {
    SCOPED_TRACE(c.what);
    // The roles are reversed here: Bo reports and Ann is the listener who never acknowledges.
    c.send(*bo.client, 0);
    Serve();
    // Drains Bo's ack.
    bo.client->Receive();
    // Ann acknowledges nothing: the relay comes again every 400 ms, always the same.
    std::vector<Datagram> copies = OfType(ann.client->Receive(), c.relayedType);
    // Thirty steps of 100 ms make three seconds, long enough for the server to send every
    // transmission it allows.
    for (int step = 0; step < 30; ++step) {
      Advance(100);
      for (const Datagram& d : OfType(ann.client->Receive(20), c.relayedType)) copies.push_back(d);
    }
    // The repeats stop at kMaxTransmissions copies in all, counting the first.
    ASSERT_EQ(copies.size(), size_t(server::kMaxTransmissions));
    // Every copy is byte-for-byte the first, so each carries the same SendID.
    for (const Datagram& copy : copies) EXPECT_EQ(copy.bytes, copies[0].bytes);
  }

  // Acknowledged after its second transmission, a relay is not sent again.
  bo.client->Send(wire::Shot{0, 9, 9, 9, 0, 1.0f});
  Serve();
  std::vector<Datagram> first = OfType(ann.client->Receive(), wire::kShot);
  ASSERT_EQ(first.size(), 1u);
  // 400 ms later the second transmission arrives.
  Advance(400);
  ASSERT_EQ(OfType(ann.client->Receive(), wire::kShot).size(), 1u);
  // The ack uses the first copy's SendID, which every copy shares.
  ann.client->AckReliable(first);
  Serve();
  // Ten more waits of 400 ms each, four seconds in all: no further copy of the shot arrives.
  for (int step = 0; step < 10; ++step) Advance(400);
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kShot).empty());
}

TEST_F(Relay, ASendIdIsNeverReusedWithin25DatagramsExceptForACopy) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Player cy = Join("Cy");
  // Everyone plays for a while: positions, keep-alives, shots, chat; Ann
  // acknowledges only every other message.
  for (int round = 0; round < 40; ++round) {
    for (Player* p : {&bo, &cy}) {
      p->client->Send(wire::PositionUpdate{0, round, round, 0, 0});
      // Shots go out every third round and chat every seventh, so reliable and unreliable traffic
      // mix.
      if (round % 3 == 0) p->client->Send(wire::Shot{0, round, 0, 0, 0, 1.0f});
      if (round % 7 == 0) p->client->Send(wire::ChatLine{0, "x"});
    }
    ann.client->Send(wire::KeepAlive{});
    Serve();
    Advance(150);
    std::vector<Datagram> got = ann.client->Receive(20);
    std::vector<Datagram> reliable;
    // Ann acknowledges only the even-indexed datagrams of each batch, leaving the others to be
    // sent again.
    for (size_t i = 0; i < got.size(); i += 2) reliable.push_back(got[i]);
    ann.client->AckReliable(reliable);
    // Bo and Cy acknowledge everything they got, so only Ann's missing acks cause repeats.
    bo.client->AckReliable(bo.client->Receive(0));
    cy.client->AckReliable(cy.client->Receive(0));
  }
  // History holds every datagram Ann has received, in order of arrival, repeats included.
  const std::vector<Datagram>& seen = ann.client->History();
  ASSERT_GT(seen.size(), 100u);
  for (size_t i = 0; i < seen.size(); ++i) {
    // Looks back at most 24 datagrams. Within that window a shared SendID is allowed only for an
    // identical datagram, that is, a retransmission.
    for (size_t back = 1; back < 25 && back <= i; ++back) {
      if (seen[i - back].header.sendId == seen[i].header.sendId) {
        EXPECT_EQ(seen[i - back].bytes, seen[i].bytes) << "datagram " << i << " reuses a SendID for another message";
      }
    }
  }
}

TEST_F(Relay, AShotsRemovalReachesOnlyItsShooter) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Player cy = Join("Cy");
  Settle({&ann, &bo, &cy});

  const int32_t shotId = ann.client->Send(wire::Shot{0, 1, 2, 0, 0, 1.0f});
  // Everyone settles, so the shot relay and its acks are out of the way before the removal.
  Settle({&ann, &bo, &cy});
  // The shot hit Bo on Bo's screen.
  bo.client->Send(wire::DeleteObject{0, wire::kShotGone, shotId});
  Serve();
  std::vector<Datagram> toAnn = OfType(ann.client->Receive(), wire::kDeleteObject);
  ASSERT_EQ(toAnn.size(), 1u);
  EXPECT_EQ(toAnn[0].As<wire::DeleteObject>().what, wire::kShotGone);
  EXPECT_EQ(toAnn[0].As<wire::DeleteObject>().objectId, shotId);
  // Neither the bystander Cy nor Bo, who reported the removal, gets a copy.
  EXPECT_TRUE(OfType(cy.client->Receive(50), wire::kDeleteObject).empty());
  EXPECT_TRUE(OfType(bo.client->Receive(50), wire::kDeleteObject).empty());

  // A shot nobody fired lately goes to no one.
  bo.client->Send(wire::DeleteObject{0, wire::kShotGone, shotId + 1000});
  Serve();
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kDeleteObject).empty());
}

TEST_F(Relay, KeepAlivesAreAnswered) {
  Start();
  Player ann = Join("Ann");
  ann.client->Receive();
  ann.client->Send(wire::KeepAlive{});
  Serve();
  std::vector<Datagram> got = ann.client->Receive();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Type(), wire::kKeepAlive);
  // The answer is a bare five-byte datagram with no body.
  EXPECT_EQ(got[0].bytes.size(), 5u);
}

}  // namespace
}  // namespace server_test
