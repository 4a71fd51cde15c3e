// Fuzz entry point for the game server's core: the input is a script of datagrams
// from four clients, each with a pause before it. Whatever arrives, the server
// never crashes, never sends a datagram longer than 1024 bytes or one its clients
// cannot read, never names a player outside the table, and never holds more
// players than it allows.
#include <cstdlib>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"
#include "client/world/map_file.h"
#include "server/game_server.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckPlayers(const std::vector<wire::PlayerEntry>& entries) {
  for (const auto& e : entries) Require(e.playerId >= server::kFirstPlayerId && e.playerId < wire::kPlayerIds);
}

// Reads a datagram the server sent as its client would.
class CheckingSender : public server::DatagramSender {
 public:
  void Send(const server::Endpoint&, const Bytes& bytes) override {
    Require(bytes.size() <= wire::kMaxDatagramBytes);
    platform::ByteReader in(bytes);
    wire::Header header;
    Require(wire::ReadHeader(in, header));
    Require(header.sendId != 0);
    switch (header.type) {
      case wire::kLeave: {
        wire::PlayerLeft m;
        Require(wire::Read(in, m));
        Require(m.playerId == wire::kHostId || (m.playerId >= server::kFirstPlayerId && m.playerId < wire::kPlayerIds));
        break;
      }
      case wire::kChat: {
        wire::ChatRelay m;
        Require(wire::Read(in, m));
        break;
      }
      case wire::kInfo: {
        // An info reply or a one-entry player list: the first byte tells.
        wire::PlayerList list;
        platform::ByteReader again(bytes);
        wire::ReadHeader(again, header);
        if (bytes.size() > 5 && bytes[5] < wire::kPlayerIds) {
          Require(wire::Read(again, list));
          CheckPlayers(list.players);
        } else {
          wire::InfoReply reply;
          Require(wire::Read(again, reply));
          CheckPlayers(reply.players);
        }
        break;
      }
      case wire::kKeepAlive:
        Require(bytes.size() == 5);
        break;
      case wire::kPosition: {
        wire::Positions m;
        Require(wire::Read(in, m));
        Require(!m.entries.empty());
        for (const auto& e : m.entries) Require(e.playerId >= wire::kHostId && e.playerId < wire::kPlayerIds);
        break;
      }
      case wire::kAck: {
        wire::Ack m;
        Require(wire::Read(in, m));
        break;
      }
      case wire::kShot: {
        wire::ShotRelay m;
        Require(wire::Read(in, m));
        break;
      }
      case wire::kEnemyJump: {
        wire::EnemyJump m;
        Require(wire::Read(in, m));
        break;
      }
      case wire::kDeleteObject: {
        wire::DeleteObject m;
        Require(wire::Read(in, m));
        Require(m.what >= wire::kShotGone && m.what <= wire::kAmmoBack);
        break;
      }
      case wire::kServerQuery: {
        wire::QueryAnswer m;
        Require(header.sendId == wire::kQuerySendId && wire::Read(in, m));
        break;
      }
      case wire::kDeleteTiles: {
        wire::DeleteTiles m;
        Require(wire::Read(in, m));
        Require(world::TileMap::InBounds(m.tileX, m.tileY, 1));
        break;
      }
      default:
        Require(false);
    }
  }
};

const server::ServerMap& TheMap() {
  static const server::ServerMap map = [] {
    world::MapFile file;
    file.tileSetImage = "rock.png";
    auto cell = [&](int x, int y, int32_t value) {
      world::MapRecord record;
      record.x = x;
      record.y = y;
      record.layer = 1;
      record.value = value;
      file.records.push_back(record);
    };
    for (int x = 0; x < 10; ++x) cell(x, 12, 0);
    cell(3, 9, world::kAmmoMarker);
    cell(6, 9, world::kEnemyMarker);
    return *server::ReadServerMap("fuzz", world::EncodeMap(file), 77).map;
  }();
  return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  server::ServerConfig config;
  config.maxPlayers = 3;
  CheckingSender sender;
  server::GameServer core(config, TheMap(), sender, [](const std::string&) {});
  int64_t now = 1000000;
  size_t at = 0;
  // Each step: one byte (client 0 to 3, pause in 50 ms units), two bytes of
  // length, then the datagram. A length above 1024 stands for a longer datagram
  // that was cut.
  while (at + 3 <= size) {
    const int client = data[at] & 3;
    now += (data[at] >> 2) * 50;
    const size_t length = size_t(data[at + 1] | (data[at + 2] << 8)) & 0x7FF;
    at += 3;
    const size_t kept = std::min({length, size - at, wire::kMaxDatagramBytes});
    const Bytes datagram(data + at, data + at + kept);
    at += kept;
    core.HandleDatagram({0x7F000001u + uint32_t(client % 2), 40000 + client}, datagram, std::max(length, kept), now);
    core.Tick(now);
    Require(core.PlayerCount() <= config.maxPlayers);
  }
  for (int second = 0; second < 40; ++second) core.Tick(now += 1000);
  Require(core.PlayerCount() == 0);  // everyone has fallen silent
  core.Shutdown();
  return 0;
}
