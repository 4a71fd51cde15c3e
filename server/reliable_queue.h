#pragma once
// The messages a client must acknowledge, queued per client. Each is sent under
// one SendID, taken at its first transmission, and repeated under it until the
// client's ACK comes or the repeats run out.
//
// Two rules keep a client's picture right when datagrams are lost or overtake one
// another: messages about the same thing (a player slot, a map cell, a pickup)
// carry the same key, and a message waits while an earlier one with its key is
// unacknowledged, so "left" never overtakes "joined" and "grows back" never
// overtakes "destroyed"; and only a few messages are in flight at once, because a
// client takes one datagram per frame and would otherwise be sent repeats of
// messages still waiting in its queue.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <variant>

#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"

namespace server {

using ReliableMessage = std::variant<wire::PlayerLeft, wire::PlayerList, wire::ShotRelay, wire::EnemyJump,
                                     wire::DeleteObject, wire::DeleteTiles>;

// Keys name what a message is about; kNoKey orders nothing.
constexpr uint64_t kNoKey = 0;
uint64_t SlotKey(int playerId);
uint64_t CellKey(int tileX, int tileY);
uint64_t PickupKey(int pickupId);
uint64_t EnemyKey(int enemyId);

constexpr int64_t kResendInterval = 400;
constexpr int kMaxTransmissions = 6;
constexpr size_t kFlightWindow = 16;
// A client that acknowledges nothing is timed out long before its queue reaches this.
constexpr size_t kMaxQueued = 4096;

class ReliableQueue {
 public:
  using TakeSendId = std::function<int32_t()>;
  using Transmit = std::function<void(const ReliableMessage& message, int32_t sendId)>;

  // False when the queue is full and the message was dropped.
  bool Push(const ReliableMessage& message, uint64_t key = kNoKey);
  // Removes the message sent under the SendID; false when none was.
  bool Acknowledge(int32_t sendId);
  // Sends first transmissions that may go and repeats that are due; drops a message
  // once its last transmission has had its time to be acknowledged.
  void Pump(int64_t now, const TakeSendId& takeSendId, const Transmit& transmit);
  // When Pump next has something to do; INT64_MAX when nothing is queued.
  int64_t NextDue(int64_t now) const;

  size_t Size() const { return pending_.size(); }
  bool Empty() const { return pending_.empty(); }

 private:
  struct Pending {
    ReliableMessage message;
    uint64_t key = kNoKey;
    int32_t sendId = 0;
    int64_t lastSend = 0;
    int sends = 0;
  };
  std::deque<Pending> pending_;
};

}  // namespace server
