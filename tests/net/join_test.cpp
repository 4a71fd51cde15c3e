// Joining a server: the two request phases, their repeats and failures, the map
// check, and what a completed join leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/net/wire/server_messages.h"
#include "client/ui/window.h"
#include "tests/net/session_fixture.h"

namespace {

using net_test::SessionTest;

// The session fixture drives a fake server, so each test scripts only what the server answers.
class Join : public SessionTest {};

// Unanswered, the join request goes out every 500 ms, six times, each time with SendID 1;
// netSequence ends at 7.
TEST_F(Join, UnansweredJoinRequestGoesOutSixTimesUnderOneSendId) {
  const int start = h.game.Clock();
  net::Join(h.game);
  Serve();
  // Times are taken from the first request the server saw, since the server stamps each datagram
  // with the client clock when it collects it.
  const int firstSeen = Collect(wire::kJoinRequest)[0].clock;
  EXPECT_EQ(TimesOf(wire::kJoinRequest, firstSeen), (std::vector<int>{0, 500, 1000, 1500, 2000, 2500}));
  EXPECT_EQ(SendIdsOf(wire::kJoinRequest), std::vector<int>(6, 1));
  // Kai in suit colour 3, byte for byte as the server takes it.
  EXPECT_EQ(Collect(wire::kJoinRequest)[0].bytes, (net_test::Bytes{1, 0, 0, 0, 1, 0x4B, 0x61, 0x69, 0x0D, 0x0A, 3}));
  const auto join = Collect(wire::kJoinRequest)[0].As<wire::JoinRequest>();
  EXPECT_EQ(join.name, "Kai");
  EXPECT_EQ(join.suitColour, 3);
  EXPECT_EQ(h.game.shell.net.netSequence, 7);
  // Given up one interval after the last repeat, and back within a waiting frame.
  EXPECT_GE(h.game.Clock() - start, 3000);
  EXPECT_LT(h.game.Clock() - start, 3100);
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "Connect attempt timed out");
  // A failed join opens the message log window, 582 by 99.
  const auto& request = h.game.ui.openRequest;
  EXPECT_EQ(request.requestOpen, 1);
  EXPECT_EQ(request.requestId, ui::kMessageLogSlot);
  EXPECT_EQ(request.requestW, 582);
  EXPECT_EQ(request.requestH, 99);
  EXPECT_EQ(request.requestTitle, "Message Log");
  const std::vector<std::string> expected = {
      "*** Sending Join Request, SendID: 1 ***",
      "*** Resending initial join request, retry 0 ***",
      "*** Resending initial join request, retry 1 ***",
      "*** Resending initial join request, retry 2 ***",
      "*** Resending initial join request, retry 3 ***",
      "*** Resending initial join request, retry 4 ***",
      "*** Failed to connect to " + LoopbackPort(),
  };
  const auto lines = LogLines();
  // The first log line carries changing text after its prefix, so it is checked by prefix and the
  // rest line by line.
  EXPECT_EQ(lines[0].rfind("Log activated | ", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

// The hook records each new text drawn at (5,5), then clears the drawing so an unchanged status
// word is not counted twice, then serves as before.
TEST_F(Join, WaitingFramesShowTheStatusWordAndKeepPresenting) {
  AnswerEverything(Reply());
  std::vector<std::string> words;
  // The fixture's own hook is copied, so serving still happens inside the new one.
  const auto serve = h.ticks.onDelay;
  h.ticks.onDelay = [&] {
    for (const auto& t : h.graphics.texts)
      if (t.x == 5 && t.y == 5 && (words.empty() || words.back() != t.text)) words.push_back(t.text);
    h.graphics.ForgetDrawing();
    serve();
  };
  const int flipsBefore = h.graphics.flips;
  net::Join(h.game);
  EXPECT_EQ(words, (std::vector<std::string>{"Connecting...", "Loading..."}));
  EXPECT_GE(h.graphics.flips - flipsBefore, 2);
}

// The server acknowledges SendID 99 instead of 1: each of the six acks is logged, no info request
// follows, and the join fails.
TEST_F(Join, AckForAnotherSendIdIsLoggedAndDoesNotComplete) {
  answer = [this](const net_test::Sent& s) {
    if (s.header.type == wire::kJoinRequest) server.Send(wire::Ack{NextServerId(), 99});
  };
  net::Join(h.game);
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_TRUE(Collect(wire::kInfoRequest).empty());
  const auto lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Received ACK for SendID: 99"), 6);
  EXPECT_EQ(lines.back(), "*** Failed to connect to " + LoopbackPort());
}

// Joining sends SendID 1 and asking for info sends SendID 2. The info reply, SendID 101, is
// acknowledged and remembered. The remote players are parked at (-200,-200), and the count of 3
// includes the local player.
TEST_F(Join, CompletedJoinGoesOnlineWithTheServersMapAndPlayers) {
  AnswerEverything(Reply({{1, "Host", 2}, {3, "Bo", 5}}));
  h.game.ui.windows[ui::kWelcomeSlot] = std::make_unique<ui::Window>();
  // Seeded with values other than the ones a join sets, so the resets to 100, all zeros and index
  // 0 can be seen.
  h.game.shell.net.positionInterval = 70;
  h.game.net.pingHistory.fill(33);
  h.game.net.pingIndex = 4;
  net::Join(h.game);
  Serve();
  auto& net = h.game.net;
  EXPECT_EQ(h.game.shell.onlineMode, 1);
  EXPECT_EQ(SendIdsOf(wire::kJoinRequest), (std::vector<int>{1}));
  EXPECT_EQ(SendIdsOf(wire::kInfoRequest), (std::vector<int>{2}));
  // The info reply was the server's second datagram; it is acknowledged and remembered.
  const auto acks = Collect(wire::kAck);
  ASSERT_EQ(acks.size(), 1u);
  // The client's own SendID 3 follows the 1 and 2 used by the two requests.
  EXPECT_EQ(acks[0].As<wire::Ack>(), (wire::Ack{3, 101}));
  EXPECT_EQ(net.recentIds[0], 101);
  EXPECT_EQ(h.game.shell.net.netSequence, 4);

  EXPECT_EQ(net.gameMode, 2);
  EXPECT_EQ(net.serverChecksum, 0);
  EXPECT_EQ(net.welcomeLines, (std::array<std::string, 3>{"Welcome to the arena", "Be nice", "Have fun"}));
  EXPECT_EQ(net.welcomeAlpha, 1.0f);
  EXPECT_EQ(net.welcomeTime, h.game.Clock());
  EXPECT_EQ(h.game.shell.net.lastKeepAlive, h.game.Clock());
  EXPECT_EQ(h.game.shell.net.positionInterval, 100);
  EXPECT_EQ(net.pingHistory, (std::array<int, 20>{}));
  EXPECT_EQ(net.pingIndex, 0);
  EXPECT_FALSE(h.game.ui.windows[ui::kWelcomeSlot]);
  EXPECT_EQ(h.game.world.tileMap.At(2, 3, 1), 7);
  EXPECT_EQ(h.game.world.tileMap.At(3, 3, 1), 8);

  EXPECT_EQ(net.playerCount, 3);
  for (int id : {1, 3}) {
    SCOPED_TRACE(id);
    const shell::Player* p = h.game.players.At(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, -200);
    EXPECT_EQ(p->y, -200);
  }
  EXPECT_EQ(h.game.players.At(1)->name, "Host");
  EXPECT_EQ(h.game.players.At(3)->colour, 5);
  EXPECT_EQ(net.messageLog[0], "Connection established");

  const std::vector<std::string> expected = {
      "*** Sending Join Request, SendID: 1 ***",
      "Received ACK for SendID: 1",
      "*** Sending Basic Info Request, SendID: 2 ***",
      "Received basic player list for Host (ID: 1)",
      "Received basic player list for Bo (ID: 3)",
      "Connected to " + LoopbackPort(),
      "Server is running map arena.vxm",
  };
  const auto lines = LogLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

// Each welcome line is centred on x 320 at 8 pixels per character: "Be nice" is 56 wide, so it
// starts at 292. The lines sit at y 212, 232 and 252, green and at full alpha.
TEST_F(Join, WelcomeLinesShowInGreenAndFadeAfterThreeSeconds) {
  AnswerEverything(Reply());
  net::Join(h.game);
  ASSERT_EQ(h.game.shell.onlineMode, 1);
  const int joined = h.game.net.welcomeTime;
  h.Frame(16);
  const std::string lines[] = {"Welcome to the arena", "Be nice", "Have fun"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i]);
    const int width = int(lines[i].size()) * 8;
    const auto* text = h.TextAt(320 - width / 2, 212 + 20 * i);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, lines[i]);
    EXPECT_EQ(text->state.colour, (platform::Rgb{0, 255, 0}));
    EXPECT_EQ(text->state.alpha, 1.0f);
  }
  while (h.game.Clock() < joined + 3000) h.Frame(100);
  const float before = h.game.net.welcomeAlpha;
  h.Frame(16);
  EXPECT_NEAR(h.game.net.welcomeAlpha, before - 0.01f, 1e-6);
}

// Entries for slot 0 (the local player), a repeated ID 2, and IDs 254 and 40 are each logged as an
// empty list and add no player. Only Ann counts, which gives a player count of 2.
TEST_F(Join, EntriesForTakenOrReservedSlotsChangeNothing) {
  AnswerEverything(Reply({{0, "Impostor", 9}, {2, "Ann", 4}, {2, "Twin", 6}, {254, "Nobody", 1}, {40, "Far", 1}}));
  net::Join(h.game);
  EXPECT_EQ(h.game.shell.onlineMode, 1);
  EXPECT_EQ(h.game.players.Local()->name, "Kai");
  ASSERT_NE(h.game.players.At(2), nullptr);
  EXPECT_EQ(h.game.players.At(2)->name, "Ann");
  EXPECT_EQ(h.game.net.playerCount, 2);
  const auto lines = LogLines();
  const std::vector<std::string> players(lines.begin() + 4, lines.begin() + 8);
  EXPECT_EQ(players, (std::vector<std::string>{"*** Received empty player list ***", "Received basic player list for Ann (ID: 2)",
                                               "*** Received empty player list ***", "*** Received empty player list ***"}));
}

// A matching checksum lets play go online; a missing local map passes only if the server sends 0.
// A name with a path fails even with the right checksum. serverChecksum reads 0 afterwards in
// every case.
TEST_F(Join, MapCheckDecidesWhetherPlayGoesOnline) {
  struct Case {
    const char* name;
    std::string map;
    bool sameChecksum;  // else the server sends `checksum`
    int32_t checksum;
    bool online;
  };
  const Case cases[] = {
      {"same file", "arena.vxm", true, 0, true},
      {"different file", "arena.vxm", false, 12345, false},
      {"map missing here", "nothere.vxm", false, 12345, false},
      {"map missing here, server sends 0", "nothere.vxm", false, 0, true},
      {"a path instead of a file name", "../maps/arena.vxm", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wire::InfoReply reply = Reply();
    reply.mapName = c.map;
    reply.checksum = c.sameChecksum ? mapChecksum : c.checksum;
    AnswerEverything(reply);
    // The collected datagrams and the open request are cleared, so the Leave count and the window
    // request belong to this case alone.
    sent.clear();
    h.game.ui.openRequest = {};
    net::Join(h.game);
    EXPECT_EQ(h.game.shell.onlineMode, c.online ? 1 : 0);
    EXPECT_EQ(h.game.net.serverChecksum, 0);
    if (c.online) {
      EXPECT_EQ(h.game.net.messageLog[0], "Connection established");
      EXPECT_TRUE(Collect(wire::kLeave).empty());
      // Back offline, so the next case joins again from the start.
      h.game.shell.onlineMode = 0;
      continue;
    }
    // The client leaves the server it has joined, then says why.
    EXPECT_EQ(Collect(wire::kLeave).size(), 1u);
    EXPECT_EQ(h.game.net.messageLog[0], "Map " + c.map + " does not match server's version!");
    EXPECT_EQ(h.game.net.messageLog[1], "You have disconnected");
    EXPECT_EQ(h.game.ui.openRequest.requestId, ui::kMessageLogSlot);
    const auto lines = LogLines();
    EXPECT_EQ(lines.back(), "*** Map check failed! ***");
    EXPECT_EQ(lines[lines.size() - 2], "You have disconnected");
  }
}

// Only the join is acknowledged. The info request then repeats on the same 500 ms schedule, with
// SendID 2, and the join fails with its own message.
TEST_F(Join, UnansweredInfoRequestFailsAfterFiveRepeats) {
  answer = [this](const net_test::Sent& s) {
    if (s.header.type == wire::kJoinRequest) server.Send(wire::Ack{NextServerId(), s.header.sendId});
  };
  net::Join(h.game);
  Serve();
  const auto times = TimesOf(wire::kInfoRequest, Collect(wire::kInfoRequest)[0].clock);
  EXPECT_EQ(times, (std::vector<int>{0, 500, 1000, 1500, 2000, 2500}));
  EXPECT_EQ(SendIdsOf(wire::kInfoRequest), std::vector<int>(6, 2));
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "Failed to receive server data");
  EXPECT_EQ(h.game.ui.openRequest.requestId, ui::kMessageLogSlot);
  const auto lines = LogLines();
  EXPECT_EQ(lines[4], "*** Resending request for basic list, retry 0 ***");
  EXPECT_EQ(lines[8], "*** Resending request for basic list, retry 4 ***");
  EXPECT_EQ(lines.back(), "*** Failed to receive basic player list from " + LoopbackPort());
}

// The reply cut short by one byte is not taken; the repeat that follows gets a whole reply, which
// sets colour 2 and a player count of 2.
TEST_F(Join, DamagedInfoReplyIsNotTakenAndTheRepeatIs) {
  int replies = 0;
  answer = [&](const net_test::Sent& s) {
    if (s.header.type == wire::kJoinRequest) server.Send(wire::Ack{NextServerId(), s.header.sendId});
    if (s.header.type != wire::kInfoRequest) return;
    wire::InfoReply reply = Reply({{1, "Host", 2}});
    reply.sendId = 500;
    platform::ByteWriter out;
    wire::Write(out, reply);
    net_test::Bytes bytes = out.Bytes();
    // The first answer loses its last byte: the entry's suit colour.
    if (replies++ == 0) bytes.pop_back();
    server.SendBytes(bytes);
  };
  net::Join(h.game);
  EXPECT_EQ(h.game.shell.onlineMode, 1);
  EXPECT_EQ(replies, 2);
  EXPECT_EQ(h.game.players.At(1)->colour, 2);
  EXPECT_EQ(h.game.net.playerCount, 2);
}

// Only the joined server's address and port speak for it.
TEST_F(Join, DatagramsFromAnyoneElseAreDropped) {
  // The stranger answers from the same loopback address but its own port, and its ack is neither
  // logged nor taken.
  net_test::FakeServer stranger;
  answer = [&](const net_test::Sent& s) {
    if (s.header.type == wire::kJoinRequest) stranger.Send(wire::Ack{NextServerId(), s.header.sendId}, server.ClientPort());
  };
  net::Join(h.game);
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "Connect attempt timed out");
  const auto lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Received ACK for SendID: 1"), 0);
}

// The second join starts net.log afresh: one activation line, SendID 1 sent once, and no failure
// line from the first join.
TEST_F(Join, TwoJoinsLeaveOnlyTheSecondInTheLog) {
  net::Join(h.game);  // nobody answers
  AnswerEverything(Reply());
  net::Join(h.game);
  const auto lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Log activated", 0) == 0; }),
            1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** Sending Join Request, SendID: 1 ***"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "*** Failed to connect to " + LoopbackPort()), 0);
  EXPECT_EQ(lines.back(), "Server is running map arena.vxm");
}

// After leaving and joining again, player 1 from the first game is gone, and ID 12 belongs to the
// newcomer.
TEST_F(Join, RejoiningFindsNoPlayersOfTheEarlierGame) {
  AnswerEverything(Reply({{1, "Host", 2}, {12, "Late", 4}}));
  net::Join(h.game);
  ASSERT_NE(h.game.players.At(12), nullptr);
  net::Leave(h.game);
  h.game.net.recentIds.fill(0);
  AnswerEverything(Reply({{12, "Newcomer", 6}}));
  net::Join(h.game);
  EXPECT_EQ(h.game.players.At(1), nullptr);
  ASSERT_NE(h.game.players.At(12), nullptr);
  EXPECT_EQ(h.game.players.At(12)->name, "Newcomer");
  EXPECT_EQ(h.game.net.playerCount, 2);
}

// A new game starts with no remembered SendIDs, so the server's first datagrams
// are not mistaken for duplicates of the last game's.
TEST_F(Join, JoinForgetsTheSendIdsOfTheEarlierGame) {
  // Seeded with 7 everywhere; after the join only the info reply's 101 remains, at index 0.
  h.game.net.recentIds.fill(7);
  AnswerEverything(Reply());
  net::Join(h.game);
  std::array<int, 25> expected{};
  expected[0] = 101;
  EXPECT_EQ(h.game.net.recentIds, expected);
}

}  // namespace
