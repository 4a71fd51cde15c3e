// Fuzz entry point for datagrams: any bytes are read as every message their type
// can be, in both directions, without reading past the datagram's 1024 bytes; no
// entry names an ID outside the player table and its reserved values; and whatever
// a reader accepts writes back and reads again as the same message.
#include <cstdlib>
#include <type_traits>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Require(bool condition) {
  if (!condition) std::abort();
}

// A slot of the player table, or one of the two values that are never players.
void CheckId(int id) { Require((id >= 0 && id < 16) || id == 254 || id == 255); }
void CheckIds(const wire::PlayerList& m) {
  for (const auto& e : m.players) CheckId(e.playerId);
}
void CheckIds(const wire::InfoReply& m) {
  for (const auto& e : m.players) CheckId(e.playerId);
}
void CheckIds(const wire::Positions& m) {
  for (const auto& e : m.entries) CheckId(e.playerId);
}
template <typename Message>
void CheckIds(const Message&) {}

// Lists report how many entries went in; other messages always go in whole.
template <typename Message>
size_t EntryCount(const Message&) { return 0; }
size_t EntryCount(const wire::PlayerList& m) { return m.players.size(); }
size_t EntryCount(const wire::InfoReply& m) { return m.players.size(); }
size_t EntryCount(const wire::Positions& m) { return m.entries.size(); }

template <typename Message>
bool WroteWhole(platform::ByteWriter& out, const Message& m) {
  if constexpr (std::is_same_v<decltype(wire::Write(out, m)), size_t>) {
    return wire::Write(out, m) == EntryCount(m);
  } else {
    wire::Write(out, m);
    return true;
  }
}

template <typename Message>
void ReadAs(const Bytes& bytes, const wire::Header& header) {
  platform::ByteReader in(bytes);
  wire::Header again;
  wire::ReadHeader(in, again);
  Message message;
  message.sendId = header.sendId;
  const bool accepted = wire::Read(in, message);
  Require(in.Position() <= wire::kMaxDatagramBytes);
  CheckIds(message);
  if (!accepted) return;

  platform::ByteWriter out;
  const bool whole = WroteWhole(out, message);
  Require(out.Size() <= wire::kMaxDatagramBytes);
  // At the limit a writer may have cut a text to make room; below it nothing was cut.
  if (!whole || out.Size() == wire::kMaxDatagramBytes) return;
  platform::ByteReader back(out.Bytes());
  wire::Header backHeader;
  Require(wire::ReadHeader(back, backHeader) && backHeader.type == Message::kType);
  Message reread;
  reread.sendId = backHeader.sendId;
  Require(wire::Read(back, reread));
  Require(reread == message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes bytes(data, data + size);
  platform::ByteReader in(bytes);
  wire::Header header;
  if (!wire::ReadHeader(in, header)) {
    Require(size < 5);
    return 0;
  }
  switch (header.type) {
    case wire::kJoinRequest:
      ReadAs<wire::JoinRequest>(bytes, header);
      break;
    case wire::kLeave:
      ReadAs<wire::LeaveRequest>(bytes, header);
      ReadAs<wire::PlayerLeft>(bytes, header);
      break;
    case wire::kChat:
      ReadAs<wire::ChatLine>(bytes, header);
      ReadAs<wire::ChatRelay>(bytes, header);
      break;
    case wire::kInfo:
      ReadAs<wire::InfoReply>(bytes, header);
      ReadAs<wire::PlayerList>(bytes, header);
      break;
    case wire::kKeepAlive:
      ReadAs<wire::KeepAlive>(bytes, header);
      break;
    case wire::kPosition:
      ReadAs<wire::PositionUpdate>(bytes, header);
      ReadAs<wire::Positions>(bytes, header);
      break;
    case wire::kAck:
      ReadAs<wire::Ack>(bytes, header);
      break;
    case wire::kShot:
      ReadAs<wire::Shot>(bytes, header);
      ReadAs<wire::ShotRelay>(bytes, header);
      break;
    case wire::kInfoRequest:
      ReadAs<wire::InfoRequest>(bytes, header);
      break;
    case wire::kEnemyJump:
      ReadAs<wire::EnemyJump>(bytes, header);
      break;
    case wire::kDeleteObject:
      ReadAs<wire::DeleteObject>(bytes, header);
      break;
    case wire::kServerQuery:
      ReadAs<wire::ServerQuery>(bytes, header);
      ReadAs<wire::QueryAnswer>(bytes, header);
      break;
    case wire::kDeleteTiles:
      ReadAs<wire::DeleteTiles>(bytes, header);
      break;
    default:
      break;
  }
  return 0;
}
