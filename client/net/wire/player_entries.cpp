/*
 * Reads and writes the two entry lists that run to the end of a datagram: player entries (ID byte,
 * name line, suit colour byte) and position entries (ID byte, x, then y, frame and motion only
 * when x is not kOutOfPlay). The readers loop while any byte is left, so the end of the datagram
 * is what ends a list; entries with a dropped ID are read past but not kept. The writers check
 * each whole entry against the 1024-byte limit before writing any of it and return the count, so a
 * caller can go on from that index in a new datagram.
 */
#include "client/net/wire/player_entries.h"

#include "client/net/wire/message_header.h"
#include "client/net/wire/wire_fields.h"

namespace wire {

namespace {

// ID byte + x (4) + y (4) + frame byte + motion byte = 11; an out-of-play entry is just ID byte +
// x = 5.
constexpr size_t kFullPositionBytes = 11;
constexpr size_t kOutOfPlayBytes = 5;

size_t PositionEntryBytes(const PositionEntry& entry) {
  return entry.x == kOutOfPlay ? kOutOfPlayBytes : kFullPositionBytes;
}

// With 1020 bytes already written, a 5-byte entry gives 1025 > 1024 and does not fit.
bool Fits(const platform::ByteWriter& out, size_t bytes) { return out.Size() + bytes <= kMaxDatagramBytes; }

}  // namespace

// IDs 0 to 15 and the reserved 254 and 255 pass; only 16 to 253 are dropped.
bool IsDroppedPlayerId(int playerId) { return playerId >= kPlayerIds && playerId < 254; }

bool ReadPlayerEntries(platform::ByteReader& in, std::vector<PlayerEntry>& entries) {
  entries.clear();
  while (HasBytes(in, 1)) {
    PlayerEntry entry;
    entry.playerId = ReadByteField(in);
    entry.name = ReadText(in);
    // The name may run to the end of the datagram; a missing colour byte is what makes the entry
    // incomplete, and it is then not kept.
    if (!HasBytes(in, 1)) return false;
    entry.suitColour = ReadByteField(in);
    if (!IsDroppedPlayerId(entry.playerId)) entries.push_back(std::move(entry));
  }
  return true;
}

bool ReadPositionEntries(platform::ByteReader& in, std::vector<PositionEntry>& entries) {
  entries.clear();
  while (HasBytes(in, 1)) {
    // A started entry needs at least its ID and x.
    if (!HasBytes(in, kOutOfPlayBytes)) return false;
    PositionEntry entry;
    entry.playerId = ReadByteField(in);
    entry.x = ReadIntField(in);
    if (entry.x != kOutOfPlay) {
      // The 6 bytes of y, frame and motion.
      if (!HasBytes(in, kFullPositionBytes - kOutOfPlayBytes)) return false;
      entry.y = ReadIntField(in);
      entry.frame = ReadByteField(in);
      entry.motion = ReadByteField(in);
    }
    if (!IsDroppedPlayerId(entry.playerId)) entries.push_back(entry);
  }
  return true;
}

size_t WritePlayerEntries(platform::ByteWriter& out, const std::vector<PlayerEntry>& entries, size_t first) {
  size_t written = 0;
  for (size_t i = first; i < entries.size(); ++i) {
    const PlayerEntry& entry = entries[i];
    // Because this checks the whole entry first, WriteText below never has to cut the name: with s
    // bytes written, fitting means name length ≤ 1020 − s, which is exactly the room WriteText
    // computes after the ID byte with a reserve of 1 for the colour.
    if (!Fits(out, 1 + TextBytes(entry.name) + 1)) break;
    out.WriteByte(entry.playerId);
    WriteText(out, entry.name, 1);
    out.WriteByte(entry.suitColour);
    ++written;
  }
  return written;
}

size_t WritePositionEntries(platform::ByteWriter& out, const std::vector<PositionEntry>& entries, size_t first) {
  size_t written = 0;
  for (size_t i = first; i < entries.size(); ++i) {
    const PositionEntry& entry = entries[i];
    if (!Fits(out, PositionEntryBytes(entry))) break;
    out.WriteByte(entry.playerId);
    out.WriteInt(entry.x);
    if (entry.x != kOutOfPlay) {
      out.WriteInt(entry.y);
      out.WriteByte(entry.frame);
      out.WriteByte(entry.motion);
    }
    ++written;
  }
  return written;
}

}  // namespace wire
