// Keep-alives and position updates on a real UDP socket over loopback.

#include <gtest/gtest.h>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "platform/udp.h"
#include "tests/shell/headless_game.h"

namespace {

struct Received {
  wire::Header header;
  wire::PositionUpdate position;
  int clock;
};

class NetPacing : public ::testing::Test {
 protected:
  void SetUp() override {
    local = &h.AddLocalPlayer();
    server = platform::UdpStream::Create(0);
    ASSERT_TRUE(server);
    h.game.net.udpStream = platform::UdpStream::Create(0);
    ASSERT_TRUE(h.game.net.udpStream);
    h.game.net.serverAddress = platform::ResolveAddress("127.0.0.1");
    h.game.net.serverPort = server->LocalPort();
    h.game.shell.onlineMode = 1;
    auto& pacing = h.game.shell.net;
    pacing.netSequence = 1;
    pacing.lastKeepAlive = h.game.Clock();
    pacing.lastPositionSend = h.game.Clock();
    pacing.positionInterval = 100;
  }

  // Runs frames of `step` ms for `duration` ms and collects what the server got.
  void Run(int duration, int step, bool answerPositions) {
    for (int t = 0; t < duration; t += step) {
      h.Frame(uint32_t(step));
      while (server->Receive() != 0) {
        Received r{};
        auto& in = server->In();
        ASSERT_TRUE(wire::ReadHeader(in, r.header));
        if (r.header.type == wire::kPosition) {
          ASSERT_TRUE(wire::Read(in, r.position));
          if (answerPositions) h.game.shell.net.positionUnanswered = 0;
        }
        r.clock = h.game.Clock();
        received.push_back(r);
      }
    }
  }

  std::vector<Received> OfType(int type) const {
    std::vector<Received> out;
    for (const auto& r : received)
      if (r.header.type == type) out.push_back(r);
    return out;
  }

  HeadlessGame h;
  shell::Player* local = nullptr;
  std::unique_ptr<platform::UdpStream> server;
  std::vector<Received> received;
};

TEST_F(NetPacing, KeepAliveGoesOutEveryThreeSeconds) {
  const int joined = h.game.Clock();
  Run(6100, 50, true);
  const auto keepAlives = OfType(wire::kKeepAlive);
  ASSERT_EQ(keepAlives.size(), 2u);
  EXPECT_EQ(keepAlives[0].clock - joined, 3000);
  EXPECT_EQ(keepAlives[1].clock - joined, 6000);
  EXPECT_EQ(local->lastPing, keepAlives[1].clock);
}

TEST_F(NetPacing, EveryDatagramTakesTheNextSequenceNumber) {
  Run(3500, 50, true);
  ASSERT_GT(received.size(), 10u);
  for (size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i].header.sendId, int(i) + 1);
  EXPECT_EQ(h.game.shell.net.netSequence, int(received.size()) + 1);
}

TEST_F(NetPacing, AnsweredPositionsGoOutEveryInterval) {
  // The view rests against the top of a room below the first screen row, so the
  // camera leaves the offsets alone.
  h.game.shell.camera.camTileY = 19;
  h.game.shell.camera.topLock = 1;
  h.game.shell.camera.OffsetX = -648;
  h.game.shell.camera.OffsetY = -456;
  local->x = 100.7f;
  local->y = -20.5f;
  // Ground under the feet (row 19 + 3), so the player stays where it is.
  for (int column = 0; column < 27; ++column) h.game.world.tileMap.Set(column, 22, 1, 0);
  local->frame = 300;
  local->motion = -1;
  Run(1000, 50, true);
  const auto positions = OfType(wire::kPosition);
  ASSERT_EQ(positions.size(), 10u);
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_EQ(positions[i].clock - positions[i - 1].clock, 100);
  EXPECT_EQ(positions[0].position.x, 748);
  EXPECT_EQ(positions[0].position.y, 435);
  EXPECT_EQ(positions[0].position.frame, 300 & 255);
  EXPECT_EQ(positions[0].position.motion, 255);
}

// With no answer the next due update is skipped once, then sent again.
TEST_F(NetPacing, AnUnansweredPositionSkipsOneIntervalOnly) {
  Run(1000, 50, false);
  const auto positions = OfType(wire::kPosition);
  ASSERT_EQ(positions.size(), 5u);
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_EQ(positions[i].clock - positions[i - 1].clock, 200);
}

TEST_F(NetPacing, NothingIsSentOffline) {
  h.game.shell.onlineMode = 0;
  Run(4000, 100, true);
  EXPECT_TRUE(received.empty());
}

}  // namespace
