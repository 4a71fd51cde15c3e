#pragma once
// Every datagram starts with the sender's sequence number and the message type.
//
// Each message of the protocol is a plain struct in client_messages.h,
// server_messages.h or shared_messages.h with one `Write` and one `Read`
// overload. `Write` appends the header and the body; `Read` takes the body that
// follows a header read by `ReadHeader` and leaves `sendId` to the caller. A
// `Read` returns false when the datagram ends inside a field or a value is out of
// range; the fields then hold what was read, missing bytes as zero.

#include <cstddef>
#include <cstdint>

#include "platform/stream.h"

namespace wire {

enum MessageType {
  kJoinRequest = 1,
  kLeave = 2,  // from the server: another player left
  kChat = 3,
  kInfo = 4,  // the info reply, or at any other time a player list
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

// Nothing past this many bytes of a datagram is ever read, and no writer makes a
// longer one.
constexpr size_t kMaxDatagramBytes = 1024;
// Server queries and their answers do not use the sequence counter.
constexpr int32_t kQuerySendId = -1;

struct Header {
  int32_t sendId = 0;
  int type = 0;
};

void WriteHeader(platform::ByteWriter& out, const Header& header);
// False when the datagram is too short to hold a header. Any type number is
// returned; what a receiver does with one it does not know is its own choice.
bool ReadHeader(platform::ByteReader& in, Header& header);

}  // namespace wire
