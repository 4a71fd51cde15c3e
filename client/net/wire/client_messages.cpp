/*
 * Encodes and decodes client messages. Each Write puts the header first through WriteHeader and
 * then the fields. Each Read expects ReadHeader to have taken the header already and reads only
 * the body. Length checks come before the field reads, but the fields are read either way, so a
 * short message still fills in values while returning false.
 */
#include "client/net/wire/client_messages.h"

#include "client/net/wire/wire_fields.h"

namespace wire {

void Write(platform::ByteWriter& out, const JoinRequest& message) {
  WriteHeader(out, {message.sendId, kJoinRequest});
  WriteText(out, message.name, 1);
  out.WriteByte(message.suitColour);
}

bool Read(platform::ByteReader& in, JoinRequest& message) {
  message.name = ReadText(in);
  // The name's length varies, so the suit byte can only be checked for after ReadText.
  const bool whole = HasBytes(in, 1);
  message.suitColour = ReadByteField(in);
  return whole;
}

void Write(platform::ByteWriter& out, const LeaveRequest& message) { WriteHeader(out, {message.sendId, kLeave}); }

bool Read(platform::ByteReader&, LeaveRequest&) { return true; }

void Write(platform::ByteWriter& out, const ChatLine& message) {
  WriteHeader(out, {message.sendId, kChat});
  WriteText(out, message.text, 0);
}

bool Read(platform::ByteReader& in, ChatLine& message) {
  // Accepted whatever the text holds.
  message.text = ReadText(in);
  return true;
}

void Write(platform::ByteWriter& out, const PositionUpdate& message) {
  WriteHeader(out, {message.sendId, kPosition});
  out.WriteInt(message.x);
  out.WriteInt(message.y);
  out.WriteByte(message.frame);
  out.WriteByte(message.motion);
}

bool Read(platform::ByteReader& in, PositionUpdate& message) {
  // Ten bytes: two 4-byte integers and two single bytes.
  const bool whole = HasBytes(in, 10);
  message.x = ReadIntField(in);
  message.y = ReadIntField(in);
  message.frame = ReadByteField(in);
  message.motion = ReadByteField(in);
  return whole;
}

void Write(platform::ByteWriter& out, const Shot& message) {
  WriteHeader(out, {message.sendId, kShot});
  out.WriteInt(message.x);
  out.WriteInt(message.y);
  out.WriteInt(message.angle);
  out.WriteByte(message.weaponCode);
  out.WriteFloat(message.power);
}

bool Read(platform::ByteReader& in, Shot& message) {
  // Seventeen bytes: three 4-byte integers, the weapon byte and a 4-byte float.
  const bool whole = HasBytes(in, 17);
  message.x = ReadIntField(in);
  message.y = ReadIntField(in);
  message.angle = ReadIntField(in);
  message.weaponCode = ReadByteField(in);
  message.power = ReadFloatField(in);
  return whole && message.weaponCode < kWeaponCodes && IsPower(message.power);
}

void Write(platform::ByteWriter& out, const InfoRequest& message) {
  WriteHeader(out, {message.sendId, kInfoRequest});
}

bool Read(platform::ByteReader&, InfoRequest&) { return true; }

void Write(platform::ByteWriter& out, const ServerQuery& message) {
  WriteHeader(out, {message.sendId, kServerQuery});
}

bool Read(platform::ByteReader&, ServerQuery&) { return true; }

}  // namespace wire
