/*
 * Runs the real client networking against a real game server through a LossyRelay and counts what
 * gets through. LossyTable writes a one-row floor map into a temporary folder, loads it, and opens
 * the server on a system-chosen loopback port with the relay in front of it. One ManualTicks clock
 * drives the server and every client game, and its onDelay hook calls Exchange, so the relay and
 * server take their turn whenever a client waits on the clock. RunJoins repeats join and leave
 * with one client. RunReliable joins two clients, queues shots and tile breaks, plays frames, and
 * counts distinct messages per client port and SendID through the relay's watch callback.
 */
#include "tests/lossy/lossy_play.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "client/net/net_frame.h"
#include "client/net/net_session.h"
#include "client/net/reliable_message.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/world/crc.h"
#include "client/world/map_file.h"
#include "server/server_loop.h"
#include "tests/lossy/lossy_relay.h"
#include "tests/shell/headless_game.h"
#include "tests/support/map_records.h"
#include "tests/support/temp_folder.h"

namespace lossy {

namespace {

constexpr int kFrameMs = 16;
// At kFrameMs per frame this spaces shots 48 * 16 = 768 ms apart.
constexpr int kFramesPerShot = 48;
constexpr int kFloorRow = 15;
// Row and width of the floor: 40 tiles along row 15, which RunReliable splits between the two
// clients.
constexpr int kFloorColumns = 40;
// After the last shot: long enough for every repeat of both sides to have gone.
constexpr int kSettleMs = 5000;

// A server in a fresh folder with its map, the relay in front of it, and one clock
// for the server and every client game.
class LossyTable {
 public:
  // Any failure returns early and leaves loop_ or relay_ null, which Ready reports. The other
  // methods dereference both without checking, so callers must test Ready first.
  LossyTable(int dropPercent, uint32_t seed) {
    folder_.Enter();
    world::MapFile map;
    map.tileSetImage = "rock.png";
    // One floor cell per column along kFloorRow, giving the tiles the shots break.
    for (int x = 0; x < kFloorColumns; ++x) map.records.push_back(test_support::Cell(x, kFloorRow, 1, 0));
    // The start marker sits at (4, 12), three rows above the floor row.
    map.records.push_back(test_support::Cell(4, 12, 1, world::kStartMarker));
    const std::vector<uint8_t> bytes = world::EncodeMap(map);
    folder_.Write("maps/lossy.vxm", std::string(bytes.begin(), bytes.end()));
    world::CrcTable crc;
    world::BuildCrcTable(crc);
    // The CRC table must be built before the load, which takes it as an argument.
    server::MapLoad load = server::LoadServerMap(folder_.Path(), "lossy", crc);
    if (!load.map) return;
    server::ServerConfig config;
    config.address = kLoopback;
    // Port 0 lets the system choose a free port; the relay reads it back through LocalPort.
    config.port = 0;
    config.mapName = "lossy";
    config.gameMode = server::kFreePlayMode;
    std::string error;
    loop_ = server::ServerLoop::Open(config, std::move(*load.map), ticks_, [](const std::string&) {}, 1, error);
    if (!loop_) return;
    relay_ = std::make_unique<LossyRelay>(loop_->LocalPort(), dropPercent, seed);
    // The hook is installed last because Exchange dereferences both loop_ and relay_, which exist
    // only from here on.
    ticks_.onDelay = [this] { Exchange(); };
  }

  bool Ready() const { return loop_ && relay_ && relay_->IsOpen(); }
  LossyRelay& Relay() { return *relay_; }

  // The relay passes on what the clients sent, the server answers and runs its
  // timers, and the relay passes the answers on.
  void Exchange() {
    // The first Pump moves client datagrams to the server, which handles them without waiting. The
    // timers then run, and the second Pump carries the answers made in this same turn back to the
    // clients, so a reply does not lag a whole turn behind.
    relay_->Pump();
    loop_->HandleWaiting(0);
    loop_->RunTimers();
    relay_->Pump();
  }

  // A client game that knows the map and sends to the relay as its server.
  std::unique_ptr<HeadlessGame> NewClient(const std::string& name) {
    // The game shares ticks_, so its waits on the clock trigger Exchange through onDelay.
    auto h = std::make_unique<HeadlessGame>(ticks_);
    h->AddLocalPlayer(name);
    h->game.settings.suitColour = 3;
    world::BuildCrcTable(h->game.world.crcTable);
    h->game.net.serverAddress = kLoopback;
    // The client treats the relay's port as the server's, so all its traffic passes through the
    // relay.
    h->game.net.serverPort = relay_->Port();
    return h;
  }

  // One frame of play for each online client, then the relay's and the server's turn.
  void Frame(const std::vector<HeadlessGame*>& clients) {
    // The clock moves one frame before the clients act, so their time-based repeats and
    // keep-alives see 16 ms pass each frame.
    ticks_.Advance(kFrameMs);
    for (HeadlessGame* h : clients) {
      // A client that has gone offline stops taking part. Each online client handles what arrived,
      // repeats its unacknowledged reliable messages, then sends its keep-alive and position.
      if (h->game.shell.onlineMode == 0) continue;
      net::DispatchIncoming(h->game);
      net::ResendPending(h->game);
      net::SendKeepAliveAndPosition(h->game);
    }
    Exchange();
  }

 private:
  test_support::TempFolder folder_;
  platform::ManualTicks ticks_{1000};
  std::unique_ptr<server::ServerLoop> loop_;
  std::unique_ptr<LossyRelay> relay_;
};

bool Online(const HeadlessGame& h) { return h.game.shell.onlineMode > 0; }

// Client-to-server message types that RunReliable counts. Datagrams of any other type are left out
// of the toServer sets.
bool ClientAcknowledges(int type) {
  return type == wire::kShot || type == wire::kDeleteObject || type == wire::kDeleteTiles;
}

// Reads from the body that follows the header, advancing the reader. A leave message that cannot
// be read, or one from the host, is not counted.
bool ServerAwaitsAck(platform::ByteReader& body, int type) {
  if (type == wire::kLeave) {
    // A host that leaves does not wait for anyone's ACK.
    wire::PlayerLeft left;
    return wire::Read(body, left) && left.playerId != wire::kHostId;
  }
  return type == wire::kShot || type == wire::kEnemyJump || type == wire::kDeleteObject ||
         type == wire::kDeleteTiles;
}

}  // namespace

// Every attempt is counted, and a join only when the client is online afterwards. An online client
// leaves at once, so each attempt starts offline. If the table is not ready, the result is all
// zeros.
JoinFigures RunJoins(int joins, int dropPercent, uint32_t seed) {
  JoinFigures figures;
  LossyTable table(dropPercent, seed);
  if (!table.Ready()) return figures;
  std::unique_ptr<HeadlessGame> client = table.NewClient("Ana");
  for (int i = 0; i < joins; ++i) {
    figures.attempts += 1;
    net::Join(client->game);
    if (!Online(*client)) continue;
    figures.joined += 1;
    net::Leave(client->game);
  }
  return figures;
}

// Returns zeroed figures if the table is not ready or if either client is still offline after five
// join attempts.
ReliableFigures RunReliable(int shotsEach, int dropPercent, uint32_t seed) {
  ReliableFigures figures;
  LossyTable table(dropPercent, seed);
  if (!table.Ready()) return figures;
  std::unique_ptr<HeadlessGame> ana = table.NewClient("Ana");
  std::unique_ptr<HeadlessGame> bo = table.NewClient("Bo");
  for (HeadlessGame* h : {ana.get(), bo.get()}) {
    // Ana joins first, and Bo starts joining only once Ana is online.
    for (int attempt = 0; attempt < 5 && !Online(*h); ++attempt) net::Join(h->game);
    if (!Online(*h)) return figures;
  }

  // Messages by (client port, SendID): each counts once however often it is repeated.
  std::set<std::pair<int, int32_t>> toServerSent, toServerArrived, toClientSent, toClientArrived;
  // The watch is installed only after both joins, so join traffic is left out of every set.
  table.Relay().watch = [&](const Passage& p) {
    platform::ByteReader in(p.bytes);
    wire::Header header;
    if (!wire::ReadHeader(in, header)) return;
    // A repeated message carries the same SendID, so it adds nothing new. The arrived set gains
    // the key if any one copy was delivered.
    const std::pair<int, int32_t> key{p.clientPort, header.sendId};
    if (p.direction == Direction::ToServer && ClientAcknowledges(header.type)) {
      toServerSent.insert(key);
      if (p.delivered) toServerArrived.insert(key);
    } else if (p.direction == Direction::ToClient && ServerAwaitsAck(in, header.type)) {
      toClientSent.insert(key);
      if (p.delivered) toClientArrived.insert(key);
    }
  };

  const std::vector<HeadlessGame*> both{ana.get(), bo.get()};
  for (int shot = 0; shot < shotsEach; ++shot) {
    for (size_t i = 0; i < both.size(); ++i) {
      Game& game = both[i]->game;
      if (!Online(*both[i])) continue;
      net::QueueReliable(game, 100 + shot % 200, 300, 3, 0, net::kShotMessage);
      // Ana (i = 0) breaks columns 0 to 19 and Bo (i = 1) breaks 20 to 39, so the two never hit
      // the same tile. For example, i = 1 and shot = 23 give 1 * 40 / 2 + 23 % 20 = 23. Each
      // client's column repeats every 20 shots.
      const int column = int(i) * kFloorColumns / 2 + shot % (kFloorColumns / 2);
      net::QueueReliable(game, column, kFloorRow, 1, 0, net::kDeleteTilesMessage);
    }
    for (int frame = 0; frame < kFramesPerShot; ++frame) table.Frame(both);
  }
  // 5000 / 16 = 312 frames by integer division, which is 4992 ms of settling.
  for (int frame = 0; frame < kSettleMs / kFrameMs; ++frame) table.Frame(both);

  // Set sizes count distinct messages; the relay's Came and Dropped below count every
  // transmission, repeats included.
  figures.toServerSent = int(toServerSent.size());
  figures.toServerArrived = int(toServerArrived.size());
  figures.toClientSent = int(toClientSent.size());
  figures.toClientArrived = int(toClientArrived.size());
  const LossyRelay& relay = table.Relay();
  figures.datagramsToServer = relay.Came(Direction::ToServer);
  figures.droppedToServer = relay.Dropped(Direction::ToServer);
  figures.datagramsToClient = relay.Came(Direction::ToClient);
  figures.droppedToClient = relay.Dropped(Direction::ToClient);
  return figures;
}

}  // namespace lossy
