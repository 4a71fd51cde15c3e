/*
 * Builds the ordering keys and runs one client's queue of messages that need an ACK. Push adds at
 * the tail. Pump walks front to back, sending first transmissions and repeats that are due.
 * Acknowledge removes a sent entry. NextDue tells the loop when Pump next has work. Pump and
 * NextDue use the same two gates: an unsent message waits while an earlier entry has its key, and
 * at most kFlightWindow entries are in flight.
 */
#include "server/reliable_queue.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "client/world/map_dimensions.h"

namespace server {

namespace {

constexpr uint64_t kSlotKind = 1;
constexpr uint64_t kCellKind = 2;
constexpr uint64_t kPickupKind = 3;
constexpr uint64_t kEnemyKind = 4;

// The kind goes in the high 32 bits and the value in the low 32. Kinds start at 1, so no key
// equals kNoKey; SlotKey(3) is (1 << 32) | 3.
uint64_t Key(uint64_t kind, uint32_t value) { return (kind << 32) | value; }

}  // namespace

uint64_t SlotKey(int playerId) { return Key(kSlotKind, uint32_t(playerId)); }
uint64_t CellKey(int tileX, int tileY) { return Key(kCellKind, uint32_t(tileX * world::kMapRows + tileY)); }
uint64_t PickupKey(int pickupId) { return Key(kPickupKind, uint32_t(pickupId)); }
uint64_t EnemyKey(int enemyId) { return Key(kEnemyKind, uint32_t(enemyId)); }

bool ReliableQueue::Push(const ReliableMessage& message, uint64_t key) {
  if (pending_.size() >= kMaxQueued) return false;
  pending_.push_back({message, key});
  return true;
}

bool ReliableQueue::Acknowledge(int32_t sendId) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    // Unsent entries still carry sendId 0, so the sends check keeps an ACK from removing a message
    // that was never transmitted.
    if (it->sends > 0 && it->sendId == sendId) {
      pending_.erase(it);
      return true;
    }
  }
  return false;
}

namespace {

bool Seen(const std::vector<uint64_t>& keys, uint64_t key) {
  return key != kNoKey && std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void ReliableQueue::Pump(int64_t now, const TakeSendId& takeSendId, const Transmit& transmit) {
  size_t inFlight = size_t(std::count_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.sends > 0; }));
  // Messages in flight not yet passed in this walk; once none is left and the
  // window is full, nothing further down can go.
  size_t inFlightAhead = inFlight;
  std::vector<uint64_t> earlierKeys;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (inFlightAhead == 0 && inFlight >= kFlightWindow) break;
    Pending& p = *it;
    if (p.sends > 0) --inFlightAhead;
    if (p.sends == 0) {
      // earlierKeys holds the keys of every earlier entry, sent or not, so a message also waits
      // behind an earlier one that is itself still waiting.
      if (!Seen(earlierKeys, p.key) && inFlight < kFlightWindow) {
        p.sendId = takeSendId();
        transmit(p.message, p.sendId);
        p.sends = 1;
        p.lastSend = now;
        ++inFlight;
      }
    } else if (now - p.lastSend >= kResendInterval) {
      // A message is dropped one interval after its last repeat: sent at t, repeated until t+2000,
      // it is erased at t+2400.
      if (p.sends >= kMaxTransmissions) {
        it = pending_.erase(it);
        --inFlight;
        continue;
      }
      transmit(p.message, p.sendId);
      ++p.sends;
      p.lastSend = now;
    }
    // An erased entry skips this step, so its key no longer holds back later messages.
    if (p.key != kNoKey) earlierKeys.push_back(p.key);
    ++it;
  }
}

int64_t ReliableQueue::NextDue(int64_t now) const {
  int64_t due = std::numeric_limits<int64_t>::max();
  size_t inFlight = 0;
  for (const Pending& p : pending_) {
    if (p.sends > 0) {
      ++inFlight;
      due = std::min(due, p.lastSend + kResendInterval);
    }
  }
  // With the window full, only repeats can be due.
  if (inFlight >= kFlightWindow) return due;
  // A first transmission that may go now; one that waits behind its key waits for
  // an ACK, and an ACK comes as a datagram, which wakes the server anyway.
  std::vector<uint64_t> earlierKeys;
  for (const Pending& p : pending_) {
    if (p.sends == 0 && !Seen(earlierKeys, p.key)) return now;
    if (p.key != kNoKey) earlierKeys.push_back(p.key);
  }
  return due;
}

}  // namespace server
