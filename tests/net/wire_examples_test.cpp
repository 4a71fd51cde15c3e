// Datagrams byte for byte, as a server written by someone else will see them.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/net/wire_test_support.h"

namespace {

using wire_test::Bytes;
using wire_test::Decode;
using wire_test::Encode;

TEST(WireBytes, JoinRequestCarriesNameLineAndSuitColour) {
  // The name "Kai" goes out as three single bytes, then a carriage return and a line feed, then
  // the suit colour byte.
  EXPECT_EQ(Encode(wire::JoinRequest{1, "Kai", 3}), (Bytes{1, 0, 0, 0, 1, 0x4B, 0x61, 0x69, 0x0D, 0x0A, 3}));
}

TEST(WireBytes, AckCarriesTheAcknowledgedSendId) {
  // The acknowledged send ID, 5, follows the header as a four-byte little-endian integer.
  EXPECT_EQ(Encode(wire::Ack{7, 5}), (Bytes{7, 0, 0, 0, 7, 5, 0, 0, 0}));
}

TEST(WireBytes, ServerQueryIsTheHeaderWithSendIdMinusOne) {
  // The query has no body, and its send ID of -1 is four 0xFF bytes.
  EXPECT_EQ(Encode(wire::ServerQuery{}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 12}));
}

TEST(WireBytes, OutOfPlayPositionEntryEndsAfterX) {
  wire::Positions positions{3, {{2, wire::kOutOfPlay}, {4, 258, -1, 7, 255}}};
  EXPECT_EQ(Encode(positions), (Bytes{3, 0, 0, 0, 6,                 // header
                                      2, 0x19, 0xFC, 0xFF, 0xFF,     // ID 2 at -999: 5 bytes
                                      4, 2, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 7, 255}));  // 11 bytes
  wire::Positions read;
  // Reading back gives an equal list, so the reader knows from x alone where the shorter entry
  // stops.
  ASSERT_TRUE(Decode(Encode(positions), read));
  EXPECT_EQ(read, positions);
}

TEST(WireBytes, ShotIsFixedFieldsAndSinglePrecisionPower) {
  // The power 1.5f goes out as its four IEEE single-precision bytes, low byte first: 0, 0, 0xC0,
  // 0x3F.
  EXPECT_EQ(Encode(wire::Shot{9, -1, 2, 180, 4, 1.5f}),
            (Bytes{9, 0, 0, 0, 8, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 180, 0, 0, 0, 4, 0, 0, 0xC0, 0x3F}));
  // A relayed shot adds a four-byte value after the power; here 300 is 0x2C, 1, 0, 0.
  EXPECT_EQ(Encode(wire::ShotRelay{9, 0, 0, 0, 1, 0.0f, 300}),
            (Bytes{9, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0x2C, 1, 0, 0}));
}

TEST(WireBytes, DeleteMessagesKeepTheirFieldOrder) {
  // The one-byte field comes first, then 70000 as the four bytes 0x70, 0x11, 1, 0.
  EXPECT_EQ(Encode(wire::DeleteObject{5, 2, 70000}), (Bytes{5, 0, 0, 0, 11, 2, 0x70, 0x11, 1, 0}));
  // Each of the four fields after the header takes four bytes, in the order they are given.
  EXPECT_EQ(Encode(wire::DeleteTiles{6, 3, 4, 1, 0}),
            (Bytes{6, 0, 0, 0, 13, 3, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST(WireText, CharactersAreSingleBytesBothWays) {
  // char(233) is a byte above 127. It goes out as the single byte 233 and comes back unchanged,
  // with no multi-byte encoding.
  const std::string accented = std::string("caf") + char(233);
  const Bytes bytes = Encode(wire::ChatLine{2, accented});
  EXPECT_EQ(bytes, (Bytes{2, 0, 0, 0, 3, 'c', 'a', 'f', 233, 13, 10}));
  wire::ChatLine read;
  ASSERT_TRUE(Decode(bytes, read));
  ASSERT_EQ(read.text.size(), 4u);
  EXPECT_EQ(uint8_t(read.text[3]), 233);
}

TEST(WireText, LineEndsAtLineFeedOrZeroByte) {
  struct Case {
    const char* name;
    Bytes body;
    std::string text;
  };
  // The body is the player byte 4, then the text. The text stops at the first line feed or zero
  // byte and drops carriage returns. If neither comes, it runs to the end of the datagram, and
  // every case still reads as a whole message.
  const Case cases[] = {
      {"line feed", {'a', 'b', 10, 'c', 'd'}, "ab"},
      {"zero byte", {'a', 'b', 0, 'c', 'd'}, "ab"},
      {"carriage returns dropped", {'a', 13, 'b', 13, 10}, "ab"},
      {"end of the datagram", {'a', 'b'}, "ab"},
      {"empty", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes{1, 0, 0, 0, 3, 4};
    bytes.insert(bytes.end(), c.body.begin(), c.body.end());
    wire::ChatRelay read;
    ASSERT_TRUE(Decode(bytes, read));
    EXPECT_EQ(read.playerId, 4);
    EXPECT_EQ(read.text, c.text);
  }
}

// A text is written as the reader will see it, so a line break cannot move the
// fields that follow it.
TEST(WireText, WrittenTextStopsWhereTheReaderWould) {
  // The name is cut at its line feed and the carriage return dropped, so colour 3 sits right after
  // "Kai" and its line end, where a reader looks for it.
  EXPECT_EQ(Encode(wire::JoinRequest{1, "Ka\ri\nBob", 3}), (Bytes{1, 0, 0, 0, 1, 'K', 'a', 'i', 13, 10, 3}));
  // The zero byte ends the text, so "there" is never sent.
  EXPECT_EQ(Encode(wire::ChatLine{1, std::string("hi\0there", 8)}), (Bytes{1, 0, 0, 0, 3, 'h', 'i', 13, 10}));
  wire::JoinRequest read;
  // Read back, the name stops at the line feed and the colour byte after it is still found.
  ASSERT_TRUE(Decode(Encode(wire::JoinRequest{1, "Ka\nBob", 9}), read));
  EXPECT_EQ(read.name, "Ka");
  EXPECT_EQ(read.suitColour, 9);
}

TEST(WireText, LongTextIsCutToKeepTheDatagramWithinLimit) {
  const std::string longText(3000, 'x');
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Every text is 3000 characters, far past the 1024-byte limit, so each writer has to shorten its
  // texts.
  wire::InfoReply reply{1, longText, 2, 5, {longText, longText, longText}, {}};
  const Case cases[] = {
      {"chat", Encode(wire::ChatLine{1, longText})},
      {"chat relay", Encode(wire::ChatRelay{1, 2, longText})},
      {"join request", Encode(wire::JoinRequest{1, longText, 4})},
      {"info reply", Encode(reply)},
      {"query answer", Encode(wire::QueryAnswer{wire::kQuerySendId, longText, longText, 3, 16})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each datagram comes to exactly 1024 bytes: the texts are cut just enough to leave room for
    // the fields written after them.
    EXPECT_EQ(c.bytes.size(), wire::kMaxDatagramBytes);
  }
  // The fields after a cut text are still there.
  wire::JoinRequest join;
  // cases[2] is the join request and cases[3] the info reply; their fixed fields survive the cut
  // text before them.
  ASSERT_TRUE(Decode(cases[2].bytes, join));
  EXPECT_EQ(join.suitColour, 4);
  wire::InfoReply readReply;
  ASSERT_TRUE(Decode(cases[3].bytes, readReply));
  EXPECT_EQ(readReply.gameMode, 2);
  EXPECT_EQ(readReply.checksum, 5);
  wire::QueryAnswer answer;
  ASSERT_TRUE(Decode(cases[4].bytes, answer));
  EXPECT_EQ(answer.players, 3);
  EXPECT_EQ(answer.maxPlayers, 16);
}

TEST(WireHeader, ShortDatagramHasNoHeader) {
  // Every length below five fails, even though all the bytes are nonzero.
  for (size_t size = 0; size < 5; ++size) {
    SCOPED_TRACE(size);
    platform::ByteReader in(Bytes(size, 1));
    wire::Header header;
    EXPECT_FALSE(wire::ReadHeader(in, header));
  }
  // The send ID 0xFE, 0xFF, 0xFF, 0xFF reads as a signed -2, and the type byte is taken as
  // unsigned, so it reads as 200.
  platform::ByteReader in(Bytes{0xFE, 0xFF, 0xFF, 0xFF, 200});
  wire::Header header;
  ASSERT_TRUE(wire::ReadHeader(in, header));
  EXPECT_EQ(header.sendId, -2);
  EXPECT_EQ(header.type, 200);
}

}  // namespace
