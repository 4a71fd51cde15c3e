// Every message reads back as it was written, and a datagram that ends inside a
// field or carries a value out of range is refused.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "tests/net/wire_test_support.h"

namespace {

using wire_test::Bytes;
using wire_test::Decode;
using wire_test::Encode;

// Each case keeps the bytes written once, so the refusal test can cut those same bytes at every
// length.
struct MessageCase {
  std::string name;
  Bytes bytes;
  // Reads the bytes as the message and tells whether it equals the one written.
  std::function<bool(const Bytes&, bool& equal)> decode;
  // Messages whose last field is a text (or a list) have no field to end inside.
  bool endsOpen = false;
};

template <typename Message>
MessageCase Case(const std::string& name, const Message& message, bool endsOpen = false) {
  return {name, Encode(message),
          [message](const Bytes& bytes, bool& equal) {
            Message read;
            const bool ok = Decode(bytes, read);
            equal = read == message;
            return ok;
          },
          endsOpen};
}

std::vector<MessageCase> AllMessages() {
  // This string holds bytes above 127, so it tests that names and texts keep 8-bit characters
  // through a round trip.
  const std::string high = std::string("\xE9\xFF") + "x";
  // The cases reach the edges: the largest and smallest 32-bit values, 255 in byte fields, empty
  // texts, the reserved player IDs 254 and 255, and an out-of-play entry.
  return {
      Case("join request", wire::JoinRequest{1, "Kai", 3}),
      Case("join request, 8-bit name", wire::JoinRequest{7, high, 255}),
      Case("leave", wire::LeaveRequest{-5}),
      Case("chat", wire::ChatLine{11, "hello there"}, true),
      Case("empty chat", wire::ChatLine{11, ""}, true),
      Case("keep-alive", wire::KeepAlive{2147483647}),
      Case("position", wire::PositionUpdate{3, -700, 99999, 255, 31}),
      Case("shot facing right", wire::Shot{4, 100, -20, 270, 5, 3.25f}),
      Case("shot facing left", wire::Shot{4, 0, 0, 180, 0, 0.0f}),
      Case("info request", wire::InfoRequest{8}),
      Case("server query", wire::ServerQuery{}),
      Case("ack", wire::Ack{9, -2147483647 - 1}),
      Case("delete object", wire::DeleteObject{10, 3, 77}),
      Case("delete tiles", wire::DeleteTiles{12, 40, 19, 1, 0}),
      Case("tile grows back", wire::DeleteTiles{12, 40, 19, wire::kTileGrowsBack, 17}),
      Case("player left", wire::PlayerLeft{13, 1}),
      Case("chat relay", wire::ChatRelay{14, 15, high}, true),
      Case("info reply", wire::InfoReply{15, "cave.vxm", 2, -123456, {"Welcome", "", high}, {{1, "Host", 2}, {3, "Bo", 16}}},
           true),
      Case("info reply, nobody there", wire::InfoReply{15, "a.vxm", 0, 0, {"", "", ""}, {}}, true),
      Case("player list", wire::PlayerList{16, {{2, "Ann", 1}, {254, "", 0}, {255, "x", 9}}}, true),
      Case("positions", wire::Positions{17, {{0, 1, 2, 3, 4}, {15, wire::kOutOfPlay}, {3, -999999, 5, 6, 255}}}, true),
      Case("shot relay", wire::ShotRelay{18, 5, 6, 45, 2, 1.0f, 4242}),
      Case("enemy jump", wire::EnemyJump{19, 300, 200, 7, -6.5f, 1}),
      Case("query answer", wire::QueryAnswer{wire::kQuerySendId, "cave", "Co-op", 3, 16}),
  };
}

TEST(WireRoundTrip, EveryMessageReadsBackAsWritten) {
  for (const MessageCase& c : AllMessages()) {
    SCOPED_TRACE(c.name);
    bool equal = false;
    EXPECT_TRUE(c.decode(c.bytes, equal));
    EXPECT_TRUE(equal);
  }
}

TEST(WireRoundTrip, DatagramEndingInsideAFieldIsRefused) {
  for (const MessageCase& c : AllMessages()) {
    // Cutting such a message still leaves a shorter text or fewer entries that read correctly, so
    // these cases cannot be refused by length alone.
    if (c.endsOpen) continue;
    // Every length from the bare 5-byte header up to one byte short is tried, and each must be
    // refused.
    for (size_t size = 5; size < c.bytes.size(); ++size) {
      SCOPED_TRACE(c.name + " cut to " + std::to_string(size));
      bool equal = false;
      EXPECT_FALSE(c.decode(Bytes(c.bytes.begin(), c.bytes.begin() + std::ptrdiff_t(size)), equal));
    }
  }
}

TEST(WireRoundTrip, MissingBytesReadAsZero) {
  // The ACK's last byte is missing: what is there is kept, the rest is zero.
  wire::Ack ack;
  // The three body bytes 0x34, 0x12 and 0xFF fill the integer from its low end, giving 0xFF1234.
  // Decode still reports failure.
  EXPECT_FALSE(Decode(Bytes{1, 0, 0, 0, 7, 0x34, 0x12, 0xFF}, ack));
  EXPECT_EQ(ack.acknowledged, 0xFF1234);
  wire::JoinRequest join;
  // The name is whole but the colour byte is missing, so the colour stays 0 and the message is
  // refused.
  EXPECT_FALSE(Decode(Bytes{1, 0, 0, 0, 1, 'K', 'a', 'i', 13, 10}, join));
  EXPECT_EQ(join.name, "Kai");
  EXPECT_EQ(join.suitColour, 0);
}

TEST(WireRoundTrip, TrailingBytesAreIgnored) {
  Bytes bytes = Encode(wire::Ack{1, 99});
  // Bytes after the last field are never looked at, so the ack still decodes.
  bytes.insert(bytes.end(), {1, 2, 3});
  wire::Ack ack;
  ASSERT_TRUE(Decode(bytes, ack));
  EXPECT_EQ(ack.acknowledged, 99);
}

TEST(WireRanges, ValuesOutsideTheirRangeAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<bool(const Bytes&)> decode;
  };
  // Each helper decodes into a fresh message and returns only whether it was accepted.
  auto shot = [](const Bytes& b) {
    wire::Shot m;
    return Decode(b, m);
  };
  auto relay = [](const Bytes& b) {
    wire::ShotRelay m;
    return Decode(b, m);
  };
  auto jump = [](const Bytes& b) {
    wire::EnemyJump m;
    return Decode(b, m);
  };
  // Weapon codes from 6 upward are refused, and power must be a finite number no less than zero.
  // Jump speed must be finite, but unlike power it may be negative.
  const Case refused[] = {
      {"weapon code 6", Encode(wire::Shot{1, 0, 0, 0, 6, 1.0f}), shot},
      {"weapon code 255", Encode(wire::Shot{1, 0, 0, 0, 255, 1.0f}), shot},
      {"power not a number", Encode(wire::Shot{1, 0, 0, 0, 1, nan}), shot},
      {"infinite power", Encode(wire::Shot{1, 0, 0, 0, 1, -inf}), shot},
      {"negative power", Encode(wire::Shot{1, 0, 0, 0, 1, -1.0f}), shot},
      {"relayed negative power", Encode(wire::ShotRelay{1, 0, 0, 0, 1, -1.0f, 3}), relay},
      {"relayed weapon code 6", Encode(wire::ShotRelay{1, 0, 0, 0, 6, 1.0f, 3}), relay},
      {"relayed power not a number", Encode(wire::ShotRelay{1, 0, 0, 0, 3, nan, 3}), relay},
      {"jump speed not a number", Encode(wire::EnemyJump{1, 0, 0, 2, nan, 0}), jump},
      {"infinite jump speed", Encode(wire::EnemyJump{1, 0, 0, 2, inf, 1}), jump},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.decode(c.bytes));
  }
  // Each accepted case sits just inside a bound: weapon code 5, the weapon code 0 with a power of
  // 0.5, and a negative but finite jump speed.
  EXPECT_TRUE(shot(Encode(wire::Shot{1, 0, 0, 0, 5, 1.0f})));
  EXPECT_TRUE(relay(Encode(wire::ShotRelay{1, 0, 0, 0, 0, 0.5f, 3})));
  EXPECT_TRUE(jump(Encode(wire::EnemyJump{1, 0, 0, 2, -4.0f, 7})));
}

}  // namespace
