#pragma once
// A real server core on a real loopback UDP socket, driven step by step from the
// test's thread with a clock that moves only when told, and scripted clients that
// speak the wire protocol from sockets of their own. Every datagram goes to
// 127.0.0.0/8 only.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"
#include "client/world/map_file.h"
#include "platform/ticks.h"
#include "platform/udp.h"
#include "server/server_loop.h"
#include "tests/support/temp_folder.h"

namespace server_test {

constexpr uint32_t kLoopback = 0x7F000001;

// One datagram a client received.
struct Datagram {
  wire::Header header;
  std::vector<uint8_t> bytes;

  int Type() const { return header.type; }
  // The message read with the shared codec; the test fails when it does not read.
  template <typename Message>
  Message As() const {
    platform::ByteReader in(bytes);
    wire::Header again;
    wire::ReadHeader(in, again);
    Message message;
    message.sendId = header.sendId;
    EXPECT_TRUE(wire::Read(in, message)) << "type " << header.type;
    return message;
  }
};

class TestClient {
 public:
  explicit TestClient(int serverPort, uint32_t localAddress = kLoopback);

  // Sends the message; a SendID of 0 takes the next number of the client's own
  // counter, as a client's sequence does. Returns the SendID used.
  template <typename Message>
  int32_t Send(Message message) {
    if (message.sendId == 0) message.sendId = sequence_++;
    wire::Write(stream_->Out(), message);
    if (stream_->Send(kLoopback, serverPort_)) ++totalSent_;
    return message.sendId;
  }
  void SendBytes(const std::vector<uint8_t>& bytes);

  // Everything that has arrived, waiting up to `firstWait` ms for the first datagram.
  std::vector<Datagram> Receive(int firstWait = 200);
  // Every datagram received so far, in order.
  const std::vector<Datagram>& History() const { return history_; }
  // Acknowledges each datagram of a type a client acknowledges.
  void AckReliable(const std::vector<Datagram>& datagrams);

  int LocalPort() const { return stream_->LocalPort(); }
  // Datagrams all test clients of this process have sent.
  static int TotalSent() { return totalSent_; }

 private:
  static inline int totalSent_ = 0;
  std::unique_ptr<platform::UdpStream> stream_;
  int serverPort_;
  int32_t sequence_ = 1;
  std::vector<Datagram> history_;
};

// The datagrams of one type among those given.
std::vector<Datagram> OfType(const std::vector<Datagram>& datagrams, int type);

// A small map: a floor, a breakable-looking block, two ammunition pickups, an enemy.
std::vector<world::MapRecord> TestMapRecords();
constexpr int kTestPickups = 2;
// A cell of the test map's main layer that holds tile 2, and one that holds nothing.
constexpr int kTileX = 5, kTileY = 10, kTileNumber = 2;
constexpr int kEmptyX = 5, kEmptyY = 5;

class LoopbackServer : public testing::Test {
 protected:
  // Writes the map (the test map unless given) as maps/test.vxm and starts a server
  // on 127.0.0.1 with the config (its map name and address are set here).
  void Start(server::ServerConfig config = {}, std::vector<world::MapRecord> records = TestMapRecords());

  // One round of the server as its program runs it, without the clock moving:
  // handles every datagram the clients have sent (waiting up to `wait` ms for
  // them to arrive), then the timers, which send what was queued.
  int Serve(int wait = 2000);
  // Moves the clock on and runs the timers.
  void Advance(int milliseconds) {
    ticks.Advance(uint32_t(milliseconds));
    loop->RunTimers();
  }

  struct Player {
    std::unique_ptr<TestClient> client;
    int playerId = 0;
    wire::InfoReply reply;
  };
  // Joins as a real client does: join request, info request, ACK of the reply, and
  // (when `play`) a first position, which brings it online.
  Player Join(const std::string& name, int colour = 3, bool play = true);
  // Each player acknowledges everything that has come for it, until nothing more comes.
  void Settle(const std::vector<Player*>& players);
  // Lets time pass while the players stay online with keep-alives.
  void WaitOnline(int milliseconds, const std::vector<Player*>& players);
  // The ID given in the last "join:" line.
  int LastJoinedId() const;
  bool Logged(const std::string& start) const;

  std::string MapPath() const { return folder / "maps/test.vxm"; }

  test_support::TempFolder folder;
  platform::ManualTicks ticks{5000};
  std::vector<std::string> log;
  std::unique_ptr<server::ServerLoop> loop;
  int port = 0;
  int handledTotal = 0;
};

}  // namespace server_test
