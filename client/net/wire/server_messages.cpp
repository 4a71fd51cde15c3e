/*
 * Writes and reads the bodies the server sends. Each Write starts with WriteHeader and the
 * message's type; each Read expects that header already consumed. The Reads check a fixed group of
 * bytes with HasBytes first and then read it anyway, so a short datagram leaves zeros in the
 * missing fields and the check decides the result. The list messages return from Write how many
 * entries fit.
 */
#include "client/net/wire/server_messages.h"

#include "client/net/wire/client_messages.h"
#include "client/net/wire/wire_fields.h"

namespace wire {

void Write(platform::ByteWriter& out, const PlayerLeft& message) {
  WriteHeader(out, {message.sendId, kLeave});
  out.WriteByte(message.playerId);
}

bool Read(platform::ByteReader& in, PlayerLeft& message) {
  // Checked before reading, since the field reader gives 0 past the end and the value alone cannot
  // show that.
  const bool whole = HasBytes(in, 1);
  message.playerId = ReadByteField(in);
  return whole;
}

void Write(platform::ByteWriter& out, const ChatRelay& message) {
  WriteHeader(out, {message.sendId, kChat});
  out.WriteByte(message.playerId);
  // A reserve of 0: the chat text is the last field and may use all the room left.
  WriteText(out, message.text, 0);
}

bool Read(platform::ByteReader& in, ChatRelay& message) {
  const bool whole = HasBytes(in, 1);
  message.playerId = ReadByteField(in);
  message.text = ReadText(in);
  return whole;
}

size_t Write(platform::ByteWriter& out, const InfoReply& message) {
  WriteHeader(out, {message.sendId, kInfo});
  // Each text leaves room for the fields after it: mode, checksum and three lines.
  WriteText(out, message.mapName, 1 + 4 + 3 * 2);
  out.WriteByte(message.gameMode);
  out.WriteInt(message.checksum);
  // 4 reserved for the CR LF of the two lines still to come, even if they end up empty.
  WriteText(out, message.welcomeLines[0], 2 * 2);
  WriteText(out, message.welcomeLines[1], 2);
  WriteText(out, message.welcomeLines[2], 0);
  // Entries go after every text, so long texts leave fewer entries room; the count returned covers
  // entries only.
  return WritePlayerEntries(out, message.players);
}

bool Read(platform::ByteReader& in, InfoReply& message) {
  message.mapName = ReadText(in);
  // 5 bytes are the mode byte and the checksum; the texts around them need no check since an
  // unclosed text simply ends at the datagram's end.
  const bool fixedWhole = HasBytes(in, 5);
  message.gameMode = ReadByteField(in);
  message.checksum = ReadIntField(in);
  for (std::string& line : message.welcomeLines) line = ReadText(in);
  const bool entriesWhole = ReadPlayerEntries(in, message.players);
  return fixedWhole && entriesWhole;
}

size_t Write(platform::ByteWriter& out, const PlayerList& message) {
  // Same type 4 as InfoReply, so the header alone does not tell which of the two Reads applies.
  WriteHeader(out, {message.sendId, kInfo});
  return WritePlayerEntries(out, message.players);
}

bool Read(platform::ByteReader& in, PlayerList& message) { return ReadPlayerEntries(in, message.players); }

size_t Write(platform::ByteWriter& out, const Positions& message) {
  WriteHeader(out, {message.sendId, kPosition});
  return WritePositionEntries(out, message.entries);
}

bool Read(platform::ByteReader& in, Positions& message) { return ReadPositionEntries(in, message.entries); }

// A relayed shot is the shooter's shot message with its shot ID after it.
void Write(platform::ByteWriter& out, const ShotRelay& message) {
  // Built by the client Shot writer, so the header carries kShot and the body is laid out exactly
  // as the shooter's own message, with shotId appended.
  Write(out, Shot{message.sendId, message.x, message.y, message.angle, message.weaponCode, message.power});
  out.WriteInt(message.shotId);
}

bool Read(platform::ByteReader& in, ShotRelay& message) {
  Shot shot;
  // Whatever the Shot reader rejects makes this false too; the fields are copied over even then.
  const bool shotRead = Read(in, shot);
  message.x = shot.x;
  message.y = shot.y;
  message.angle = shot.angle;
  message.weaponCode = shot.weaponCode;
  message.power = shot.power;
  // The 4 bytes of shotId after the shot body.
  const bool whole = HasBytes(in, 4);
  message.shotId = ReadIntField(in);
  return shotRead && whole;
}

void Write(platform::ByteWriter& out, const EnemyJump& message) {
  WriteHeader(out, {message.sendId, kEnemyJump});
  out.WriteInt(message.x);
  out.WriteInt(message.y);
  out.WriteInt(message.enemyId);
  out.WriteFloat(message.vSpeed);
  out.WriteByte(message.direction);
}

bool Read(platform::ByteReader& in, EnemyJump& message) {
  // 17 = x, y, enemyId and vSpeed at 4 bytes each, plus the direction byte.
  const bool whole = HasBytes(in, 17);
  message.x = ReadIntField(in);
  message.y = ReadIntField(in);
  message.enemyId = ReadIntField(in);
  message.vSpeed = ReadFloatField(in);
  message.direction = ReadByteField(in);
  // A whole datagram still fails when vSpeed is NaN or infinite.
  return whole && IsFiniteFloat(message.vSpeed);
}

void Write(platform::ByteWriter& out, const QueryAnswer& message) {
  WriteHeader(out, {message.sendId, kServerQuery});
  // 2 + 2 reserves the game-mode line's CR LF and the two count bytes; the next line reserves just
  // the count bytes.
  WriteText(out, message.mapName, 2 + 2);
  WriteText(out, message.gameMode, 2);
  out.WriteByte(message.players);
  out.WriteByte(message.maxPlayers);
}

bool Read(platform::ByteReader& in, QueryAnswer& message) {
  message.mapName = ReadText(in);
  message.gameMode = ReadText(in);
  // The two count bytes after both texts.
  const bool whole = HasBytes(in, 2);
  message.players = ReadByteField(in);
  message.maxPlayers = ReadByteField(in);
  return whole;
}

}  // namespace wire
