// The client's own schedule: keep-alives and position updates.
#include "client/net/wire/client_messages.h"

#include <gtest/gtest.h>

#include "client/net/wire/message_header.h"
#include "client/net/wire/shared_messages.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The body is empty: the send ID 7 goes out as four little-endian bytes, then the type byte, five
// bytes in all.
TEST(WireKeepAlive, IsTheHeaderAlone) {
  platform::ByteWriter out;
  wire::Write(out, wire::KeepAlive{7});
  EXPECT_EQ(out.Bytes(), (Bytes{7, 0, 0, 0, 5}));
}

TEST(WirePosition, WritesWorldPositionFrameAndMotion) {
  platform::ByteWriter out;
  wire::Write(out, wire::PositionUpdate{258, -2, 300, 269, 255});
  // Send ID 258 becomes 2, 1, 0, 0, x of -2 is four two's-complement bytes, and y of 300 is 0x2C,
  // 1, 0, 0. Frame and motion take one byte each, so a frame of 269 keeps only its low byte, 13,
  // as the read-back below confirms.
  EXPECT_EQ(out.Bytes(), (Bytes{2, 1, 0, 0, 6, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 1, 0, 0, 13, 255}));

  platform::ByteReader in(out.Bytes());
  wire::Header header;
  ASSERT_TRUE(wire::ReadHeader(in, header));
  EXPECT_EQ(header.sendId, 258);
  EXPECT_EQ(header.type, wire::kPosition);
  wire::PositionUpdate read;
  ASSERT_TRUE(wire::Read(in, read));
  EXPECT_EQ(read.x, -2);
  EXPECT_EQ(read.y, 300);
  EXPECT_EQ(read.frame, 13);
  EXPECT_EQ(read.motion, 255);
}

TEST(WirePosition, RefusesADatagramThatEndsInsideAField) {
  platform::ByteWriter out;
  wire::Write(out, wire::PositionUpdate{1, 10, 20, 3, 4});
  Bytes cut = out.Bytes();
  // Dropping the last byte leaves the motion byte missing, so the header still reads but the body
  // is refused.
  cut.pop_back();
  platform::ByteReader in(cut);
  wire::Header header;
  ASSERT_TRUE(wire::ReadHeader(in, header));
  wire::PositionUpdate read;
  EXPECT_FALSE(wire::Read(in, read));
  // Three bytes cannot hold the five-byte header.
  platform::ByteReader tooShort(Bytes{1, 0, 0});
  EXPECT_FALSE(wire::ReadHeader(tooShort, header));
}

}  // namespace
