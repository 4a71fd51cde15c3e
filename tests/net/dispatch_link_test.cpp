// The dispatcher's own bookkeeping: duplicates, damaged and foreign datagrams,
// ACKs for reliable messages, and the ping that paces position updates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/net/reliable_message.h"
#include "tests/net/dispatch_fixture.h"

namespace {

using net_test::DispatchTest;

class DispatchLink : public DispatchTest {};

// Each kind is delivered twice with the same SendID: the copy is always dropped and logged, and
// only kinds that are confirmed the first time get a second ACK.
TEST_F(DispatchLink, RepeatedSendIdIsDroppedAndConfirmedAgainWhereItNeedsConfirming) {
  AddPlayer(3, "Bo");
  struct Case {
    const char* name;
    std::function<void(int sendId)> deliver;
    bool confirmed;
  };
  // The flag says whether the kind is ACKed; here the first six are, and chat, positions and
  // keep-alive answers are not.
  const Case cases[] = {
      {"shot", [this](int id) { Deliver(wire::ShotRelay{id, 10, 20, 0, 1, 1.0f, 55}); }, true},
      {"player list", [this](int id) { Deliver(wire::PlayerList{id, {{3, "Bo", 2}}}); }, true},
      {"enemy jump", [this](int id) { Deliver(wire::EnemyJump{id, 1, 2, 3, -1.0f, 0}); }, true},
      {"delete object", [this](int id) { Deliver(wire::DeleteObject{id, 3, 9}); }, true},
      {"delete tiles", [this](int id) { Deliver(wire::DeleteTiles{id, 0, 0, 1, 0}); }, true},
      {"player left", [this](int id) { Deliver(wire::PlayerLeft{id, 7}); }, true},
      {"chat", [this](int id) { Deliver(wire::ChatRelay{id, 3, "hi"}); }, false},
      {"positions", [this](int id) { Deliver(wire::Positions{id, {{3, 1, 1, 1, 0}}}); }, false},
      {"keep-alive answer", [this](int id) { Deliver(wire::KeepAlive{id}); }, false},
  };
  int sendId = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sendId += 1;
    // Cleared per case, so Acked() sees only the ACKs this case caused.
    sent.clear();
    c.deliver(sendId);
    const size_t shots = h.game.world.projectiles.size();
    // Snapshots of what the first delivery produced, to show that the copy changes neither
    // projectiles nor the newest log line.
    const std::string chatLine = h.game.net.messageLog[0];
    const std::vector<int> firstAcks = Acked();
    c.deliver(sendId);
    std::vector<int> expectAcks = firstAcks;
    // A confirmed kind is ACKed again for the copy, so a server whose first ACK was lost can stop
    // repeating.
    if (c.confirmed) expectAcks.push_back(sendId);
    EXPECT_EQ(Acked(), expectAcks);
    EXPECT_EQ(Logged().back(), "*** Dropped duplicate packet " + std::to_string(sendId) + " ***");
    // The copy has no effect of its own.
    EXPECT_EQ(h.game.world.projectiles.size(), shots);
    EXPECT_EQ(h.game.net.messageLog[0], chatLine);
  }
}

TEST_F(DispatchLink, SendIdLastSeenTwentyFiveDatagramsAgoIsNewAgain) {
  struct Case {
    int between;
    bool duplicate;
  };
  AddPlayer(3, "Bo");
  // 23 keep-alives between the two chats leave 500 among the remembered IDs; 24 push it out, so
  // the check reaches back over 24 datagrams.
  for (const Case c : {Case{23, true}, Case{24, false}}) {
    SCOPED_TRACE(c.between);
    // -5 matches no SendID used here, so IDs remembered from the previous case, 500 among them,
    // cannot count as duplicates.
    h.game.net.recentIds.fill(-5);
    Deliver(wire::ChatRelay{500, 3, "first"});
    for (int i = 0; i < c.between; ++i) Deliver(wire::KeepAlive{600 + i});
    Deliver(wire::ChatRelay{500, 3, "again"});
    EXPECT_EQ(h.game.net.messageLog[0] == "Bo: again", !c.duplicate);
    EXPECT_EQ(h.game.net.recentIds[0], 500);
  }
  const auto lines = Logged();
  // Only the 23 case dropped a duplicate, so the drop line appears exactly once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** Dropped duplicate packet 500 ***"), 1);
}

TEST_F(DispatchLink, AckSettlesOlderMessagesOfItsKindOnly) {
  auto add = [&](int sendId, int kind) {
    // The outgoing sequence is set first so the queued message takes that number as its SendID.
    h.game.shell.net.netSequence = sendId;
    net::QueueReliable(h.game, 0, 1, 0, 0, kind);
  };
  add(7, net::kShotMessage);
  add(8, net::kDeleteMessage);
  add(9, net::kShotMessage);
  add(10, net::kShotMessage);
  // The ACK for 10 settles the shot messages 7, 9 and 10, and keeps the delete message 8, which is
  // of another kind.
  Deliver(wire::Ack{300, 10});
  ASSERT_EQ(h.game.net.pendingMessages.size(), 1u);
  EXPECT_EQ(h.game.net.pendingMessages.front().sendId, 8);
  EXPECT_EQ(Logged().back(), "Received ACK for SendID: 10");
  // Nothing confirms an ACK.
  EXPECT_TRUE(Acked().empty());
}

// Every transmission of a message carries its SendID, so the ACK of a repeat settles it.
TEST_F(DispatchLink, AckOfARepeatRemovesTheMessage) {
  net::QueueReliable(h.game, 5, 6, 1, 0, net::kShotMessage);
  for (int i = 0; i < 3; ++i) {
    // Three passes, 200 ms apart, give three transmissions of the one queued shot.
    net::ResendPending(h.game);
    h.ticks.Advance(200);
  }
  const auto shots = Collect(wire::kShot);
  ASSERT_EQ(shots.size(), 3u);
  // The ACK carries the third transmission's SendID, and that alone removes the message.
  Deliver(wire::Ack{301, shots[2].header.sendId});
  EXPECT_TRUE(h.game.net.pendingMessages.empty());
  net::ResendPending(h.game);
  // Still three: once settled, the message is not sent again.
  EXPECT_EQ(Collect(wire::kShot).size(), 3u);
}

TEST_F(DispatchLink, PositionIntervalIsTheMeanOfTheMeasuredPings) {
  // Round trips of 80, 120 and 160 ms are one-way delays of 40, 60 and 80.
  int sendId = 400;
  auto measure = [&](int roundTrip) {
    // The ping is stamped now; after roundTrip ms the keep-alive answer arrives and half the round
    // trip becomes the ping.
    local->lastPing = h.game.Clock();
    h.ticks.Advance(uint32_t(roundTrip));
    Deliver(wire::KeepAlive{sendId++});
  };
  measure(80);
  EXPECT_EQ(local->ping, 40);
  EXPECT_EQ(h.game.shell.net.positionInterval, 40);
  measure(120);
  // Mean of 40 and 60.
  EXPECT_EQ(h.game.shell.net.positionInterval, 50);
  measure(160);
  EXPECT_EQ(local->ping, 80);
  // (40 + 60 + 80) / 3 = 60.
  EXPECT_EQ(h.game.shell.net.positionInterval, 60);
  // An odd round trip is halved toward zero.
  measure(31);
  EXPECT_EQ(local->ping, 15);
  // 31 / 2 = 15, and (40 + 60 + 80 + 15) / 4 = 195 / 4, truncated to 48.
  EXPECT_EQ(h.game.shell.net.positionInterval, (40 + 60 + 80 + 15) / 4);
}

TEST_F(DispatchLink, OnlyTheLastTwentyPingsCount) {
  int sendId = 400;
  auto measure = [&](int oneWay) {
    local->lastPing = h.game.Clock();
    h.ticks.Advance(uint32_t(2 * oneWay));
    Deliver(wire::KeepAlive{sendId++});
  };
  // Twenty pings fill the ring: it has wrapped once and its index is back at 0.
  for (int i = 0; i < 20; ++i) measure(1000);
  EXPECT_EQ(h.game.shell.net.positionInterval, 1000);
  EXPECT_EQ(h.game.net.pingWrapped, 1);
  EXPECT_EQ(h.game.net.pingIndex, 0);
  // The 21st measurement replaces the first.
  measure(20);
  // The 21st overwrites slot 0: nineteen pings of 1000 and one of 20 give 19020 / 20 = 951.
  EXPECT_EQ(h.game.shell.net.positionInterval, (19 * 1000 + 20) / 20);
}

TEST_F(DispatchLink, DamagedDatagramIsRefusedAndItsWholeRepeatTaken) {
  platform::ByteWriter out;
  wire::Write(out, wire::ShotRelay{700, 1, 2, 90, 4, 1.0f, 31});
  net_test::Bytes cut = out.Bytes();
  // Dropping the last byte leaves a datagram too short for its type.
  cut.pop_back();
  // Capture starts before either send, so both error reports are collected.
  testing::internal::CaptureStderr();
  server.SendBytes(cut);
  net::DispatchIncoming(h.game);
  // Two bytes are too short even for the header.
  server.SendBytes(net_test::Bytes{1, 2});
  net::DispatchIncoming(h.game);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("type 8 (SendID 700"), std::string::npos) << errors;
  EXPECT_NE(errors.find("too short for a header"), std::string::npos) << errors;
  EXPECT_TRUE(h.game.world.projectiles.empty());
  EXPECT_TRUE(Acked().empty());
  // The same SendID 700 is taken in full, so the damaged copy was neither recorded as seen nor
  // ACKed.
  Deliver(wire::ShotRelay{700, 1, 2, 90, 4, 1.0f, 31});
  EXPECT_EQ(h.game.world.projectiles.size(), 1u);
  EXPECT_EQ(Acked(), (std::vector<int>{700}));
}

TEST_F(DispatchLink, DatagramsFromAnyoneButTheServerAreDropped) {
  AddPlayer(3, "Bo");
  net_test::FakeServer stranger;
  // A second socket sends to the client's port; its datagrams do not come from the server.
  stranger.Send(wire::ChatRelay{800, 3, "I am the server now"}, server.ClientPort());
  net::DispatchIncoming(h.game);
  EXPECT_EQ(h.game.net.messageLog[0], "");
  // The stranger's SendID was not remembered either.
  EXPECT_EQ(h.game.net.recentIds[0], 0);
  // The server's own message after it still gets through in the same dispatch.
  stranger.Send(wire::ChatRelay{801, 3, "still me"}, server.ClientPort());
  server.Send(wire::ChatRelay{802, 3, "hello"});
  // The stranger's datagram is skipped and the same dispatch reads on to the server's.
  net::DispatchIncoming(h.game);
  EXPECT_EQ(h.game.net.messageLog[0], "Bo: hello");
}

TEST_F(DispatchLink, OneDatagramIsTakenPerDispatch) {
  AddPlayer(3, "Bo");
  server.Send(wire::ChatRelay{900, 3, "one"});
  server.Send(wire::ChatRelay{901, 3, "two"});
  net::DispatchIncoming(h.game);
  EXPECT_EQ(h.game.net.messageLog[0], "Bo: one");
  // The second chat is still waiting: one dispatch added a single log line.
  EXPECT_EQ(h.game.net.messageLog[1], "");
  net::DispatchIncoming(h.game);
  EXPECT_EQ(h.game.net.messageLog[0], "Bo: two");
}

TEST_F(DispatchLink, UnknownTypeIsRememberedAndOtherwiseIgnored) {
  // A datagram whose leading bytes give the SendID expected below, 10000, and whose type the
  // dispatcher does not know.
  server.SendBytes(net_test::Bytes{0x10, 0x27, 0, 0, 99, 1, 2, 3});
  net::DispatchIncoming(h.game);
  EXPECT_EQ(h.game.net.recentIds[0], 10000);
  EXPECT_TRUE(Acked().empty());
  // The unknown type is neither ACKed nor logged; only its SendID was kept.
  EXPECT_TRUE(Logged().empty());
}

// The frame runs the dispatcher while online, and not offline.
TEST_F(DispatchLink, TheFrameDispatchesOnlyOnline) {
  AddPlayer(3, "Bo");
  server.Send(wire::ChatRelay{950, 3, "in the frame"});
  h.Frame();
  EXPECT_EQ(h.game.net.messageLog[0], "Bo: in the frame");
  // With onlineMode 0 the frame does not dispatch, so the second chat stays unread.
  h.game.shell.onlineMode = 0;
  server.Send(wire::ChatRelay{951, 3, "not heard"});
  h.Frame();
  EXPECT_EQ(h.game.net.messageLog[0], "Bo: in the frame");
}

}  // namespace
