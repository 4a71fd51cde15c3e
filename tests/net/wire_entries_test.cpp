// Player and position entry lists: read to the end of the datagram, never past
// its 1024 bytes, and never handing a receiver an ID outside the player table.
#include <gtest/gtest.h>

#include "tests/net/wire_test_support.h"

namespace {

using wire_test::Bytes;
using wire_test::Decode;
using wire_test::Encode;

TEST(WireEntries, IdsBetweenTableAndReservedValuesAreDropped) {
  struct Case {
    int id;
    bool kept;
  };
  // The cases mark the edges: 15 is the last table ID kept, 16 the first dropped, and 253 the last
  // dropped before the reserved 254 and 255, which are kept again.
  const Case cases[] = {{0, true}, {15, true}, {16, false}, {100, false}, {253, false}, {254, true}, {255, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The entry sits between two good ones, so dropping it must not lose its neighbours.
    wire::PlayerList list;
    ASSERT_TRUE(Decode(Encode(wire::PlayerList{1, {{2, "A", 1}, {c.id, "X", 5}, {3, "B", 2}}}), list));
    std::vector<wire::PlayerEntry> expectPlayers = {{2, "A", 1}, {3, "B", 2}};
    // A kept entry stays in its sent place, between its two neighbours.
    if (c.kept) expectPlayers.insert(expectPlayers.begin() + 1, {c.id, "X", 5});
    EXPECT_EQ(list.players, expectPlayers);

    // Each ID is tried with an out-of-play x, whose entry ends after x, and with an ordinary x, so
    // dropping has to step over both entry lengths.
    for (int32_t x : {wire::kOutOfPlay, 50}) {
      wire::Positions positions;
      ASSERT_TRUE(Decode(Encode(wire::Positions{1, {{2, 1, 1, 1, 1}, {c.id, x, 9, 9, 9}, {3, 2, 2, 2, 2}}}), positions));
      std::vector<wire::PositionEntry> expectPositions = {{2, 1, 1, 1, 1}, {3, 2, 2, 2, 2}};
      wire::PositionEntry dropped{c.id, x, 9, 9, 9};
      // An out-of-play entry carries only the ID and x, so the 9s are never written and cannot
      // come back.
      if (x == wire::kOutOfPlay) dropped = {c.id, x};
      if (c.kept) expectPositions.insert(expectPositions.begin() + 1, dropped);
      EXPECT_EQ(positions.entries, expectPositions);
    }
  }
}

TEST(WireEntries, ListWithoutEntriesReadsAsNone) {
  wire::PlayerList list;
  // A header alone, with type 4 for a player list and 6 for positions, is accepted as a list with
  // nothing in it.
  ASSERT_TRUE(Decode(Bytes{1, 0, 0, 0, 4}, list));
  EXPECT_TRUE(list.players.empty());
  wire::Positions positions;
  ASSERT_TRUE(Decode(Bytes{1, 0, 0, 0, 6}, positions));
  EXPECT_TRUE(positions.entries.empty());
  wire::InfoReply reply;
  ASSERT_TRUE(Decode(Encode(wire::InfoReply{1, "m.vxm", 2, 7, {"a", "b", "c"}, {}}), reply));
  EXPECT_TRUE(reply.players.empty());
}

TEST(WireEntries, EntryCutShortIsRefusedAndEarlierEntriesKept) {
  struct Case {
    const char* name;
    Bytes tail;
  };
  // Each tail starts a second entry with ID 5 but stops before its colour byte. The whole datagram
  // is refused, yet Ann, read before the tail, stays in the list.
  const Case cases[] = {
      {"ID only", {5}},
      {"name without colour", {5, 'Z', 13, 10}},
      {"name running to the end", {5, 'Z', 'o'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = Encode(wire::PlayerList{1, {{2, "Ann", 4}}});
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    wire::PlayerList list;
    EXPECT_FALSE(Decode(bytes, list));
    EXPECT_EQ(list.players, (std::vector<wire::PlayerEntry>{{2, "Ann", 4}}));
  }
  // Cutting 1 to 10 bytes always lands inside the last 11-byte entry and never reaches the 5-byte
  // out-of-play entry before it, so that one is kept.
  for (size_t cut = 1; cut < 11; ++cut) {
    SCOPED_TRACE(cut);
    Bytes bytes = Encode(wire::Positions{1, {{2, wire::kOutOfPlay}, {3, 10, 20, 1, 2}}});
    bytes.resize(bytes.size() - cut);
    wire::Positions positions;
    EXPECT_FALSE(Decode(bytes, positions));
    EXPECT_EQ(positions.entries, (std::vector<wire::PositionEntry>{{2, wire::kOutOfPlay}}));
  }
}

TEST(WireEntries, NothingPastTheDatagramLimitIsRead) {
  // 101 whole entries fill 5 + 1111 bytes; only the first 1024 count.
  wire::Positions many{1, {}};
  // `i % 16` keeps every ID inside the table, so no entry is dropped and only the byte limit
  // decides the count.
  for (int i = 0; i < 101; ++i) many.entries.push_back({i % 16, i, i, 0, 0});
  Bytes bytes;
  {
    // The entries are written by hand because wire::Write itself stops at the last whole entry
    // that fits, as the next test shows.
    platform::ByteWriter out;
    wire::WriteHeader(out, {1, wire::kPosition});
    for (const auto& e : many.entries) {
      out.WriteByte(e.playerId);
      out.WriteInt(e.x);
      out.WriteInt(e.y);
      out.WriteByte(e.frame);
      out.WriteByte(e.motion);
    }
    bytes = out.Bytes();
  }
  ASSERT_GT(bytes.size(), wire::kMaxDatagramBytes);
  wire::Positions read;
  // (1024 - 5) / 11 = 92 whole entries; the 93rd straddles the limit.
  EXPECT_FALSE(Decode(bytes, read));
  ASSERT_EQ(read.entries.size(), 92u);
  // The last entry kept has i = 91, so the reader keeps the first entries in their order.
  EXPECT_EQ(read.entries.back().x, 91);

  // A text running over the limit stops at it.
  Bytes chat{1, 0, 0, 0, 3, 4};
  chat.resize(2000, 'y');
  wire::ChatRelay relay;
  ASSERT_TRUE(Decode(chat, relay));
  EXPECT_EQ(relay.text.size(), wire::kMaxDatagramBytes - 6);
}

TEST(WireEntries, WritersPutInOnlyWholeEntriesThatFit) {
  wire::Positions many{1, {}};
  for (int i = 0; i < 100; ++i) many.entries.push_back({i % 16, i, -i, 1, 2});
  platform::ByteWriter out;
  // Write returns how many entries it put in, so a caller knows where to continue.
  const size_t written = wire::Write(out, many);
  EXPECT_EQ(written, 92u);
  EXPECT_LE(out.Size(), wire::kMaxDatagramBytes);
  wire::Positions read;
  ASSERT_TRUE(Decode(out.Bytes(), read));
  ASSERT_EQ(read.entries.size(), written);
  EXPECT_EQ(read.entries.back(), many.entries[written - 1]);

  // The rest go into a second datagram from where the first stopped.
  platform::ByteWriter rest;
  wire::WriteHeader(rest, {2, wire::kPosition});
  // WritePositionEntries starts at index `written` and returns how many it wrote. The 8 left over
  // fit easily after a fresh header.
  EXPECT_EQ(wire::WritePositionEntries(rest, many.entries, written), 100u - written);

  wire::PlayerList players{1, {}};
  // Names grow longer with i, so entries differ in length. The test therefore checks only that
  // fewer than 200 fit and that the reader agrees on the count.
  for (int i = 0; i < 200; ++i) players.players.push_back({i % 16, "Name" + std::to_string(i), 1});
  platform::ByteWriter listOut;
  const size_t listWritten = wire::Write(listOut, players);
  EXPECT_LT(listWritten, 200u);
  EXPECT_LE(listOut.Size(), wire::kMaxDatagramBytes);
  wire::PlayerList listRead;
  ASSERT_TRUE(Decode(listOut.Bytes(), listRead));
  EXPECT_EQ(listRead.players.size(), listWritten);
}

}  // namespace
