#pragma once
// The entry lists that fill a datagram to its end: player entries (type 4) and
// position entries (type 6).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"

namespace wire {

// Player IDs are slots of the 16-slot player table; 254 and 255 are never players.
constexpr int kPlayerIds = 16;
// A position entry with this x says the player is out of play and ends after x.
constexpr int32_t kOutOfPlay = -999;

// IDs from 16 to 253 name no slot and no reserved value: their entries are read
// past and dropped, so no receiver ever looks them up.
bool IsDroppedPlayerId(int playerId);

struct PlayerEntry {
  int playerId = 0;
  std::string name;
  int suitColour = 0;
  bool operator==(const PlayerEntry&) const = default;
};

struct PositionEntry {
  int playerId = 0;
  int32_t x = 0;  // world pixels, or kOutOfPlay
  int32_t y = 0;  // y, frame and motion are 0 and not sent when out of play
  int frame = 0;
  int motion = 0;  // the motion code, 255 for none
  bool operator==(const PositionEntry&) const = default;
};

// Read entries until the datagram is used up: none when it ends right after the
// fields before the list. False when it ends inside an entry; the complete entries
// before that one are kept.
bool ReadPlayerEntries(platform::ByteReader& in, std::vector<PlayerEntry>& entries);
bool ReadPositionEntries(platform::ByteReader& in, std::vector<PositionEntry>& entries);

// Write entries from `first` on while whole entries fit in the datagram; returns
// how many were written, so that a sender can put the rest in another datagram.
size_t WritePlayerEntries(platform::ByteWriter& out, const std::vector<PlayerEntry>& entries, size_t first = 0);
size_t WritePositionEntries(platform::ByteWriter& out, const std::vector<PositionEntry>& entries,
                            size_t first = 0);

}  // namespace wire
