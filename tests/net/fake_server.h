#pragma once
// A scripted server for the client's network tests: a real UDP socket on loopback
// that collects what the client sends and answers with datagrams the test writes.
// The client's game runs on the headless platform in a fresh folder, so "net.log"
// and the maps it reads are the test's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/wire/client_messages.h"
#include "client/net/wire/message_header.h"
#include "client/net/wire/server_messages.h"
#include "client/net/wire/shared_messages.h"
#include "platform/udp.h"
#include "tests/shell/headless_game.h"
#include "tests/support/temp_folder.h"

namespace net_test {

using Bytes = std::vector<uint8_t>;

const uint32_t kLoopback = platform::ResolveAddress("127.0.0.1");

// One datagram the client sent, with the client's clock when the server took it.
struct Sent {
  wire::Header header;
  Bytes bytes;
  int clock = 0;

  // The whole datagram read as a message of the type the test expects.
  template <typename Message>
  Message As() const {
    platform::ByteReader in(bytes);
    wire::Header h;
    EXPECT_TRUE(wire::ReadHeader(in, h));
    Message message;
    message.sendId = h.sendId;
    EXPECT_TRUE(wire::Read(in, message));
    return message;
  }
};

class FakeServer {
 public:
  FakeServer() : socket_(platform::UdpStream::Create(0)) {}
  bool IsOpen() const { return socket_ && socket_->IsOpen(); }
  int Port() const { return socket_->LocalPort(); }

  // Takes every datagram waiting now.
  std::vector<Sent> Take(int clock) {
    std::vector<Sent> got;
    while (socket_->Receive() != 0) {
      Sent s;
      s.bytes = socket_->In().Bytes();
      platform::ByteReader in(s.bytes);
      wire::ReadHeader(in, s.header);
      s.clock = clock;
      got.push_back(std::move(s));
      clientPort_ = socket_->SenderPort();
    }
    return got;
  }

  // Sends to the client's port (the one its last datagram came from, or the one given).
  template <typename Message>
  void Send(const Message& message, int port = 0) {
    wire::Write(socket_->Out(), message);
    socket_->Send(kLoopback, port ? port : clientPort_);
  }
  void SendBytes(const Bytes& bytes, int port = 0) {
    socket_->Out().WriteBytes(bytes);
    socket_->Send(kLoopback, port ? port : clientPort_);
  }

  int ClientPort() const { return clientPort_; }
  void SetClientPort(int port) { clientPort_ = port; }

 private:
  std::unique_ptr<platform::UdpStream> socket_;
  int clientPort_ = 0;
};

// A headless game with its local player, running in a fresh folder, and a fake server.
class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Enter();
    local = &h.AddLocalPlayer("Kai");
    ASSERT_TRUE(server.IsOpen());
    h.game.net.serverAddress = kLoopback;
    h.game.net.serverPort = server.Port();
  }

  // What the join leaves behind, for tests that start in online play.
  void GoOnline() {
    h.game.net.udpStream = platform::UdpStream::Create(0);
    ASSERT_TRUE(h.game.net.udpStream);
    server.SetClientPort(h.game.net.udpStream->LocalPort());
    h.game.shell.onlineMode = 1;
    h.game.shell.net.netSequence = 1;
    h.game.shell.net.lastKeepAlive = h.game.Clock();
    h.game.shell.net.lastPositionSend = h.game.Clock();
  }

  // Everything the client has sent so far, of one type or of all.
  std::vector<Sent> Collect(int type = 0) {
    for (Sent& s : server.Take(h.game.Clock())) sent.push_back(std::move(s));
    std::vector<Sent> out;
    for (const Sent& s : sent)
      if (type == 0 || s.header.type == type) out.push_back(s);
    return out;
  }

  // The lines of "net.log" without their time stamps ("HH:MM:SS - ").
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    const std::string all = folder.Read("net.log");
    size_t start = 0;
    while (start < all.size()) {
      size_t end = all.find("\r\n", start);
      if (end == std::string::npos) end = all.size();
      std::string line = all.substr(start, end - start);
      if (line.size() > 11 && line.compare(8, 3, " - ") == 0) line = line.substr(11);
      lines.push_back(line);
      start = end + 2;
    }
    return lines;
  }

  test_support::TempFolder folder;
  HeadlessGame h;
  shell::Player* local = nullptr;
  FakeServer server;
  std::vector<Sent> sent;
};

}  // namespace net_test
