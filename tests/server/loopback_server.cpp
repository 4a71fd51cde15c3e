/*
 * Drives a real ServerLoop from the test's own thread through scripted loopback clients.
 * TestClient writes wire messages to a UDP socket of its own and adds each successful send to a
 * process-wide total. LoopbackServer::Serve compares that total with how many datagrams the server
 * has handled to know how long to keep waiting. Start must run first: it writes and loads the map,
 * opens the loop on a kernel-chosen loopback port and captures the server's log lines, from which
 * Join reads each new player's ID.
 */
#include "tests/server/loopback_server.h"

#include <chrono>

#include "client/world/crc.h"
#include "tests/support/map_records.h"

namespace server_test {

using test_support::Cell;

TestClient::TestClient(int serverPort, uint32_t localAddress)
    : stream_(platform::UdpStream::Create(0, localAddress)), serverPort_(serverPort) {
  // A failed creation is only recorded as a test failure; construction goes on.
  EXPECT_TRUE(stream_) << "no UDP socket for a test client";
}

void TestClient::SendBytes(const std::vector<uint8_t>& bytes) {
  stream_->Out().WriteBytes(bytes);
  // Counted only when Send succeeds, so Serve never waits for a datagram that did not leave.
  if (stream_->Send(kLoopback, serverPort_)) ++totalSent_;
}

std::vector<Datagram> TestClient::Receive(int firstWait) {
  std::vector<Datagram> got;
  // Only the first datagram is waited for; the loop then takes whatever is already there and stops
  // at the first empty Receive.
  if (!stream_->WaitForDatagram(firstWait)) return got;
  while (stream_->Receive() != 0) {
    Datagram d;
    d.bytes = stream_->In().Bytes();
    // DatagramSize is the length on the wire, so a datagram longer than the protocol allows is
    // caught even when the stream has cut it.
    EXPECT_LE(stream_->DatagramSize(), wire::kMaxDatagramBytes);
    platform::ByteReader in(d.bytes);
    EXPECT_TRUE(wire::ReadHeader(in, d.header));
    got.push_back(d);
    history_.push_back(d);
  }
  return got;
}

void TestClient::AckReliable(const std::vector<Datagram>& datagrams) {
  for (const Datagram& d : datagrams) {
    const int type = d.Type();
    // A leave carrying the host's ID is not acknowledged; every other leave is, together with the
    // listed types. Sending with SendID 0 gives each ACK the client's next sequence number.
    const bool hostGone = type == wire::kLeave && d.As<wire::PlayerLeft>().playerId == wire::kHostId;
    if ((type == wire::kLeave && !hostGone) || type == wire::kInfo || type == wire::kShot ||
        type == wire::kEnemyJump || type == wire::kDeleteObject || type == wire::kDeleteTiles)
      Send(wire::Ack{0, d.header.sendId});
  }
}

std::vector<Datagram> OfType(const std::vector<Datagram>& datagrams, int type) {
  std::vector<Datagram> found;
  for (const Datagram& d : datagrams)
    if (d.Type() == type) found.push_back(d);
  return found;
}

std::vector<world::MapRecord> TestMapRecords() {
  std::vector<world::MapRecord> records;
  // 27 floor cells, x 0 to 26, along row 15 of layer 1, the main layer.
  for (int x = 0; x < 27; ++x) records.push_back(Cell(x, 15, 1, 0));  // the floor
  records.push_back(Cell(kTileX, kTileY, 1, kTileNumber));
  records.push_back(Cell(kTileX, kTileY, 0, 7));  // behind it, never collided with
  records.push_back(Cell(3, 12, 1, world::kStartMarker));
  // With the marker below, this makes two ammunition markers, matching kTestPickups.
  records.push_back(Cell(8, 13, 1, world::kAmmoMarker));
  records.push_back(test_support::Enemy(12, 12, 0));
  records.push_back(Cell(20, 13, 1, world::kAmmoMarker));
  return records;
}

void LoopbackServer::Start(server::ServerConfig config, std::vector<world::MapRecord> records) {
  world::MapFile map;
  map.tileSetImage = "rock.png";
  map.records = std::move(records);
  const std::vector<uint8_t> bytes = world::EncodeMap(map);
  folder.Write("maps/test.vxm", std::string(bytes.begin(), bytes.end()));
  world::CrcTable crc;
  world::BuildCrcTable(crc);
  // The server finds the map by folder and bare name, so it has to sit at maps/test.vxm under the
  // folder.
  server::MapLoad load = server::LoadServerMap(folder.Path(), "test", crc);
  ASSERT_TRUE(load.map) << load.error;
  config.mapName = "test";
  config.address = kLoopback;
  // Port 0 lets the kernel choose, and the chosen port is read back from the loop below.
  config.port = 0;
  std::string error;
  loop = server::ServerLoop::Open(config, std::move(*load.map), ticks,
                                  [this](const std::string& line) { log.push_back(line); }, 1, error);
  ASSERT_TRUE(loop) << error;
  port = loop->LocalPort();
  ASSERT_NE(port, 0);
  // TotalSent counts the sends of every test in the process, so counting starts from its present
  // value.
  handledTotal = TestClient::TotalSent();
}

int LoopbackServer::Serve(int wait) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait);
  // Datagrams already there are handled without waiting. The loop then waits only while a sent
  // datagram is still unhandled and time remains. For example, with 12 sent, 10 handled before and
  // 1 now, it waits for the twelfth for up to the rest of `wait`.
  int handled = loop->HandleWaiting(0);
  while (handledTotal + handled < TestClient::TotalSent() && std::chrono::steady_clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // Clamped at 0 in case the deadline passed between the check and this call.
    handled += loop->HandleWaiting(int(std::max<int64_t>(0, left.count())));
  }
  handledTotal += handled;
  // Timers run without the clock moving and send what the handled datagrams queued.
  loop->RunTimers();
  return handled;
}

LoopbackServer::Player LoopbackServer::Join(const std::string& name, int colour, bool play) {
  Player player;
  player.client = std::make_unique<TestClient>(port);
  TestClient& client = *player.client;
  const int32_t joinId = client.Send(wire::JoinRequest{0, name, colour});
  Serve();
  std::vector<Datagram> acks = OfType(client.Receive(), wire::kAck);
  EXPECT_EQ(acks.size(), 1u);
  if (acks.empty()) return player;
  EXPECT_EQ(acks[0].As<wire::Ack>().acknowledged, joinId);
  // The player ID is read from the server's log, not from the ACK.
  player.playerId = LastJoinedId();

  client.Send(wire::InfoRequest{});
  Serve();
  std::vector<Datagram> replies = client.Receive();
  EXPECT_EQ(replies.size(), 1u) << "only the info reply comes while a client waits for it";
  // On any failure the partly filled Player is returned, with the failed expectation already
  // recorded.
  if (replies.empty() || replies[0].Type() != wire::kInfo) return player;
  player.reply = replies[0].As<wire::InfoReply>();
  client.Send(wire::Ack{0, replies[0].header.sendId});
  Serve();
  if (play) {
    client.Send(wire::PositionUpdate{0, 100, 200, 13, 255});
    Serve();
  }
  return player;
}

void LoopbackServer::Settle(const std::vector<Player*>& players) {
  Serve();
  // Three rounds, so that replies to one round's ACKs can arrive and be acknowledged in the next.
  for (int round = 0; round < 3; ++round) {
    for (Player* p : players) p->client->AckReliable(p->client->Receive(20));
    Serve(20);
  }
}

void LoopbackServer::WaitOnline(int milliseconds, const std::vector<Player*>& players) {
  while (milliseconds > 0) {
    // Steps are at most 2000 ms, each with keep-alives served before the clock moves: 4500 ms runs
    // as 2000, 2000 and 500.
    const int step = std::min(milliseconds, 2000);
    for (Player* p : players) p->client->Send(wire::KeepAlive{});
    Serve();
    Advance(step);
    milliseconds -= step;
  }
}

int LoopbackServer::LastJoinedId() const {
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    // rfind at 0 is a prefix test. "join: id " is 9 characters long, so stoi starts at the number
    // and stops at the first non-digit.
    if (it->rfind("join: id ", 0) == 0) return std::stoi(it->substr(9));
  }
  // -1 when no join was logged.
  return -1;
}

bool LoopbackServer::Logged(const std::string& start) const {
  for (const std::string& line : log)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

}  // namespace server_test
