// The queue of messages a client must acknowledge, on its own with a scripted clock.
#include "server/reliable_queue.h"

#include <gtest/gtest.h>

namespace {

using server::ReliableQueue;

// One transmission as the send callback saw it, stamped with the time that was pumped.
struct Sent {
  int32_t sendId;
  int type;
  int64_t at;
};

class Queue : public testing::Test {
 protected:
  // Hands the queue the time, a SendID source counting up from nextId, and a sender that records
  // each transmission; std::visit reads kType from whichever message the variant holds.
  void Pump(int64_t at) {
    now = at;
    queue.Pump(
        now, [this] { return nextId++; },
        [this](const server::ReliableMessage& m, int32_t sendId) {
          sent.push_back({sendId, std::visit([](const auto& message) { return message.kType; }, m), now});
        });
  }
  ReliableQueue queue;
  std::vector<Sent> sent;
  int32_t nextId = 100;
  int64_t now = 0;
};

TEST_F(Queue, AMessageTakesItsSendIdAtItsFirstTransmissionAndKeepsIt) {
  queue.Push(wire::ShotRelay{});
  queue.Push(wire::PlayerLeft{0, 3});
  nextId = 500;  // SendIDs handed out before the first transmission do not count
  Pump(1000);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].sendId, 500);
  EXPECT_EQ(sent[1].sendId, 501);
  // A repeat reuses the SendID of the first transmission.
  Pump(1000 + server::kResendInterval);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2].sendId, 500);
  EXPECT_EQ(sent[3].sendId, 501);
}

TEST_F(Queue, RepeatsAreSpacedAndBoundedAndAnAckEndsThem) {
  queue.Push(wire::ShotRelay{});
  queue.Push(wire::DeleteObject{});
  // Pumping every 10 units across ten intervals gives every due repeat its chance. last starts one
  // interval back so the first shot at time 0 passes the spacing check.
  for (int64_t t = 0; t <= 10 * server::kResendInterval; t += 10) Pump(t);
  int shots = 0;
  int64_t last = -server::kResendInterval;
  for (const Sent& s : sent) {
    if (s.type != wire::kShot) continue;
    ++shots;
    EXPECT_GE(s.at - last, server::kResendInterval);
    last = s.at;
  }
  EXPECT_EQ(shots, server::kMaxTransmissions);
  EXPECT_TRUE(queue.Empty()) << "dropped after the last transmission had its time";

  sent.clear();
  queue.Push(wire::ShotRelay{});
  Pump(20000);
  ASSERT_EQ(sent.size(), 1u);
  // An ACK for an ID not in the queue is refused and changes nothing.
  EXPECT_FALSE(queue.Acknowledge(sent[0].sendId + 1));
  EXPECT_TRUE(queue.Acknowledge(sent[0].sendId));
  EXPECT_TRUE(queue.Empty());
  Pump(30000);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(Queue, AMessageWaitsWhileAnEarlierOneAboutTheSameThingIsUnacknowledged) {
  // Messages with the same key go out one at a time. The leave for slot 4 and the second change to
  // cell (1,1) must wait, while cell (2,1) has its own key and goes at once.
  queue.Push(wire::PlayerList{0, {{4, "Ann", 1}}}, server::SlotKey(4));
  queue.Push(wire::DeleteTiles{0, 1, 1, 1, 0}, server::CellKey(1, 1));
  queue.Push(wire::PlayerLeft{0, 4}, server::SlotKey(4));
  queue.Push(wire::DeleteTiles{0, 1, 1, 255, 3}, server::CellKey(1, 1));
  queue.Push(wire::DeleteTiles{0, 2, 1, 1, 0}, server::CellKey(2, 1));
  Pump(0);
  ASSERT_EQ(sent.size(), 3u);
  // PlayerList goes out with type kInfo.
  EXPECT_EQ(sent[0].type, wire::kInfo);
  EXPECT_EQ(sent[1].type, wire::kDeleteTiles);
  EXPECT_EQ(sent[2].type, wire::kDeleteTiles);
  EXPECT_EQ(queue.NextDue(0), server::kResendInterval) << "the waiting ones wait for an ACK, not a timer";

  queue.Acknowledge(sent[0].sendId);
  Pump(10);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3].type, wire::kLeave);
}

TEST_F(Queue, OnlyAFewMessagesAreInFlightAtOnce) {
  for (size_t i = 0; i < server::kFlightWindow + 5; ++i) queue.Push(wire::ShotRelay{});
  Pump(0);
  EXPECT_EQ(sent.size(), server::kFlightWindow);
  // With the window full and nothing due, the next event is the first resend.
  EXPECT_EQ(queue.NextDue(0), server::kResendInterval);
  queue.Acknowledge(sent[3].sendId);
  queue.Acknowledge(sent[7].sendId);
  // Two ACKs free two places in the window, so sending is due at once.
  EXPECT_EQ(queue.NextDue(5), 5);
  Pump(5);
  EXPECT_EQ(sent.size(), server::kFlightWindow + 2);
}

TEST_F(Queue, AFullQueueRefusesMore) {
  for (size_t i = 0; i < server::kMaxQueued; ++i) ASSERT_TRUE(queue.Push(wire::ShotRelay{}));
  EXPECT_FALSE(queue.Push(wire::ShotRelay{}));
  EXPECT_EQ(queue.Size(), server::kMaxQueued);
}

}  // namespace
