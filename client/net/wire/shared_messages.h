#pragma once
// The messages that go both ways with the same body: the keep-alive, the ACK, the
// deletion of a shared object and the deletion of map tiles.

#include <cstdint>

#include "client/net/wire/message_header.h"
#include "platform/stream.h"

namespace wire {

// Type 5: the client's keep-alive and the server's answer are the header alone.
struct KeepAlive {
  static constexpr int kType = kKeepAlive;
  int32_t sendId = 0;
  bool operator==(const KeepAlive&) const = default;
};

// Type 7: confirms the message sent under `acknowledged`.
struct Ack {
  static constexpr int kType = kAck;
  int32_t sendId = 0;
  int32_t acknowledged = 0;
  bool operator==(const Ack&) const = default;
};

// What a delete-object message removes.
enum DeletedObject {
  kShotGone = 1,
  kEnemyKilled = 2,
  kAmmoTaken = 3,
  kAmmoBack = 4,  // only from the server
};

// Type 11: a shot, an enemy or an ammunition pickup is gone (or back); reliable.
// Values of `what` outside 1 to 4 are read as they are: a receiver ignores them.
struct DeleteObject {
  static constexpr int kType = kDeleteObject;
  int32_t sendId = 0;
  int what = 0;
  int32_t objectId = 0;
  bool operator==(const DeleteObject&) const = default;
};

// A `count` of 255 from the server means the tile at x, y grows back as tile `extra`.
constexpr int kTileGrowsBack = 255;

// Type 13: `count` map cells from (tileX, tileY) to the right are destroyed; reliable.
struct DeleteTiles {
  static constexpr int kType = kDeleteTiles;
  int32_t sendId = 0;
  int32_t tileX = 0;
  int32_t tileY = 0;
  int count = 0;
  int32_t extra = 0;
  bool operator==(const DeleteTiles&) const = default;
};

void Write(platform::ByteWriter& out, const KeepAlive& message);
bool Read(platform::ByteReader& in, KeepAlive& message);
void Write(platform::ByteWriter& out, const Ack& message);
bool Read(platform::ByteReader& in, Ack& message);
void Write(platform::ByteWriter& out, const DeleteObject& message);
bool Read(platform::ByteReader& in, DeleteObject& message);
void Write(platform::ByteWriter& out, const DeleteTiles& message);
bool Read(platform::ByteReader& in, DeleteTiles& message);

}  // namespace wire
