// Incoming messages about the other players: leaving, chat, the player list and positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/image.h"
#include "tests/net/dispatch_fixture.h"

namespace {

using net_test::DispatchTest;

class DispatchPlayers : public DispatchTest {};

TEST_F(DispatchPlayers, HostLeavingEndsOnlinePlayWithoutAnAck) {
  AddPlayer(1, "Host");
  AddPlayer(3, "Bo");
  // Slot 1 leaving ends online play rather than removing one player.
  Deliver(wire::PlayerLeft{100, 1});
  EXPECT_EQ(h.game.shell.onlineMode, 0);
  EXPECT_EQ(h.game.net.messageLog[0], "Lost connection to host");
  EXPECT_EQ(Logged(), (std::vector<std::string>{"Lost connection to host"}));
  // The host's leaving is not ACKed.
  EXPECT_TRUE(Acked().empty());
  // The log is brought up, so that the player learns that the game has ended.
  EXPECT_EQ(h.game.ui.openRequest.requestOpen, 1);
  EXPECT_EQ(h.game.ui.openRequest.requestId, ui::kMessageLogSlot);
  // The players stay until the next join or leave, and the stream stays open.
  EXPECT_NE(h.game.players.At(1), nullptr);
  EXPECT_NE(h.game.players.At(3), nullptr);
  EXPECT_TRUE(h.game.net.udpStream->IsOpen());
}

TEST_F(DispatchPlayers, PlayerLeavingVanishesInSparksAndIsLogged) {
  shell::Player& bo = AddPlayer(3, "Bo", 5);
  bo.x = 300.7f;
  bo.y = 100.2f;
  Deliver(wire::PlayerLeft{101, 3});
  EXPECT_EQ(Acked(), (std::vector<int>{101}));
  EXPECT_EQ(h.game.players.At(3), nullptr);
  EXPECT_EQ(h.game.net.playerCount, 1);
  EXPECT_EQ(h.game.net.messageLog[0], "Bo has disconnected");
  EXPECT_EQ(Logged(), (std::vector<std::string>{"Bo (ID: 3) has disconnected"}));
  // 101 sparks, each at Bo's y 100.2 plus 96, truncated to 196.
  EXPECT_EQ(CountEffects(world::kSpawnSpark), 101);
  for (const auto& e : h.game.world.effects) {
    EXPECT_EQ(e.y, 196);  // y + 96, truncated
    EXPECT_EQ(e.level, 1);
  }
}

TEST_F(DispatchPlayers, SuitSheetGoesWithTheLastPlayerWearingItsColour) {
  // A sheet for colour 5, which both players wear.
  h.game.ui.suitSheets[5] = platform::CreateImage(48, 64, 1, 0);
  AddPlayer(3, "Bo", 5);
  AddPlayer(4, "Cy", 5);
  Deliver(wire::PlayerLeft{102, 3});
  // Cy still wears colour 5, so the sheet stays.
  EXPECT_TRUE(h.game.ui.suitSheets[5]);
  Deliver(wire::PlayerLeft{103, 4});
  EXPECT_FALSE(h.game.ui.suitSheets[5]);
}

TEST_F(DispatchPlayers, LeavingOfAnEmptySlotOrTheLocalPlayerChangesNothing) {
  // Slot 0 is the local player; 9 and 200 are empty slots.
  for (int id : {0, 9, 200}) {
    SCOPED_TRACE(id);
    Deliver(wire::PlayerLeft{110 + id, id});
    EXPECT_NE(h.game.players.Local(), nullptr);
    EXPECT_EQ(h.game.net.playerCount, 1);
    EXPECT_TRUE(h.game.world.effects.empty());
  }
  // Each was still confirmed, so the server stops repeating it.
  EXPECT_EQ(Acked(), (std::vector<int>{110, 119, 310}));
  EXPECT_TRUE(Logged().empty());
}

TEST_F(DispatchPlayers, ChatShowsInTheLogAndTheSpeakersBubble) {
  shell::Player& bo = AddPlayer(3, "Bo");
  h.ticks.Advance(500);
  // char(239), a byte above 127, reaches the log and the bubble unchanged.
  Deliver(wire::ChatRelay{120, 3, std::string("na") + char(239) + "ve"});
  EXPECT_EQ(h.game.net.messageLog[0], std::string("Bo: na") + char(239) + "ve");
  EXPECT_EQ(bo.chatLines[0], std::string("na") + char(239) + "ve");
  EXPECT_EQ(bo.bubbleTime, h.game.Clock());
  EXPECT_EQ(bo.bubbleAlpha, 0.01f);
  EXPECT_EQ(bo.bubbleRising, 1);
  // Chat is not ACKed.
  EXPECT_TRUE(Acked().empty());
  // From an empty slot, or for the local player's own slot, nothing shows.
  Deliver(wire::ChatRelay{121, 6, "ghost"});
  Deliver(wire::ChatRelay{122, 0, "I am you"});
  EXPECT_EQ(h.game.net.messageLog[0], std::string("Bo: na") + char(239) + "ve");
  // The local player's own slot shows no bubble line either.
  EXPECT_TRUE(local->chatLines[0].empty());
}

TEST_F(DispatchPlayers, PlayerListAddsNewPlayersAndNotesTheOthers) {
  AddPlayer(3, "Bo");
  // Cy in slot 4 is new, Bo in slot 3 is already known, and slots 20 and 255 are not added:
  // playerCount rises only by one.
  Deliver(wire::PlayerList{130, {{4, "Cy", 6}, {3, "Bo", 2}, {20, "Far", 1}, {255, "None", 1}}});
  const shell::Player* cy = h.game.players.At(4);
  ASSERT_NE(cy, nullptr);
  EXPECT_EQ(cy->name, "Cy");
  EXPECT_EQ(cy->colour, 6);
  // A new player starts at (-200, -200) until a position arrives.
  EXPECT_EQ(cy->x, -200);
  EXPECT_EQ(cy->y, -200);
  EXPECT_EQ(h.game.net.playerCount, 3);
  EXPECT_EQ(h.game.net.messageLog[0], "Cy has connected");
  EXPECT_EQ(Logged(), (std::vector<std::string>{
                          "Cy (ID: 4) has connected",
                          "Received basic player list for Cy (ID: 4)",
                          "*** Received resend of basic player list for Bo (ID: 3) ***",
                          "*** Received resend of basic player list for None (ID: 255) ***",
                      }));
  EXPECT_EQ(Acked(), (std::vector<int>{130}));
}

TEST_F(DispatchPlayers, PlayerListWithoutEntriesAddsNobody) {
  Deliver(wire::PlayerList{131, {}});
  EXPECT_EQ(h.game.net.playerCount, 1);
  EXPECT_EQ(h.game.players.Local()->name, "Kai");
  EXPECT_TRUE(Logged().empty());
  EXPECT_EQ(Acked(), (std::vector<int>{131}));
}

TEST_F(DispatchPlayers, PositionEntryTakesWhatItsMotionCodeSays) {
  struct Case {
    int code;
    bool x, y, frame;
    int stats0;  // -1: unchanged
  };
  // Each row: the motion code, whether x, y and frame are taken from the entry, and the value
  // stats[0] takes.
  const Case cases[] = {
      {255, true, true, true, -1}, {0, true, true, true, 0},    {1, true, true, true, 0},
      {2, false, true, false, -1}, {23, false, true, false, -1}, {6, true, true, true, -1},
      {9, false, true, true, -1},  {24, false, true, true, -1},  {10, false, true, true, 1},
      {27, false, true, true, 1},  {12, true, true, true, -1},   {15, true, false, false, -1},
      {18, true, false, true, -1}, {31, false, false, true, -1}, {4, false, false, false, -1},
      {17, false, false, false, -1}, {29, false, false, false, -1}, {40, false, false, false, -1},
  };
  int sendId = 140;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    shell::Player& p = AddPlayer(3, "Bo");
    p.x = 1;
    p.y = 2;
    p.frame = 3;
    p.stats[0] = 7;
    // Every Positions message clears positionUnanswered.
    h.game.shell.net.positionUnanswered = 1;
    Deliver(wire::Positions{sendId++, {{3, 500, 600, 44, c.code}}});
    EXPECT_EQ(p.x, c.x ? 500 : 1);
    EXPECT_EQ(p.y, c.y ? 600 : 2);
    EXPECT_EQ(p.frame, c.frame ? 44 : 3);
    EXPECT_EQ(p.stats[0], c.stats0 < 0 ? 7 : c.stats0);
    EXPECT_EQ(p.motion, c.code);
    // Whatever the code, motion takes it and stats[2] becomes 1.
    EXPECT_EQ(p.stats[2], 1);
    EXPECT_EQ(h.game.shell.net.positionUnanswered, 0);
  }
  EXPECT_TRUE(Acked().empty());
}

TEST_F(DispatchPlayers, CrouchJumpWaitsWhileTheSecondStatIsSet) {
  shell::Player& p = AddPlayer(3, "Bo");
  p.stats[1] = 1;
  p.y = 2;
  // Code 10 would take y and set stats[0] to 1, but with stats[1] set neither happens.
  Deliver(wire::Positions{150, {{3, 500, 600, 44, 10}}});
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.stats[0], 0);
}

TEST_F(DispatchPlayers, PlayerOutOfPlayComesBackWhereTheServerSays) {
  shell::Player& p = AddPlayer(3, "Bo");
  // An out-of-play entry deactivates the player.
  Deliver(wire::Positions{151, {{3, wire::kOutOfPlay}}});
  EXPECT_EQ(p.active, 0);
  // Code 2 alone takes only y, but a player coming back takes x, y and frame.
  Deliver(wire::Positions{152, {{3, 70, 80, 9, 2}}});
  EXPECT_EQ(p.active, 1);
  EXPECT_EQ(p.x, 70);
  EXPECT_EQ(p.y, 80);
  EXPECT_EQ(p.frame, 9);
  EXPECT_EQ(p.motion, 2);
}

TEST_F(DispatchPlayers, PositionsForEmptyOrLocalSlotsMoveNobody) {
  local->x = 111;
  local->y = 222;
  AddPlayer(5, "Di");
  // Entries for local slot 0, empty slot 9 (a move and an out-of-play) and Di in slot 5: only Di
  // moves, and slot 9 is not created.
  Deliver(wire::Positions{153, {{0, 5, 6, 7, 0}, {9, 5, 6, 7, 0}, {9, wire::kOutOfPlay}, {5, 10, 20, 30, 0}}});
  EXPECT_EQ(local->x, 111);
  EXPECT_EQ(local->y, 222);
  EXPECT_TRUE(h.game.players.IsEmptySlot(9));
  EXPECT_EQ(h.game.players.At(5)->x, 10);
}

}  // namespace
