// Leaving a server: the leave request and its repeats, then offline with the
// other players gone.
#include <gtest/gtest.h>

#include "client/net/net_frame.h"
#include "tests/net/session_fixture.h"

namespace {

using net_test::SessionTest;

class Leave : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    GoOnline();
    // Sequence 40 is the SendID the leave request takes, so the tests below can look for 40 in
    // every repeat and in the acknowledgement log line.
    h.game.shell.net.netSequence = 40;
    // Five remote slots are filled so the emptying test has other players to remove.
    for (int slot : {1, 5, 9, 10, 15}) h.game.players.CreateAt(slot, 0, 0, "P" + std::to_string(slot), 2);
    net::NetLog(h.game, "activate");
  }
};

TEST_F(Leave, UnacknowledgedLeaveGoesOutSixTimesThenGoesOffline) {
  const int start = h.game.Clock();
  net::Leave(h.game);
  Serve();
  // The times are measured from the first leave sent, so six sends 200 ms apart give 0 through
  // 1000.
  EXPECT_EQ(TimesOf(wire::kLeave, Collect(wire::kLeave)[0].clock), (std::vector<int>{0, 200, 400, 600, 800, 1000}));
  // Every repeat carries the same SendID 40, so it is one request sent again and an
  // acknowledgement of 40 matches any copy.
  EXPECT_EQ(SendIdsOf(wire::kLeave), std::vector<int>(6, 40));
  // Going offline waits one more 200 ms step after the sixth send at 1000 ms, so it lands between
  // 1200 and 1300 ms.
  EXPECT_GE(h.game.Clock() - start, 1200);
  EXPECT_LT(h.game.Clock() - start, 1300);
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "You have disconnected");
  EXPECT_EQ(LogLines().back(), "You have disconnected");
}

TEST_F(Leave, AcknowledgedLeaveEndsAtOnce) {
  // The scripted server acknowledges each leave with its own SendID, so the wait ends before the
  // first 200 ms repeat is due.
  answer = [this](const net_test::Sent& s) {
    if (s.header.type == wire::kLeave) server.Send(wire::Ack{NextServerId(), s.header.sendId});
  };
  const int start = h.game.Clock();
  net::Leave(h.game);
  EXPECT_EQ(Collect(wire::kLeave).size(), 1u);
  EXPECT_LT(h.game.Clock() - start, 200);
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{LogLines()[0], "Received ACK for SendID: 40", "You have disconnected"}));
}

TEST_F(Leave, WaitingFramesShowTheStatusWordAndKeepPresenting) {
  std::vector<std::string> words;
  int waits = 0;
  const auto serve = h.ticks.onDelay;
  // Each rest of the wait reads the text drawn at (5, 5) and then forgets the drawing, so every
  // frame's word is seen fresh. It then chains to the earlier hook so the fake server still runs.
  h.ticks.onDelay = [&] {
    ++waits;
    for (const auto& t : h.graphics.texts)
      if (t.x == 5 && t.y == 5) words.push_back(t.text);
    h.graphics.ForgetDrawing();
    if (serve) serve();
  };
  const int flipsBefore = h.graphics.flips;
  net::Leave(h.game);
  ASSERT_GT(waits, 1);
  EXPECT_EQ(words, std::vector<std::string>(words.size(), "Disconnecting..."));
  // At most one rest of the wait may pass with nothing at (5, 5).
  EXPECT_GE(words.size(), size_t(waits - 1)) << "a frame of the wait went without the word";
  EXPECT_GE(h.graphics.flips - flipsBefore, 2);
}

TEST_F(Leave, AckForAnotherSendIdDoesNotEndTheWait) {
  answer = [this](const net_test::Sent& s) {
    // The acknowledgement names SendID 39, one below the request's 40, so it matches nothing and
    // all six sends still go out.
    if (s.header.type == wire::kLeave) server.Send(wire::Ack{NextServerId(), 39});
  };
  net::Leave(h.game);
  EXPECT_EQ(Collect(wire::kLeave).size(), 6u);
}

TEST_F(Leave, EveryRemoteSlotIsEmptiedAndTheLocalPlayerStays) {
  net::Leave(h.game);
  // Slot 0 is left out of the walk, and every slot from 1 up must be empty.
  for (int slot = 1; slot < shell::kPlayerSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(h.game.players.At(slot), nullptr);
  }
  ASSERT_NE(h.game.players.Local(), nullptr);
  EXPECT_EQ(h.game.players.Local()->name, "Kai");
}

// Reliable messages stay until the next join empties the list; offline they are never sent.
TEST_F(Leave, PendingMessagesStayButAreNotSent) {
  // The message is queued while still online, and the kind is checked below as a shot on the wire.
  net::QueueReliable(h.game, 1, 2, 0, 0, 1);
  net::Leave(h.game);
  EXPECT_EQ(h.game.net.pendingMessages.size(), 1u);
  // Thirty 50 ms frames run 1500 ms, well past the 200 ms step at which reliable messages repeat
  // online.
  for (int i = 0; i < 30; ++i) h.Frame(50);
  EXPECT_TRUE(Collect(wire::kShot).empty());
}

}  // namespace
