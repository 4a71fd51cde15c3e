#include "client/net/wire/client_messages.h"

#include "client/net/wire/message_header.h"

namespace wire {

void WriteKeepAlive(platform::ByteWriter& out, const KeepAlive& message) {
  WriteHeader(out, {message.sendId, kKeepAlive});
}

void WritePosition(platform::ByteWriter& out, const PositionUpdate& message) {
  WriteHeader(out, {message.sendId, kPosition});
  out.WriteInt(message.x);
  out.WriteInt(message.y);
  out.WriteByte(message.frame);
  out.WriteByte(message.motion);
}

bool ReadPosition(platform::ByteReader& in, PositionUpdate& message) {
  if (in.Remaining() < 10) return false;
  message.x = in.ReadInt();
  message.y = in.ReadInt();
  message.frame = in.ReadByte();
  message.motion = in.ReadByte();
  return true;
}

}  // namespace wire
