#pragma once
// Every datagram starts with the sender's sequence number and the message type.

#include <cstdint>

#include "platform/stream.h"

namespace wire {

enum MessageType {
  kJoinRequest = 1,
  kLeave = 2,
  kChat = 3,
  kInfo = 4,
  kKeepAlive = 5,
  kPosition = 6,
  kAck = 7,
  kShot = 8,
  kInfoRequest = 9,
  kEnemyJump = 10,
  kDeleteObject = 11,
  kServerQuery = 12,
  kDeleteTiles = 13,
};

struct Header {
  int32_t sendId = 0;
  int type = 0;
};

void WriteHeader(platform::ByteWriter& out, const Header& header);
// False when the datagram is too short to hold a header.
bool ReadHeader(platform::ByteReader& in, Header& header);

}  // namespace wire
