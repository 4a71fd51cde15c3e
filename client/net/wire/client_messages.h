#pragma once
// Messages a client sends on its own schedule: the keep-alive and the position update.

#include <cstdint>

#include "platform/stream.h"

namespace wire {

struct KeepAlive {
  int32_t sendId = 0;
};

struct PositionUpdate {
  int32_t sendId = 0;
  int32_t x = 0;  // world pixels
  int32_t y = 0;
  int frame = 0;   // 0 to 255
  int motion = 0;  // 0 to 31, 255 for none
};

void WriteKeepAlive(platform::ByteWriter& out, const KeepAlive& message);
void WritePosition(platform::ByteWriter& out, const PositionUpdate& message);
// Read the body after the header. False when the datagram ends inside a field.
bool ReadPosition(platform::ByteReader& in, PositionUpdate& message);

}  // namespace wire
