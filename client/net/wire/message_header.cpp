/*
 * The header is the 4-byte sendId followed by the type byte, five bytes in all. Reading checks all
 * five are present before reading either field.
 */
#include "client/net/wire/message_header.h"

#include "client/net/wire/wire_fields.h"

namespace wire {

void WriteHeader(platform::ByteWriter& out, const Header& header) {
  out.WriteInt(header.sendId);
  out.WriteByte(header.type);
}

bool ReadHeader(platform::ByteReader& in, Header& header) {
  const bool whole = HasBytes(in, 5);
  header.sendId = ReadIntField(in);
  header.type = ReadByteField(in);
  return whole;
}

}  // namespace wire
