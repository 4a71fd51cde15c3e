#include "client/net/wire/message_header.h"

namespace wire {

void WriteHeader(platform::ByteWriter& out, const Header& header) {
  out.WriteInt(header.sendId);
  out.WriteByte(header.type);
}

bool ReadHeader(platform::ByteReader& in, Header& header) {
  if (in.Remaining() < 5) return false;
  header.sendId = in.ReadInt();
  header.type = in.ReadByte();
  return true;
}

}  // namespace wire
