// Shots, deletions and tile deletions sent to a real loopback server until they
// are acknowledged or have gone out four times.
#include <gtest/gtest.h>

#include "client/net/net_frame.h"
#include "client/net/reliable_message.h"
#include "client/net/server_link.h"
#include "tests/net/fake_server.h"

namespace {

using net_test::OnlineTest;
using net_test::Sent;

// The fixture goes online with the net log active, so LogLines()[0] is the activation line.
class ReliableMessages : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    net::NetLog(h.game, "activate");
  }

  // Runs the resend pass every `step` ms for `duration` ms.
  void Passes(int duration, int step = 50) {
    // The loop includes t == duration, so there are duration / step + 1 passes, each followed by a
    // Collect and then a clock step.
    for (int t = 0; t <= duration; t += step) {
      net::ResendPending(h.game);
      Collect();
      h.ticks.Advance(uint32_t(step));
    }
  }
};

TEST_F(ReliableMessages, UnacknowledgedShotGoesOutFourTimesThenIsDropped) {
  net::QueueReliable(h.game, 120, -40, 4, 180, net::kShotMessage);
  const int created = h.game.Clock();
  // Queuing took SendID 1, seen as the shot's first field, and moved the sequence on to 2.
  EXPECT_EQ(h.game.shell.net.netSequence, 2);
  // With passes every 50 ms, sends land at 0, 200, 400 and 600. The pass at 800 drops the message.
  Passes(1200);
  const auto shots = Collect(wire::kShot);
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shots[i].clock - created, int(i) * 200);
    const auto shot = shots[i].As<wire::Shot>();
    // The queued arguments 4 and 180 appear in the opposite order in the shot, and power is the
    // current 1.0.
    EXPECT_EQ(shot, (wire::Shot{1, 120, -40, 180, 4, 1.0f}));
  }
  EXPECT_TRUE(h.game.net.pendingMessages.empty());
  // One for the creation and one for each transmission.
  EXPECT_EQ(h.game.shell.net.netSequence, 6);
  const std::vector<std::string> expected = {"*** Sending Bullet, SendID: 1 ***", "*** Sending Bullet, SendID: 1 ***",
                                             "*** Sending Bullet, SendID: 1 ***", "*** Sending Bullet, SendID: 1 ***",
                                             "*** Dropped Packet 1 after 3 resend attempts ***"};
  const auto lines = LogLines();
  // The log is compared without its activation line.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

// Each repeat is due at the first pass at or after 200 ms from the previous one.
TEST_F(ReliableMessages, RepeatsFollowThePassesNotAFixedGrid) {
  net::QueueReliable(h.game, 1, 2, 0, 0, net::kShotMessage);
  const int created = h.game.Clock();
  Passes(1500, 70);
  const auto shots = Collect(wire::kShot);
  ASSERT_EQ(shots.size(), 4u);
  // Passes at 0, 70, 140, 210, 280, 350, 420, 490, 560, 630 ...
  const int expected[] = {0, 210, 420, 630};
  // Each repeat waits for the first pass at least 200 ms after the last send. After 0 that is 210,
  // after 210 the first pass at or past 410 is 420, and after 420 it is 630. The lateness adds up.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(shots[i].clock - created, expected[i]);
}

// Power is read when each copy is sent, not when the message is queued.
TEST_F(ReliableMessages, RepeatCarriesThePowerOfTheMomentOfSending) {
  h.game.shell.progress.power = 1.0f;
  net::QueueReliable(h.game, 0, 0, 1, 0, net::kShotMessage);
  net::ResendPending(h.game);
  h.game.shell.progress.power = 2.5f;
  h.ticks.Advance(200);
  net::ResendPending(h.game);
  const auto shots = Collect(wire::kShot);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].As<wire::Shot>().power, 1.0f);
  EXPECT_EQ(shots[1].As<wire::Shot>().power, 2.5f);
}

TEST_F(ReliableMessages, DeletionsGoOutAsTheirOwnMessages) {
  net::QueueReliable(h.game, 77, 2, 0, 0, net::kDeleteMessage);  // enemy 77 killed
  net::QueueReliable(h.game, 40, 19, 1, 0, net::kDeleteTilesMessage);
  net::ResendPending(h.game);
  const auto deletes = Collect(wire::kDeleteObject);
  const auto tiles = Collect(wire::kDeleteTiles);
  ASSERT_EQ(deletes.size(), 1u);
  ASSERT_EQ(tiles.size(), 1u);
  // The delete message carries SendID 1 and the object id 77, and the tile message carries SendID
  // 2. That is why the two log lines below show 77 and 2.
  EXPECT_EQ(deletes[0].As<wire::DeleteObject>(), (wire::DeleteObject{1, 2, 77}));
  EXPECT_EQ(tiles[0].As<wire::DeleteTiles>(), (wire::DeleteTiles{2, 40, 19, 1, 0}));
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "*** Sending Delete Message, ID: 77 ***");
  EXPECT_EQ(lines[2], "*** Sending Delete Tile Message, ID: 2 ***");
}

// A message dropped in the middle of the walk leaves the others to their own time.
TEST_F(ReliableMessages, DroppingOneMessageDoesNotDisturbTheWalk) {
  net::QueueReliable(h.game, 1, 1, 0, 0, net::kShotMessage);
  h.ticks.Advance(100);
  // These two messages are queued 100 ms after the shot, so their repeats fall on different passes
  // than the shot's.
  net::QueueReliable(h.game, 9, 1, 0, 0, net::kDeleteMessage);
  net::QueueReliable(h.game, 3, 3, 1, 0, net::kDeleteTilesMessage);
  Passes(1000, 100);
  EXPECT_EQ(Collect(wire::kShot).size(), 4u);
  EXPECT_EQ(Collect(wire::kDeleteObject).size(), 4u);
  EXPECT_EQ(Collect(wire::kDeleteTiles).size(), 4u);
  // Every message got its four sends, so the shot being dropped never made the walk skip the
  // message after it.
  EXPECT_TRUE(h.game.net.pendingMessages.empty());
}

TEST_F(ReliableMessages, AckRemovesTheMessageAndOlderOnesOfItsKind) {
  auto& pending = h.game.net.pendingMessages;
  auto add = [&](int sendId, int kind) {
    // Setting the sequence first makes the next queued message take exactly this SendID.
    h.game.shell.net.netSequence = sendId;
    net::QueueReliable(h.game, 0, 1, 0, 0, kind);
  };
  struct Case {
    const char* name;
    int ack;
    std::vector<int> left;
    bool found;
  };
  // Acknowledging a shot removes it and the shots with lower SendIDs, but never the delete
  // message. Acknowledging 8 removes only 8, and an unknown SendID returns false and changes
  // nothing.
  const Case cases[] = {
      {"newest shot settles the older shots", 10, {8}, true},
      {"middle shot settles the one before it", 9, {8, 10}, true},
      {"the delete message alone", 8, {7, 9, 10}, true},
      {"an unknown SendID removes nothing", 11, {7, 8, 9, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pending.clear();
    add(7, net::kShotMessage);
    add(8, net::kDeleteMessage);
    add(9, net::kShotMessage);
    add(10, net::kShotMessage);
    EXPECT_EQ(net::Acknowledge(pending, c.ack), c.found);
    std::vector<int> left;
    for (const auto& m : pending) left.push_back(m.sendId);
    EXPECT_EQ(left, c.left);
  }
}

TEST_F(ReliableMessages, ChatGoesOutOnceOnlineAndNotAtAllOffline) {
  h.game.shell.net.netSequence = 12;
  net::SendChat(h.game, "hello");
  // A chat sent online takes one sequence number. Offline, nothing is sent and the sequence stays
  // put.
  EXPECT_EQ(h.game.shell.net.netSequence, 13);
  h.game.shell.onlineMode = 0;
  net::SendChat(h.game, "nobody hears this");
  EXPECT_EQ(h.game.shell.net.netSequence, 13);
  // A full second passes and still only one chat is seen, so chat is not repeated.
  h.ticks.Advance(1000);
  const auto chats = Collect(wire::kChat);
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].As<wire::ChatLine>(), (wire::ChatLine{12, "hello"}));
}

TEST_F(ReliableMessages, AckTakesTheNextSequenceNumber) {
  h.game.shell.net.netSequence = 7;
  net::SendAck(h.game, 5);
  const auto acks = Collect(wire::kAck);
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0].bytes, (net_test::Bytes{7, 0, 0, 0, 7, 5, 0, 0, 0}));
  // The acknowledgement took the current sequence number 7 as its own SendID, and the sequence
  // moved on to 8.
  EXPECT_EQ(h.game.shell.net.netSequence, 8);
}

}  // namespace
