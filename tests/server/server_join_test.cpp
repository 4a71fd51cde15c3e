// Joining, being introduced to the others, leaving, falling silent, a full server
// and the host going away: the server on a real loopback socket with scripted clients.
#include <zlib.h>

#include "client/world/crc.h"
#include "tests/server/loopback_server.h"

namespace server_test {
namespace {

using Joining = LoopbackServer;

TEST_F(Joining, IsAcknowledgedAndTheInfoReplyDescribesTheGame) {
  server::ServerConfig config;
  // The empty middle line must come back in the reply as it is, not be dropped or shift the third
  // line up.
  config.welcomeLines = {"Hello", "", "Have fun"};
  Start(config);
  Player kai = Join("Kai", 3);

  // The first joiner gets ID 2; no player is ever given an ID below 2, as a later test checks.
  EXPECT_EQ(kai.playerId, 2);
  EXPECT_EQ(kai.reply.mapName, "test.vxm");
  EXPECT_EQ(kai.reply.gameMode, 2);
  EXPECT_EQ(kai.reply.welcomeLines, (std::array<std::string, 3>{"Hello", "", "Have fun"}));
  EXPECT_TRUE(kai.reply.players.empty());
  EXPECT_TRUE(Logged("join: id 2 \"Kai\" (suit colour 3) from 127.0.0.1:"));

  // The checksum a joining client computes over its own copy of the file, which is
  // the standard CRC-32 of the file's bytes.
  world::CrcTable table;
  // The table must be built before MapChecksum uses it.
  world::BuildCrcTable(table);
  EXPECT_EQ(uint32_t(kai.reply.checksum), world::MapChecksum(table, MapPath()));
  const std::string bytes = folder.Read("maps/test.vxm");
  ASSERT_FALSE(bytes.empty());
  // zlib's crc32 with a starting value of 0 over the same file bytes gives a second, independent
  // check of the client's computation; the uint32_t casts compare both values as unsigned 32-bit
  // numbers.
  EXPECT_EQ(uint32_t(kai.reply.checksum),
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()))));
}

TEST_F(Joining, ServerQueryIsAnsweredWithMapModeAndPlayers) {
  server::ServerConfig config;
  config.maxPlayers = 5;
  Start(config);
  Player kai = Join("Kai");
  TestClient browser(port);
  browser.Send(wire::ServerQuery{});
  Serve();
  std::vector<Datagram> answers = browser.Receive();
  ASSERT_EQ(answers.size(), 1u);
  // A query answer carries the fixed kQuerySendId rather than a value from the server's SendID
  // counter.
  EXPECT_EQ(answers[0].header.sendId, wire::kQuerySendId);
  const wire::QueryAnswer answer = answers[0].As<wire::QueryAnswer>();
  // The query gives the map name without ".vxm" and the mode as text; the default mode 2 that the
  // info reply reports appears here as "Co-op".
  EXPECT_EQ(answer.mapName, "test");
  EXPECT_EQ(answer.gameMode, "Co-op");
  // Only joined players are counted: Kai is 1, and the querying browser is not counted.
  EXPECT_EQ(answer.players, 1);
  EXPECT_EQ(answer.maxPlayers, 5);
}

TEST_F(Joining, PlayersLearnOfEachOtherAndNeverOfThemselves) {
  Start();
  Player ann = Join("Ann", 4);
  Player bo = Join("Bo", 5);
  // With a Serve after each join, every newcomer's reply lists the players already in the game, in
  // the order they joined.
  Serve();
  Player cy = Join("Cy", 6);
  Serve();

  EXPECT_EQ(bo.reply.players, (std::vector<wire::PlayerEntry>{{ann.playerId, "Ann", 4}}));
  EXPECT_EQ(cy.reply.players, (std::vector<wire::PlayerEntry>{{ann.playerId, "Ann", 4}, {bo.playerId, "Bo", 5}}));

  // Ann hears of Bo, then of Cy; Bo hears of Cy; each once, in a list it acknowledges.
  std::vector<wire::PlayerEntry> annHeard, boHeard;
  // These are the kInfo datagrams that arrive after each join, so they are decoded as player lists
  // and not as the info reply.
  for (const Datagram& d : OfType(ann.client->Receive(), wire::kInfo))
    for (const auto& e : d.As<wire::PlayerList>().players) annHeard.push_back(e);
  for (const Datagram& d : OfType(bo.client->Receive(), wire::kInfo))
    for (const auto& e : d.As<wire::PlayerList>().players) boHeard.push_back(e);
  EXPECT_EQ(annHeard, (std::vector<wire::PlayerEntry>{{bo.playerId, "Bo", 5}, {cy.playerId, "Cy", 6}}));
  EXPECT_EQ(boHeard, (std::vector<wire::PlayerEntry>{{cy.playerId, "Cy", 6}}));

  // No client is ever told of its own ID, of its own slot 0, or of the host's ID as a player.
  for (const Player* p : {&ann, &bo, &cy}) {
    SCOPED_TRACE(p->playerId);
    // History holds every datagram the client has got. A kInfo under the reply's own SendID is
    // decoded as the InfoReply and any other kInfo as a PlayerList, because both share one type.
    for (const Datagram& d : p->client->History()) {
      if (d.Type() == wire::kInfo) {
        std::vector<wire::PlayerEntry> entries =
            d.header.sendId == p->reply.sendId ? d.As<wire::InfoReply>().players : d.As<wire::PlayerList>().players;
        for (const auto& e : entries) {
          EXPECT_NE(e.playerId, p->playerId);
          EXPECT_GE(e.playerId, 2);
        }
      }
      if (d.Type() == wire::kPosition)
        for (const auto& e : d.As<wire::Positions>().entries) {
          EXPECT_NE(e.playerId, p->playerId);
          EXPECT_NE(e.playerId, 0);
        }
    }
  }
}

TEST_F(Joining, NothingButTheInfoReplyReachesAClientUntilItHasAcknowledgedIt) {
  Start();
  Player ann = Join("Ann");
  TestClient bo(port);
  bo.Send(wire::JoinRequest{0, "Bo", 2});
  Serve();
  // Bo asks for the info reply but never acknowledges it, so until the Ack below the server must
  // hold back everything else meant for Bo.
  bo.Send(wire::InfoRequest{});
  Serve();
  // Meanwhile Ann plays: she shoots, takes ammunition, chats and a newcomer comes.
  ann.client->Send(wire::Shot{0, 10, 20, 0, 1, 1.0f});
  ann.client->Send(wire::DeleteObject{0, wire::kAmmoTaken, 1});
  ann.client->Send(wire::ChatLine{0, "hi"});
  Serve();
  Player cy = Join("Cy");
  // Two seconds pass, giving the server the chance to send or resend anything it had queued for
  // Bo; the History check below would catch any of it.
  Advance(1000);
  Advance(1000);

  std::vector<Datagram> got = bo.Receive();
  std::vector<int> types;
  for (const Datagram& d : bo.History()) types.push_back(d.Type());
  EXPECT_EQ(types, (std::vector<int>{wire::kAck, wire::kInfo})) << "a joining client would take any other "
                                                                     "type 4 for its info reply";
  // Once it has the reply, what it must know follows: the ammunition taken and Cy.
  const Datagram reply = bo.History()[1];
  bo.Send(wire::Ack{0, reply.header.sendId});
  Serve();
  got = bo.Receive();
  const std::vector<Datagram> taken = OfType(got, wire::kDeleteObject);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].As<wire::DeleteObject>().what, wire::kAmmoTaken);
  EXPECT_EQ(taken[0].As<wire::DeleteObject>().objectId, 1);
  const std::vector<Datagram> lists = OfType(got, wire::kInfo);
  ASSERT_EQ(lists.size(), 1u);
  // Cy joined without a colour and is listed with 3.
  EXPECT_EQ(lists[0].As<wire::PlayerList>().players, (std::vector<wire::PlayerEntry>{{cy.playerId, "Cy", 3}}));
  EXPECT_TRUE(OfType(got, wire::kShot).empty()) << "a shot fired while it loaded is long gone";
  EXPECT_TRUE(OfType(got, wire::kChat).empty()) << "nor is a chat line said meanwhile kept for it";
}

TEST_F(Joining, ARepeatedInfoRequestGetsTheSameReplyUnderTheSameSendId) {
  Start();
  Player ann = Join("Ann");
  TestClient bo(port);
  bo.Send(wire::JoinRequest{0, "Bo", 2});
  Serve();
  // Send returns the SendID it used; sending InfoRequest{infoId} next repeats that request as a
  // retransmission would.
  const int32_t infoId = bo.Send(wire::InfoRequest{});
  Serve();
  bo.Send(wire::InfoRequest{infoId});
  Serve();
  std::vector<Datagram> replies = OfType(bo.Receive(), wire::kInfo);
  ASSERT_EQ(replies.size(), 2u);
  // The bytes match in full, header SendID included, so the reply is a stored copy and not a new
  // message.
  EXPECT_EQ(replies[0].bytes, replies[1].bytes);
  EXPECT_EQ(replies[0].As<wire::InfoReply>().players.size(), 1u);
}

TEST_F(Joining, LeaveIsAcknowledgedAnnouncedAndARepeatAcknowledgedAgain) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  // Bo has ID 3 because Ann took 2, which the log line below relies on.
  const int32_t leaveId = bo.client->Send(wire::LeaveRequest{});
  Serve();
  std::vector<Datagram> acks = OfType(bo.client->Receive(), wire::kAck);
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0].As<wire::Ack>().acknowledged, leaveId);
  EXPECT_TRUE(Logged("leave: id 3 \"Bo\" from 127.0.0.1:"));
  EXPECT_EQ(loop->Core().PlayerCount(), 1);

  std::vector<Datagram> left = OfType(ann.client->Receive(), wire::kLeave);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].As<wire::PlayerLeft>().playerId, bo.playerId);

  // The ACK was lost: the repeat, now from a stranger, is acknowledged again and
  // announced to no one.
  bo.client->Send(wire::LeaveRequest{leaveId});
  Serve();
  acks = OfType(bo.client->Receive(), wire::kAck);
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0].As<wire::Ack>().acknowledged, leaveId);
  EXPECT_TRUE(OfType(ann.client->Receive(50), wire::kLeave).empty());
}

TEST_F(Joining, ASilentClientIsTimedOutAndAnnounced) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  // Ann is kept online for 6000 ms while Bo stays silent; 6000 + 3999 = 9999 ms of silence keeps
  // Bo, and one more millisecond reaches 10000 ms and removes him.
  WaitOnline(6000, {&ann});
  Advance(3999);
  EXPECT_EQ(loop->Core().PlayerCount(), 2) << "Bo has been silent for 9.999 s";
  Advance(1);
  EXPECT_EQ(loop->Core().PlayerCount(), 1);
  EXPECT_TRUE(Logged("timeout: id 3 \"Bo\" from 127.0.0.1:"));
  std::vector<Datagram> left = OfType(ann.client->Receive(), wire::kLeave);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].As<wire::PlayerLeft>().playerId, bo.playerId);
}

TEST_F(Joining, AFullServerRefusesJoinsWithOneLogLinePerAttempt) {
  server::ServerConfig config;
  config.maxPlayers = 2;
  Start(config);
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  TestClient cy(port);
  // The three copies share one SendID, so they count as a single attempt and give one refuse line,
  // not three.
  const int32_t joinId = cy.Send(wire::JoinRequest{0, "Cy", 1});
  cy.Send(wire::JoinRequest{joinId, "Cy", 1});
  cy.Send(wire::JoinRequest{joinId, "Cy", 1});
  Serve();
  EXPECT_TRUE(cy.Receive(100).empty()) << "no ACK: the client reports that its attempt timed out";
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("refuse:", 0) == 0; }), 1);
  EXPECT_TRUE(Logged("refuse: \"Cy\" from 127.0.0.1:"));

  bo.client->Send(wire::LeaveRequest{});
  Serve();
  // Bo's leave frees a place, and a new attempt is acknowledged under its own SendID.
  const int32_t again = cy.Send(wire::JoinRequest{0, "Cy", 1});
  Serve();
  std::vector<Datagram> acks = OfType(cy.Receive(), wire::kAck);
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0].As<wire::Ack>().acknowledged, again);
}

TEST_F(Joining, PlayerIdsStayInsideTheTableAndAFreedIdIsReusedLast) {
  Start();
  std::vector<Player> players;
  // kMaxPlayers - 1 joins fill IDs 2 to 14; counting starts at 2, so these 13 players take 13 IDs.
  for (int i = 0; i < server::kMaxPlayers - 1; ++i) players.push_back(Join("P" + std::to_string(i), 1, false));
  std::vector<int> ids;
  for (const Player& p : players) ids.push_back(p.playerId);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

  players[1].client->Send(wire::LeaveRequest{});  // gives up ID 3
  Serve();
  // After Bo's slot 3 is freed, Q gets the never-used 15 before the freed 3 is handed out to R.
  EXPECT_EQ(Join("Q", 1, false).playerId, 15) << "an ID never used goes first";
  EXPECT_EQ(Join("R", 1, false).playerId, 3);

  // With 12 + Q + R the table holds kMaxPlayers players, so the next join is refused without an
  // ACK.
  TestClient late(port);
  late.Send(wire::JoinRequest{0, "Late", 1});
  Serve();
  EXPECT_TRUE(late.Receive(100).empty());
  EXPECT_TRUE(Logged("refuse: \"Late\""));
}

TEST_F(Joining, NamesAreCutToWhatAClientHoldsAndOddColoursBecomeOne) {
  Start();
  // The name is cut to 15 characters, "Annabelle-Rosal", and colour 99 is stored as 1.
  Player ann = Join("Annabelle-Rosalind-Smith", 99);
  Player bo = Join("Bo");
  EXPECT_EQ(bo.reply.players, (std::vector<wire::PlayerEntry>{{ann.playerId, "Annabelle-Rosal", 1}}));
}

TEST_F(Joining, ShutdownTellsEveryClientTheHostHasGone) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  Settle({&ann, &bo});

  // Shutdown returns how many players it told; here both Ann and Bo.
  EXPECT_EQ(loop->Shutdown(), 2);
  for (Player* p : {&ann, &bo}) {
    std::vector<Datagram> got = p->client->Receive();
    ASSERT_FALSE(got.empty());
    for (const Datagram& d : got) {
      ASSERT_EQ(d.Type(), wire::kLeave);
      EXPECT_EQ(d.As<wire::PlayerLeft>().playerId, wire::kHostId);
      // Every datagram has the first one's SendID, so the only thing a client may get more than
      // once is a resend of the single host-gone message.
      EXPECT_EQ(d.header.sendId, got[0].header.sendId) << "copies of one message";
    }
  }
  EXPECT_EQ(loop->Core().PlayerCount(), 0);
}

TEST_F(Joining, AJoinFromAKnownAddressWithANewSendIdStartsOver) {
  Start();
  Player ann = Join("Ann");
  Player bo = Join("Bo");
  // Bo's client restarts from the same port: its counter begins again at 1 after
  // many datagrams.
  for (int i = 0; i < 200; ++i) bo.client->Send(wire::KeepAlive{});
  while (Serve(100) > 0) {
  }
  bo.client->Receive();
  bo.client->Send(wire::JoinRequest{1, "Bo", 2});
  Serve();
  // The old Bo is logged as leaving and the new join is accepted, so the count stays at 2.
  EXPECT_TRUE(Logged("leave: id 3 \"Bo\" from 127.0.0.1:"));
  EXPECT_EQ(OfType(bo.client->Receive(), wire::kAck).size(), 1u);
  EXPECT_EQ(loop->Core().PlayerCount(), 2);
}

}  // namespace
}  // namespace server_test
