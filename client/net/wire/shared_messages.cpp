/*
 * Writes and reads the bodies of the messages both sides send. KeepAlive has no body, so its Read
 * always succeeds; the others check their fixed byte count before reading, so a short datagram
 * gives zeros in the missing fields and false.
 */
#include "client/net/wire/shared_messages.h"

#include "client/net/wire/wire_fields.h"

namespace wire {

void Write(platform::ByteWriter& out, const KeepAlive& message) { WriteHeader(out, {message.sendId, kKeepAlive}); }

// Nothing follows the header; bytes after it are ignored.
bool Read(platform::ByteReader&, KeepAlive&) { return true; }

void Write(platform::ByteWriter& out, const Ack& message) {
  WriteHeader(out, {message.sendId, kAck});
  out.WriteInt(message.acknowledged);
}

bool Read(platform::ByteReader& in, Ack& message) {
  const bool whole = HasBytes(in, 4);
  message.acknowledged = ReadIntField(in);
  return whole;
}

void Write(platform::ByteWriter& out, const DeleteObject& message) {
  WriteHeader(out, {message.sendId, kDeleteObject});
  out.WriteByte(message.what);
  out.WriteInt(message.objectId);
}

bool Read(platform::ByteReader& in, DeleteObject& message) {
  // 5 = the what byte plus the 4-byte object ID.
  const bool whole = HasBytes(in, 5);
  message.what = ReadByteField(in);
  message.objectId = ReadIntField(in);
  return whole;
}

void Write(platform::ByteWriter& out, const DeleteTiles& message) {
  WriteHeader(out, {message.sendId, kDeleteTiles});
  out.WriteInt(message.tileX);
  out.WriteInt(message.tileY);
  out.WriteByte(message.count);
  out.WriteInt(message.extra);
}

bool Read(platform::ByteReader& in, DeleteTiles& message) {
  // 13 = tileX, tileY and extra at 4 bytes each, plus the count byte.
  const bool whole = HasBytes(in, 13);
  message.tileX = ReadIntField(in);
  message.tileY = ReadIntField(in);
  message.count = ReadByteField(in);
  message.extra = ReadIntField(in);
  return whole;
}

}  // namespace wire
